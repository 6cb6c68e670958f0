/*
 * Answers which functions the tutorial knows and whether the role has been told of them. The
 * catalogue built here is the base: a function id is checked against it before it becomes a
 * setting name, and its ids in order give the bit positions of the newbie record. The setting name
 * then goes to the set and get functions, which keep a bool in the role's part of Config. Nil
 * passes through this chain quietly, so a caller may hand on the result for an unknown id
 * unchecked.
 */
#include "game/logic/GuideTables.h"

#include <iterator>
#include <set>
#include <string>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/Config.h"
#include "launch/framework/Log.h"

namespace rpg {

const Value& GuideFuncDefineTable() {
    using namespace GuideFuncDefine;
    // Built once from the constants of GuideFuncDefine. An id added there is unknown to the
    // functions below until it also has a line here.
    static const Value table = Value::record({
        {"FIELD_FUNC_HUODONG", FIELD_FUNC_HUODONG},       {"FIELD_FUNC_HUNDUN", FIELD_FUNC_HUNDUN},
        {"FIELD_FUNC_JINGJICHANG", FIELD_FUNC_JINGJICHANG}, {"FIELD_FUNC_TIANKONGZHITA", FIELD_FUNC_TIANKONGZHITA},
        {"FIELD_FUNC_RELIC", FIELD_FUNC_RELIC},           {"FIELD_FUNC_GONGFANG", FIELD_FUNC_GONGFANG},
        {"FIELD_FUNC_BUXIA", FIELD_FUNC_BUXIA},           {"FIELD_FUNC_ZHENGZHAN", FIELD_FUNC_ZHENGZHAN},
        {"FIELD_FUNC_TUJIAN", FIELD_FUNC_TUJIAN},         {"FIELD_FUNC_JIAOYI", FIELD_FUNC_JIAOYI},
        {"FIELD_FUNC_JUNBU", FIELD_FUNC_JUNBU},           {"FIELD_FUNC_SHEJIAO", FIELD_FUNC_SHEJIAO},
        {"FIELD_FUNC_JUNTUAN", FIELD_FUNC_JUNTUAN},       {"FIELD_FUNC_BEIBAO", FIELD_FUNC_BEIBAO},
        {"FIELD_FUNC_RENWU", FIELD_FUNC_RENWU},           {"FIELD_FUNC_MODAOSHI", FIELD_FUNC_MODAOSHI},
        {"FIELD_FUNC_RANK", FIELD_FUNC_RANK},
    });
    return table;
}

int FunctionSettingBit(int64_t funcId) {
    // The set sorts the ids and merges equal ones, whatever the order of the table. With the ids
    // 5, 9 and 12, funcId 9 gives bit 1 and funcId 7 gives -1. Adding an id 7 would move 9 to bit
    // 2, so a record written before that would be read with shifted bits; an id above the highest
    // leaves the existing bits in place.
    std::set<int64_t> ids;
    if (const Table* t = GuideFuncDefineTable().tablePtr())
        for (const auto& [name, id] : *t) ids.insert(id.toInteger());
    auto it = ids.find(funcId);
    return it == ids.end() ? -1 : static_cast<int>(std::distance(ids.begin(), it));
}

bool table_isExsit(const Value& table, const Value& value) {
    const Table* rows = table.tablePtr();
    // A nil value never counts as found, and something that is not a table holds nothing.
    if (!rows || value.isNil()) return false;
    for (const auto& [key, v] : *rows)
        if (v == value) return true;
    return false;
}

Value FuncInfoConfig(const Value& funcIndex) { return GetDataRow("FuncInfoConfig", funcIndex); }

Value RoleFunctionSetting(const Value& funcIndex) {
    // The number 9, if in the catalogue, gives "func_9"; the text "9" gives nil, because the
    // lookup does not convert.
    if (!table_isExsit(GuideFuncDefineTable(), funcIndex)) return Value();
    return Value("func_" + std::to_string(funcIndex.toInteger()));
}

void SetRoleFunctionSetting(const Value& setting) { SetRoleFunctionSetting(setting, false); }

void SetRoleFunctionSetting(const Value& setting, bool clear) {
    if (!setting.isText()) return;
    Config* config = Config::getInstance();
    // Role settings belong to a role, so without one there is no place to keep the mark.
    if (config->role().empty()) {
        Log::Warning("SetRoleFunctionSetting %s: no role played", setting.text());
        return;
    }
    // Clearing stores false instead of removing the key; GetRoleFunctionSetting reads both the
    // same way, since its default is false.
    config->setRoleSetting("bool", setting.text(), Value(!clear));
}

bool GetRoleFunctionSetting(const Value& setting) {
    Config* config = Config::getInstance();
    // Without a setting name or a role the answer is false, the same as for a function not yet
    // announced.
    if (!setting.isText() || config->role().empty()) return false;
    return config->getRoleSetting("bool", setting.text(), Value(false)).truthy();
}

}  // namespace rpg
