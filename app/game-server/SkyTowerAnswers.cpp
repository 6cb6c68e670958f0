// The sky tower's answers: the role's tower record (the sample stands on floor 12 with a jump of
// 3), the floor entry with its jump and its battle against the floor's guards of sky-tower-floors.csv
// (a won floor climbed, its experience by the prize kind kept), the restart, the prize kind and the
// personal milestones of sky-tower-milestones.csv (claimable once the floor is passed, claimed once
// taken).
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/PointShopWire.h"
#include "game/logic/messages/RankWire.h"
#include "game/logic/messages/SkyTowerWire.h"

namespace rpg::tools {

namespace {

// A personal milestone: its index and floor.
struct TowerMilestoneRow {
    static constexpr const char* kFile = "sky-tower-milestones.csv";
    int32_t index = 0;
    int32_t floor = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("floor", floor);
    }
    std::string check() const { return index > 0 && floor > 0 ? "" : "an index and a floor above 0"; }
};

// A band of floors: from `floor` up to the next band's, its guards (six entries by place, 0 empty)
// at `level`, and what a won floor gives by the prize kind kept: `petExp` to each pet that fought, or
// `plrExp` to the hero.
struct TowerFloorRow {
    static constexpr const char* kFile = "sky-tower-floors.csv";
    int32_t floor = 0;
    std::vector<int32_t> enemy;
    int32_t level = 1;
    int32_t petExp = 0;
    int32_t plrExp = 0;
    template <class V>
    void fields(V& v) {
        v("floor", floor);
        v("enemy", enemy);
        v("level", level);
        v("petExp", petExp);
        v("plrExp", plrExp);
    }
    std::string check() const {
        if (enemy.size() > 6 || std::ranges::none_of(enemy, [](int32_t e) { return e > 0; }))
            return "one to six guards by place";
        return floor > 0 && level > 0 && petExp >= 0 && plrExp >= 0 ? "" : "a floor and a level above 0, experience from 0";
    }
};

// The role's tower: the floor cleared last, the next jump, the highest floor, the prize kind and
// the milestones claimed (their indexes, blank-separated).
struct SkyTowerState {
    static constexpr const char* kKey = "skyTower";
    static constexpr const char* kFile = nullptr;
    int32_t currentFloor = 12;
    int32_t jumpFloor = 3;
    int32_t maxFloor = 12;
    int32_t prizeType = opSkyTowerRewardChoose::petExp;
    std::string claimed;
    template <class V>
    void fields(V& v) {
        v("currentFloor", currentFloor);
        v("jumpFloor", jumpFloor);
        v("maxFloor", maxFloor);
        v("prizeType", prizeType);
        v("claimed", claimed);
    }
};

// The jump a floor's fight offers: floors past the record's jump, a minute to beat them in.
constexpr int32_t kJumpSeconds = 60;
constexpr int32_t kTowerFight = 2;  // opFightType FIGHT_TYPE_DAILY
constexpr int32_t kTowerQueue = 2;  // BattleQueueType DailySix

// The band of a floor: the row of the highest `floor` at or below it, or null.
const TowerFloorRow* floorRow(Answer& a, int32_t floor) {
    const TowerFloorRow* best = nullptr;
    for (const TowerFloorRow& r : a.table<TowerFloorRow>())
        if (r.floor <= floor && (!best || r.floor > best->floor)) best = &r;
    return best;
}

// The floor an entry goes to: past the floor cleared last by the record's jump.
int32_t floorAhead(const SkyTowerState& s) { return s.currentFloor + std::max(1, s.jumpFloor); }

bool isClaimed(const SkyTowerState& s, int32_t index) {
    const std::string padded = " " + s.claimed + " ";
    return padded.find(" " + std::to_string(index) + " ") != std::string::npos;
}

void sendRecord(Answer& a) {
    const SkyTowerState& s = a.part<SkyTowerState>();
    SkyTowerRecordBody out;
    out.currentFloor = s.currentFloor;
    out.jumpFloor = s.jumpFloor;
    out.maxFloor = s.maxFloor;
    out.prizeType = s.prizeType;
    a.reply(opCodes::G2C_SKYTOWER_RECORD, out);
}

// C2G_SKYTOWER_START: the record.
void towerStart(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendRecord(a);
}

// C2G_DAILY_ENTER_FLOOR: the floor after the record's jump, and its battle: the role's tower queue
// (else its campaign queue) against the floor's guards. Nothing is told of a floor above the
// tower's top or without guards, nor while another battle of the role runs.
void enterFloor(Answer& a) {
    DailyIndexBody in;
    if (!a.read(in)) return;
    if (in.index != opDailyIndex::Six) return a.refuse("not the sky tower's index");
    const SkyTowerState& s = a.part<SkyTowerState>();
    const int32_t floor = floorAhead(s);
    if (floor > opSkyTowerMaxFloor) return a.refuse("floor " + std::to_string(floor) + " is above the tower's top");
    const TowerFloorRow* row = floorRow(a, floor);
    if (!row) return a.refuse("no guards for floor " + std::to_string(floor));
    if (!entryBattleMayStart(a, kTowerQueue)) return;
    SkyTowerEnterFloorBody out;
    out.floor = floor;
    out.jumpTime = kJumpSeconds;
    out.jumpFloor = s.jumpFloor;
    a.reply(opCodes::G2C_SKYTOWER_ENTER_FLOOR, out);
    startEntryBattle(a, kTowerFight, floor, kTowerQueue, row->enemy, row->level);
}

// C2G_DAILY_RESET_RECORD: back to the first floor.
void resetRecord(Answer& a) {
    DailyIndexBody in;
    if (!a.read(in)) return;
    if (in.index != opDailyIndex::Six) return a.refuse("not the sky tower's index");
    SkyTowerState& s = a.part<SkyTowerState>();
    s.currentFloor = 0;
    s.jumpFloor = 1;
    sendRecord(a);
}

// C2G_SKYTOWER_REWARD_CHOOSE: the prize kind kept.
void chooseReward(Answer& a) {
    SkyTowerChooseBody in;
    if (!a.read(in)) return;
    if (in.saveChooseType != opSkyTowerRewardChoose::petExp && in.saveChooseType != opSkyTowerRewardChoose::playerExp)
        return a.refuse("no such prize kind");
    a.part<SkyTowerState>().prizeType = in.saveChooseType;
    sendRecord(a);
}

// C2G_SKYTOWER_EXIT_FLOOR, C2G_SKYTOWER_STOP, C2G_SKYTOWER_STOP_NOTICE: nothing to answer.
void quietly(Answer& a) {
    EmptyBody in;
    a.read(in);
}

}  // namespace

// A won floor is the floor cleared last (the highest too, when above it), and gives its experience
// by the prize kind kept; the record goes out again. A lost one leaves the climb where it is.
void skyTowerBattleEnd(Answer& a, int32_t floor, bool win, int32_t, FightResultBody& result) {
    SkyTowerState& s = a.part<SkyTowerState>();
    if (!win || floor != floorAhead(s)) return;
    s.currentFloor = floor;
    s.maxFloor = std::max(s.maxFloor, floor);
    if (const TowerFloorRow* row = floorRow(a, floor)) {
        const bool petPrize = s.prizeType == opSkyTowerRewardChoose::petExp;
        giveBattleExp(a, kTowerQueue, petPrize ? 0 : row->plrExp, petPrize ? row->petExp : 0, result);
    }
    sendRecord(a);
}

void sendTowerMilestones(Answer& a) {
    const SkyTowerState& s = a.part<SkyTowerState>();
    Value data = Value::table();
    for (const TowerMilestoneRow& r : a.table<TowerMilestoneRow>())
        data.set(Value(static_cast<int64_t>(r.index)),
                 Value(isClaimed(s, r.index) ? 2 : r.floor <= s.maxFloor ? 1 : 0));
    a.fireEvent("EXCITE_DATA", Value::record({{"exciteType", "singletower"}, {"exciteData", data}}));
}

void claimTowerMilestone(Answer& a, int32_t index) {
    SkyTowerState& s = a.part<SkyTowerState>();
    const auto& rows = a.table<TowerMilestoneRow>();
    const auto row = std::ranges::find(rows, index, &TowerMilestoneRow::index);
    if (row == rows.end()) return a.refuse("no such milestone");
    if (isClaimed(s, index) || row->floor > s.maxFloor) return a.refuse("milestone not claimable");
    s.claimed += (s.claimed.empty() ? "" : " ") + std::to_string(index);
    sendTowerMilestones(a);
}

void skyTowerAnswers(FeatureSetup& s) {
    s.part<SkyTowerState>();
    s.table<TowerMilestoneRow>();
    s.table<TowerFloorRow>();
    s.answer(opCodes::C2G_SKYTOWER_START, &towerStart);
    s.answer(opCodes::C2G_DAILY_ENTER_FLOOR, &enterFloor);
    s.answer(opCodes::C2G_DAILY_RESET_RECORD, &resetRecord);
    s.answer(opCodes::C2G_SKYTOWER_REWARD_CHOOSE, &chooseReward);
    s.answer(opCodes::C2G_SKYTOWER_EXIT_FLOOR, &quietly);
    s.answer(opCodes::C2G_SKYTOWER_STOP, &quietly);
    s.answer(opCodes::C2G_SKYTOWER_STOP_NOTICE, &quietly);
}

}  // namespace rpg::tools
