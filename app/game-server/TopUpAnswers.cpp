// The top-up activities' answers, which the client hears as generic server events: at the entry the
// running top-up activities with the records of the double return, the cumulative top-up and the
// rebate (RECHARGE_ACTIVITY_LIST) and the double return's issued stamps; the discount query (the
// limited-time pet offer, CALL_PET_DISCOUNT); the limited-time daily top-up (DAILY_PRICE_LIMIT_TIME);
// the rebate's tiers with the claimable ones, and a claim; the cumulative top-up and consumption
// milestones with the role's totals, and a milestone's claim. Every activity runs from a day before
// the request to three days after it. Top-ups themselves are the store's, never this server's.
#include "game-server/Features.h"
#include "game/logic/messages/PayWire.h"

namespace rpg::tools {

namespace {

constexpr int64_t kDay = 86400;
constexpr const char* kRechargeKey = "summer";
constexpr const char* kConsumeKey = "spend";

// A tier of the rebate: its id, its diamonds and its rewards as entry and count pairs.
struct RebateTier {
    int32_t itemId = 0;
    int32_t diamond = 0;
    std::vector<int32_t> prize;
    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
        v("diamond", diamond);
        v("prize", prize);
    }
};

// A milestone of a cumulative promotion or a day of the daily top-up: the total to reach, the pay
// channel it counts on and its rewards as entry and count pairs.
struct Milestone {
    int32_t point = 0;
    int32_t qudao = 0;
    std::vector<int32_t> prize;
    template <class V>
    void fields(V& v) {
        v("point", point);
        v("qudao", qudao);
        v("prize", prize);
    }
};

// The role's top-up activities (sample: data/game-server/topup.json).
struct TopUp {
    static constexpr const char* kKey = "topup";
    static constexpr const char* kFile = "topup.json";
    std::vector<std::string> running;
    int32_t doubleTimes = 1;
    std::vector<int32_t> doubleAmounts;
    std::vector<int32_t> doubleIssued;
    std::vector<RebateTier> tiers;
    std::vector<int32_t> rebateClaimable;
    std::vector<int32_t> rebateClaimed;
    std::vector<Milestone> milestones;
    int32_t recharged = 0;
    int32_t claimedPoint = 0;
    std::vector<Milestone> spendMilestones;
    int32_t spent = 0;
    std::vector<Milestone> days;
    std::vector<int32_t> daysReceived;
    template <class V>
    void fields(V& v) {
        v("running", running);
        v("doubleTimes", doubleTimes);
        v("doubleAmounts", doubleAmounts);
        v("doubleIssued", doubleIssued);
        v("tiers", tiers);
        v("rebateClaimable", rebateClaimable);
        v("rebateClaimed", rebateClaimed);
        v("milestones", milestones);
        v("recharged", recharged);
        v("claimedPoint", claimedPoint);
        v("spendMilestones", spendMilestones);
        v("spent", spent);
        v("days", days);
        v("daysReceived", daysReceived);
    }
    std::string check() const {
        auto pairs = [](const std::vector<int32_t>& p) { return p.size() % 2 == 0; };
        for (const RebateTier& t : tiers)
            if (!pairs(t.prize)) return "a tier's prize as entry and count pairs";
        for (const auto* list : {&milestones, &spendMilestones, &days})
            for (const Milestone& m : *list)
                if (!pairs(m.prize) || m.point < 0) return "a milestone's prize as pairs, its point 0 or more";
        return doubleTimes > 0 && recharged >= 0 && spent >= 0 ? "" : "doubleTimes above 0, no total below 0";
    }
};

bool holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

Value prizeOf(const std::vector<int32_t>& pairs) {
    Value list = Value::table();
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) list.push(Value::list({pairs[i], pairs[i + 1]}));
    return list;
}

Value intList(const std::vector<int32_t>& values) {
    Value list = Value::table();
    for (int32_t v : values) list.push(v);
    return list;
}

int64_t startOf(Answer& a) { return static_cast<int64_t>(a.now()) - kDay; }
int64_t endOf(Answer& a) { return static_cast<int64_t>(a.now()) + 3 * kDay; }

// A promotion record {data, stime, etime, actkey} with its rows keyed by `pointKey`.
Value promotion(Answer& a, const std::vector<Milestone>& rows, const char* pointKey, const char* key, bool withChannel) {
    Value data = Value::table();
    for (const Milestone& m : rows) {
        Value row = Value::record({{pointKey, m.point}, {"prize", prizeOf(m.prize)}});
        if (withChannel) row.set("qudao", m.qudao);
        data.push(row);
    }
    Value record = Value::record({{"data", data}, {"stime", startOf(a)}, {"etime", endOf(a)}, {"actkey", key}});
    Value activity = Value::table();
    activity.set(key, record);
    return activity;
}

Value rechargePromotion(Answer& a) { return promotion(a, a.part<TopUp>().milestones, "paypoint", kRechargeKey, true); }

Value rebateTiers(Answer& a) {
    Value tiers = Value::table();
    for (const RebateTier& t : a.part<TopUp>().tiers)
        tiers.push(Value::record({{"itemId", t.itemId}, {"diamond", t.diamond}, {"itemPrize", prizeOf(t.prize)}}));
    return tiers;
}

// At the entry, and on C2G_RECHARGE_ACCUMULATIVE: the running list with its records.
void sendRunning(Answer& a) {
    const TopUp& t = a.part<TopUp>();
    Value keys = Value::table();
    for (const std::string& k : t.running) keys.push(k);
    Value rebate = rebateTiers(a);
    rebate.set("eTime", endOf(a));
    Value info = Value::record({{"rechargeGetDouble", Value::record({{"etime", endOf(a)},
                                                                     {"times", t.doubleTimes},
                                                                     {"data", intList(t.doubleAmounts)}})},
                                {"limitRecharge", rechargePromotion(a)},
                                {"limitRebate", rebate}});
    promotionRecords(a, info);
    promotionPanelRecords(a, info);
    lotteryRecords(a, info);
    a.fireEvent("RECHARGE_ACTIVITY_LIST", Value::record({{"activities", keys}, {"info", info}}));
}

void atEntry(Answer& a) {
    sendRunning(a);
    a.fireEvent("RECHARGE_RETURN_DOUBLE_RECORD", Value::record({{"data", intList(a.part<TopUp>().doubleIssued)}}));
}

void runningList(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendRunning(a);
}

// C2G_HERO_DISCOUNT_QUERY: the limited-time pet offer.
void discount(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("CALL_PET_DISCOUNT",
                Value::record({{"petList", Value::record({{"data", limitPetOffer(a)}, {"stime", startOf(a)}, {"etime", endOf(a)}})}}));
}

// C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE: the limited-time daily top-up, its first day yesterday.
void dailyPrice(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const TopUp& t = a.part<TopUp>();
    Value data = Value::table();
    for (const Milestone& d : t.days) data.push(Value::record({{"paypoint", d.point}, {"prize", prizeOf(d.prize)}}));
    Value received = Value::table();
    for (int32_t day : t.daysReceived) received.set(day, 1);
    a.fireEvent("DAILY_PRICE_LIMIT_TIME",
                Value::record({{"dailyPriceList", Value::record({{"stime", startOf(a)}, {"etime", endOf(a)}, {"data", data}})},
                               {"dailyPriceRecord", Value::record({{"data", received}})}}));
}

// C2G_RECHARGE_REBATE_QUERY: the tiers, their end and the tiers claimable now.
void rebateQuery(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const TopUp& t = a.part<TopUp>();
    Value claim = Value::table();
    for (int32_t id : t.rebateClaimable)
        if (!holds(t.rebateClaimed, id)) claim.set(id, 1);
    a.fireEvent("RECHARGE_REBATE_INFO", Value::record({{"tiers", rebateTiers(a)}, {"eTime", endOf(a)}, {"claim", claim}}));
}

// C2G_RECHARGE_REBATE_PRIZE: one claimable tier taken; the client asks for the state again.
void rebatePrize(Answer& a) {
    RebatePrizeBody in;
    if (!a.read(in)) return;
    TopUp& t = a.part<TopUp>();
    if (!holds(t.rebateClaimable, in.itemId)) return a.refuse("tier " + std::to_string(in.itemId) + " cannot be claimed");
    if (holds(t.rebateClaimed, in.itemId)) return a.refuse("tier " + std::to_string(in.itemId) + " was claimed");
    t.rebateClaimed.push_back(in.itemId);
}

void sendRechargeTotals(Answer& a) {
    const TopUp& t = a.part<TopUp>();
    Value channels = Value::table();
    for (const Milestone& m : t.milestones) channels.set(m.qudao, Value::list({t.recharged, t.claimedPoint}));
    Value info = Value::table();
    info.set(kRechargeKey, channels);
    a.fireEvent("RECHARGE_ACCUMULATIVE_INFO", Value::record({{"activity", rechargePromotion(a)}, {"info", info}}));
}

// C2G_PLAYER_RECHARGE_ACCUMULATIVE: the cumulative top-up milestones and the role's totals.
void rechargeTotals(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendRechargeTotals(a);
}

// C2G_CONSUME_ACCUMULATIVE: the consumption milestones and what the role spent.
void consumeTotals(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value info = Value::table();
    info.set(kConsumeKey, a.part<TopUp>().spent);
    a.fireEvent("CONSUME_ACCUMULATIVE_INFO",
                Value::record({{"activity", promotion(a, a.part<TopUp>().spendMilestones, "point", kConsumeKey, false)},
                               {"info", info}}));
}

// C2G_GIVE_RECHARGE_ACCUMULATIVE: a reached milestone above the highest claimed one, then the totals.
void giveAccumulative(Answer& a) {
    GiveAccumulativeBody in;
    if (!a.read(in)) return;
    TopUp& t = a.part<TopUp>();
    if (in.actKey != kRechargeKey) return a.refuse("no promotion " + in.actKey);
    const auto row = std::find_if(t.milestones.begin(), t.milestones.end(), [&](const Milestone& m) {
        return m.point == in.givePoint && m.qudao == in.payQudao;
    });
    if (row == t.milestones.end()) return a.refuse("no milestone " + std::to_string(in.givePoint));
    if (t.recharged < in.givePoint) return a.refuse("milestone " + std::to_string(in.givePoint) + " not reached");
    if (in.givePoint <= t.claimedPoint) return a.refuse("milestone " + std::to_string(in.givePoint) + " was claimed");
    t.claimedPoint = in.givePoint;
    sendRechargeTotals(a);
}

}  // namespace

void topUpAnswers(FeatureSetup& s) {
    s.part<TopUp>();
    s.atEntry(&atEntry);
    s.answer(opCodes::C2G_RECHARGE_ACCUMULATIVE, &runningList);
    s.answer(opCodes::C2G_HERO_DISCOUNT_QUERY, &discount);
    s.answer(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE, &dailyPrice);
    s.answer(opCodes::C2G_RECHARGE_REBATE_QUERY, &rebateQuery);
    s.answer(opCodes::C2G_RECHARGE_REBATE_PRIZE, &rebatePrize);
    s.answer(opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE, &rechargeTotals);
    s.answer(opCodes::C2G_CONSUME_ACCUMULATIVE, &consumeTotals);
    s.answer(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE, &giveAccumulative);
}

}  // namespace rpg::tools
