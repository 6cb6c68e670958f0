#include "game/logic/messages/EquipMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerEquipMessages() {
    registerMessage<C2G_EQUIP_ALL_ENHANCE>(opCodes::C2G_EQUIP_ALL_ENHANCE);
    registerMessage<C2G_EQUIP_ITEM_BASE_ABILITY>(opCodes::C2G_EQUIP_ITEM_BASE_ABILITY);
    registerMessage<C2G_EQUIP_ADD_STAR>(opCodes::C2G_EQUIP_ADD_STAR);
    registerMessage<C2G_EQUIP_SET_STONE>(opCodes::C2G_EQUIP_SET_STONE);
}

}  // namespace rpg
