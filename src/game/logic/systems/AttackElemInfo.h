#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/logic/DataTables.h"

namespace rpg {

// The art of a pet's ultimate cut-in, by pet entry (AttackElemInfo): `attackName` (the title image),
// `attX`, `attY` (its place in the picture), `effect1` and `effect2` (effect models, 0 for none) and
// each effect's place in the picture (`effect1X`, `effect1Y`, `effect2X`, `effect2Y`). Nil for a pet
// without art.
inline Value AttackElemInfo(int64_t entry) { return GetDataRow("AttackElemInfo", entry); }

}  // namespace rpg
