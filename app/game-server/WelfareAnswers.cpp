// The welfare hub's answers, which the client hears as generic server events and hero updates: the
// welfare record at the entry and after each change (WELFARE_INFO: the sign-in day, the month card,
// the day's card draw, no closed page, the invitation figures), the sign-in and month-card claims,
// the card draw's result (WELFARE_CARD_RESULT), the VIP sign-in (WELFARE_VIP_SIGN_IN) and the level
// fund (the save records levelFund and levelFundReward). Real-money purchases are the store's.
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/WelfareWire.h"

namespace rpg::tools {

namespace {

constexpr uint32_t kWelfareDay = 86400;
constexpr int32_t kWelfareDrawPrice = 50;
constexpr int32_t kWelfareDrawsADay = 3;
constexpr int32_t kWelfareCardGold = 100;

// A row of welfare-draws.csv: one prize of the day's card draw.
struct WelfareDrawRow {
    static constexpr const char* kFile = "welfare-draws.csv";
    int32_t position = 0;
    int32_t funds = 0;
    int32_t gold = 0;
    int32_t itemEntry = 0;
    int32_t itemCount = 0;
    int32_t power = 0;
    template <class V>
    void fields(V& v) {
        v("position", position);
        v("funds", funds);
        v("gold", gold);
        v("itemEntry", itemEntry);
        v("itemCount", itemCount);
        v("power", power);
    }
    std::string check() const {
        return position >= 1 && position <= 6 && funds >= 0 && gold >= 0 && itemCount >= 0 && power >= 0
                   ? ""
                   : "position 1 to 6, no amount below 0";
    }
};

// A row of level-fund.csv: what a tier pays back at a level (the tier id is its price).
struct WelfareFundRow {
    static constexpr const char* kFile = "level-fund.csv";
    int32_t tier = 0;
    int32_t level = 0;
    int32_t gold = 0;
    template <class V>
    void fields(V& v) {
        v("tier", tier);
        v("level", level);
        v("gold", gold);
    }
    std::string check() const { return tier > 0 && level > 0 && gold >= 0 ? "" : "tier and level above 0"; }
};

// What the role has signed, taken and bought (per-role state).
struct WelfareState {
    static constexpr const char* kKey = "welfare";
    static constexpr const char* kFile = nullptr;
    int32_t times = 1;         // the day count of the sign-in run
    int32_t signedDay = -1;    // the server day of the last sign-in
    int32_t cardDays = 12;     // the month card's days left (0: none)
    int32_t cardTakenDay = -1; // the server day its diamonds were last taken
    int32_t drawDay = -1;      // the server day the draws count for
    int32_t drawsUsed = 0;
    int32_t fundTier = 0;
    std::vector<int32_t> fundClaimed;
    int32_t invited = 3;
    template <class V>
    void fields(V& v) {
        v("times", times);
        v("signedDay", signedDay);
        v("cardDays", cardDays);
        v("cardTakenDay", cardTakenDay);
        v("drawDay", drawDay);
        v("drawsUsed", drawsUsed);
        v("fundTier", fundTier);
        v("fundClaimed", fundClaimed);
        v("invited", invited);
    }
    std::string check() const { return times >= 1 && cardDays >= 0 && drawsUsed >= 0 ? "" : "times from 1"; }
};

int32_t welfareDay(Answer& a) { return static_cast<int32_t>(a.now() / kWelfareDay); }

WelfareState& welfareState(Answer& a) {
    WelfareState& s = a.part<WelfareState>();
    if (s.drawDay != welfareDay(a)) {
        s.drawDay = welfareDay(a);
        s.drawsUsed = 0;
    }
    return s;
}

Value welfareDrawList(Answer& a) {
    Value list = Value::table();
    for (const WelfareDrawRow& r : a.table<WelfareDrawRow>()) {
        Value row = Value::record({{"funds", r.funds}, {"gold", r.gold}, {"power", r.power}});
        row.set("item", r.itemEntry ? Value::list({Value::list({r.itemEntry, r.itemCount})}) : Value::table());
        list.set(r.position, row);
    }
    list.set("count", std::max(0, kWelfareDrawsADay - welfareState(a).drawsUsed));
    return list;
}

Value welfareAchievements(const WelfareState& s) {
    auto entry = [&](int32_t needed) {
        Value counted = Value::table();
        for (int32_t i = 1; i <= std::min(s.invited, needed); ++i) counted.push(1000 + i);
        return Value::record({{"finish", s.invited >= needed ? 1 : 0},
                              {"condition", Value::record({{"recharge", Value::list({needed, counted})}})}});
    };
    return Value::list({entry(1), entry(5), entry(20)});
}

void sendWelfareInfo(Answer& a) {
    WelfareState& s = welfareState(a);
    const bool signedToday = s.signedDay == welfareDay(a);
    a.fireEvent("WELFARE_INFO",
                Value::record({{"outList", Value::table()},
                               {"times", s.times},
                               {"isget", signedToday ? 0 : 1},
                               {"warhorn", Value::record({{"index", s.cardDays > 0 ? 1 : 0},
                                                          {"isget", s.cardTakenDay == welfareDay(a) ? 1 : 0},
                                                          {"time", static_cast<int64_t>(s.cardDays) * kWelfareDay}})},
                               {"divination", welfareDrawList(a)},
                               {"invite", s.invited},
                               {"achievements", welfareAchievements(s)}}));
}

std::vector<int32_t> fundPendingLevels(Answer& a, const WelfareState& s) {
    std::vector<int32_t> out;
    const double level = a.hero("level");
    for (const WelfareFundRow& r : a.table<WelfareFundRow>())
        if (r.tier == s.fundTier && r.level <= level &&
            std::find(s.fundClaimed.begin(), s.fundClaimed.end(), r.level) == s.fundClaimed.end())
            out.push_back(r.level);
    return out;
}

void sendFundRecords(Answer& a) {
    const WelfareState& s = welfareState(a);
    std::string list = "{";
    for (int32_t level : fundPendingLevels(a, s)) list += (list.size() > 1 ? ", " : "") + std::to_string(level);
    HeroInfoUpdateBody update;
    update.saveRecords.push_back({opSaveRecordKey::levelFund, {s.fundTier}});
    update.saveRecords.push_back({opSaveRecordKey::levelFundReward, {}, list + "}"});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
}

void welfareAtEntry(Answer& a) {
    sendWelfareInfo(a);
    sendFundRecords(a);
}

// C2G_QIANDAO_AWARD: today's sign-in.
void welfareSignIn(Answer& a) {
    SignInAwardBody in;
    if (!a.read(in)) return;
    WelfareState& s = welfareState(a);
    if (in.Date1 != 1) return a.refuse("Date1 is 1");
    if (s.signedDay == welfareDay(a)) return a.refuse("signed in today");
    s.signedDay = welfareDay(a);
    a.setHero("gold", a.hero("gold") + 20);
    sendWelfareInfo(a);
    // The next day's sign-in counts on.
    s.times += 1;
}

// C2G_GET_WAR_HORN_REWARD: the month card's diamonds of the day.
void welfareMonthCard(Answer& a) {
    WelfareIndexBody in;
    if (!a.read(in)) return;
    WelfareState& s = welfareState(a);
    if (in.index != 1) return a.refuse("index is 1");
    if (s.cardDays <= 0) return a.refuse("no month card");
    if (s.cardTakenDay == welfareDay(a)) return a.refuse("taken today");
    s.cardTakenDay = welfareDay(a);
    a.setHero("gold", a.hero("gold") + kWelfareCardGold);
    sendWelfareInfo(a);
}

// C2G_DAYLOTTERY_SELECT: the day's draw list.
void welfareDrawSelect(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendWelfareInfo(a);
}

// C2G_DAYLOTTERY_CLICK: one draw; the prize's position follows the draws made today.
void welfareDrawClick(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    WelfareState& s = welfareState(a);
    const size_t rows = a.table<WelfareDrawRow>().size();
    if (rows == 0) return a.refuse("no prizes");
    if (s.drawsUsed >= kWelfareDrawsADay) return a.refuse("no draw left today");
    if (a.hero("VIP_level") < 1) return a.refuse("VIP 1 is needed");
    if (a.hero("gold") < kWelfareDrawPrice) return a.refuse("the draw cannot be paid");
    a.setHero("gold", a.hero("gold") - kWelfareDrawPrice);
    const WelfareDrawRow& won = a.table<WelfareDrawRow>()[static_cast<size_t>(s.drawsUsed + welfareDay(a)) % rows];
    ++s.drawsUsed;
    a.setHero("store_cash", a.hero("store_cash") + won.funds);
    a.setHero("gold", a.hero("gold") + won.gold);
    a.setHero("power", a.hero("power") + won.power);
    sendWelfareInfo(a);
    a.fireEvent("WELFARE_CARD_RESULT", Value::record({{"card", won.position}}));
}

// C2G_VIP_SING_IN_GET_DATA: no VIP sign-in runs on this server.
void welfareVipSignIn(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.note("no VIP sign-in event");
}

// C2G_ROLE_LEVEL_FUND: buys a tier once.
void welfareFundBuy(Answer& a) {
    LevelFundBody in;
    if (!a.read(in)) return;
    WelfareState& s = welfareState(a);
    const bool known = std::any_of(a.table<WelfareFundRow>().begin(), a.table<WelfareFundRow>().end(),
                                   [&](const WelfareFundRow& r) { return r.tier == in.investment; });
    if (!known) return a.refuse("no tier " + std::to_string(in.investment));
    if (s.fundTier != 0) return a.refuse("a tier was bought");
    if (a.hero("VIP_level") < 3) return a.refuse("VIP 3 is needed");
    if (a.hero("gold") < in.investment) return a.refuse("the tier cannot be paid");
    a.setHero("gold", a.hero("gold") - in.investment);
    s.fundTier = in.investment;
    sendFundRecords(a);
}

// C2G_ROLE_LEVEL_FUND_REWARD: every earned level of the bought tier at once.
void welfareFundClaim(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    WelfareState& s = welfareState(a);
    const std::vector<int32_t> pending = fundPendingLevels(a, s);
    if (pending.empty()) return a.refuse("nothing to claim");
    for (const WelfareFundRow& r : a.table<WelfareFundRow>())
        if (r.tier == s.fundTier && std::find(pending.begin(), pending.end(), r.level) != pending.end())
            a.setHero("gold", a.hero("gold") + r.gold);
    s.fundClaimed.insert(s.fundClaimed.end(), pending.begin(), pending.end());
    sendFundRecords(a);
}

// C2G_UPDATE_AMBASSADOR_COUNT: the invitation figures again.
void welfareAmbassadorCount(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendWelfareInfo(a);
}

}  // namespace

void welfareAnswers(FeatureSetup& s) {
    s.part<WelfareState>();
    s.table<WelfareDrawRow>();
    s.table<WelfareFundRow>();
    s.atEntry(&welfareAtEntry);
    s.answer(opCodes::C2G_QIANDAO_AWARD, &welfareSignIn);
    s.answer(opCodes::C2G_GET_WAR_HORN_REWARD, &welfareMonthCard);
    s.answer(opCodes::C2G_DAYLOTTERY_SELECT, &welfareDrawSelect);
    s.answer(opCodes::C2G_DAYLOTTERY_CLICK, &welfareDrawClick);
    s.answer(opCodes::C2G_VIP_SING_IN_GET_DATA, &welfareVipSignIn);
    s.answer(opCodes::C2G_ROLE_LEVEL_FUND, &welfareFundBuy);
    s.answer(opCodes::C2G_ROLE_LEVEL_FUND_REWARD, &welfareFundClaim);
    s.answer(opCodes::C2G_UPDATE_AMBASSADOR_COUNT, &welfareAmbassadorCount);
}

}  // namespace rpg::tools
