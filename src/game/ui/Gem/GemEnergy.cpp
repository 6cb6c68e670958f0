/*
 * Filters one item store for energy items, reads the energy an item's template gives, and looks up
 * an item by its uid; nothing is remembered between calls.
 */
#include "game/ui/Gem/GemEnergy.h"

#include "game/logic/Defines.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg::gem_energy {

std::vector<Item*> energyItems() {
    // These are plain pointers, so the list does not keep its items alive.
    std::vector<Item*> list;
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::JinPin)->getItemList())
        if (item && item->getProperty("equip_quality").toInteger() == opEquipQuality::Orange &&
            item->getRefProperty("type").toInteger() == opItemType::ITEM_TYPE_ACTIVE_ITEM)
            list.push_back(item);
    return list;
}

double energyOf(const Item& item) {
    const Value effects = item.getRefProperty("effects");
    return effects.get(1).isNumber() ? effects.get(1).toNumber() : 0;
}

bool checkItemList(const std::vector<ItemPtr>& list, int64_t uid) {
    // Null entries are skipped, and an empty list gives false.
    for (const ItemPtr& item : list)
        if (item && item->getProperty("id").toInteger() == uid) return true;
    return false;
}

}  // namespace rpg::gem_energy
