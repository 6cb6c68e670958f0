#include "game/logic/messages/WelfareMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerWelfareMessages() {
    registerMessage<C2G_QIANDAO_AWARD>(opCodes::C2G_QIANDAO_AWARD);
    registerMessage<C2G_GET_WAR_HORN_REWARD>(opCodes::C2G_GET_WAR_HORN_REWARD);
    registerMessage<C2G_VIP_SING_IN_GET_DATA>(opCodes::C2G_VIP_SING_IN_GET_DATA);
    registerMessage<C2G_VIP_SING_IN_GET_PRIZE>(opCodes::C2G_VIP_SING_IN_GET_PRIZE);
    registerMessage<C2G_DAYLOTTERY_SELECT>(opCodes::C2G_DAYLOTTERY_SELECT);
    registerMessage<C2G_DAYLOTTERY_CLICK>(opCodes::C2G_DAYLOTTERY_CLICK);
    registerMessage<C2G_ROLE_LEVEL_FUND>(opCodes::C2G_ROLE_LEVEL_FUND);
    registerMessage<C2G_ROLE_LEVEL_FUND_REWARD>(opCodes::C2G_ROLE_LEVEL_FUND_REWARD);
    registerMessage<C2G_UPDATE_AMBASSADOR_COUNT>(opCodes::C2G_UPDATE_AMBASSADOR_COUNT);
    registerMessage<C2G_AMBASSADOR_INVITEE>(opCodes::C2G_AMBASSADOR_INVITEE);
    registerMessage<C2G_PLAT_FORM_CODE>(opCodes::C2G_PLAT_FORM_CODE);
    registerMessage<C2G_PLAT_DAILY_SHARE>(opCodes::C2G_PLAT_DAILY_SHARE);
}

}  // namespace rpg
