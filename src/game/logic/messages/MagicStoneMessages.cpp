#include "game/logic/messages/MagicStoneMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerMagicStoneMessages() {
    registerMessage<C2G_MAGIC_STONE_ACTIVE>(opCodes::C2G_MAGIC_STONE_ACTIVE);
    registerMessage<C2G_EQUIP_ALL_EQUIPS_ON>(opCodes::C2G_EQUIP_ALL_EQUIPS_ON);
    registerMessage<C2G_EQUIP_ALL_EQUIPS_OFF>(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF);
}

}  // namespace rpg
