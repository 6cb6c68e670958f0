// The recruit circle's answers, which the client hears as generic server events: the circle's
// entry (PET_ENTER_HOOP), a turn (PET_HOOP_UPDATE) and a one-key run of turns (ONE_KEY_TURN_RESULT).
#include <cmath>

#include "game-server/Features.h"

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

// A row of quick-recruits.csv: a circle pet's quick recruit. A fight costs `bateGold` diamonds and
// brings `itemCount` of `itemEntry`; the fight that fills the pet's progress (`count` fights) brings
// `pieceCount` of its pieces `pieceEntry` instead, and the progress starts again.
struct QuickRecruitRow {
    static constexpr const char* kFile = "quick-recruits.csv";
    int32_t entry = 0;
    int32_t bateGold = 0;
    int32_t count = 0;
    int32_t itemEntry = 0;
    int32_t itemCount = 0;
    int32_t pieceEntry = 0;
    int32_t pieceCount = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("bateGold", bateGold);
        v("count", count);
        v("itemEntry", itemEntry);
        v("itemCount", itemCount);
        v("pieceEntry", pieceEntry);
        v("pieceCount", pieceCount);
    }
    std::string check() const {
        return entry > 0 && bateGold >= 0 && count >= 1 && itemEntry > 0 && itemCount > 0 && pieceEntry > 0 &&
                       pieceCount > 0
                   ? ""
                   : "an entry, a price of 0 or more, a count from 1, an item and pieces";
    }
};

// The role's recruit progress by pet entry (per-role state).
struct QuickRecruitProgress {
    static constexpr const char* kKey = "quickRecruit";
    static constexpr const char* kFile = nullptr;
    std::vector<int32_t> entries;
    std::vector<int32_t> fights;
    template <class V>
    void fields(V& v) {
        v("entries", entries);
        v("fights", fights);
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

// C2G_PET_QUICK_RECRUIT with `rtype` Wipe: ten fights settled at once for ten fight prices (the
// limited-time offer's discount applied), their prizes as PET_QUICK_RECRUIT_PRIZE {result}. A single
// fight (`rtype` Combate) is a battle, which this feature does not fight.
void quickRecruit(Answer& a) {
    QuickRecruitBody in;
    if (!a.read(in)) return;
    if (in.rtype == 1) return a.refuse("a single fight is a battle");
    if (in.rtype != 2) return a.refuse("rtype 1 or 2");
    const CircleRow* row = rowOf(a, a.part<Circle>().quality);
    if (!row || std::find(row->pets.begin(), row->pets.end(), in.entryId) == row->pets.end())
        return a.refuse("pet " + std::to_string(in.entryId) + " is not in the circle");
    const auto& rows = a.table<QuickRecruitRow>();
    const auto recruit = std::find_if(rows.begin(), rows.end(), [&](const QuickRecruitRow& r) { return r.entry == in.entryId; });
    if (recruit == rows.end()) return a.refuse("no quick recruit of " + std::to_string(in.entryId));
    double price = static_cast<double>(kSweepFights) * recruit->bateGold;
    const Value offer = limitPetOffer(a).get(in.entryId);
    if (offer.isTable() && offer.get("discount").isNumber()) price = std::floor(price * offer.get("discount").toNumber());
    if (a.hero("gold") < price) return a.refuse("the sweep cannot be paid");
    a.setHero("gold", a.hero("gold") - price);
    int32_t& progress = a.part<QuickRecruitProgress>().of(in.entryId);
    BagEdit edit(a.part<Bag>());
    Value result = Value::table();
    for (int32_t n = 0; n < kSweepFights; ++n) {
        const bool won = ++progress >= recruit->count;
        if (won) progress = 0;
        const int32_t entry = won ? recruit->pieceEntry : recruit->itemEntry;
        const int32_t count = won ? recruit->pieceCount : recruit->itemCount;
        edit.give(storeOf(a, entry), entry, count);
        result.push(Value::list({won ? "piece" : "item", Value::list({entry, count})}));
    }
    sendChange(a, edit);
    a.fireEvent("PET_QUICK_RECRUIT_PRIZE", Value::record({{"result", result}}));
}

}  // namespace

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
