#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// One day's seven-day goals of a new role (`dayIndex` 1 to 7). The server answers with the day's
// records as the generic event SEVEN_DAY_DAY_NEWS (SevenDayNews.cpp).
struct SevenDayIndexBody {
    template <class V>
    void fields(V& v) {
        v("dayIndex", dayIndex);
    }
    int32_t dayIndex = 0;
};

// A seven-day claim: `getIndex` 1 a goal (`prizeIndex` its goal index), 2 the day's completion prize
// of a goal kind (`prizeIndex` the kind), on day `dayIndex`.
struct SevenDayClaimBody {
    template <class V>
    void fields(V& v) {
        v("getIndex", getIndex);
        v("prizeIndex", prizeIndex);
        v("dayIndex", dayIndex);
    }
    int32_t getIndex = 0;
    int32_t prizeIndex = 0;
    int32_t dayIndex = 0;
};

// The claim of a level reward: the level (10 to 60).
struct LevelRewardBody {
    template <class V>
    void fields(V& v) {
        v("level", level);
    }
    int32_t level = 0;
};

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

}  // namespace rpg
