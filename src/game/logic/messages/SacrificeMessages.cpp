#include "game/logic/messages/SacrificeMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerSacrificeMessages() {
    registerMessage<C2G_LEARN_EQUIP_ENCHANT>(opCodes::C2G_LEARN_EQUIP_ENCHANT);
    registerMessage<C2G_UPDATE_SKILLSERIES_INFO>(opCodes::C2G_UPDATE_SKILLSERIES_INFO);
    registerMessage<C2G_SKILL_SERIES_UPGRADE>(opCodes::C2G_SKILL_SERIES_UPGRADE);
    registerMessage<C2G_UNLOCK_SACRIFICE_SKILL>(opCodes::C2G_UNLOCK_SACRIFICE_SKILL);
    registerMessage<C2G_BIND_SACRIFICE_SKILL>(opCodes::C2G_BIND_SACRIFICE_SKILL);
    registerMessage<C2G_UNBIND_SACRIFICE_SKILL>(opCodes::C2G_UNBIND_SACRIFICE_SKILL);
    registerMessage<G2C_SACRIFICE_INFO>(opCodes::G2C_SACRIFICE_INFO);
    registerMessage<G2C_SKILL_UPDATE>(opCodes::G2C_SKILL_UPDATE);
    registerMessage<G2C_SKILL_LIST_INFO>(opCodes::G2C_SKILL_LIST_INFO);
}

}  // namespace rpg
