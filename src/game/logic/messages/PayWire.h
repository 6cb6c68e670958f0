#pragma once
#include <cstdint>
#include <string>

namespace rpg {

// The body of the top-up requests that carry one number (`index`): a diamond exchange and its
// query, and a VIP-level reward's claim.
struct PayIndexBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

// The claim of a top-up rebate tier: its `itemId`.
struct RebatePrizeBody {
    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
    }
    int32_t itemId = 0;
};

// The claim of a cumulative top-up milestone: the promotion's key, the pay channel its total counts on
// and the milestone's total.
struct GiveAccumulativeBody {
    template <class V>
    void fields(V& v) {
        v("actKey", actKey);
        v("payQudao", payQudao);
        v("givePoint", givePoint);
    }
    std::string actKey;
    int32_t payQudao = 0;
    int32_t givePoint = 0;
};

}  // namespace rpg
