/*
 * Looks up a purchase count in a save record and an icon in a data table, giving 0 or an empty
 * text where the data is missing.
 */
#include "game/logic/systems/ShopRecords.h"

#include "game/logic/DataTables.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

int64_t shopBoughtCount(int recordKey, const Value& rowId) {
    const Value record = getSaveRecord(recordKey);
    return record.isTable() ? record.get(rowId).toInteger() : 0;
}

std::string moneyIconConfig(const Value& unit) {
    const Value row = GetDataRow("moneyIconConfig", unit);
    const Value icon = row.get("icon");
    return icon.isText() ? icon.toString() : "";
}

}  // namespace rpg
