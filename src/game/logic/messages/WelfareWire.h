#pragma once
#include <cstdint>
#include <string>

namespace rpg {

// The welfare hub's request bodies.

// Today's sign-in claim (`Date1` 1 takes today's prize).
struct SignInAwardBody {
    template <class V>
    void fields(V& v) {
        v("Date1", Date1);
    }
    int32_t Date1 = 0;
};

// A claim or purchase named by one number: the month card's diamonds (`index` 1).
struct WelfareIndexBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

// The purchase of a level-fund tier: its id, which is also its price in diamonds.
struct LevelFundBody {
    template <class V>
    void fields(V& v) {
        v("investment", investment);
    }
    int32_t investment = 0;
};

// An invitation code: the inviter's invitation number, as typed.
struct InviteeBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    std::string index;
};

// A gift code, without its dashes.
struct GiftCodeBody {
    template <class V>
    void fields(V& v) {
        v("CDKey", CDKey);
    }
    std::string CDKey;
};

// The reward of a rating: its reward key ("shopScore", "FanScore").
struct DailyShareBody {
    template <class V>
    void fields(V& v) {
        v("platKey", platKey);
    }
    std::string platKey;
};

}  // namespace rpg
