/*
 * Finds rows of RobberConfig for the chaos world's field and runs the field's activity. The row
 * lookups share one search over robberRows and differ only in the field they compare. The activity
 * sends its asks as messages and learns of times, kills and potions through events, whose handlers
 * replace the values held. What init registers, destory must unregister, pair by pair. Whether a
 * timed effect is on is not stored but worked out from its end time and the server clock at each
 * call.
 */
#include "game/logic/systems/ChaosWorld.h"

#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/scene/SceneManagers.h"
#include "launch/framework/Event.h"

namespace rpg {

// Builds a new list at each call. Entries that are not tables are left out, so positions run from
// 1 without gaps and need not equal the table's keys: with keys 1, 2 and 4, where 2 is no table,
// the row of key 4 is at position 2.
Value robberRows() {
    Value rows = Value::table();
    const Value table = GetDataTable("RobberConfig");
    if (const Table* t = table.tablePtr())
        for (const auto& [key, row] : *t)
            if (row.isTable()) rows.push(row);
    return rows;
}

namespace {
// The first matching row wins, so the order of robberRows decides when several rows share a value.
Value robberRowWhere(const char* field, const Value& areaId) {
    // A nil id must end here; otherwise its integer form would be compared and could match a row
    // that lacks the field.
    if (areaId.isNil()) return Value();
    const Value rows = robberRows();
    for (size_t i = 1; i <= rows.len(); ++i) {
        const Value row = rows.get(static_cast<int64_t>(i));
        if (row.get(field).toInteger() == areaId.toInteger()) return row;
    }
    return Value();
}

// Narrows an id to the 32 bits used for the messages; a greater number would not arrive unchanged.
int32_t robberWire(const Value& v) { return static_cast<int32_t>(v.toInteger()); }
}  // namespace

// Compares `mapId`, while robberRowOfArea compares `areaId`, so the two can pick different rows
// for the same number. A missing row is nil, and its index reads as 0.
int64_t GetBrokenIndex(const Value& areaId) { return robberRowWhere("mapId", areaId).get("index").toInteger(); }

Value robberRowOfArea(const Value& areaId) { return robberRowWhere("areaId", areaId); }

Value robberRowOfCurrentMap() { return robberRowWhere("mapId", Value(MapSystem::getInstance()->getMapId())); }

// ---- the activity

void BrokenHistoryActivity::init(Args&) {
    // Each event is bound to this object. A line added here needs its twin in destory, or the
    // event would still lead to the object after its end.
    RegisterEvent(EventDefine::BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME, &BrokenHistoryActivity::onBossTime, this);
    RegisterEvent(EventDefine::ROBBER_KILLLIST_UPDATE, &BrokenHistoryActivity::onKillList, this);
    RegisterEvent(EventDefine::ROBBER_ENTER, &BrokenHistoryActivity::onFieldEnter, this);
    RegisterEvent(EventDefine::ROBBER_FRAME_UPDATE, &BrokenHistoryActivity::onFieldUpdate, this);
    RegisterEvent(EventDefine::UPDATE_DOUBLE_TIME, &BrokenHistoryActivity::onDoubleTime, this);
}

void BrokenHistoryActivity::destory() {
    UnRegisterEvent(EventDefine::BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME, &BrokenHistoryActivity::onBossTime, this);
    UnRegisterEvent(EventDefine::ROBBER_KILLLIST_UPDATE, &BrokenHistoryActivity::onKillList, this);
    UnRegisterEvent(EventDefine::ROBBER_ENTER, &BrokenHistoryActivity::onFieldEnter, this);
    UnRegisterEvent(EventDefine::ROBBER_FRAME_UPDATE, &BrokenHistoryActivity::onFieldUpdate, this);
    UnRegisterEvent(EventDefine::UPDATE_DOUBLE_TIME, &BrokenHistoryActivity::onDoubleTime, this);
}

void BrokenHistoryActivity::requestStart(const Object* window) {
    noteWithWindow("requestStart", window);
    Icon_OpenLoadedWindows("BrokenHistroyFrame");
}

void BrokenHistoryActivity::TestEnter(const Value& areaId, const Value& menuIndex, const Value& roomNum, int isTeam) {
    note("TestEnter " + areaId.toString() + " " + menuIndex.toString() + " " + roomNum.toString() + " " +
         std::to_string(isTeam));
    auto* ask = GetMessageAs<C2G_ROBBER_TEST_ENTER>(opCodes::C2G_ROBBER_TEST_ENTER);
    if (!ask) return;
    // Unlike requestEnterRobber, this ask carries isTeam and leaves teamType_ as it is.
    ask->map_id = robberWire(areaId), ask->index = robberWire(menuIndex), ask->room = robberWire(roomNum), ask->isTeam = isTeam;
    SendGameMessage(ask);
}

void BrokenHistoryActivity::requestEnterRobber(const Value& areaId, const Value& menuIndex, const Value& roomNum) {
    note("requestEnterRobber " + areaId.toString() + " " + menuIndex.toString() + " " + roomNum.toString());
    // Cleared before the message is fetched, so the team mark is off even when no message can be
    // had and nothing is sent.
    teamType_ = false;
    auto* ask = GetMessageAs<C2G_ROBBER_ENTER>(opCodes::C2G_ROBBER_ENTER);
    if (!ask) return;
    ask->map_id = robberWire(areaId), ask->index = robberWire(menuIndex), ask->room = robberWire(roomNum);
    SendGameMessage(ask);
}

void BrokenHistoryActivity::sendMessageForTime(const Value& areaId, int kind) {
    auto* ask = GetMessageAs<C2G_ROBBER_REFRESH_TIME>(opCodes::C2G_ROBBER_REFRESH_TIME);
    if (!ask) return;
    // `kind` travels as the index, and hightId is 1 in each of these asks.
    ask->mapId = robberWire(areaId), ask->index = kind, ask->hightId = 1;
    SendGameMessage(ask);
}

void BrokenHistoryActivity::requestKillerPos(const std::string& name) {
    auto* ask = GetMessageAs<C2G_ROBBER_KILL_POS>(opCodes::C2G_ROBBER_KILL_POS);
    if (!ask) return;
    ask->name = name;
    SendGameMessage(ask);
}

void BrokenHistoryActivity::onBossTime(const Value& args) {
    const Value boss = args.get("bossTime"), monster = args.get("monsterTime");
    // -1 stands for a time not told, which keeps it apart from a real 0. Both times are replaced
    // at each event: one with only bossTime sets monsterTime_ to -1.
    bossTime_ = boss.isNumber() ? boss.toInteger() : -1;
    monsterTime_ = monster.isNumber() ? monster.toInteger() : -1;
}

void BrokenHistoryActivity::onKillList(const Value& args) {
    // Only whole records {time, name} are kept, in the order told.
    Value kept = Value::table();
    const Value list = args.get("killerList");
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value r = list.get(static_cast<int64_t>(i));
        // A bad record is skipped alone and the rest stay: of three records, the second without a
        // name, two are kept. The new list replaces the old one, even when it ends up empty.
        if (r.get("time").isNumber() && r.get("name").isText()) kept.push(r);
    }
    killers_ = kept;
}

// ---- earnings potions, the timed status and the debris box

bool BrokenHistoryActivity::getIsOnDouble() const { return doubleEnd_ > GetServerTime(); }

// The comparison is strict, so the status is over in the very second its end time is reached.
bool BrokenHistoryActivity::isOnTianfa() const { return tianfaEnd_ > GetServerTime(); }

// With an end of 1000, the time left is 30 at 970 and 0 at 1010; it does not go negative.
int64_t BrokenHistoryActivity::getTianfaTime() const { return std::max<int64_t>(0, tianfaEnd_ - GetServerTime()); }

void BrokenHistoryActivity::onDoubleTime(const Value& args) {
    const Value end = args.get("endTime");
    // An event without a numeric end time turns the double off, since 0 lies before any server
    // time.
    doubleEnd_ = end.isNumber() ? end.toInteger() : 0;
}

// The entries are put into a list of its own, so a caller may add or drop entries of the result
// without changing the config row.
Value BrokenHistoryActivity::getBoxConfigByMapID() const {
    Value pairs = Value::table();
    const Value items = GetDataRow("RobberBoxConfig", Value(MapSystem::getInstance()->getMapId())).get("items");
    for (size_t i = 1; i <= items.len(); ++i) pairs.push(items.get(static_cast<int64_t>(i)));
    return pairs;
}

}  // namespace rpg
