// The sky tower's answers: the role's tower record (the sample stands on floor 12 with a jump of
// 3), the floor entry with its jump, the restart, the prize kind and the personal milestones of
// sky-tower-milestones.csv (claimable once the floor is passed, claimed once taken).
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

// C2G_DAILY_ENTER_FLOOR: the floor after the record's jump.
void enterFloor(Answer& a) {
    DailyIndexBody in;
    if (!a.read(in)) return;
    if (in.index != opDailyIndex::Six) return a.refuse("not the sky tower's index");
    const SkyTowerState& s = a.part<SkyTowerState>();
    SkyTowerEnterFloorBody out;
    out.floor = s.currentFloor + s.jumpFloor;
    out.jumpTime = kJumpSeconds;
    out.jumpFloor = s.jumpFloor;
    a.reply(opCodes::G2C_SKYTOWER_ENTER_FLOOR, out);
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
    s.answer(opCodes::C2G_SKYTOWER_START, &towerStart);
    s.answer(opCodes::C2G_DAILY_ENTER_FLOOR, &enterFloor);
    s.answer(opCodes::C2G_DAILY_RESET_RECORD, &resetRecord);
    s.answer(opCodes::C2G_SKYTOWER_REWARD_CHOOSE, &chooseReward);
    s.answer(opCodes::C2G_SKYTOWER_EXIT_FLOOR, &quietly);
    s.answer(opCodes::C2G_SKYTOWER_STOP, &quietly);
    s.answer(opCodes::C2G_SKYTOWER_STOP_NOTICE, &quietly);
}

}  // namespace rpg::tools
