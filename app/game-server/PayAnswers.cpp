// The top-up and VIP answers, which the client hears as generic server events and hero updates:
// the month card's state (WAR_HORN_REWARD_INFO), the day's diamond exchanges and each exchange
// (JINGSHI_CHANGE_LIST_UPDATA; diamonds taken, coins or stamina given), the one-time gift of the VIP
// level (the save record vipGifts) and the VIP-level rewards with their claims (UPDATE_WELFARE and
// one save record per reward, which holds 0 while the reward waits). Purchases with real money are
// the store's, never this server's.
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/PayWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kRewardRecordBase = 7300;
constexpr uint32_t kDaySeconds = 86400;

// A row of exchanges.csv: what one exchange of a request index gives (`gives`, a hero number), how
// many a day, at what price in diamonds.
struct ExchangeRow {
    static constexpr const char* kFile = "exchanges.csv";
    int32_t index = 0;
    std::string gives;
    int32_t perDay = 0;
    int32_t cost = 0;
    int32_t amount = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("gives", gives);
        v("perDay", perDay);
        v("cost", cost);
        v("amount", amount);
    }
    std::string check() const {
        return (gives == "store_cash" || gives == "power") && perDay >= 0 && cost >= 0 && amount > 0
                   ? ""
                   : "gives store_cash or power, perDay and cost 0 or more, amount above 0";
    }
};

// A row of vip-gifts.csv: the coins and diamonds of a VIP level's one-time gift.
struct VipGiftRow {
    static constexpr const char* kFile = "vip-gifts.csv";
    int32_t level = 0;
    int32_t funds = 0;
    int32_t gold = 0;
    template <class V>
    void fields(V& v) {
        v("level", level);
        v("funds", funds);
        v("gold", gold);
    }
    std::string check() const { return level > 0 && funds >= 0 && gold >= 0 ? "" : "level above 0, no amount below 0"; }
};

// A row of vip-rewards.csv: a VIP level's reward; `items` holds entry and count pairs.
struct VipRewardRow {
    static constexpr const char* kFile = "vip-rewards.csv";
    int32_t level = 0;
    int32_t funds = 0;
    int32_t gold = 0;
    std::vector<int32_t> items;
    std::vector<int32_t> pets;
    int32_t petmod = 0;
    template <class V>
    void fields(V& v) {
        v("level", level);
        v("funds", funds);
        v("gold", gold);
        v("items", items);
        v("pets", pets);
        v("petmod", petmod);
    }
    std::string check() const {
        return level > 0 && items.size() % 2 == 0 ? "" : "level above 0, items as entry and count pairs";
    }
};

// What the role has used and taken (per-role state).
struct PayState {
    static constexpr const char* kKey = "pay";
    static constexpr const char* kFile = nullptr;
    int32_t day = 0;  // the server day the exchange counts belong to
    std::vector<int32_t> exchanged;  // index and count pairs of that day
    std::vector<int32_t> giftLevels;
    std::vector<int32_t> claimed;
    int32_t monthCardDays = 0;
    template <class V>
    void fields(V& v) {
        v("day", day);
        v("exchanged", exchanged);
        v("giftLevels", giftLevels);
        v("claimed", claimed);
        v("monthCardDays", monthCardDays);
    }
    std::string check() const { return exchanged.size() % 2 == 0 ? "" : "exchanged as index and count pairs"; }

    int32_t& usedToday(int32_t index) {
        for (size_t i = 0; i + 1 < exchanged.size(); i += 2)
            if (exchanged[i] == index) return exchanged[i + 1];
        exchanged.push_back(index);
        exchanged.push_back(0);
        return exchanged.back();
    }
};

bool holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class Row>
const Row* rowOf(Answer& a, int32_t key, int32_t Row::*field) {
    for (const Row& r : a.table<Row>())
        if (r.*field == key) return &r;
    return nullptr;
}

int32_t vipLevel(Answer& a) { return static_cast<int32_t>(a.hero("VIP_level")); }

// The role's exchange counts, started again on a new server day.
PayState& today(Answer& a) {
    PayState& s = a.part<PayState>();
    const auto day = static_cast<int32_t>(a.now() / kDaySeconds);
    if (s.day != day) {
        s.day = day;
        s.exchanged.clear();
    }
    return s;
}

void fireExchangeList(Answer& a, const ExchangeRow& row) {
    const int32_t used = today(a).usedToday(row.index);
    a.fireEvent("JINGSHI_CHANGE_LIST_UPDATA",
                Value::record({{"index", row.index}, {"count", std::max(0, row.perDay - used)}, {"cost", row.cost}}));
}

void sendRecords(Answer& a, std::vector<HeroSaveRecordField> records) {
    HeroInfoUpdateBody update;
    update.saveRecords = std::move(records);
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
}

// The vipGifts record for the hero's level: set once its gift was taken, cleared otherwise.
HeroSaveRecordField giftRecord(Answer& a) {
    const bool taken = holds(a.part<PayState>().giftLevels, vipLevel(a));
    return HeroSaveRecordField(opSaveRecordKey::vipGifts, taken ? std::vector<int32_t>{1} : std::vector<int32_t>{});
}

// The reward rows and their records: 0 while a reward waits (earned, not claimed), none otherwise;
// the gift record of the hero's level goes with them, since the server pushes none at the entry.
void sendRewards(Answer& a) {
    const PayState& s = a.part<PayState>();
    std::vector<HeroSaveRecordField> records{giftRecord(a)};
    Value rows = Value::table();
    for (const VipRewardRow& r : a.table<VipRewardRow>()) {
        const bool waits = vipLevel(a) >= r.level && !holds(s.claimed, r.level);
        records.emplace_back(kRewardRecordBase + r.level, waits ? std::vector<int32_t>{0} : std::vector<int32_t>{});
        Value items = Value::table(), pets = Value::table();
        for (size_t i = 0; i + 1 < r.items.size(); i += 2) items.push(Value::list({r.items[i], r.items[i + 1]}));
        for (int32_t p : r.pets) pets.push(p);
        rows.push(Value::record({{"number", r.level},
                                 {"prize", Value::record({{"funds", r.funds},
                                                          {"gold", r.gold},
                                                          {"item", items},
                                                          {"pet", pets},
                                                          {"petmod", r.petmod},
                                                          {"index", r.level},
                                                          {"recordKey", kRewardRecordBase + r.level}})}}));
    }
    sendRecords(a, std::move(records));
    a.fireEvent("UPDATE_WELFARE", Value::record({{"recharge", rows}}));
}

// C2G_WAR_HORN_REWARD_INFO: the month card's state.
void monthCard(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const int32_t days = a.part<PayState>().monthCardDays;
    a.fireEvent("WAR_HORN_REWARD_INFO", Value::record({{"hasCard", days > 0}, {"daysLeft", days}}));
}

// C2G_ACTIVE_DUIHUAN_SELECT: the day's exchanges of a kind.
void exchangeList(Answer& a) {
    PayIndexBody in;
    if (!a.read(in)) return;
    const ExchangeRow* row = rowOf<ExchangeRow>(a, in.index, &ExchangeRow::index);
    if (!row) return a.refuse("no exchange " + std::to_string(in.index));
    fireExchangeList(a, *row);
}

// C2G_ACTIVE_DUIHUAN: one exchange, then the list again.
void exchange(Answer& a) {
    PayIndexBody in;
    if (!a.read(in)) return;
    const ExchangeRow* row = rowOf<ExchangeRow>(a, in.index, &ExchangeRow::index);
    if (!row) return a.refuse("no exchange " + std::to_string(in.index));
    int32_t& used = today(a).usedToday(row->index);
    if (used >= row->perDay) return a.refuse("no exchange left today");
    if (a.hero("gold") < row->cost) return a.refuse("the exchange cannot be paid");
    a.setHero("gold", a.hero("gold") - row->cost);
    a.setHero(row->gives, a.hero(row->gives) + row->amount);
    ++used;
    fireExchangeList(a, *row);
}

// C2G_BUY_VIP_GIFTS: the gift of the hero's VIP level, once.
void vipGift(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const int32_t level = vipLevel(a);
    const VipGiftRow* row = rowOf<VipGiftRow>(a, level, &VipGiftRow::level);
    if (!row) return a.refuse("no gift at VIP " + std::to_string(level));
    PayState& s = a.part<PayState>();
    // A gift taken before (the client has not heard yet) is answered with its record, not twice.
    if (holds(s.giftLevels, level)) {
        a.note("the gift of VIP " + std::to_string(level) + " was taken");
        return sendRecords(a, {giftRecord(a)});
    }
    s.giftLevels.push_back(level);
    a.setHero("store_cash", a.hero("store_cash") + row->funds);
    a.setHero("gold", a.hero("gold") + row->gold);
    sendRecords(a, {giftRecord(a)});
}

// C2G_RECHARGE_REWARD_INFO: the rows and their records.
void rewardList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendRewards(a);
}

// C2G_RECHARGE_REWARD_AWARD: one reward's claim, then the rows again.
void rewardClaim(Answer& a) {
    PayIndexBody in;
    if (!a.read(in)) return;
    const VipRewardRow* row = rowOf<VipRewardRow>(a, in.index, &VipRewardRow::level);
    if (!row) return a.refuse("no reward " + std::to_string(in.index));
    if (vipLevel(a) < row->level) return a.refuse("VIP " + std::to_string(row->level) + " not reached");
    PayState& s = a.part<PayState>();
    if (holds(s.claimed, row->level)) return a.refuse("the reward of VIP " + std::to_string(row->level) + " was taken");
    s.claimed.push_back(row->level);
    a.setHero("store_cash", a.hero("store_cash") + row->funds);
    a.setHero("gold", a.hero("gold") + row->gold);
    sendRewards(a);
}

}  // namespace

void payAnswers(FeatureSetup& s) {
    s.part<PayState>();
    s.table<ExchangeRow>();
    s.table<VipGiftRow>();
    s.table<VipRewardRow>();
    s.answer(opCodes::C2G_WAR_HORN_REWARD_INFO, &monthCard);
    s.answer(opCodes::C2G_ACTIVE_DUIHUAN_SELECT, &exchangeList);
    s.answer(opCodes::C2G_ACTIVE_DUIHUAN, &exchange);
    s.answer(opCodes::C2G_BUY_VIP_GIFTS, &vipGift);
    s.answer(opCodes::C2G_RECHARGE_REWARD_INFO, &rewardList);
    s.answer(opCodes::C2G_RECHARGE_REWARD_AWARD, &rewardClaim);
}

}  // namespace rpg::tools
