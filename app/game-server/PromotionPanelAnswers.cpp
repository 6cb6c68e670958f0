// The promotion hub's pet offer, discount packs, top-up multiplier payouts and cross-server top-up
// ranking. The packs' and the ranking's records ride on the running list of the top-up activities
// (promotionPanelRecords); the pet offer on the discount query's answer (limitPetOffer). A pack is
// bought for diamonds, its items go to the bag; the multiplier's query answers the rows paid out;
// the ranking's query answers the ranking and the role's own amount. No festival runs here: its
// exchanges are refused. Each promotion runs from a day before the request to three days after it.
#include "game-server/Features.h"
#include "game-server/Bag.h"
#include "game/logic/messages/PromotionPanelWire.h"

namespace rpg::tools {

namespace {

constexpr int64_t kDay = 86400;
constexpr size_t kMaxEntries = 200;
constexpr const char* kPacksKey = "mallGift";

struct OfferedPet {
    int32_t entry = 0;
    double discount = 1;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("discount", discount);
    }
};

// A pack: its name, gift id, list and discounted prices in diamonds, and items as entry and count pairs.
struct Pack {
    std::string name;
    int32_t giftId = 0;
    int32_t price = 0;
    int32_t discounted = 0;
    std::vector<int32_t> items;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("giftId", giftId);
        v("price", price);
        v("discounted", discounted);
        v("items", items);
    }
};

// A holder of a prize rank: server id, role id, name and amount topped up.
struct Holder {
    int32_t serverId = 0;
    int32_t roleId = 0;
    std::string name;
    int32_t amount = 0;
    template <class V>
    void fields(V& v) {
        v("serverId", serverId);
        v("roleId", roleId);
        v("name", name);
        v("amount", amount);
    }
};

// The prize ranks' rewards as entry and count pairs, one list per rank.
struct PrizeRank {
    std::vector<int32_t> rewards;
    template <class V>
    void fields(V& v) {
        v("rewards", rewards);
    }
};

// The role's promotion panels (sample: data/game-server/promotion-panels.json).
struct PromotionPanels {
    static constexpr const char* kKey = "promotionPanels";
    static constexpr const char* kFile = "promotion-panels.json";
    std::vector<OfferedPet> petOffer;
    std::vector<Pack> packs;
    std::vector<int32_t> doublePaid;
    std::string servers;
    std::vector<PrizeRank> ranks;
    std::vector<Holder> holders;
    int32_t amount = 0;
    template <class V>
    void fields(V& v) {
        v("petOffer", petOffer);
        v("packs", packs);
        v("doublePaid", doublePaid);
        v("servers", servers);
        v("ranks", ranks);
        v("holders", holders);
        v("amount", amount);
    }
    std::string check() const {
        if (petOffer.size() > kMaxEntries || packs.size() > kMaxEntries || ranks.size() > kMaxEntries ||
            holders.size() > kMaxEntries)
            return "at most 200 pets, packs, ranks and holders";
        for (const Pack& p : packs)
            if (p.items.size() % 2 != 0 || p.price < 0 || p.discounted < 0) return "a pack's items as pairs, its prices 0 or more";
        for (const PrizeRank& r : ranks)
            if (r.rewards.size() % 2 != 0) return "a rank's rewards as pairs";
        for (const OfferedPet& p : petOffer)
            if (p.discount <= 0 || p.discount > 1) return "a pet's discount above 0 and at most 1";
        return amount >= 0 ? "" : "an amount of 0 or more";
    }
};

Value pairsOf(const std::vector<int32_t>& flat) {
    Value list = Value::table();
    for (size_t i = 0; i + 1 < flat.size(); i += 2) list.push(Value::list({flat[i], flat[i + 1]}));
    return list;
}

int64_t endOf(Answer& a) { return static_cast<int64_t>(a.now()) + 3 * kDay; }

Value packsRecord(Answer& a) {
    Value data = Value::table();
    for (const Pack& p : a.part<PromotionPanels>().packs)
        data.push(Value::list({p.name, p.giftId, p.price, p.discounted, pairsOf(p.items)}));
    return Value::record({{"stime", static_cast<int64_t>(a.now()) - kDay}, {"etime", endOf(a)}, {"actkey", kPacksKey},
                          {"data", data}});
}

Value rankRecord(Answer& a) {
    const PromotionPanels& p = a.part<PromotionPanels>();
    Value prices = Value::table(), roles = Value::table();
    for (const PrizeRank& r : p.ranks) prices.push(pairsOf(r.rewards));
    // Other servers send their ids as texts.
    for (const Holder& h : p.holders)
        roles.push(Value::list({std::to_string(h.serverId), std::to_string(h.roleId), h.name, h.amount}));
    return Value::record({{"etime", endOf(a)}, {"servers", p.servers}, {"hasAward", 0}, {"prices", prices}, {"roles", roles}});
}

// C2G_ITEM_TRADE_DISCOUNT_BUY: a pack of the running promotion, paid for with diamonds.
void buyPack(Answer& a) {
    DiscountBuyBody in;
    if (!a.read(in)) return;
    if (in.actKey != kPacksKey) return a.refuse("no promotion " + in.actKey);
    const std::vector<Pack>& packs = a.part<PromotionPanels>().packs;
    const auto it = std::find_if(packs.begin(), packs.end(), [&](const Pack& p) { return p.giftId == in.giftId; });
    if (it == packs.end()) return a.refuse("no pack " + std::to_string(in.giftId));
    if (a.hero("gold") < it->discounted) return a.refuse("too few diamonds for pack " + std::to_string(in.giftId));
    a.setHero("gold", a.hero("gold") - it->discounted);
    BagEdit edit(a.part<Bag>());
    for (size_t i = 0; i + 1 < it->items.size(); i += 2)
        edit.give(storeOf(a, it->items[i]), it->items[i], it->items[i + 1]);
    if (!edit.empty()) sendChange(a, edit);
}

// C2G_PLAYER_RECHARGE_DOUBLE_PRICE: the rows of the multiplier paid out (1) or not.
void doublePrice(Answer& a) {
    DoublePriceBody in;
    if (!a.read(in)) return;
    Value data = Value::table();
    for (int32_t paid : a.part<PromotionPanels>().doublePaid) data.push(paid);
    a.fireEvent("RECHARGE_DOUBLE_PRICE_INFO", Value::record({{"data", data}}));
}

// C2G_RECHARGE_SERVERS_PRICE: the ranking and the role's own amount.
void rankQuery(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("RECHARGE_RANK_SERVERS_INFO",
                Value::record({{"rank", rankRecord(a)}, {"amount", a.part<PromotionPanels>().amount}}));
}

void festivalExchange(Answer& a) {
    FestivalExchangeBody in;
    if (a.read(in)) a.refuse("no festival is running");
}

}  // namespace

void promotionPanelRecords(Answer& a, Value& info) {
    info.set("discountInfo", packsRecord(a));
    info.set("rechargeRankInServers", rankRecord(a));
}

Value limitPetOffer(Answer& a) {
    Value pets = Value::table();
    for (const OfferedPet& p : a.part<PromotionPanels>().petOffer)
        pets.set(p.entry, Value::record({{"discount", p.discount}}));
    return pets;
}

void promotionPanelAnswers(FeatureSetup& s) {
    s.part<PromotionPanels>();
    s.answer(opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY, &buyPack);
    s.answer(opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE, &doublePrice);
    s.answer(opCodes::C2G_RECHARGE_SERVERS_PRICE, &rankQuery);
    s.answer(opCodes::C2G_FESTIVAL_MIDAUTUMN_EXCHANGE, &festivalExchange);
    s.answer(opCodes::C2G_FESTIVAL_NATIONALDAY_EXCHANGE, &festivalExchange);
}

}  // namespace rpg::tools
