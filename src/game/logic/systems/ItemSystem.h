#pragma once
#include "core/Value.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's items and bag. The items issue fills it in.
class ItemSystem : public GameSystem {
    RPG_CLASS(ItemSystem)
public:
    // The template row of an item entry (ItemConfig: name, type ...), or nil when there is none.
    Value getItemTemplateInfo(const Value& entry) const { return GetDataRow("ItemConfig", entry); }
};

}  // namespace rpg
