// The maze palace (puzzle-palace.csv): the best climb of the server (kind "best"), the time its
// climbing stage runs from an entry (kind "clock", seconds in `count`) and the prizes of its prize
// floors (kind "prize": the floor, the prize's kind "item" with an entry, or "rmb" or "gold", and the
// count). The info answer tells the best climb; the entry puts the hero on the palace's map with the
// climb's record (its floor, the stage's end, no prize waiting) and the prize of the next prize floor
// above it; the leave takes the hero out.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/messages/MapEventWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kPalaceMap = 9002;
constexpr int32_t kPalaceCells = 40;
constexpr int32_t kClimbStage = 2;  // the stage in which the hero moves from floor to floor
constexpr size_t kPrizeCells = 6;

struct PuzzlePalaceRow {
    static constexpr const char* kFile = "puzzle-palace.csv";
    std::string kind;
    int32_t floor = 0;
    std::string prize;
    int32_t entry = 0;
    int32_t count = 0;
    std::string name;
    int32_t body = 0;
    template <class V>
    void fields(V& v) {
        v("kind", kind);
        v("floor", floor);
        v("prize", prize);
        v("entry", entry);
        v("count", count);
        v("name", name);
        v("body", body);
    }
    std::string check() const {
        if (kind == "best") return floor > 0 && !name.empty() ? "" : "the best climb needs a name and a floor";
        if (kind == "clock") return count > 0 ? "" : "the stage's seconds above 0";
        if (kind == "prize") {
            const bool item = prize == "item" && entry > 0;
            return floor > 0 && count > 0 && (item || prize == "rmb" || prize == "gold")
                       ? ""
                       : "a prize needs a floor, a kind (item with an entry, rmb or gold) and a count";
        }
        return "kind best, clock or prize";
    }
};

// The role's climb: the floor it stands on and whether it is inside.
struct PuzzlePalaceState {
    static constexpr const char* kKey = "puzzle-palace";
    static constexpr const char* kFile = nullptr;
    int32_t floor = 1;
    uint8_t inside = 0;
    template <class V>
    void fields(V& v) {
        v("floor", floor);
        v("inside", inside);
    }
};

void palaceInfo(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value best = Value::record({{"name", ""}, {"body", 0}, {"floor", 0}});
    for (const PuzzlePalaceRow& r : a.table<PuzzlePalaceRow>())
        if (r.kind == "best") best = Value::record({{"name", r.name}, {"body", r.body}, {"floor", r.floor}});
    a.fireEvent("PUZZLE_PALACE_INFO", Value::record({{"bestRecord", best}}));
}

void palaceEnter(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    PuzzlePalaceState& s = a.part<PuzzlePalaceState>();
    if (s.inside) return a.refuse("already inside the maze palace");
    const std::vector<PuzzlePalaceRow>& rows = a.table<PuzzlePalaceRow>();
    const auto clock = std::ranges::find(rows, std::string("clock"), &PuzzlePalaceRow::kind);
    if (clock == rows.end()) return a.refuse("the maze palace has no clock");
    // The next prize floor above the hero's, and its prizes in cells 1 to 6.
    int32_t prizeFloor = 0;
    for (const PuzzlePalaceRow& r : rows)
        if (r.kind == "prize" && r.floor > s.floor && (prizeFloor == 0 || r.floor < prizeFloor)) prizeFloor = r.floor;
    Value prizes = Value::table();
    for (const PuzzlePalaceRow& r : rows) {
        if (r.kind != "prize" || r.floor != prizeFloor || prizes.len() >= kPrizeCells) continue;
        prizes.push(r.prize == "item" ? Value::list({r.prize, r.entry, r.count}) : Value::list({r.prize, r.count}));
    }
    s.inside = 1;
    a.note("enters the maze palace on floor " + std::to_string(s.floor));
    const Value data = Value::record({{"activityEndTime", static_cast<int64_t>(a.now()) + clock->count},
                                      {"activityStage", kClimbStage},
                                      {"curFloor", s.floor},
                                      {"havePrize", 0}});
    Value entry = Value::record({{"mapId", kPalaceMap}, {"width", kPalaceCells}, {"height", kPalaceCells},
                                 {"heroX", kPalaceCells / 2}, {"heroY", kPalaceCells / 2}, {"data", data},
                                 {"prizes", prizes}});
    if (prizeFloor > 0) entry.set("prizeFloor", prizeFloor);
    a.fireEvent("PUZZLE_PALACE_ENTER", entry);
}

void palaceLeave(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    PuzzlePalaceState& s = a.part<PuzzlePalaceState>();
    if (!s.inside) return a.refuse("not inside the maze palace");
    s.inside = 0;
    a.fireEvent("PUZZLE_PALACE_LEAVE", Value::table());
}

}  // namespace

void puzzlePalaceAnswers(FeatureSetup& s) {
    s.table<PuzzlePalaceRow>();
    s.part<PuzzlePalaceState>();
    s.answer(opCodes::C2G_PUZZLE_PALACE_INFO, &palaceInfo);
    s.answer(opCodes::C2G_PUZZLE_PALACE_ENTER, &palaceEnter);
    s.answer(opCodes::C2G_PUZZLE_PALACE_LEAVE, &palaceLeave);
}

}  // namespace rpg::tools
