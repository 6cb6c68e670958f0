#include "game/logic/messages/FairyMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerFairyMessages() {
    registerMessage<C2G_FAIRY_REFORM>(opCodes::C2G_FAIRY_REFORM);
    registerMessage<C2G_FAIRY_REFORM_SURE>(opCodes::C2G_FAIRY_REFORM_SURE);
    registerMessage<C2G_FAIRY_REFORM_CANCEL>(opCodes::C2G_FAIRY_REFORM_CANCEL);
    registerMessage<C2G_FAIRY_SET_SKILL>(opCodes::C2G_FAIRY_SET_SKILL);
    registerMessage<C2G_FAIRY_SET_STATE>(opCodes::C2G_FAIRY_SET_STATE);
    registerMessage<C2G_FAIRY_DEVELOP>(opCodes::C2G_FAIRY_DEVELOP);
    registerMessage<C2G_FAIRY_ON_EQUIP>(opCodes::C2G_FAIRY_ON_EQUIP);
    registerMessage<C2G_FAIRY_OFF_EQUIP>(opCodes::C2G_FAIRY_OFF_EQUIP);
    registerMessage<C2G_FAIRY_EQUIP_EXCHANGE>(opCodes::C2G_FAIRY_EQUIP_EXCHANGE);
    registerMessage<G2C_FAIRY_LIST>(opCodes::G2C_FAIRY_LIST);
}

}  // namespace rpg
