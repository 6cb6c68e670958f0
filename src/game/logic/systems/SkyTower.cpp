// The sky tower object's climb: the record and floor entries the server tells, the requests of the
// hub and the floor screen, and the milestone floors the hub shows.
#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/SkyTowerMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kHub = "SkyTowerFrame";
constexpr const char* kFloorScreen = "SkyTowerMapFrame";
// What the milestone answers give for "no floor ahead".
constexpr int64_t kNoFloor = 100000;

// Sends a request with no field filled in; when no message of that type comes back for the id,
// nothing is sent.
template <class M>
void sendPlain(int id) {
    if (auto* m = GetMessageAs<M>(id)) SendGameMessage(m);
}
}  // namespace

void SkyTowerActivity::requestStart(const Object* window) {
    noteWithWindow("requestStart", window);
    // Stays set until the next record arrives. onRecord opens the hub only when it finds this
    // flag, so a record that comes without a start request updates the data and opens no window.
    startPending_ = true;
    sendPlain<C2G_SKYTOWER_START>(opCodes::C2G_SKYTOWER_START);
}

void SkyTowerActivity::enterFloor() {
    note("enterFloor");
    // onEnterFloorAnswer sets the flag and this call uses it up, so the screens swap once per
    // floor answer. A call before the answer, or a second one after it, leaves only its note.
    if (!floorEntered_) return;
    floorEntered_ = false;
    // The floor screen takes the hub's place until the hero leaves the floor.
    windowHooks().hideWindow(kHub);
    Icon_OpenLoadedWindows(kFloorScreen);
}

void SkyTowerActivity::onSureEnterTower() {
    note("onSureEnterTower");
    // The hub's buttons are turned off before the other window is called. No request to the server
    // is sent from here.
    windowHooks().callWindow(kHub, "setAllBtnEnable", Value(false));
    windowHooks().callWindow("SkyTowerBGMoiveFrame", "enterTowerToHub", Value());
}

void SkyTowerActivity::exitFloor() {
    note("exitFloor");
    sendPlain<C2G_SKYTOWER_EXIT_FLOOR>(opCodes::C2G_SKYTOWER_EXIT_FLOOR);
    // Floor 0 lies below any floor an enter answer can bring, as onEnterFloor refuses those under
    // 1. The data is reset and the screens swap back at once, without waiting for an answer.
    floorData_ = Value::record({{"currentFloor", 0}});
    windowHooks().hideWindow(kFloorScreen);
    Icon_OpenLoadedWindows(kHub);
}

void SkyTowerActivity::requestStopNoticMember() {
    note("requestStopNoticMember");
    sendPlain<C2G_SKYTOWER_STOP_NOTICE>(opCodes::C2G_SKYTOWER_STOP_NOTICE);
}

void SkyTowerActivity::requestStop() {
    note("requestStop");
    sendPlain<C2G_SKYTOWER_STOP>(opCodes::C2G_SKYTOWER_STOP);
}

Value SkyTowerActivity::getFirstPassConfig() const {
    Value rows = Value::table();
    const Value table = GetDataTable("skyTowerFirstPassConfig");
    const Table* t = table.tablePtr();
    // Without the table the result is an empty table, not nil, so getNearFloorByCurFloor can walk
    // it either way.
    if (!t) return rows;
    for (const auto& [key, row] : *t) {
        if (!row.isTable()) continue;
        // The order of this list matters: the floor is third, and getNearFloorByCurFloor reads it
        // by that position. A row without items gets an empty table in their place.
        rows.set(key, Value::list({key, row.get("band"), row.get("floor"), row.get("gold"),
                                   row.get("items").isTable() ? row.get("items") : Value::table(), row.get("funds")}));
    }
    return rows;
}

// The lowest milestone strictly above the current floor. With milestones 10, 20 and 30, floor 12
// gives 20, floor 20 gives 30, and floor 30 leaves `best` at kNoFloor, which is returned as nil.
// Taking the minimum makes the order of the rows irrelevant.
Value SkyTowerActivity::getNearFloorByCurFloor() const {
    const int64_t current = floorRecord_.get("currentFloor").toInteger();
    int64_t best = kNoFloor;
    const Value rows = getFirstPassConfig();
    if (const Table* t = rows.tablePtr())
        for (const auto& [key, row] : *t)
            if (const int64_t floor = row.get(3).toInteger(); floor > current) best = std::min(best, floor);
    return best < kNoFloor ? Value(best) : Value();
}

Value SkyTowerActivity::getServerNearFloor() const {
    const Value floor = windowHooks().callWindow("SkyTowerServerPrizeFrame", "getNearRankPrize",
                                                 Value(floorRecord_.get("currentFloor").toInteger()));
    // An answer that is not a number, or one that reaches kNoFloor, becomes nil, so callers have
    // one form of "no floor ahead" for both milestone lookups.
    return floor.isNumber() && floor.toInteger() < kNoFloor ? floor : Value();
}

Value SkyTowerActivity::GetFirstFloorEnterPlayer() const {
    const Value jump = floorRecord_.get("jumpFloor");
    // Without a jump in the record the hero moves on by one floor: from 12 that asks for floor 13,
    // while a jump of 3 asks for 15.
    const int64_t ahead = floorRecord_.get("currentFloor").toInteger(0) + (jump.isNil() ? 1 : jump.toInteger());
    const Value player = windowHooks().callWindow("SkyTowerServerPrizeFrame", "getFirstFloorEnterPlayer", Value(ahead));
    return player.isTable() ? player : Value();
}

void SkyTowerActivity::onRecord(const Value& record, int prizeType) {
    // Stored before any event is fired, so a listener that asks for the milestones already gets
    // them for the new floor.
    floorRecord_ = record;
    if (prizeType != 0) {
        // The hub receives the prize kind before the choice event goes out; kind 0 skips both
        // steps.
        windowHooks().callWindow(kHub, "setSavePrizeType", Value(prizeType));
        FireEvent(EventDefine::SKYTOWER_PRIZE_CHOOSE);
    }
    FireEvent(EventDefine::DAILY_ACTIVITY_RECORD_UPDATE, Value::record({{"index", ActivityDefine::SkyTower}}));
    if (!startPending_) return;
    // Cleared before the hub opens, so one start request opens it once. The player's action is
    // asked for only if the hub did open.
    startPending_ = false;
    if (Icon_OpenLoadedWindows(kHub)) windowHooks().callWindow(kHub, "playerShowAction", Value());
}

void SkyTowerActivity::onEnterFloorAnswer(const Value& floorData) {
    setFloorData(floorData);
    // Both the floor data and the flag are in place before the event, so a listener that calls
    // enterFloor from it gets past that method's check.
    floorEntered_ = true;
    FireEvent(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, Value::record({{"index", ActivityDefine::SkyTower}}));
}

// ---- the answers

void registerSkyTowerMessages() {
    registerMessage<C2G_SKYTOWER_START>(opCodes::C2G_SKYTOWER_START);
    registerMessage<C2G_DAILY_ENTER_FLOOR>(opCodes::C2G_DAILY_ENTER_FLOOR);
    registerMessage<C2G_DAILY_RESET_RECORD>(opCodes::C2G_DAILY_RESET_RECORD);
    registerMessage<C2G_SKYTOWER_REWARD_CHOOSE>(opCodes::C2G_SKYTOWER_REWARD_CHOOSE);
    registerMessage<C2G_SKYTOWER_EXIT_FLOOR>(opCodes::C2G_SKYTOWER_EXIT_FLOOR);
    registerMessage<C2G_SKYTOWER_STOP>(opCodes::C2G_SKYTOWER_STOP);
    registerMessage<C2G_SKYTOWER_STOP_NOTICE>(opCodes::C2G_SKYTOWER_STOP_NOTICE);
    registerMessage<G2C_SKYTOWER_RECORD>(opCodes::G2C_SKYTOWER_RECORD);
    registerMessage<G2C_SKYTOWER_ENTER_FLOOR>(opCodes::G2C_SKYTOWER_ENTER_FLOOR);
}

void SkyTowerAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_SKYTOWER_RECORD, &SkyTowerAnswers::onRecord, this);
    onGameAnswer(opCodes::G2C_SKYTOWER_ENTER_FLOOR, &SkyTowerAnswers::onEnterFloor, this);
}

namespace {
// Null when the activity object is missing; the error line is written here with the answer's name,
// so callers only test the pointer.
SkyTowerActivity* towerObject(const char* answer) {
    auto* tower = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower);
    if (!tower) Log::Error("%s: no sky tower object, answer dropped", answer);
    return tower;
}
}  // namespace

void SkyTowerAnswers::onRecord(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_SKYTOWER_RECORD";
    auto* m = answerAs<G2C_SKYTOWER_RECORD>(message);
    if (!m) return;
    // The tower's floors count from 1 and a jump moves on by at least one floor.
    if (m->currentFloor < 0 || m->jumpFloor < 1 || m->maxFloor < 0 ||
        (m->prizeType != 0 && m->prizeType != opSkyTowerRewardChoose::petExp &&
         m->prizeType != opSkyTowerRewardChoose::playerExp)) {
        Log::Error("%s floor %d, jump %d, highest %d or prize kind %d out of range, answer dropped", answer,
                   m->currentFloor, m->jumpFloor, m->maxFloor, m->prizeType);
        return;
    }
    // The prize kind travels beside the record, not in it: floorRecord_ keeps the climb, while the
    // kind serves this one answer.
    if (SkyTowerActivity* tower = towerObject(answer))
        tower->onRecord(Value::record({{"currentFloor", m->currentFloor}, {"jumpFloor", m->jumpFloor},
                                       {"maxFloor", m->maxFloor}}),
                        m->prizeType);
}

void SkyTowerAnswers::onEnterFloor(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_SKYTOWER_ENTER_FLOOR";
    auto* m = answerAs<G2C_SKYTOWER_ENTER_FLOOR>(message);
    if (!m) return;
    // A jump of 0 is valid here, unlike in the record answer, where the least is 1.
    if (m->floor < 1 || m->jumpTime < 0 || m->jumpFloor < 0) {
        Log::Error("%s floor %d, jump time %d or jump %d out of range, answer dropped", answer, m->floor, m->jumpTime,
                   m->jumpFloor);
        return;
    }
    // Floor 5 with jump time 30 and jump 3 gives all three fields; with both jump values 0 the
    // record holds `currentFloor` 5 alone.
    Value data = Value::record({{"currentFloor", m->floor}});
    // A floor without a jump tells 0 for both.
    if (m->jumpTime > 0) data.set("jumpTime", m->jumpTime);
    if (m->jumpFloor > 0) data.set("jumpFloor", m->jumpFloor);
    if (SkyTowerActivity* tower = towerObject(answer)) tower->onEnterFloorAnswer(data);
}

}  // namespace rpg
