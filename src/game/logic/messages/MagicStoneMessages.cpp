#include "game/logic/messages/MagicStoneMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerMagicStoneMessages() {
    registerMessage<C2G_MAGIC_STONE_ACTIVE>(opCodes::C2G_MAGIC_STONE_ACTIVE);
    registerMessage<C2G_EQUIP_ALL_EQUIPS_ON>(opCodes::C2G_EQUIP_ALL_EQUIPS_ON);
    registerMessage<C2G_EQUIP_ALL_EQUIPS_OFF>(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF);
    registerMessage<C2G_MAGIC_STONE_INSTRUCT>(opCodes::C2G_MAGIC_STONE_INSTRUCT);
    registerMessage<C2G_MAGIC_STONE_FORGE>(opCodes::C2G_MAGIC_STONE_FORGE);
    registerMessage<C2G_MAGIC_STONE_ENERGY>(opCodes::C2G_MAGIC_STONE_ENERGY);
    registerMessage<C2G_MAGIC_STONE_ADD_ENERGY>(opCodes::C2G_MAGIC_STONE_ADD_ENERGY);
    registerMessage<C2G_MAGIC_STONE_SMELT>(opCodes::C2G_MAGIC_STONE_SMELT);
    registerMessage<G2C_MAGIC_STONE_LEVEL>(opCodes::G2C_MAGIC_STONE_LEVEL);
    registerMessage<G2C_MAGIC_STONE_ENERGY>(opCodes::G2C_MAGIC_STONE_ENERGY);
    registerMessage<G2C_MAGIC_STONE_FORGE>(opCodes::G2C_MAGIC_STONE_FORGE);
}

}  // namespace rpg
