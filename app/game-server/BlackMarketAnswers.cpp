// The black market's answers: the timed offers of a type, and the purchase of one piece of an offer,
// which spends the price, gives the piece, counts the stock and the role's pieces of the day down,
// and sends the bag's change and the type's offers again.
#include "game-server/Features.h"
#include "game/logic/messages/TradeWire.h"

namespace rpg::tools {

namespace {

// The offers by type (sample: data/game-server/black-market.json).
struct BlackMarket {
    static constexpr const char* kKey = "black-market";
    static constexpr const char* kFile = "black-market.json";
    std::vector<BlackMarketListBody> lists;
    template <class V>
    void fields(V& v) {
        v("lists", lists);
    }
    std::string check() const {
        for (const BlackMarketListBody& l : lists)
            for (const BlackMarketOfferField& o : l.blackMarketList)
                if (o.itemEntry <= 0 || o.curCount < 0 || o.limitButCount < 0 || o.timeHour < 0 || o.timeHour > 24 ||
                    o.timeMinute < 0 || o.timeMinute > 59 || o.itemPrize.amount < 0)
                    return "offer " + std::to_string(o.itemEntry) + " has a negative count or price or no time of day";
        return "";
    }
};

BlackMarketListBody* offersOf(BlackMarket& market, int32_t type) {
    for (BlackMarketListBody& l : market.lists)
        if (l.getType == type) return &l;
    return nullptr;
}

// C2G_ITEM_BLACK_MARKET_LIST: the offers of the type (none for a type without a list).
void sendOffers(Answer& a) {
    BlackMarketListAskBody in;
    if (!a.read(in)) return;
    BlackMarketListBody* list = offersOf(a.part<BlackMarket>(), in.getType);
    a.reply(opCodes::G2C_ITEM_BLACK_MARKET_LIST, list ? *list : BlackMarketListBody{in.getType, {}});
}

// C2G_ITEM_BLACK_MARKET_SALE: the role buys one piece of the offer of the entry.
void buyOffer(Answer& a) {
    BlackMarketSaleBody in;
    if (!a.read(in)) return;
    if (in.buyItemCounty != 1) return a.refuse("pieces " + std::to_string(in.buyItemCounty) + " (one at a time)");
    BlackMarketListBody* list = nullptr;
    BlackMarketOfferField* offer = nullptr;
    for (BlackMarketListBody& l : a.part<BlackMarket>().lists)
        for (BlackMarketOfferField& o : l.blackMarketList)
            if (o.itemEntry == in.buyItemEntry) list = &l, offer = &o;
    if (!offer) return a.refuse("no offer of entry " + std::to_string(in.buyItemEntry));
    if (offer->curCount <= 0 || offer->limitButCount <= 0)
        return a.refuse("entry " + std::to_string(in.buyItemEntry) + " is sold out or bought up today");
    const char* currency = offer->itemPrize.unit == 2 ? "gold" : "store_cash";
    const double price = offer->itemPrize.amount;
    if (a.hero(currency) < price) return a.refuse(std::string("too little ") + currency);
    a.setHero(currency, a.hero(currency) - price);
    --offer->curCount;
    --offer->limitButCount;
    BagEdit edit(a.part<Bag>());
    edit.give(storeOf(a, in.buyItemEntry), in.buyItemEntry, 1);
    a.note("bought black-market entry " + std::to_string(in.buyItemEntry));
    sendChange(a, edit);
    a.reply(opCodes::G2C_ITEM_BLACK_MARKET_LIST, *list);
}

}  // namespace

void blackMarketAnswers(FeatureSetup& s) {
    s.part<BlackMarket>();
    s.answer(opCodes::C2G_ITEM_BLACK_MARKET_LIST, &sendOffers);
    s.answer(opCodes::C2G_ITEM_BLACK_MARKET_SALE, &buyOffer);
}

}  // namespace rpg::tools
