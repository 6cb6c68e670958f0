// The promotion hub's daily cumulative promotions: the milestones of the diamonds topped up and spent
// in a day, with the rewards the role may claim now and those issued. Their records ride on the
// running list of the top-up activities (promotionRecords); a query answers the role's record, a claim
// takes one granted reward of a milestone and answers the record again. Each runs from a day before
// the request to three days after it.
#include "game-server/Features.h"
#include "game/logic/messages/PromotionWire.h"

namespace rpg::tools {

namespace {

constexpr int64_t kDay = 86400;
// The most milestones a promotion may hold (what the client reads).
constexpr size_t kMaxMilestones = 200;

// A milestone: the day's total to reach and its rewards as entry and count pairs; how many of its
// rewards the role may claim now and how many it was given.
struct DailyMilestone {
    int32_t amount = 0;
    std::vector<int32_t> prize;
    int32_t claimable = 0;
    int32_t given = 0;
    template <class V>
    void fields(V& v) {
        v("amount", amount);
        v("prize", prize);
        v("claimable", claimable);
        v("given", given);
    }
};

// One daily cumulative promotion of the role: its key, the day's total and its milestones.
struct DailyPromotion {
    std::string actkey;
    int32_t today = 0;
    std::vector<DailyMilestone> milestones;
    template <class V>
    void fields(V& v) {
        v("actkey", actkey);
        v("today", today);
        v("milestones", milestones);
    }
};

// The role's daily cumulative promotions (sample: data/game-server/promotions.json).
struct Promotions {
    static constexpr const char* kKey = "promotions";
    static constexpr const char* kFile = "promotions.json";
    DailyPromotion recharge;
    DailyPromotion consume;
    template <class V>
    void fields(V& v) {
        v("recharge", recharge);
        v("consume", consume);
    }
    std::string check() const {
        for (const DailyPromotion* p : {&recharge, &consume}) {
            if (p->today < 0 || p->milestones.size() > kMaxMilestones) return "a day's total of 0 or more, at most 200 milestones";
            for (const DailyMilestone& m : p->milestones)
                if (m.prize.size() % 2 != 0 || m.claimable < 0 || m.given < 0)
                    return "a milestone's prize as pairs, its counts 0 or more";
        }
        return "";
    }
};

Value promotionRecord(Answer& a, const DailyPromotion& p) {
    Value data = Value::table();
    for (const DailyMilestone& m : p.milestones) {
        Value prize = Value::table();
        for (size_t i = 0; i + 1 < m.prize.size(); i += 2) prize.push(Value::list({m.prize[i], m.prize[i + 1]}));
        data.push(Value::list({m.amount, prize}));
    }
    return Value::record({{"actkey", p.actkey}, {"etime", static_cast<int64_t>(a.now()) + 3 * kDay}, {"data", data}});
}

void sendRecord(Answer& a, const DailyPromotion& p, const char* event) {
    Value prices = Value::table(), given = Value::table();
    for (size_t i = 0; i < p.milestones.size(); ++i) {
        const int64_t k = static_cast<int64_t>(i) + 1;
        if (p.milestones[i].claimable > 0) prices.set(k, p.milestones[i].claimable);
        if (p.milestones[i].given > 0) given.set(k, p.milestones[i].given);
    }
    a.fireEvent(event, Value::record({{"cur", p.today}, {"prices", prices}, {"given", given}}));
}

// A claim: the promotion named, a milestone with a reward granted; one reward moves from granted to given.
void claim(Answer& a, DailyPromotion& p, const char* event) {
    DailyAccClaimBody in;
    if (!a.read(in)) return;
    if (in.actKey != p.actkey) return a.refuse("no promotion " + in.actKey);
    if (in.index < 1 || static_cast<size_t>(in.index) > p.milestones.size())
        return a.refuse("no milestone " + std::to_string(in.index));
    DailyMilestone& m = p.milestones[static_cast<size_t>(in.index) - 1];
    if (m.claimable <= 0) return a.refuse("milestone " + std::to_string(in.index) + " has nothing to claim");
    --m.claimable;
    ++m.given;
    sendRecord(a, p, event);
}

void rechargeQuery(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendRecord(a, a.part<Promotions>().recharge, "DAILY_ACC_RECHARGE_INFO");
}
void consumeQuery(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendRecord(a, a.part<Promotions>().consume, "DAILY_ACC_CONSUME_INFO");
}
void rechargeClaim(Answer& a) { claim(a, a.part<Promotions>().recharge, "DAILY_ACC_RECHARGE_INFO"); }
void consumeClaim(Answer& a) { claim(a, a.part<Promotions>().consume, "DAILY_ACC_CONSUME_INFO"); }

}  // namespace

void promotionRecords(Answer& a, Value& info) {
    const Promotions& p = a.part<Promotions>();
    info.set("dailyAccRecharge", promotionRecord(a, p.recharge));
    info.set("dailyAccConsume", promotionRecord(a, p.consume));
}

void promotionAnswers(FeatureSetup& s) {
    s.part<Promotions>();
    s.answer(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY, &rechargeQuery);
    s.answer(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, &rechargeClaim);
    s.answer(opCodes::C2G_PLAYER_EVE_DAY_ACCU_CONSUME, &consumeQuery);
    s.answer(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME, &consumeClaim);
}

}  // namespace rpg::tools
