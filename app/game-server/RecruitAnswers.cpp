// The recruit circle's answers, which the client hears as generic server events: the circle's
// entry (PET_ENTER_HOOP), a turn (PET_HOOP_UPDATE) and a one-key run of turns (ONE_KEY_TURN_RESULT).
#include <cmath>

#include "game-server/Features.h"
#include "game/logic/Defines.h"

namespace rpg::tools {

namespace {

constexpr int kMaxOneKeyTurns = 100;

// A row of recruit-circle.csv: one standing of the circle, what a turn costs from it (diamonds) and
// the pets it shows. A turn moves the circle to the next row, after the last back to the first.
struct CircleRow {
    static constexpr const char* kFile = "recruit-circle.csv";
    int32_t quality = 0;
    int32_t turnCost = 0;
    std::vector<int32_t> pets;
    template <class V>
    void fields(V& v) {
        v("quality", quality);
        v("turnCost", turnCost);
        v("pets", pets);
    }
    std::string check() const { return quality > 0 && turnCost >= 0 ? "" : "quality above 0, turnCost 0 or more"; }
};

// Where the role's circle stands and its free turns and fights (sample: data/game-server/recruit.json).
struct Circle {
    static constexpr const char* kKey = "recruit";
    static constexpr const char* kFile = "recruit.json";
    int32_t quality = 0;
    int32_t freeHoopCount = 0;
    int32_t freeBattleCount = 0;
    template <class V>
    void fields(V& v) {
        v("quality", quality);
        v("freeHoopCount", freeHoopCount);
        v("freeBattleCount", freeBattleCount);
    }
    std::string check() const { return freeHoopCount >= 0 && freeBattleCount >= 0 ? "" : "a count below 0"; }
};

// The row the circle stands at: its own, or the first when its quality has no row.
const CircleRow* rowOf(Answer& a, int32_t quality) {
    const auto& rows = a.table<CircleRow>();
    for (const CircleRow& r : rows)
        if (r.quality == quality) return &r;
    return rows.empty() ? nullptr : &rows.front();
}

int32_t nextQuality(Answer& a, int32_t quality) {
    const auto& rows = a.table<CircleRow>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].quality == quality) return rows[(i + 1) % rows.size()].quality;
    return rows.empty() ? quality : rows.front().quality;
}

Value circleRecord(Answer& a, const Circle& c) {
    const CircleRow* row = rowOf(a, c.quality);
    Value pets = Value::table();
    if (row)
        for (int32_t p : row->pets) pets.push(p);
    return Value::record({{"quality", c.quality},
                          {"freeHoopCount", c.freeHoopCount},
                          {"turnCost", row ? row->turnCost : 0},
                          {"petToShow", pets},
                          {"freeBattleCount", c.freeBattleCount}});
}

// One turn, paid with a free turn or the row's cost; false when the hero cannot pay.
bool turn(Answer& a, Circle& c, double& spent) {
    const CircleRow* row = rowOf(a, c.quality);
    if (!row) return false;
    if (c.freeHoopCount > 0) {
        --c.freeHoopCount;
    } else {
        if (a.hero("gold") < row->turnCost) return false;
        a.setHero("gold", a.hero("gold") - row->turnCost);
        spent += row->turnCost;
    }
    c.quality = nextQuality(a, c.quality);
    return true;
}

// C2G_ENTER_PET_RECRUIT_HOOP: where the circle stands.
void enterCircle(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Circle& c = a.part<Circle>();
    if (!rowOf(a, c.quality)) return a.refuse("the circle has no rows");
    a.fireEvent("PET_ENTER_HOOP", circleRecord(a, c));
}

// C2G_PET_RECRUIT_HOOP: one turn.
void turnCircle(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Circle& c = a.part<Circle>();
    double spent = 0;
    if (!turn(a, c, spent)) return a.refuse("the turn cannot be paid");
    a.fireEvent("PET_HOOP_UPDATE", circleRecord(a, c));
}

// C2G_PET_RECRUIT_HOOP_EX: turns until the circle stands at the quality asked for, or until the next
// turn would cost more than the bound in all; the report lists the quality after each turn.
void turnCircleUntil(Answer& a) {
    RecruitHoopExBody in;
    if (!a.read(in)) return;
    if (in.stopWhenCost < 0) return a.refuse("a bound below 0");
    bool known = false;
    for (const CircleRow& r : a.table<CircleRow>()) known = known || r.quality == in.hoopToTurn;
    if (!known) return a.refuse("no quality " + std::to_string(in.hoopToTurn));
    Circle& c = a.part<Circle>();
    Value result = Value::table();
    double spent = 0;
    for (int n = 0; n < kMaxOneKeyTurns && c.quality != in.hoopToTurn; ++n) {
        const CircleRow* row = rowOf(a, c.quality);
        if (c.freeHoopCount == 0 && spent + row->turnCost > in.stopWhenCost) break;
        if (!turn(a, c, spent)) break;
        result.push(c.quality);
    }
    a.fireEvent("ONE_KEY_TURN_RESULT", Value::record({{"result", result}}));
    a.fireEvent("PET_HOOP_UPDATE", circleRecord(a, c));
}

// ---- the quick recruit's sweep

constexpr int32_t kSweepFights = 10;

constexpr int32_t kRecruitFight = 5;  // opFightType::FIGHT_TYPE_RECRUIT
constexpr int32_t kRecruitQueue = 1;  // BattleQueueType::Campaign
constexpr int32_t kRecruitPlace = 2;  // the pet fought stands at the front row's middle

// A row of quick-recruits.csv: a circle pet's quick recruit. A fight costs `bateGold` diamonds and
// brings `itemCount` of `itemEntry`; the fight that fills the pet's progress (`count` fights) brings
// `pieceCount` of its pieces `pieceEntry` instead, and the progress starts again. A single fight is
// a battle against the pet itself at `level`.
struct QuickRecruitRow {
    static constexpr const char* kFile = "quick-recruits.csv";
    int32_t entry = 0;
    int32_t bateGold = 0;
    int32_t count = 0;
    int32_t itemEntry = 0;
    int32_t itemCount = 0;
    int32_t pieceEntry = 0;
    int32_t pieceCount = 0;
    int32_t level = 1;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("bateGold", bateGold);
        v("count", count);
        v("itemEntry", itemEntry);
        v("itemCount", itemCount);
        v("pieceEntry", pieceEntry);
        v("pieceCount", pieceCount);
        v("level", level);
    }
    std::string check() const {
        return entry > 0 && bateGold >= 0 && count >= 1 && itemEntry > 0 && itemCount > 0 && pieceEntry > 0 &&
                       pieceCount > 0 && level >= 1
                   ? ""
                   : "an entry, a price of 0 or more, a count from 1, an item and pieces, a level from 1";
    }
};

// The role's recruit progress by pet entry, and the day its free fights were counted on (the hero's
// RecruitBateFreeCount record, which a new day sets back to the configured count) (per-role state).
struct QuickRecruitProgress {
    static constexpr const char* kKey = "quickRecruit";
    static constexpr const char* kFile = nullptr;
    std::vector<int32_t> entries;
    std::vector<int32_t> fights;
    int32_t freeDay = 0;
    template <class V>
    void fields(V& v) {
        v("entries", entries);
        v("fights", fights);
        v("freeDay", freeDay);
    }
    std::string check() const { return entries.size() == fights.size() ? "" : "a count per entry"; }
    int32_t& of(int32_t entry) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == entry) return fights[i];
        entries.push_back(entry);
        fights.push_back(0);
        return fights.back();
    }
};

const QuickRecruitRow* quickRow(Answer& a, int32_t entry) {
    const auto& rows = a.table<QuickRecruitRow>();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const QuickRecruitRow& r) { return r.entry == entry; });
    return it == rows.end() ? nullptr : &*it;
}

// One fight's prize into the edit: the item, or the pieces when it fills the pet's progress, which
// then starts again; told as one entry of the prize list.
Value recruitPrize(Answer& a, const QuickRecruitRow& r, BagEdit& edit) {
    int32_t& progress = a.part<QuickRecruitProgress>().of(r.entry);
    const bool won = ++progress >= r.count;
    if (won) progress = 0;
    const int32_t entry = won ? r.pieceEntry : r.itemEntry;
    const int32_t count = won ? r.pieceCount : r.itemCount;
    edit.give(storeOf(a, entry), entry, count);
    return Value::list({won ? "piece" : "item", Value::list({entry, count})});
}

// The free fights left today: the hero's RecruitBateFreeCount record while it was counted today (or
// as the sample gives it before this server counted a fight), else the configured count.
int32_t freeFightsLeft(Answer& a) {
    const std::vector<int32_t> record = a.heroRecord(opSaveRecordKey::RecruitBateFreeCount);
    const int32_t day = a.part<QuickRecruitProgress>().freeDay;
    const bool counted = day == 0 || day == static_cast<int32_t>(a.now() / 86400);
    return counted && !record.empty() ? record.back() : opQuickRecruitConfig::RecruitBateFreeCount;
}

// C2G_PET_QUICK_RECRUIT: a circle pet's quick recruit. `rtype` Combate: one fight, a battle
// (opFightType 5, the pet's entry as its stage) of the campaign queue against the pet at its level,
// for one of the day's free fights the server's record holds, spent once the battle starts; with
// none left it is refused and nothing is charged (the client adds a VIP bonus to the free fights it
// shows, which the server cannot see, so it never takes diamonds for a single fight). `rtype` Wipe:
// ten fights settled at once for ten fight prices (the limited-time offer's discount applied), their
// prizes as PET_QUICK_RECRUIT_PRIZE {result}.
void quickRecruit(Answer& a) {
    QuickRecruitBody in;
    if (!a.read(in)) return;
    if (in.rtype != 1 && in.rtype != 2) return a.refuse("rtype 1 or 2");
    const CircleRow* row = rowOf(a, a.part<Circle>().quality);
    if (!row || std::find(row->pets.begin(), row->pets.end(), in.entryId) == row->pets.end())
        return a.refuse("pet " + std::to_string(in.entryId) + " is not in the circle");
    const QuickRecruitRow* recruit = quickRow(a, in.entryId);
    if (!recruit) return a.refuse("no quick recruit of " + std::to_string(in.entryId));
    if (in.rtype == 1) {
        const int32_t free = freeFightsLeft(a);
        if (free <= 0) return a.refuse("no free fight left today");
        std::vector<int32_t> foes(6, 0);
        foes[kRecruitPlace - 1] = recruit->entry;
        if (!startEntryBattle(a, kRecruitFight, recruit->entry, kRecruitQueue, foes, recruit->level)) return;
        a.part<QuickRecruitProgress>().freeDay = static_cast<int32_t>(a.now() / 86400);
        a.setHeroRecord(opSaveRecordKey::RecruitBateFreeCount, {free - 1});
        return;
    }
    double price = static_cast<double>(kSweepFights) * recruit->bateGold;
    const Value offer = limitPetOffer(a).get(in.entryId);
    if (offer.isTable() && offer.get("discount").isNumber()) price = std::floor(price * offer.get("discount").toNumber());
    if (a.hero("gold") < price) return a.refuse("the sweep cannot be paid");
    a.setHero("gold", a.hero("gold") - price);
    BagEdit edit(a.part<Bag>());
    Value result = Value::table();
    for (int32_t n = 0; n < kSweepFights; ++n) result.push(recruitPrize(a, *recruit, edit));
    sendChange(a, edit);
    a.fireEvent("PET_QUICK_RECRUIT_PRIZE", Value::record({{"result", result}}));
}

}  // namespace

// A won quick-recruit fight brings one fight's prize (in the result's items); a lost one nothing.
void recruitBattleEnd(Answer& a, int32_t entry, bool win, int32_t, FightResultBody& result) {
    const QuickRecruitRow* recruit = quickRow(a, entry);
    if (!win || !recruit) return;
    BagEdit edit(a.part<Bag>());
    const Value prize = recruitPrize(a, *recruit, edit);
    sendChange(a, edit);
    const Value got = prize.get(2);
    result.items.push_back({static_cast<int32_t>(got.get(1).toInteger()), static_cast<int32_t>(got.get(2).toInteger()), 0});
}

void recruitAnswers(FeatureSetup& s) {
    s.part<Circle>();
    s.table<CircleRow>();
    s.answer(opCodes::C2G_ENTER_PET_RECRUIT_HOOP, &enterCircle);
    s.answer(opCodes::C2G_PET_RECRUIT_HOOP, &turnCircle);
    s.answer(opCodes::C2G_PET_RECRUIT_HOOP_EX, &turnCircleUntil);
    s.part<QuickRecruitProgress>();
    s.table<QuickRecruitRow>();
    s.answer(opCodes::C2G_PET_QUICK_RECRUIT, &quickRecruit);
}

}  // namespace rpg::tools
