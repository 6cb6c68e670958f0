// The two lottery wheels. The welfare lottery's record rides on the running list of the top-up
// activities (lotteryRecords, under "activityChoujiang"); a draw is paid in diamonds and answers the
// prizes won, the items put into the bag. The local server draws without chance: each draw takes the
// next ring slot of the sample's draw order (welfare) or the next piece of its equipment pool, so a
// run shows every kind of result in turn.
#include "game-server/Features.h"
#include "game-server/Bag.h"
#include "game/logic/messages/LotteryWire.h"

namespace rpg::tools {

namespace {

constexpr int64_t kDay = 86400;
constexpr size_t kMaxEntries = 50;
constexpr int32_t kWelfareIndex = 3;
constexpr int32_t kEquipOnce = 1, kEquipTen = 2;

// One prize of the welfare ring: "item" or "pet", the entry and the count.
struct RingPrize {
    std::string itemType;
    int32_t entryId = 0;
    int32_t count = 1;
    template <class V>
    void fields(V& v) {
        v("itemType", itemType);
        v("entryId", entryId);
        v("count", count);
    }
};

// A piece of the equipment pool with its quality (101 to 103).
struct PoolPiece {
    int32_t entry = 0;
    int32_t quality = 101;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("quality", quality);
    }
};

// The role's lotteries (sample: data/game-server/lottery.json).
struct Lottery {
    static constexpr const char* kKey = "lottery";
    static constexpr const char* kFile = "lottery.json";
    std::string title;
    int32_t oncePrice = 0;
    int32_t tenPrice = 0;
    std::vector<RingPrize> ring;
    std::vector<int32_t> drawOrder;
    int32_t drawn = 0;
    int32_t equipPrice = 0;
    std::vector<PoolPiece> pool;
    int32_t equipDrawn = 0;
    template <class V>
    void fields(V& v) {
        v("title", title);
        v("oncePrice", oncePrice);
        v("tenPrice", tenPrice);
        v("ring", ring);
        v("drawOrder", drawOrder);
        v("drawn", drawn);
        v("equipPrice", equipPrice);
        v("pool", pool);
        v("equipDrawn", equipDrawn);
    }
    std::string check() const {
        if (ring.size() > kMaxEntries || pool.size() > kMaxEntries) return "a ring and a pool of at most 50 each";
        for (int32_t slot : drawOrder)
            if (slot < 1 || static_cast<size_t>(slot) > ring.size()) return "a draw order of ring slots";
        for (const RingPrize& p : ring)
            if ((p.itemType != "item" && p.itemType != "pet") || p.entryId <= 0 || p.count < 0)
                return "ring prizes of kind item or pet with an entry";
        for (const PoolPiece& p : pool)
            if (p.entry <= 0 || p.quality < 101 || p.quality > 103) return "pool pieces of quality 101 to 103";
        return oncePrice >= 0 && tenPrice >= 0 && equipPrice >= 0 ? "" : "prices of 0 or more";
    }
};

bool pay(Answer& a, int32_t price) {
    if (a.hero("gold") < price) {
        a.refuse("too few diamonds for the draw");
        return false;
    }
    a.setHero("gold", a.hero("gold") - price);
    return true;
}

// C2G_ACTIVITY_WELFARE_LOTTERY: one draw or ten of the welfare ring.
void welfareDraw(Answer& a) {
    WelfareLotteryAskBody in;
    if (!a.read(in)) return;
    if (in.activityIndex != kWelfareIndex) return a.refuse("no welfare lottery " + std::to_string(in.activityIndex));
    if (in.lotteryType != 1 && in.lotteryType != 2) return a.refuse("no draw kind " + std::to_string(in.lotteryType));
    Lottery& l = a.part<Lottery>();
    if (l.ring.empty() || l.drawOrder.empty()) return a.refuse("no welfare lottery runs");
    if (!pay(a, in.lotteryType == 1 ? l.oncePrice : l.tenPrice)) return;
    WelfareLotteryBody out;
    out.lotteryType = in.lotteryType;
    BagEdit edit(a.part<Bag>());
    for (int n = 0; n < (in.lotteryType == 1 ? 1 : 10); ++n) {
        const int32_t slot = l.drawOrder[static_cast<size_t>(l.drawn++) % l.drawOrder.size()];
        const RingPrize& p = l.ring[static_cast<size_t>(slot) - 1];
        out.prizes.push_back({p.itemType, p.entryId, p.count, 0});
        if (p.itemType == "item") edit.give(storeOf(a, p.entryId), p.entryId, p.count);
    }
    out.getType = out.prizes.front().kind;
    a.reply(opCodes::G2C_ACTIVITY_WELFARE_LOTTERY, out);
    if (!edit.empty()) sendChange(a, edit);
}

// C2G_LOTTERY_EQUIP: one equipment draw, or ten at nine times its price.
void equipDraw(Answer& a) {
    EquipLotteryAskBody in;
    if (!a.read(in)) return;
    if (in.ltype != kEquipOnce && in.ltype != kEquipTen) return a.refuse("no draw kind " + std::to_string(in.ltype));
    Lottery& l = a.part<Lottery>();
    if (l.pool.empty()) return a.refuse("no equipment lottery runs");
    if (!pay(a, in.ltype == kEquipOnce ? l.equipPrice : l.equipPrice * 9)) return;
    EquipLotteryBody out;
    out.ltype = in.ltype;
    BagEdit edit(a.part<Bag>());
    for (int n = 0; n < (in.ltype == kEquipOnce ? 1 : 10); ++n) {
        const PoolPiece& p = l.pool[static_cast<size_t>(l.equipDrawn++) % l.pool.size()];
        out.prizes.push_back({"item", p.entry, 1, p.quality});
        out.stopIndex.push_back(n + 1);
        edit.give(storeOf(a, p.entry), p.entry, 1);
    }
    a.reply(opCodes::G2C_LOTTERY_EQUIP, out);
    if (!edit.empty()) sendChange(a, edit);
}

}  // namespace

void lotteryRecords(Answer& a, Value& info) {
    const Lottery& l = a.part<Lottery>();
    if (l.ring.empty()) return;
    Value list = Value::table();
    for (const RingPrize& p : l.ring)
        list.push(Value::record({{"itemType", p.itemType}, {"entryId", p.entryId}, {"count", p.count}}));
    info.set("activityChoujiang", Value::record({{"title", l.title},
                                                 {"endTime", static_cast<int64_t>(a.now()) + 3 * kDay},
                                                 {"oncePrice", l.oncePrice},
                                                 {"tenPrice", l.tenPrice},
                                                 {"index", kWelfareIndex},
                                                 {"itemList", list}}));
}

void lotteryAnswers(FeatureSetup& s) {
    s.part<Lottery>();
    s.answer(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY, &welfareDraw);
    s.answer(opCodes::C2G_LOTTERY_EQUIP, &equipDraw);
}

}  // namespace rpg::tools
