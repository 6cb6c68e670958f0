// The point shops, the arena milestones and the camp war screen: the goods of each shop
// (point-shops.csv) put into the point-shop store before ITEM_SELL_LIST, purchases paid in the
// shop's points under its sell rows' daily and weekly limits, the arena's rank milestones
// (arena-milestones.csv) and first achievers (arena-firsts.csv), the camp war's detail, kill list
// (camp-war-kills.csv) and past wars (camp-war-history.csv), and the inspire level.
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/messages/EntryPageWire.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/PointShopWire.h"
#include "game/logic/messages/RankWire.h"
#include "game/logic/systems/Item.h"

namespace rpg::tools {

namespace {

// Answers the point shop, arena milestone and camp war requests out of csv tables and one saved
// state per role. Handlers read their body first, stop on a bad one, and reach the role's state
// through stateOf, which drops outdated purchase counts before they are read. A shop listing and a
// purchase both build the goods from goodsOf, so a goods id stands for the same row in both. A
// purchase checks the limits, then takes the points, raises the counts and hands out the items.
// The three functions outside the inner namespace besides the setup serve other code as well.
constexpr int32_t kHeroArenaRank = 37;
// Goods ids start here, and each shop's ids begin at a multiple of 100 above it; see goodsId.
constexpr int32_t kGoodsIdBase = 1000000;
constexpr int32_t kInspirePrice = 10;
constexpr int32_t kInspireCap = 10;
constexpr int64_t kDaySeconds = 24 * 3600;
// The misty forest's shop, paid in the forest's points (FogForestAnswers.cpp).
constexpr int32_t kFogForestSellId = 5;

// A row of point-shops.csv: one goods of a shop; `rowId` the sell row's `Id` the purchases count
// under, `limit` a day's pieces (0: no limit), `weekLimit` a week's (0: none).
struct PointShopRow {
    static constexpr const char* kFile = "point-shops.csv";
    int32_t sellId = 0;
    int32_t seller = 0;  // the seller a purchase of the shop names (the client's sell row `npcEntry`)
    int32_t entry = 0;
    int32_t price = 0;
    int32_t rowId = 0;
    int32_t limit = 0;
    int32_t weekLimit = 0;
    template <class V>
    void fields(V& v) {
        v("sellId", sellId);
        v("seller", seller);
        v("entry", entry);
        v("price", price);
        v("rowId", rowId);
        v("limit", limit);
        v("weekLimit", weekLimit);
    }
    // Ids and prices must be above 0. buy depends on it: it uses sellId 0 as its mark for a seller
    // without a shop.
    std::string check() const {
        return sellId > 0 && seller > 0 && entry > 0 && price > 0 && rowId > 0 && limit >= 0 && weekLimit >= 0
                   ? ""
                   : "a shop, a seller, an entry, a price, a row id and limits of at least 0";
    }
};

// A milestone counts as reached when kHeroArenaRank is at or below `rank`, since a smaller rank is
// a better one. Claims are stored by `index`, so changing an index detaches the claims made under
// it.
struct ArenaMilestoneRow {
    static constexpr const char* kFile = "arena-milestones.csv";
    int32_t index = 0;
    int32_t rank = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("rank", rank);
    }
    std::string check() const { return index > 0 && rank > 0 ? "" : "an index and a rank above 0"; }
};

struct ArenaFirstRow {
    static constexpr const char* kFile = "arena-firsts.csv";
    int32_t index = 0;
    std::string name;
    int32_t body = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("name", name);
        v("body", body);
    }
    std::string check() const { return index > 0 && !name.empty() ? "" : "an index above 0 and a name"; }
};

// One kill of the camp war. `point` is added to the camp of `winSide`, and also to the role's own
// total when `winName` is its name. check leaves the sides open: a winSide other than NVWANG
// counts for the second camp.
struct CampKillRow {
    static constexpr const char* kFile = "camp-war-kills.csv";
    int32_t winSide = 0, lostSide = 0;
    std::string winName, lostName;
    int32_t liansha = 0, zhongjiels = 0, point = 0;
    template <class V>
    void fields(V& v) {
        v("winSide", winSide);
        v("lostSide", lostSide);
        v("winName", winName);
        v("lostName", lostName);
        v("liansha", liansha);
        v("zhongjiels", zhongjiels);
        v("point", point);
    }
    std::string check() const { return !winName.empty() && !lostName.empty() && point >= 0 ? "" : "two names and points"; }
};

struct CampHistoryRow {
    static constexpr const char* kFile = "camp-war-history.csv";
    int32_t time = 0, winSide = 0;
    std::string rank1, rank2, rank3;
    template <class V>
    void fields(V& v) {
        v("time", time);
        v("winSide", winSide);
        v("rank1", rank1);
        v("rank2", rank2);
        v("rank3", rank3);
    }
    std::string check() const { return time > 0 ? "" : "a time"; }
};

// The C2G_ITEM_BUY body as the client writes it.
struct ItemBuyBody {
    int32_t npc_id = 0, id = 0, count = 0, priceType = 0;
    template <class V>
    void fields(V& v) {
        v("npc_id", npc_id);
        v("id", id);
        v("count", count);
        v("priceType", priceType);
    }
};

// What the role has bought, its points outside the hero record, its matching state and its claims.
struct PointShopState {
    static constexpr const char* kKey = "point-shops";
    static constexpr const char* kFile = nullptr;
    // Both start at 0, so the first stateOf call sets them to the current day and week.
    int32_t day = 0, week = 0;
    std::vector<int32_t> today;     // row id and count pairs of that day
    std::vector<int32_t> thisWeek;  // and of that week
    // A new role starts with these camp points and, below, with the tournament points.
    int32_t campPoint = 500;
    // The order must match warfareIndexOf and warfareKind, which use the same indexes 0 to 2.
    std::vector<int32_t> warfarePoints = {400, 300, 200};  // solo, team, cross-server
    // 1 while the role is in the matching, 0 otherwise. This is the reverse of the value the
    // client sends; see campWarReady.
    int32_t ready = 0;
    std::vector<int32_t> claimed;  // arena milestone indexes
    template <class V>
    void fields(V& v) {
        v("day", day);
        v("week", week);
        v("today", today);
        v("thisWeek", thisWeek);
        v("campPoint", campPoint);
        v("warfarePoints", warfarePoints);
        v("ready", ready);
        v("claimed", claimed);
    }
    // countIn walks the lists in steps of two, and the tournament points are indexed 0 to 2
    // without a further test, so both sizes have to hold.
    std::string check() const {
        return today.size() % 2 == 0 && thisWeek.size() % 2 == 0 && warfarePoints.size() == 3 ? "" : "pairs and three points";
    }
    // Returns the count stored for a row id, first adding a pair with count 0 when there is none:
    // {7, 2} asked for row 9 becomes {7, 2, 9, 0}. The result points into the vector, so a later
    // call that adds to the same vector can leave it dangling.
    static int32_t& countIn(std::vector<int32_t>& pairs, int32_t rowId) {
        for (size_t i = 0; i + 1 < pairs.size(); i += 2)
            if (pairs[i] == rowId) return pairs[i + 1];
        pairs.push_back(rowId);
        pairs.push_back(0);
        return pairs.back();
    }
};

// The way to the role's state for all handlers here. There is no timer: a new day or week is
// noticed on the next call, which clears the counts. Call it before taking a reference from
// countIn, because the clearing would invalidate it.
PointShopState& stateOf(Answer& a) {
    PointShopState& s = a.part<PointShopState>();
    const auto day = static_cast<int32_t>(a.now() / kDaySeconds);
    if (s.day != day) s.day = day, s.today.clear();
    // Weeks counted from the epoch's Thursday, so each starts on a Monday.
    const auto week = static_cast<int32_t>((a.now() / kDaySeconds + 3) / 7);
    // Day 3, the first Sunday, gives (3 + 3) / 7 = 0, and day 4, the Monday, gives (4 + 3) / 7 =
    // 1, which clears the week's counts.
    if (s.week != week) s.week = week, s.thisWeek.clear();
    return s;
}

// Sends both lists whole, as row id and count pairs, so the client can work out what is left under
// each limit. Pairs with count 0 go along.
void sendRecords(Answer& a, PointShopState& s) {
    HeroInfoUpdateBody update;
    update.saveRecords.push_back({opSaveRecordKey::itemMgrCountLimit, s.today});
    update.saveRecords.push_back({opSaveRecordKey::itemMgrWeekLimit, s.thisWeek});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
}

// Any index other than 0 and 1 yields the cross-server kind, so callers have to keep to 0 to 2.
const char* warfareKind(int32_t which) {
    return which == 0 ? ActivityDefine::Warfare : which == 1 ? ActivityDefine::TeamWarfare : ActivityDefine::GlobalWarfare;
}
// Gives the index into warfarePoints, or -1 for a shop that is not paid in tournament points.
int warfareIndexOf(int32_t sellId) {
    return sellId == WUDOU_SELLID ? 0 : sellId == WUDOUTEAM_SELLID ? 1 : sellId == Activity_GlobalWarfare::SELLID ? 2 : -1;
}

// The shop's goods, the k-th with the id kGoodsIdBase + sellId % 10000 * 100 + k.
std::vector<const PointShopRow*> goodsOf(Answer& a, int32_t sellId) {
    // The pointers refer to the table's own rows. The position in this list is the k of goodsId,
    // so reordering a shop's rows in the csv changes which goods an id means.
    std::vector<const PointShopRow*> out;
    for (const PointShopRow& r : a.table<PointShopRow>())
        if (r.sellId == sellId) out.push_back(&r);
    return out;
}
// Shop 5 with k = 2 gives 1000000 + 500 + 2 = 1000502. The step of 100 between neighbouring
// sellIds leaves room for k from 0 to 99.
int32_t goodsId(int32_t sellId, size_t k) { return kGoodsIdBase + sellId % 10000 * 100 + static_cast<int32_t>(k); }

// C2G_ITEM_SELL_LIST: the shop's goods into the point-shop store, then ITEM_SELL_LIST {sellId}.
void sellList(Answer& a) {
    ItemSellListBody in;
    if (!a.read(in)) return;
    // The forest's shop asks with seller 0, the others with NPC_TYPE.
    const bool forestAsk = in.seller == 0 && in.entryId == kFogForestSellId;
    if (in.seller != Message_C2G_ITEM_SELL_LIST::NPC_TYPE && !forestAsk) return a.refuse("no such seller");
    const std::vector<const PointShopRow*> rows = goodsOf(a, in.entryId);
    if (rows.empty()) return a.refuse("no such shop");
    // The same rows go out twice: as store items under their goods ids, which a purchase names
    // later, and as plain entry and price records for the event.
    ItemStoreBody store;
    store.store = itemRefStore::NpcShop;
    Value goods = Value::table();
    for (size_t k = 0; k < rows.size(); ++k) {
        store.items.push_back({goodsId(in.entryId, k), rows[k]->entry, 1,
                               {{"sellId", static_cast<double>(in.entryId)}, {"buy_price", static_cast<double>(rows[k]->price)}},
                               {}});
        goods.push(Value::record({{"entry", rows[k]->entry}, {"price", rows[k]->price}}));
    }
    a.reply(opCodes::G2C_ITEM_STORE, store);
    // stateOf runs first, so counts of an earlier day or week are gone before the records are
    // sent. The records precede the event, so the limits are known when the list opens.
    sendRecords(a, stateOf(a));
    a.fireEvent("ITEM_SELL_LIST", Value::record({{"sellId", in.entryId}, {"goods", goods}}));
}

// C2G_ITEM_BUY: `count` pieces of a shop's goods, paid in its points, within its limits. The
// purchase names the shop by its seller (the sell rows' `npcEntry`), the goods by their id.
void buy(Answer& a) {
    ItemBuyBody in;
    if (!a.read(in)) return;
    int32_t sellId = 0;
    // The scan does not stop at the first match, so the last row with this seller decides the
    // shop. A seller should therefore stand for one sellId only.
    for (const PointShopRow& r : a.table<PointShopRow>())
        if (r.seller == in.npc_id) sellId = r.sellId;
    const std::vector<const PointShopRow*> rows = sellId ? goodsOf(a, sellId) : std::vector<const PointShopRow*>{};
    if (rows.empty()) return a.refuse("no such goods");
    // The goods' index in 64 bits: the client's id may be any 32-bit number.
    const int64_t k = static_cast<int64_t>(in.id) - goodsId(sellId, 0);
    // The negative case must be tested first, since the cast would turn it into a huge unsigned
    // number.
    if (k < 0 || static_cast<uint64_t>(k) >= rows.size()) return a.refuse("no such goods");
    if (in.count < 1 || in.count > 999) return a.refuse("a count from 1 to 999");
    const PointShopRow& row = *rows[static_cast<size_t>(k)];
    PointShopState& s = stateOf(a);
    // The two references lie in different vectors, so the pair the second call may add leaves the
    // first one valid.
    int32_t& today = PointShopState::countIn(s.today, row.rowId);
    int32_t& week = PointShopState::countIn(s.thisWeek, row.rowId);
    // With a limit of 5 and 3 bought today, 2 more pass and 3 are refused. Both limits are tested
    // before any points are taken, so a refusal here costs nothing.
    if (row.limit > 0 && today + in.count > row.limit) return a.refuse("the day's limit is reached");
    if (row.weekLimit > 0 && week + in.count > row.weekLimit) return a.refuse("the week's limit is reached");
    // Price and points come from the shop's row, not from the body's `priceType`. The product is
    // formed in 64 bits because a large price times 999 can exceed 32.
    const int64_t cost = static_cast<int64_t>(row.price) * in.count;
    const int w = warfareIndexOf(row.sellId);
    // The shop decides which points pay. Arena points stand in the hero record, camp and
    // tournament points in PointShopState, and forest points are left to payFogForestPoints. Each
    // branch refuses before the counts change.
    if (row.sellId == CHAMPION_SELLID) {
        if (a.hero("JJCPoint") < static_cast<double>(cost)) return a.refuse("too few arena points");
        a.setHero("JJCPoint", a.hero("JJCPoint") - static_cast<double>(cost));
    } else if (row.sellId == ZHENYING_SELLID) {
        if (s.campPoint < cost) return a.refuse("too few camp points");
        // The cost fits 32 bits here, as it was just found to be no more than campPoint.
        s.campPoint -= static_cast<int32_t>(cost);
        a.fireEvent("CAMPWAR_POINT", Value::record({{"point", s.campPoint}}));
    } else if (w >= 0) {
        int32_t& held = s.warfarePoints[static_cast<size_t>(w)];
        if (held < cost) return a.refuse("too few tournament points");
        held -= static_cast<int32_t>(cost);
        a.fireEvent("WARFARE_POINT", Value::record({{"kind", warfareKind(w)}, {"point", held}}));
    } else if (row.sellId == kFogForestSellId) {
        if (!payFogForestPoints(a, cost)) return a.refuse("too few forest points");
    } else {
        return a.refuse("no points for that shop");
    }
    // Counted only once the payment went through. Purchases without a limit are counted too, and
    // the references write straight into the role's state.
    today += in.count;
    week += in.count;
    sendRecords(a, s);
    BagEdit edit(a.part<Bag>());
    edit.give(storeOf(a, row.entry), row.entry, in.count);
    sendChange(a, edit);
}

void campPoint(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("CAMPWAR_POINT", Value::record({{"point", stateOf(a).campPoint}}));
}

// A handler takes only the Answer, so the tournament index comes as a template argument, with one
// instance registered for each of 0, 1 and 2.
template <int W>
void warfarePoint(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("WARFARE_POINT",
                Value::record({{"kind", warfareKind(W)}, {"point", stateOf(a).warfarePoints[static_cast<size_t>(W)]}}));
}

// C2G_ZHENXING_UPDATE: the war's detail and kill list.
void campWarUpdate(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendCampWarDetail(a, false);
}

// C2G_ZHENXING_READY: 0 joins the matching, 1 leaves it; the detail follows.
void campWarReady(Answer& a) {
    CampWarReadyBody in;
    if (!a.read(in)) return;
    if (in.ready != 0 && in.ready != 1) return a.refuse("ready 0 or 1");
    // Turns the client's value around: a 0 is stored as 1 (in the matching), a 1 as 0. The detail
    // sent next shows the stored value.
    stateOf(a).ready = in.ready == 0 ? 1 : 0;
    sendCampWarDetail(a, false);
}

// Stores the same as a ready request with 1, but sends no detail back.
void campWarLeave(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    stateOf(a).ready = 0;
}

// C2G_ZHENXING_INSPIRE: one inspire level for 10 diamonds, up to 10.
void campWarInspire(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const double level = a.hero("zhenxingInspire");
    // Level 9 may still rise to 10; at 10 the request is refused before any diamonds are taken.
    if (level >= kInspireCap) return a.refuse("the inspire level is at its cap");
    if (a.hero("gold") < kInspirePrice) return a.refuse("too few diamonds");
    a.setHero("gold", a.hero("gold") - kInspirePrice);
    a.setHero("zhenxingInspire", level + 1);
    HeroInfoUpdateBody update;
    // Carries the new level from the local `level`, read before the hero record was changed, hence
    // the + 1 again.
    update.saveRecords.push_back({opSaveRecordKey::zhenxingInspire, {static_cast<int32_t>(level + 1)}});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
}

void campWarHistory(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value list = Value::table();
    for (const CampHistoryRow& r : a.table<CampHistoryRow>())
        list.push(Value::record(
            {{"time", r.time}, {"winSide", r.winSide}, {"rank1", r.rank1}, {"rank2", r.rank2}, {"rank3", r.rank3}}));
    a.fireEvent("CAMPWAR_HISTORY", Value::record({{"history", list}}));
}

// C2G_EXCITE_GET_PRIZE: a reached arena milestone claimed once; the new list follows.
void claimMilestone(Answer& a) {
    ExcitePrizeBody in;
    if (!a.read(in)) return;
    // Two other milestone kinds share this request and are passed on whole; only "singlejjc" is
    // handled with the table below.
    if (in.exciteType == "singletower") return claimTowerMilestone(a, in.getIndex);
    if (in.exciteType == "singleDead") return claimAbsoZoneMilestone(a, in.getIndex);
    if (in.exciteType != "singlejjc") return a.refuse("no claims of that exciteType");
    PointShopState& s = stateOf(a);
    for (const ArenaMilestoneRow& r : a.table<ArenaMilestoneRow>()) {
        if (r.index != in.getIndex) continue;
        // With the rank at 37, a milestone for rank 50 is reached and one for rank 30 is not.
        if (kHeroArenaRank > r.rank) return a.refuse("the milestone is not reached");
        if (std::find(s.claimed.begin(), s.claimed.end(), r.index) != s.claimed.end()) return a.refuse("already claimed");
        // Must come before the list is sent, because sendArenaMilestones reads `claimed` to mark
        // this milestone as taken.
        s.claimed.push_back(r.index);
        return sendArenaMilestones(a, in.exciteType);
    }
    a.refuse("no such milestone");
}

}  // namespace

// For "singlejjc" it sends a state for each milestone index; any other exciteType gets the first
// achievers instead, each as a list of 0, name and body.
void sendArenaMilestones(Answer& a, const std::string& exciteType) {
    Value data = Value::table();
    if (exciteType == "singlejjc") {
        const PointShopState& s = stateOf(a);
        for (const ArenaMilestoneRow& r : a.table<ArenaMilestoneRow>()) {
            const bool claimed = std::find(s.claimed.begin(), s.claimed.end(), r.index) != s.claimed.end();
            // 2 is claimed, 1 reached but not claimed, 0 not reached. The claim is tested first,
            // so a claimed milestone stays at 2.
            data.set(Value(static_cast<int64_t>(r.index)), claimed ? 2 : kHeroArenaRank <= r.rank ? 1 : 0);
        }
    } else {
        for (const ArenaFirstRow& r : a.table<ArenaFirstRow>())
            data.set(Value(static_cast<int64_t>(r.index)), Value::list({0, r.name, r.body}));
    }
    a.fireEvent("EXCITE_DATA", Value::record({{"exciteType", exciteType}, {"exciteData", data}}));
}

// Builds the whole war screen anew from the kill table on each call. `enter` is only passed
// through, as 1 or 0; the handlers here pass false.
void sendCampWarDetail(Answer& a, bool enter) {
    // Index 0 is the NVWANG camp and index 1 the other one; the loop and the detail record both
    // depend on this order.
    Value camps[2] = {Value::record({{"count", 0}, {"point", 0}, {"rankList", Value::table()}}),
                      Value::record({{"count", 0}, {"point", 0}, {"rankList", Value::table()}})};
    Value records = Value::table();
    int32_t myPoint = 0;
    for (const CampKillRow& r : a.table<CampKillRow>()) {
        records.push(Value::record({{"winSide", r.winSide},
                                    {"lostSide", r.lostSide},
                                    {"winName", r.winName},
                                    {"lostName", r.lostName},
                                    {"liansha", r.liansha},
                                    {"zhongjiels", r.zhongjiels},
                                    {"point", r.point}}));
        const Value& camp = camps[r.winSide == CampWarSide::NVWANG ? 0 : 1];
        // Adds up the camp's points kill by kill: rows of 10 and 15 for one side end at 25.
        camp.set("point", camp.get("point").toInteger() + r.point);
        if (r.winName == a.session().name) myPoint += r.point;
        // This relies on `get` giving a Value that shares its table: the push below has to reach
        // the camp's own rankList.
        const Value ranks = camp.get("rankList");
        // Takes the camp's first three kills in table order, without sorting by points, so the
        // order of the csv decides who is shown.
        if (ranks.len() < 3) ranks.push(Value::record({{"name", r.winName}, {"point", r.point}}));
    }
    // The head counts are fixed numbers, not taken from the kill rows.
    camps[0].set("count", 128);
    camps[1].set("count", 131);
    const PointShopState& s = stateOf(a);
    // Only the camps, the role's points and its ready state vary here; the last winner, the side,
    // maxKill and winCount are constants.
    const Value detail = Value::record({{"nwInfo", camps[0]},
                                        {"mvInfo", camps[1]},
                                        {"lastWinInfo", Value::record({{"win", CampWarSide::NVWANG}, {"name", "Aurora"}, {"maxKill", 12}})},
                                        {"myInfo", Value::record({{"mySide", CampWarSide::NVWANG},
                                                                  {"maxKill", 3},
                                                                  {"winCount", 2},
                                                                  {"point", myPoint},
                                                                  {"ready", s.ready}})}});
    a.fireEvent("CAMPWAR_DETAIL", Value::record({{"detail", detail},
                                                 {"records", records},
                                                 {"blackPets", Value::list({301})},
                                                 {"enter", enter ? 1 : 0}}));
}

// Adds tournament points for index 0 to 2 and reports the new total. An unknown kind or a gain of
// 0 or less is dropped silently, without an event.
void gainWarfarePoints(Answer& a, int kind, int32_t points) {
    if (kind < 0 || kind > 2 || points <= 0) return;
    int32_t& held = stateOf(a).warfarePoints[static_cast<size_t>(kind)];
    // The sum is formed in 64 bits and capped: 2147483600 + 100 ends at 2147483647 instead of
    // overflowing.
    held = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{held} + points));
    a.fireEvent("WARFARE_POINT", Value::record({{"kind", warfareKind(kind)}, {"point", held}}));
}

// Registers the state, the five csv tables and the handlers. A further row type read through
// a.table belongs in this list too.
void pointShopAnswers(FeatureSetup& s) {
    s.part<PointShopState>();
    s.table<PointShopRow>();
    s.table<ArenaMilestoneRow>();
    s.table<ArenaFirstRow>();
    s.table<CampKillRow>();
    s.table<CampHistoryRow>();
    s.answer(opCodes::C2G_ITEM_SELL_LIST, &sellList);
    s.answer(opCodes::C2G_ITEM_BUY, &buy);
    s.answer(opCodes::C2G_ZHENXING_UPDATE_POINT, &campPoint);
    // The template arguments follow the order of warfarePoints: solo, team, cross-server.
    s.answer(opCodes::C2G_WUDOU_QUERY_POINT, &warfarePoint<0>);
    s.answer(opCodes::C2G_WUDOUTEAM_QUERY_POINT, &warfarePoint<1>);
    s.answer(opCodes::C2G_WUDOUSERVER_QUERY_POINT, &warfarePoint<2>);
    s.answer(opCodes::C2G_ZHENXING_UPDATE, &campWarUpdate);
    s.answer(opCodes::C2G_ZHENXING_READY, &campWarReady);
    s.answer(opCodes::C2G_ZHENXING_LEAVE, &campWarLeave);
    s.answer(opCodes::C2G_ZHENXING_INSPIRE, &campWarInspire);
    s.answer(opCodes::C2G_ZHENXING_HISTORY, &campWarHistory);
    s.answer(opCodes::C2G_EXCITE_GET_PRIZE, &claimMilestone);
}

}  // namespace rpg::tools
