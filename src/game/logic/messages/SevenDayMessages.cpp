/*
 * Registers the seven-day, prayer and level reward requests and sends those that carry values. The
 * three built on EmptyBody have nothing to fill, so they are registered without a sender beside
 * them. The other three go through a Request chain that ends in send and returns its result.
 */
#include "game/logic/messages/SevenDayMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerSevenDayMessages() {
    registerMessage<C2G_SEVEN_DAY_PRIZE_INFO>(opCodes::C2G_SEVEN_DAY_PRIZE_INFO);
    registerMessage<C2G_SEVEN_DAY_GET_PRIZE>(opCodes::C2G_SEVEN_DAY_GET_PRIZE);
    registerMessage<C2G_ATTENDANCE_INFO>(opCodes::C2G_ATTENDANCE_INFO);
    registerMessage<C2G_ATTENDANCE_DAY>(opCodes::C2G_ATTENDANCE_DAY);
    registerMessage<C2G_LEVEL_REWARD_INFO>(opCodes::C2G_LEVEL_REWARD_INFO);
    registerMessage<C2G_LEVEL_REWARD_AWARD>(opCodes::C2G_LEVEL_REWARD_AWARD);
}

bool sendSevenDayPrizeInfo(int64_t dayIndex, bool waitAnswer) {
    return Request<C2G_SEVEN_DAY_PRIZE_INFO>(opCodes::C2G_SEVEN_DAY_PRIZE_INFO)
        .set("dayIndex", &C2G_SEVEN_DAY_PRIZE_INFO::dayIndex, dayIndex)
        .send(waitAnswer);
}

// The first argument decides how the second is read: (1, 4, 2) claims goal 4 of day 2, while (2,
// 4, 2) claims day 2's completion prize for goal kind 4. All three are int64_t, so a wrong order
// compiles.
bool sendSevenDayGetPrize(int64_t getIndex, int64_t prizeIndex, int64_t dayIndex, bool waitAnswer) {
    return Request<C2G_SEVEN_DAY_GET_PRIZE>(opCodes::C2G_SEVEN_DAY_GET_PRIZE)
        .set("getIndex", &C2G_SEVEN_DAY_GET_PRIZE::getIndex, getIndex)
        .set("prizeIndex", &C2G_SEVEN_DAY_GET_PRIZE::prizeIndex, prizeIndex)
        .set("dayIndex", &C2G_SEVEN_DAY_GET_PRIZE::dayIndex, dayIndex)
        .send(waitAnswer);
}

bool sendLevelRewardAward(int64_t level, bool waitAnswer) {
    return Request<C2G_LEVEL_REWARD_AWARD>(opCodes::C2G_LEVEL_REWARD_AWARD)
        .set("level", &C2G_LEVEL_REWARD_AWARD::level, level)
        .send(waitAnswer);
}

}  // namespace rpg
