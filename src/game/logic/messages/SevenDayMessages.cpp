#include "game/logic/messages/SevenDayMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerSevenDayMessages() {
    registerMessage<C2G_SEVEN_DAY_PRIZE_INFO>(opCodes::C2G_SEVEN_DAY_PRIZE_INFO);
    registerMessage<C2G_SEVEN_DAY_GET_PRIZE>(opCodes::C2G_SEVEN_DAY_GET_PRIZE);
    registerMessage<C2G_ATTENDANCE_INFO>(opCodes::C2G_ATTENDANCE_INFO);
    registerMessage<C2G_ATTENDANCE_DAY>(opCodes::C2G_ATTENDANCE_DAY);
    registerMessage<C2G_LEVEL_REWARD_INFO>(opCodes::C2G_LEVEL_REWARD_INFO);
    registerMessage<C2G_LEVEL_REWARD_AWARD>(opCodes::C2G_LEVEL_REWARD_AWARD);
}

}  // namespace rpg
