// What the server tells the tournament hubs, lists and rooms, kept on the tournament objects: each
// record is checked whole before an object changes, then the window that shows it hears of it.
#include <initializer_list>
#include <string>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/NewsChecks.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

using news_check::refused;
using news_check::whole;
using news_check::wholeOrAbsent;

// Where a record goes: the object that keeps it and the names of the windows showing it. A null
// object means the record is dropped. An empty hub or room name means there is no such window to
// tell, so the handlers of those records test the name before they store anything.
struct Tournament {
    WarfareActivity* object = nullptr;
    const char* hub = "";
    const char* room = "";
    const char* applyList = "";
    const char* betList = "";
};

// The tournament a record names by `team` (0 solo, 1 teams, 2 cross-server); none, with an error
// line, for another value or a missing object.
Tournament tournamentOf(const char* event, const Value& record) {
    const Value team = record.get("team");
    Tournament t;
    // A record without `team` is the solo tournament's. Text such as "1" is not converted: it
    // becomes -1, matches no branch and leaves the object null, as a number like 5 does.
    const int64_t kind = team.isNil() ? 0 : (team.isNumber() ? team.toInteger() : -1);
    if (kind == 0) t = {GetActivityAs<WarfareActivity>(ActivityDefine::Warfare), "WarfareFrame", "WarfareHouseFrame",
                        "WarfareRegRankFrame", "WarfareBetFrame"};
    else if (kind == 1)
        t = {GetActivityAs<WarfareActivity>(ActivityDefine::TeamWarfare), "WarfareTeamFrame", "WarfareTeamHouseFrame",
             "WarfareTeamRegRankFrame", "WarfareTeamBetFrame"};
    else if (kind == 2)
        t = {GetActivityAs<WarfareActivity>(ActivityDefine::GlobalWarfare), "", "GlobalWarfareHouseFrame",
             "GlobalWarfareRegRankFrame", "GlobalWarfareRegRankFrame"};
    if (!t.object) Log::Error("%s names no tournament (team %s), dropped", event, team.toString());
    return t;
}

// A mark the server sends as a number or a bool: 0 and false are off.
bool markOn(const Value& v) { return v.isBool() ? v.asBool() : v.toInteger() != 0; }

// A list of records (entrants), each a table.
bool listOfRecords(const Value& list) {
    // An empty table passes, so the server can clear a list; a single element that is not a table
    // fails the whole list.
    if (!list.isTable()) return false;
    for (size_t i = 1; i <= list.len(); ++i)
        if (!list.get(static_cast<int64_t>(i)).isTable()) return false;
    return true;
}

// Shows a list window, or refreshes it when it is shown already: the bet lists through their
// update, the registered lists (which have none) through their redraw.
void showOrUpdate(const char* window, const char* refresh) {
    // `refresh` is used just for a window already on screen; otherwise the window is opened and
    // reads the list its caller has stored beforehand.
    if (windowHooks().isWindowShown(window)) windowHooks().callWindow(window, refresh, Value());
    else windowHooks().openLoadedWindow(window);
}

}  // namespace

// Keeps the news twice: the short stage record for getStage, and the hub's fuller record for
// getStageInfo. Both carry the same stage.
void ActivitySystem::onWudouDetail(const Value& record) {
    const char* e = EventDefine::WUDOU_WAR_DETAIL;
    const Value stage = record.get("stage");
    if (refused(e, record.isTable() && whole(stage, WUDOU_STAGE::BAOMING) && stage.toInteger() <= WUDOU_STAGE::QUXIAO &&
                       wholeOrAbsent(record, {"leftTime", "matchRound", "applyCount", "championId", "lastCham"}, 0) &&
                       (record.get("info").isNil() || record.get("info").isTable()),
                "a known stage and counts of at least 0"))
        return;
    const Tournament t = tournamentOf(e, record);
    // The cross-server tournament has an empty hub name, so its detail records end here without
    // changing the object.
    if (!t.object || !*t.hub) return;
    t.object->setStage(Value::record(
        {{"stage", stage}, {"leftTime", record.get("leftTime")}, {"matchRound", record.get("matchRound")}}));
    Value info = record.get("info").isTable() ? record.get("info") : Value::table();
    // The top-level fields win over those inside `info`: with info {championId: 7} and no
    // championId beside it, the stored record says 0. The hub therefore finds a number in all
    // three fields.
    info.set("stage", stage);
    for (const char* name : {"applyCount", "championId", "lastCham"})
        info.set(name, record.get(name).isNil() ? Value(0) : record.get(name));
    t.object->setStageInfo(info);
    // Both marks are rewritten by every accepted record, and just the value 1 sets them; a 2
    // clears them, whereas markOn would take it as on.
    t.object->setApply(record.get("isApply").toInteger() == 1);
    t.object->setFailWar(record.get("isFailWar").toInteger() == 1);
    windowHooks().callWindow(t.hub, "updateWnd", Value());
}

void ActivitySystem::onWudouApplyList(const Value& record) {
    const char* e = EventDefine::WUDOU_WAR_APPLYLIST;
    if (refused(e, record.isTable() && listOfRecords(record.get("list")), "a list of entrant records")) return;
    const Tournament t = tournamentOf(e, record);
    if (!t.object) return;
    t.object->setApplyList(record.get("list"));
    // Fired after the list is stored, so whoever reacts to the event reads the new entrants.
    FireEvent(EventDefine::WARFARE_APPLYLIST_REC);
    // The cross-server list is its bet list too.
    showOrUpdate(t.applyList, std::string(t.applyList) == t.betList ? "updateWnd" : "refreshFrame");
}

void ActivitySystem::onWudouPlayerList(const Value& record) {
    const char* e = EventDefine::WUDOU_WAR_PLAYERLIST;
    if (refused(e, record.isTable() && listOfRecords(record.get("list")), "a list of entrant records")) return;
    const Tournament t = tournamentOf(e, record);
    if (!t.object) return;
    t.object->setPlayerList(record.get("list"));
    // A record without `betId` sets the bet back to nil, so the server has to repeat the id with
    // each list for the bet to stay known.
    t.object->setBetPlayerId(record.get("betId"));
    showOrUpdate(t.betList, "updateWnd");
}

// Takes the room's news. Some fields are replaced by every record even when absent (pairing, ready
// mark, war state, the fail and bracket marks), while the formation, the pets' health and the
// running mark keep their old values unless the record brings them.
void ActivitySystem::onWudouPrepare(const Value& record) {
    const char* e = EventDefine::WUDOU_WAR_PREPARE;
    const Value info = record.get("info");
    // A missing `info` is valid and means no pairing is held. `targetId` may be negative, unlike
    // the times and counts: a targetId of -3 passes, a leftTime of -1 refuses the record.
    if (refused(e,
                record.isTable() && (info.isNil() || (info.isTable() && wholeOrAbsent(info, {"isWait", "leftTime"}, 0) &&
                                                      wholeOrAbsent(info, {"targetId"}, INT64_MIN))) &&
                    wholeOrAbsent(record, {"warState"}, 0) &&
                    (info.isNil() || wholeOrAbsent(info, {"myWinCount", "emWinCount", "matchRound", "targetLevel"}, 0)),
                "a pairing record with whole times"))
        return;
    const Tournament t = tournamentOf(e, record);
    if (!t.object || !*t.room) return;
    t.object->setPrepareInfo(info);
    t.object->setFailWar(record.get("isFailWar").toInteger() == 1);
    // An absent mark counts as still in the bracket; the entrant is out just when the server sends
    // a value that is not truthy.
    t.object->setOnWarStage(record.get("isOnWarStage").isNil() || record.get("isOnWarStage").truthy());
    t.object->setReadyToFight(record.get("ready"));
    t.object->setWarState(static_cast<int>(record.get("warState").toInteger()));
    // The setters turn anything but a table into an empty one, so without these two checks a
    // record lacking `queue` or `tear` would wipe the formation or the health records.
    if (record.get("queue").isTable()) t.object->setWarfareQueue(record.get("queue"));
    if (record.get("tear").isTable()) t.object->setTearQueue(record.get("tear"));
    // The cross-server pairing tells whether the event still runs.
    if (!record.get("isStart").isNil()) t.object->setStart(markOn(record.get("isStart")));
    windowHooks().callWindow(t.room, "updateWnd", Value());
}

void ActivitySystem::onWudouServerActTime(const Value& record) {
    const char* e = EventDefine::WUDOUSERVER_ACT_TIME;
    // True when both times are absent. One time alone makes it false and then fails the check
    // below, so a half-filled pair is never stored.
    const bool times = record.get("startTime").isNil() && record.get("closeTime").isNil();
    if (refused(e, record.isTable() && (times || (whole(record.get("startTime"), 0) && whole(record.get("closeTime"), 0))),
                "whole start and close times, or neither"))
        return;
    // No `team` is read here: this news goes straight to the cross-server object, the one kind
    // that holds event times.
    auto* global = GetActivityAs<GlobalWarfareActivity>(ActivityDefine::GlobalWarfare);
    if (!global) {
        Log::Error("%s came with no cross-server tournament, dropped", e);
        return;
    }
    // A record with neither time resets the pair to nil, the same value as before the first news.
    global->setActTime(times ? Value()
                             : Value::record({{"startTime", record.get("startTime")}, {"closeTime", record.get("closeTime")}}));
    global->setThereActive(markOn(record.get("isThereActive")));
    // The hub is named directly because tournamentOf gives the cross-server tournament an empty
    // hub name.
    windowHooks().callWindow("GlobalWarfareFrame", "updateWnd", Value());
}

}  // namespace rpg
