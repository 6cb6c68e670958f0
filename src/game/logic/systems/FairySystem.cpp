#include "game/logic/systems/FairySystem.h"

#include "game/logic/systems/ItemSystem.h"

namespace rpg {

std::vector<Item*> FairySystem::getAllFairyEquipList() const {
    return ItemSystem::getInstance()->getStore(itemRefStore::FairyEquip)->getItemList();
}

}  // namespace rpg
