// The welfare hub's claims beside the sign-in: the daily prayer (the record "pary" of WELFARE_INFO),
// the level rewards ("rankList"), gift codes, the inviter's number, the rating rewards and the VIP
// sign-in's prize, and the bag mascot's surprise gift. Every prize is a row of welfare-prizes.csv;
// the request only names which.
#include "game-server/Features.h"
#include "game-server/RequestBodies.h"
#include "game/logic/messages/SevenDayWire.h"
#include "game/logic/messages/WelfareWire.h"

namespace rpg::tools {

namespace {

constexpr uint32_t kClaimDay = 86400;
// Every so many prayers brings the bonus prize beside the daily one.
constexpr int32_t kPrayBonusEvery = 7;

// A row of welfare-prizes.csv: `kind` "pray" (the daily prayer's prize), "prayBonus" (its bonus),
// "level" (`key` the level), "code" (`key` the gift code), "share" (`key` the rating's reward key) or
// "surprise" (`key` the surprise gift's id, one a day).
struct WelfarePrizeRow {
    static constexpr const char* kFile = "welfare-prizes.csv";
    std::string kind;
    std::string key;
    int32_t funds = 0;
    int32_t gold = 0;
    int32_t itemEntry = 0;
    int32_t itemCount = 0;
    template <class V>
    void fields(V& v) {
        v("kind", kind);
        v("key", key);
        v("funds", funds);
        v("gold", gold);
        v("itemEntry", itemEntry);
        v("itemCount", itemCount);
    }
    std::string check() const {
        static const std::set<std::string> kinds = {"pray", "prayBonus", "level", "code", "share", "surprise"};
        if (!kinds.count(kind)) return "kind pray, prayBonus, level, code, share or surprise";
        if (funds < 0 || gold < 0 || itemCount < 0 || (itemEntry > 0) != (itemCount > 0))
            return "no amount below 0, an item with its count";
        if (kind == "level" && (key.empty() || key.find_first_not_of("0123456789") != std::string::npos))
            return "a level of digits";
        return kind == "pray" || kind == "prayBonus" || !key.empty() ? "" : "a key";
    }
};

// What the role prayed, took and typed (per-role state).
struct WelfareClaims {
    static constexpr const char* kKey = "welfareClaims";
    static constexpr const char* kFile = nullptr;
    int32_t prayDay = -1;  // the server day of the last prayer
    int32_t prayed = 0;    // prayers in all
    std::vector<int32_t> levelsTaken;
    std::vector<std::string> codesUsed;
    std::vector<std::string> sharesTaken;
    int32_t surpriseDay = -1;  // the server day of the surprises taken
    std::vector<std::string> surprisesTaken;
    template <class V>
    void fields(V& v) {
        v("surpriseDay", surpriseDay);
        v("surprisesTaken", surprisesTaken);
        v("prayDay", prayDay);
        v("prayed", prayed);
        v("levelsTaken", levelsTaken);
        v("codesUsed", codesUsed);
        v("sharesTaken", sharesTaken);
    }
    std::string check() const { return prayed >= 0 ? "" : "prayed from 0"; }
};

int32_t claimDay(Answer& a) { return static_cast<int32_t>(a.now() / kClaimDay); }

const WelfarePrizeRow* prizeRow(Answer& a, const std::string& kind, const std::string& key = "") {
    for (const WelfarePrizeRow& r : a.table<WelfarePrizeRow>())
        if (r.kind == kind && r.key == key) return &r;
    return nullptr;
}

Value prizeRecord(const WelfarePrizeRow& r) {
    Value prize = Value::record({{"funds", r.funds}, {"gold", r.gold}});
    prize.set("item", r.itemEntry ? Value::list({Value::list({r.itemEntry, r.itemCount})}) : Value::table());
    return prize;
}

// Gives a prize row: its coins, diamonds and item (the bag's change queued when it has one).
void givePrize(Answer& a, const WelfarePrizeRow& r, BagEdit& edit) {
    if (r.funds) a.setHero("store_cash", a.hero("store_cash") + r.funds);
    if (r.gold) a.setHero("gold", a.hero("gold") + r.gold);
    if (r.itemEntry) edit.give(storeOf(a, r.itemEntry), r.itemEntry, r.itemCount);
}

void givePrizes(Answer& a, std::initializer_list<const WelfarePrizeRow*> rows) {
    BagEdit edit(a.part<Bag>());
    for (const WelfarePrizeRow* r : rows)
        if (r) givePrize(a, *r, edit);
    if (!edit.empty()) sendChange(a, edit);
}

void sendPrayer(Answer& a) {
    const WelfareClaims& c = a.part<WelfareClaims>();
    Value pary = Value::record({{"status", c.prayDay == claimDay(a) ? 0 : 1}, {"count", c.prayed}});
    if (const WelfarePrizeRow* r = prizeRow(a, "pray")) pary.set("prize1", prizeRecord(*r));
    if (const WelfarePrizeRow* r = prizeRow(a, "prayBonus")) pary.set("prize2", prizeRecord(*r));
    a.fireEvent("WELFARE_INFO", Value::record({{"pary", pary}}));
}

void sendLevelRewards(Answer& a) {
    const WelfareClaims& c = a.part<WelfareClaims>();
    Value list = Value::table(), claimable = Value::table();
    for (const WelfarePrizeRow& r : a.table<WelfarePrizeRow>()) {
        if (r.kind != "level") continue;
        const int32_t level = std::stoi(r.key);
        list.push(Value::record({{"level", level}, {"rank_list", prizeRecord(r)}}));
        const bool taken = std::find(c.levelsTaken.begin(), c.levelsTaken.end(), level) != c.levelsTaken.end();
        if (!taken && a.hero("level") >= level) claimable.set(level, 1);
    }
    list.set("recordList", claimable);
    a.fireEvent("WELFARE_INFO", Value::record({{"rankList", list}}));
}

// C2G_ATTENDANCE_INFO: the prayer's record.
void prayerInfo(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendPrayer(a);
}

// C2G_ATTENDANCE_DAY: today's prayer, and every seventh its bonus too.
void pray(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    WelfareClaims& c = a.part<WelfareClaims>();
    const WelfarePrizeRow* daily = prizeRow(a, "pray");
    if (!daily) return a.refuse("no prayer prize");
    if (c.prayDay == claimDay(a)) return a.refuse("prayed today");
    c.prayDay = claimDay(a);
    c.prayed += 1;
    givePrizes(a, {daily, c.prayed % kPrayBonusEvery == 0 ? prizeRow(a, "prayBonus") : nullptr});
    sendPrayer(a);
}

// C2G_LEVEL_REWARD_INFO: the level rewards and those the role may take.
void levelRewardInfo(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendLevelRewards(a);
}

// C2G_LEVEL_REWARD_AWARD: one level's reward, once, the level reached.
void levelRewardAward(Answer& a) {
    LevelRewardBody in;
    if (!a.read(in)) return;
    WelfareClaims& c = a.part<WelfareClaims>();
    const WelfarePrizeRow* r = prizeRow(a, "level", std::to_string(in.level));
    if (!r) return a.refuse("no reward at level " + std::to_string(in.level));
    if (a.hero("level") < in.level) return a.refuse("level not reached");
    if (std::find(c.levelsTaken.begin(), c.levelsTaken.end(), in.level) != c.levelsTaken.end())
        return a.refuse("taken before");
    c.levelsTaken.push_back(in.level);
    givePrizes(a, {r});
    sendLevelRewards(a);
}

// C2G_PLAT_FORM_CODE: a gift code of the data, once per role.
void giftCode(Answer& a) {
    GiftCodeBody in;
    if (!a.read(in)) return;
    WelfareClaims& c = a.part<WelfareClaims>();
    if (in.CDKey.empty() || in.CDKey.size() > 32) return a.refuse("a code of 1 to 32 characters");
    const WelfarePrizeRow* r = prizeRow(a, "code", in.CDKey);
    if (!r) return a.refuse("unknown code");
    if (std::find(c.codesUsed.begin(), c.codesUsed.end(), in.CDKey) != c.codesUsed.end())
        return a.refuse("code used before");
    c.codesUsed.push_back(in.CDKey);
    givePrizes(a, {r});
}

// Whether the number names another role: one in the game, or a player of the boards.
bool knownRole(Answer& a, int32_t roleId) {
    const std::vector<int32_t> live = a.world().rolesInGame();
    if (std::find(live.begin(), live.end(), roleId) != live.end()) return true;
    const auto& board = a.table<RankPlayerRow>();
    return std::any_of(board.begin(), board.end(), [&](const RankPlayerRow& r) { return r.roleId == roleId; });
}

// C2G_AMBASSADOR_INVITEE: the inviter's number, recorded once.
void inviter(Answer& a) {
    InviteeBody in;
    if (!a.read(in)) return;
    if (in.index.empty() || in.index.size() > 9 || in.index.find_first_not_of("0123456789") != std::string::npos)
        return a.refuse("a number of 1 to 9 digits");
    const int32_t id = std::stoi(in.index);
    if (id == a.roleId()) return a.refuse("the role's own number");
    if (!knownRole(a, id)) return a.refuse("no role " + in.index);
    if (a.hero("invite_person") != 0) return a.refuse("an inviter is recorded");
    a.setHero("invite_person", id);
    a.fireEvent("UPDATE_EXCHANGE_CODE_BTN", Value::table());
}

// C2G_PLAT_DAILY_SHARE: a rating's reward, once per role and key.
void ratingReward(Answer& a) {
    DailyShareBody in;
    if (!a.read(in)) return;
    WelfareClaims& c = a.part<WelfareClaims>();
    const WelfarePrizeRow* r = prizeRow(a, "share", in.platKey);
    if (!r) return a.refuse("no reward for that rating");
    if (std::find(c.sharesTaken.begin(), c.sharesTaken.end(), in.platKey) != c.sharesTaken.end())
        return a.refuse("rewarded before");
    c.sharesTaken.push_back(in.platKey);
    givePrizes(a, {r});
}


// C2G_GET_SURPRIZE: the surprise gift of that id, once a server day.
void surprise(Answer& a) {
    SurpriseBody in;
    if (!a.read(in)) return;
    WelfareClaims& c = a.part<WelfareClaims>();
    const std::string id = std::to_string(in.surprizeId);
    const WelfarePrizeRow* r = prizeRow(a, "surprise", id);
    if (!r) return a.refuse("no surprise " + id);
    if (c.surpriseDay != claimDay(a)) c.surpriseDay = claimDay(a), c.surprisesTaken.clear();
    if (std::find(c.surprisesTaken.begin(), c.surprisesTaken.end(), id) != c.surprisesTaken.end())
        return a.refuse("taken today");
    c.surprisesTaken.push_back(id);
    givePrizes(a, {r});
}

// C2G_VIP_SING_IN_GET_PRIZE: no VIP sign-in event runs on this server, so there is no prize.
void vipSignInPrize(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.refuse("no VIP sign-in event");
}

}  // namespace

void welfareClaimAnswers(FeatureSetup& s) {
    s.part<WelfareClaims>();
    s.table<WelfarePrizeRow>();
    s.table<RankPlayerRow>();
    s.answer(opCodes::C2G_ATTENDANCE_INFO, &prayerInfo);
    s.answer(opCodes::C2G_ATTENDANCE_DAY, &pray);
    s.answer(opCodes::C2G_LEVEL_REWARD_INFO, &levelRewardInfo);
    s.answer(opCodes::C2G_LEVEL_REWARD_AWARD, &levelRewardAward);
    s.answer(opCodes::C2G_PLAT_FORM_CODE, &giftCode);
    s.answer(opCodes::C2G_AMBASSADOR_INVITEE, &inviter);
    s.answer(opCodes::C2G_PLAT_DAILY_SHARE, &ratingReward);
    s.answer(opCodes::C2G_VIP_SING_IN_GET_PRIZE, &vipSignInPrize);
    s.answer(opCodes::C2G_GET_SURPRIZE, &surprise);
}

}  // namespace rpg::tools
