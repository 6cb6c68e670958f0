#pragma once
#include <cstdint>

namespace rpg {

// The camp war entry (C2G_ZHENXING_ENTER): the side the hero fights for (0: the server chooses).
struct CampWarEnterBody {
    template <class V>
    void fields(V& v) {
        v("side", side);
    }
    int32_t side = 0;
};

// The goods list of a shop (C2G_ITEM_SELL_LIST): who sells and the shop's id; the server answers
// with the event ITEM_SELL_LIST {sellId, goods}.
struct ItemSellListBody {
    template <class V>
    void fields(V& v) {
        v("seller", seller);
        v("entryId", entryId);
    }
    int32_t seller = 0;
    int32_t entryId = 0;
};

}  // namespace rpg
