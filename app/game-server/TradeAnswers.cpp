// The trading post's answers: the trade list of a deal type, the role's trades of the day, and a
// purchase from the post, which spends the price, gives the goods, counts the stock down and the
// day's purchases up, and sends the bag's change, the list and the day's counts again.
#include "game-server/Features.h"
#include "game/logic/messages/TradeWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kMostPerPurchase = 100;

// The post (sample: data/game-server/trade.json): its lists by deal type and the role's trades today.
struct TradePost {
    static constexpr const char* kKey = "trade";
    static constexpr const char* kFile = "trade.json";
    std::vector<TradeListBody> lists;
    TradeLimitBody today;
    template <class V>
    void fields(V& v) {
        v("lists", lists);
        v("sold", today.sold);
        v("bought", today.bought);
    }
    std::string check() const {
        for (const TradeListBody& l : lists)
            for (const TradeEntryField& e : l.list)
                if (e.entryId <= 0 || e.buy_count < 0 || e.buy_max < -1 || e.sell_count < 0 || e.sell_max < -1)
                    return "entry " + std::to_string(e.entryId) + " has a negative counter";
        return "";
    }
};

const char* currencyOf(int32_t unit) { return unit == 2 ? "gold" : "store_cash"; }

TradeListBody* listOf(TradePost& post, int32_t type) {
    for (TradeListBody& l : post.lists)
        if (l.first_type == type) return &l;
    return nullptr;
}

void addCount(std::vector<TradeCountField>& counts, int32_t entry, int32_t count) {
    for (TradeCountField& c : counts)
        if (c.entry == entry) {
            c.count += count;
            return;
        }
    counts.push_back({entry, count});
}

// C2G_ITEM_TRADE_LIST: the list of the deal type (empty for a type the post has no list of).
void sendList(Answer& a) {
    TradeListAskBody in;
    if (!a.read(in)) return;
    TradeListBody* list = listOf(a.part<TradePost>(), in.first_type);
    a.reply(opCodes::G2C_ITEM_TRADE_LIST, list ? *list : TradeListBody{in.first_type, {}});
}

// C2G_ITEM_TRADE_LIMIT: the role's trades of the day.
void sendLimit(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.reply(opCodes::G2C_ITEM_TRADE_LIMIT, a.part<TradePost>().today);
}

// C2G_ITEM_TRADE_SALE: the role buys `count` of the entry `id`.
void buy(Answer& a) {
    TradeSaleBody in;
    if (!a.read(in)) return;
    TradePost& post = a.part<TradePost>();
    TradeListBody* list = nullptr;
    TradeEntryField* entry = nullptr;
    for (TradeListBody& l : post.lists)
        for (TradeEntryField& e : l.list)
            if (e.entryId == in.id) list = &l, entry = &e;
    if (!entry || entry->buy_price.amount <= 0) return a.refuse("entry " + std::to_string(in.id) + " is not sold");
    if (in.count <= 0 || in.count > kMostPerPurchase) return a.refuse("count " + std::to_string(in.count) + " (1 to 100)");
    if (entry->buy_max != -1 && entry->buy_count < in.count)
        return a.refuse("only " + std::to_string(entry->buy_count) + " left of entry " + std::to_string(in.id));
    const char* currency = currencyOf(entry->buy_price.unit);
    const double price = static_cast<double>(entry->buy_price.amount) * in.count;
    if (a.hero(currency) < price) return a.refuse(std::string("too little ") + currency);
    a.setHero(currency, a.hero(currency) - price);
    if (entry->buy_max != -1) entry->buy_count -= in.count;
    addCount(post.today.bought, in.id, in.count);
    BagEdit edit(a.part<Bag>());
    edit.give(storeOf(a, in.id), in.id, in.count);
    a.note("bought entry " + std::to_string(in.id) + " x" + std::to_string(in.count));
    sendChange(a, edit);
    a.reply(opCodes::G2C_ITEM_TRADE_LIST, *list);
    a.reply(opCodes::G2C_ITEM_TRADE_LIMIT, post.today);
}

}  // namespace

void tradeAnswers(FeatureSetup& s) {
    s.part<TradePost>();
    s.answer(opCodes::C2G_ITEM_TRADE_LIST, &sendList);
    s.answer(opCodes::C2G_ITEM_TRADE_LIMIT, &sendLimit);
    s.answer(opCodes::C2G_ITEM_TRADE_SALE, &buy);
}

}  // namespace rpg::tools
