#pragma once
#include <cstdint>
#include <string>

namespace rpg {

// C2G_EXCITE_GET_PRIZE: claims one personal milestone of a kind ("singlejjc") by its index; the
// answer is the kind's new list as EXCITE_DATA.
struct ExcitePrizeBody {
    template <class V>
    void fields(V& v) {
        v("exciteType", exciteType);
        v("getIndex", getIndex);
    }
    std::string exciteType;
    int32_t getIndex = 0;
};

// C2G_ZHENXING_READY: 0 joins the camp war's matching, 1 leaves it.
struct CampWarReadyBody {
    template <class V>
    void fields(V& v) {
        v("ready", ready);
    }
    int32_t ready = 0;
};

}  // namespace rpg
