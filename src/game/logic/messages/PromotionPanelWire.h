#pragma once
#include <cstdint>
#include <string>

namespace rpg {

// The purchase of a discounted gift pack: the promotion's key and the pack's gift id.
struct DiscountBuyBody {
    template <class V>
    void fields(V& v) {
        v("actKey", actKey);
        v("giftId", giftId);
    }
    std::string actKey;
    int32_t giftId = 0;
};

// The query of the top-up multiplier's payouts: the promotion's key ("" when none is known).
struct DoublePriceBody {
    template <class V>
    void fields(V& v) {
        v("actKey", actKey);
    }
    std::string actKey;
};

// A festival exchange: the exchange's index, from 1.
struct FestivalExchangeBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

}  // namespace rpg
