#pragma once
#include <cstdint>
#include <string>

namespace rpg {

// The claim of a daily cumulative milestone: the promotion's key and the milestone's position, from 1.
struct DailyAccClaimBody {
    template <class V>
    void fields(V& v) {
        v("actKey", actKey);
        v("index", index);
    }
    std::string actKey;
    int32_t index = 0;
};

}  // namespace rpg
