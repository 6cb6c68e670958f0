#pragma once
#include <cstdint>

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

}  // namespace rpg
