/*
 * Builds the map anew on each call and keeps no cache. An entry whose row list is missing or empty
 * gets no key in it.
 */
#include "game/ui/Pet/PetAdvanceIndex.h"

#include <string>

#include "core/Value.h"
#include "game/logic/DataTables.h"

namespace rpg {

std::map<int64_t, std::vector<int64_t>> BuildPetAdvanceIndex() {
    std::map<int64_t, std::vector<int64_t>> index;
    bool registered = false;
    // The registered names are searched first, so GetDataTable is not asked for a table that is
    // absent.
    for (const DataTableEntry& t : dataTableList()) registered = registered || std::string(t.name) == "PetAdvanceConfig";
    if (!registered) return index;
    const Table* entries = GetDataTable("PetAdvanceConfig").tablePtr();
    if (!entries) return index;
    for (const auto& [entry, steps] : *entries) {
        std::vector<int64_t> keys, hidden;
        if (const Table* rows = steps.tablePtr())
            for (const auto& [step, row] : *rows) {
                keys.push_back(step.toInteger());
                if (const int64_t hideId = row.get("hideId").toInteger()) hidden.push_back(hideId);
            }
        if (keys.empty()) continue;
        // Hidden targets follow all row keys: steps 12 and 13, visited in that order, with hideId
        // 90 on step 12, give 12, 13, 90.
        keys.insert(keys.end(), hidden.begin(), hidden.end());
        index[entry.toInteger()] = std::move(keys);
    }
    return index;
}

}  // namespace rpg
