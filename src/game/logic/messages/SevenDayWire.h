#pragma once
#include <cstdint>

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

}  // namespace rpg
