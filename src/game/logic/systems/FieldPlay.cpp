// The chaos world's field play: the field record of the entry and the area's updates, the current
// room, auto fight, the statuses, the leave and the banner's announcement.
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/NewsChecks.h"
#include "launch/framework/Event.h"

namespace rpg {

// The settings are built on the first call and shared by all callers, so a change made through the
// reference is seen by everyone.
RobberSettings& configRobber() {
    static RobberSettings settings;
    return settings;
}

// onFieldEnter opens these windows and SendLeave hides them, both in this order; a name added here
// takes part in both.
const std::vector<std::string>& BrokenHistoryActivity::fieldWindows() {
    static const std::vector<std::string> names = {
        "BrokenHistroyLayer", "BrokenHistroyMenuFrame", "AutoFireButtonFrame", "StateFrame",
        "BrokeyHistroyBossRefreshTimeFrame", "LeaveButtonFrame", "BrokenHistroyTipsFrame",
    };
    return names;
}

// Area and tab are replaced even by nil, while a nil room keeps the current one: area 3 with a nil
// room, coming from room 5, leaves area 3 and room 5.
void BrokenHistoryActivity::setCurRoom(const Value& areaId, const Value& menuIndex, const Value& room) {
    curArea_ = areaId, curTab_ = menuIndex;
    if (!room.isNil()) curRoom_ = room;
}

// Keeps texts and booleans and closes the gaps: "a", 7, false becomes "a", false. The result is a
// new table, so the caller's list is not changed.
void BrokenHistoryActivity::setStatusList(const Value& list) {
    Value kept = Value::table();
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value icon = list.get(static_cast<int64_t>(i));
        if (icon.isText() || icon.isBool()) kept.push(icon);
    }
    statusList_ = kept;
}

void BrokenHistoryActivity::setAutoFire(bool on) {
    autoFire_ = on;
    // The hooks may be unset, so they are tested before the call. The flag is kept even while the
    // button is not shown.
    if (windowHooks().isWindowShown && windowHooks().callWindow && windowHooks().isWindowShown("AutoFireButtonFrame"))
        windowHooks().callWindow("AutoFireButtonFrame", "onRefresh", Value());
}

void BrokenHistoryActivity::SendLeave() {
    note("SendLeave");
    inside_ = false;
    // Set directly and not through setAutoFire, which would refresh a button that is about to be
    // hidden.
    autoFire_ = false;
    if (windowHooks().hideWindow)
        for (const std::string& name : fieldWindows()) windowHooks().hideWindow(name);
}

void BrokenHistoryActivity::sendMessageForTime() {
    auto* ask = GetMessageAs<C2G_ROBBER_REFRESH_TIME>(opCodes::C2G_ROBBER_REFRESH_TIME);
    if (!ask) return;
    ask->mapId = static_cast<int32_t>(curArea_.toInteger()), ask->index = 1;
    // Until a room is known, the request names 1.
    ask->hightId = curRoom_.isNumber() ? static_cast<int32_t>(curRoom_.toInteger()) : 1;
    SendGameMessage(ask);
}

// Every check comes before the first write, so a refused record changes nothing. A value that is
// no table also changes nothing but counts as taken, and onFieldEnter goes on to open the field.
bool BrokenHistoryActivity::takeFieldRecord(const Value& record) {
    if (!record.isTable()) return true;
    const Value statuses = record.get("statusList");
    if (news_check::refused("ROBBER field", news_check::wholeOrAbsent(record, {"areaId", "menuIndex", "room", "killCount",
                                                                             "personCount", "multiple"}, 0) &&
                                                news_check::wholeOrAbsent(record, {"Time", "BuffTime", "bossTime", "monsterTime"}),
                            "whole counts from 0, whole times") ||
        news_check::refused("ROBBER field", statuses.isNil() || statuses.isTable(), "statusList a list"))
        return false;
    // An absent field keeps its last value, so an update may carry `killCount` alone. `menuIndex`
    // and `room` are read only beside an `areaId`.
    if (!record.get("areaId").isNil()) setCurRoom(record.get("areaId"), record.get("menuIndex"), record.get("room"));
    if (!record.get("killCount").isNil()) kills_ = record.get("killCount");
    if (!record.get("multiple").isNil()) multiple_ = record.get("multiple").toInteger();
    for (const char* name : {"Time", "personCount", "BuffTime"})
        if (!record.get(name).isNil()) fieldInfo_.set(name, record.get(name));
    if (!record.get("bossTime").isNil()) bossTime_ = record.get("bossTime").toInteger();
    if (!record.get("monsterTime").isNil()) monsterTime_ = record.get("monsterTime").toInteger();
    // The strip repaints from the activity's list: a new list is told to it.
    if (statuses.isTable()) {
        // The list is stored before the event, since listeners read it from the activity. An empty
        // list counts as new and clears the statuses.
        setStatusList(statuses);
        FireEvent(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER, Value());
    }
    return true;
}

// The record is taken before the windows open, so they find its values in place; a refused one
// opens nothing.
void BrokenHistoryActivity::onFieldEnter(const Value& record) {
    if (!takeFieldRecord(record)) return;
    inside_ = true;
    if (windowHooks().openLoadedWindow)
        for (const std::string& name : fieldWindows()) windowHooks().openLoadedWindow(name);
}

}  // namespace rpg
