#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/SevenDayWire.h"

namespace rpg {

class C2G_SEVEN_DAY_PRIZE_INFO : public Message<C2G_SEVEN_DAY_PRIZE_INFO>, public SevenDayIndexBody {
    RPG_CLASS(C2G_SEVEN_DAY_PRIZE_INFO)
};
class C2G_SEVEN_DAY_GET_PRIZE : public Message<C2G_SEVEN_DAY_GET_PRIZE>, public SevenDayClaimBody {
    RPG_CLASS(C2G_SEVEN_DAY_GET_PRIZE)
};
// The prayer record, and the day's prayer; the answers come as the welfare record (WELFARE_INFO).
class C2G_ATTENDANCE_INFO : public Message<C2G_ATTENDANCE_INFO>, public EmptyBody {
    RPG_CLASS(C2G_ATTENDANCE_INFO)
};
class C2G_ATTENDANCE_DAY : public Message<C2G_ATTENDANCE_DAY>, public EmptyBody {
    RPG_CLASS(C2G_ATTENDANCE_DAY)
};
// The level reward list, and the claim of one level's reward.
class C2G_LEVEL_REWARD_INFO : public Message<C2G_LEVEL_REWARD_INFO>, public EmptyBody {
    RPG_CLASS(C2G_LEVEL_REWARD_INFO)
};
class C2G_LEVEL_REWARD_AWARD : public Message<C2G_LEVEL_REWARD_AWARD>, public LevelRewardBody {
    RPG_CLASS(C2G_LEVEL_REWARD_AWARD)
};

void registerSevenDayMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendSevenDayPrizeInfo(int64_t dayIndex, bool waitAnswer = false);
bool sendSevenDayGetPrize(int64_t getIndex, int64_t prizeIndex, int64_t dayIndex, bool waitAnswer = false);
bool sendLevelRewardAward(int64_t level, bool waitAnswer = false);

}  // namespace rpg
