#pragma once
#include <cstdint>

#include "core/Value.h"

namespace rpg {

// The tutorial's tables as the guide windows read them: the catalogue of the functions the tutorial
// opens, their information rows and the role settings that mark a function as announced.

// The key of the hero's record (its `saveRecord`) that holds the tutorial's record of the function
// settings whose guides are done, one bit a setting (FunctionSettingBit), as
// C2G_ROLE_NEWBIE_SETTING_RECORD sends it.
inline constexpr int kNewbieRecordKey = 102;
// The bit of a function of the catalogue in that record: its place among the catalogue's ids in
// ascending order; -1 for a value that is no catalogue id.
int FunctionSettingBit(int64_t funcId);

// The catalogue of function ids by their `FIELD_FUNC_` names (GuideFuncDefine, Defines.h).
const Value& GuideFuncDefineTable();
// Whether `value` is one of the values of `table`, compared as they stand (Value equality: a number
// matches a number of the same value, a text only the same text; no conversion between the two).
bool table_isExsit(const Value& table, const Value& value);

// The FuncInfoConfig row of a function id, or nil (a missing row is the caller's to judge).
Value FuncInfoConfig(const Value& funcIndex);
// The role setting that marks a function of the catalogue as announced ("func_<id>"), or nil for a
// value that is no catalogue id.
Value RoleFunctionSetting(const Value& funcIndex);
// Marks the setting in the role's settings (a bool set to true). Nil does nothing; without a role
// played the mark is not kept (a warning line).
void SetRoleFunctionSetting(const Value& setting);
// The same with `clear` true: the mark is removed (a bool set to false).
void SetRoleFunctionSetting(const Value& setting, bool clear);
// Whether the role's settings hold the mark.
bool GetRoleFunctionSetting(const Value& setting);

}  // namespace rpg
