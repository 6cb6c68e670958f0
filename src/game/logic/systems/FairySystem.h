#pragma once
#include <vector>

#include "game/logic/GameSystem.h"

namespace rpg {

class Item;

// The hero's fairies. The fairy issue fills in the rest; today it answers what the item tips ask.
class FairySystem : public GameSystem {
    RPG_CLASS(FairySystem)
public:
    // The fairy equipment worn by all of the hero's fairies (the item store FairyEquip).
    std::vector<Item*> getAllFairyEquipList() const;
};

}  // namespace rpg
