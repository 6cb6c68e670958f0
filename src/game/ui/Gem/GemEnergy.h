#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/systems/Item.h"

// The energy items the stone energy takes: items of the JinPin store whose `equip_quality` is 103
// and whose template is an active item, each worth the first value of its template's `effects`.
namespace rpg::gem_energy {

inline constexpr int kSlots = 10;

// The energy items in the order the store lists them.
std::vector<Item*> energyItems();
// The energy an item gives (0 when its `effects` has no first value).
double energyOf(const Item& item);
// Whether an item of that uid is in the list.
bool checkItemList(const std::vector<ItemPtr>& list, int64_t uid);

}  // namespace rpg::gem_energy
