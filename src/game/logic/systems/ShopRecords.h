#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"

namespace rpg {

// What the point shops read of the game-logic layer: the pieces of a sell row bought so far, and
// the icons of the currencies.

// The pieces of a sell row (by its `Id`) bought so far under one of the purchase records
// (`opSaveRecordKey::itemMgrCountLimit`, `itemMgrWeekLimit`); a missing record or row counts as 0.
int64_t shopBoughtCount(int recordKey, const Value& rowId);

// The "#" text of a currency unit's icon (`moneyIconConfig`); "" for a unit the table lacks.
std::string moneyIconConfig(const Value& unit);

}  // namespace rpg
