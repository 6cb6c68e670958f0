#pragma once
#include <cstdint>
#include <vector>

namespace rpg {

// Bodies of the trading post's requests and answers as plain records: the client's message classes
// take their fields from them, and the local game server writes the same records. The server names
// them from the post's side: a SALE is the player buying, a BUY the player selling.

// The trade list of one deal type (C2G_ITEM_TRADE_LIST).
struct TradeListAskBody {
    int32_t first_type = 0;
    template <class V>
    void fields(V& v) {
        v("first_type", first_type);
    }
};

// The player buys `count` of the entry `id` from the post (C2G_ITEM_TRADE_SALE).
struct TradeSaleBody {
    int32_t id = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("count", count);
    }
};

// A price: its unit (1 coins, 2 diamonds) and the amount per unit; an amount of 0 means none.
struct TradePriceField {
    int32_t unit = 0;
    int32_t amount = 0;
    template <class V>
    void fields(V& v) {
        v("unit", unit);
        v("amount", amount);
    }
};

// One entry of a trade list: the goods, what the player pays and gets, the post's stock left and its
// size (-1 unlimited), what the post has bought and buys in all (-1 no cap).
struct TradeEntryField {
    int32_t entryId = 0;
    TradePriceField buy_price;
    TradePriceField sell_price;
    int32_t buy_count = 0;
    int32_t buy_max = 0;
    int32_t sell_count = 0;
    int32_t sell_max = 0;
    template <class V>
    void fields(V& v) {
        v("entryId", entryId);
        v("buy_price", buy_price);
        v("sell_price", sell_price);
        v("buy_count", buy_count);
        v("buy_max", buy_max);
        v("sell_count", sell_count);
        v("sell_max", sell_max);
    }
};

// The trade list of a deal type (G2C_ITEM_TRADE_LIST).
struct TradeListBody {
    int32_t first_type = 0;
    std::vector<TradeEntryField> list;
    template <class V>
    void fields(V& v) {
        v("first_type", first_type);
        v("list", list);
    }
};

// Units of one entry traded today.
struct TradeCountField {
    int32_t entry = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("count", count);
    }
};

// The player's trades of the day (G2C_ITEM_TRADE_LIMIT): the units sold to the post and the units
// bought from it, by entry.
struct TradeLimitBody {
    std::vector<TradeCountField> sold;
    std::vector<TradeCountField> bought;
    template <class V>
    void fields(V& v) {
        v("sold", sold);
        v("bought", bought);
    }
};

// The black market's offers of one type (C2G_ITEM_BLACK_MARKET_LIST); the type is a deal type.
struct BlackMarketListAskBody {
    int32_t getType = 0;
    template <class V>
    void fields(V& v) {
        v("getType", getType);
    }
};

// The player buys `buyItemCounty` pieces of the offer of entry `buyItemEntry`
// (C2G_ITEM_BLACK_MARKET_SALE).
struct BlackMarketSaleBody {
    int32_t buyItemEntry = 0;
    int32_t buyItemCounty = 0;
    template <class V>
    void fields(V& v) {
        v("buyItemEntry", buyItemEntry);
        v("buyItemCounty", buyItemCounty);
    }
};

// One timed offer: the entry, its price (unit 0 and amount 0: none), the pieces in stock, the pieces
// the player may still buy today, and the time of day it ends (hour 0 to 24, minute 0 to 59).
struct BlackMarketOfferField {
    int32_t itemEntry = 0;
    TradePriceField itemPrize;
    int32_t curCount = 0;
    int32_t limitButCount = 0;
    int32_t timeHour = 0;
    int32_t timeMinute = 0;
    template <class V>
    void fields(V& v) {
        v("itemEntry", itemEntry);
        v("itemPrize", itemPrize);
        v("curCount", curCount);
        v("limitButCount", limitButCount);
        v("timeHour", timeHour);
        v("timeMinute", timeMinute);
    }
};

// The offers of one type (G2C_ITEM_BLACK_MARKET_LIST), in the order they show.
struct BlackMarketListBody {
    int32_t getType = 0;
    std::vector<BlackMarketOfferField> blackMarketList;
    template <class V>
    void fields(V& v) {
        v("getType", getType);
        v("blackMarketList", blackMarketList);
    }
};

}  // namespace rpg
