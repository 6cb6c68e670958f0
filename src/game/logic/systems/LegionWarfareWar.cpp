// The legion war's round, map and lists on the legion-war activity objects: the requests they send
// and the server's news they keep. Each news record is checked whole before anything changes, then
// the windows hear of it through their event.
#include <algorithm>
#include <initializer_list>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/NewsChecks.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// The longest list a news record may carry; a longer one is refused.
constexpr size_t kMaxRows = 5000;

using news_check::refused;
using news_check::wholeOrAbsent;

// An absent field passes, so a caller that needs the text must still test for nil.
bool textOrAbsent(const Value& record, const char* name) {
    const Value v = record.get(name);
    return v.isNil() || v.isText();
}

// A list of records, each with whole numbers in `numbers` (absent allowed) and a text `name`.
bool recordList(const Value& list, std::initializer_list<const char*> numbers) {
    // A list of 5000 rows passes and one of 5001 is refused before any row is read. An empty table
    // passes too, which lets the server clear a list.
    if (!list.isTable() || list.len() > kMaxRows) return false;
    // Rows count from 1. One bad row refuses the whole list, so the kept list is never a mix of
    // checked and unchecked rows.
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value row = list.get(static_cast<int64_t>(i));
        if (!row.isTable() || !wholeOrAbsent(row, numbers) || !textOrAbsent(row, "name")) return false;
    }
    return true;
}

// A missing side is accepted, but a side that is present must be a table. The numbers and the name
// inside it may each be absent.
bool sideOk(const Value& side) {
    return side.isNil() ||
           (side.isTable() && wholeOrAbsent(side, {"id", "icon", "memberCount", "score", "winType"}) &&
            textOrAbsent(side, "name"));
}

// Serves the requests that carry nothing beyond their id: the message goes out just as GetMessage
// hands it over.
void send(uint16_t id) { SendGameMessage(GetMessage(id)); }

}  // namespace

void LegionWarfareActivity::init(Args&) {
    // Only the home war hears the server's news; the cross-server object is told by its hub.
    if (activityId != ActivityDefine::LegionWarfare) return;
    // Remembers that the handlers below were registered, so that destory takes down exactly what
    // was put up. An event added here needs its matching line there.
    listening_ = true;
    RegisterEvent(EventDefine::FACTIONWAR_READY_INFO, &LegionWarfareActivity::onReadyNews, this);
    RegisterEvent(EventDefine::FACTIONWAR_SCORE_LIST, &LegionWarfareActivity::onScoreNews, this);
    RegisterEvent(EventDefine::FACTIONWAR_CHAMPION_LIST, &LegionWarfareActivity::onChampionNews, this);
    RegisterEvent(EventDefine::FACTIONWAR_APPLY_LIST, &LegionWarfareActivity::onApplyNews, this);
    RegisterEvent(EventDefine::FACTIONWAR_SCORES_INFO, &LegionWarfareActivity::onScoresNews, this);
    RegisterEvent(EventDefine::FACTIONWAR_ENTER_MAP, &LegionWarfareActivity::onEnterNews, this);
    RegisterEvent(EventDefine::FACTIONWAR_FLAG_NOTICE, &LegionWarfareActivity::onFlagNews, this);
}

void LegionWarfareActivity::destory() {
    // Covers the cross-server object, which registered nothing, and also a second call on the home
    // object.
    if (!listening_) return;
    listening_ = false;
    UnRegisterEvent(EventDefine::FACTIONWAR_READY_INFO, &LegionWarfareActivity::onReadyNews, this);
    UnRegisterEvent(EventDefine::FACTIONWAR_SCORE_LIST, &LegionWarfareActivity::onScoreNews, this);
    UnRegisterEvent(EventDefine::FACTIONWAR_CHAMPION_LIST, &LegionWarfareActivity::onChampionNews, this);
    UnRegisterEvent(EventDefine::FACTIONWAR_APPLY_LIST, &LegionWarfareActivity::onApplyNews, this);
    UnRegisterEvent(EventDefine::FACTIONWAR_SCORES_INFO, &LegionWarfareActivity::onScoresNews, this);
    UnRegisterEvent(EventDefine::FACTIONWAR_ENTER_MAP, &LegionWarfareActivity::onEnterNews, this);
    UnRegisterEvent(EventDefine::FACTIONWAR_FLAG_NOTICE, &LegionWarfareActivity::onFlagNews, this);
}

bool LegionWarfareActivity::isGlobal() const { return activityId == ActivityDefine::GlobalLegion; }

// Gives the seconds or other clock units left until the recorded time, in the unit of
// GetServerTime. With a record of 1000 and a clock of 940 the answer is 60; at 1010 it is 0, not
// -10. Without a numeric record it is nil, which callers can tell apart from a wait that has run
// out.
Value LegionWarfareActivity::getPlayerOpStatus() const {
    const Value until = getSaveRecord(opSaveRecordKey::factionWarWait);
    if (!until.isNumber()) return Value();
    return Value(std::max<int64_t>(0, until.toInteger() - GetServerTime()));
}

// ---- the page's two modes

// The page's buttons ask the server; its answer opens the mode's screen.
void LegionWarfareActivity::enterChampionModel() {
    note("enterChampionModel");
    // Set before the request goes out, because takeChampionInfo reads it when the answer comes.
    // That method clears it again, so later news of the same kind refreshes the data without
    // opening the screen.
    openBracket_ = true;
    sendMsgToGetChampionInfo();
}

void LegionWarfareActivity::enterOutModel() {
    note("enterOutModel");
    // Works like openBracket_, but for takeReadyInfo and the start screen.
    openStart_ = true;
    sendMsgToGetReadyInfo();
}

// ---- requests

void LegionWarfareActivity::sendMsgToGetReadyInfo() { send(opCodes::C2G_FACTIONWAR_QUERY_READY); }

void LegionWarfareActivity::sendMsgToEnterMap() {
    note("sendMsgToEnterMap");
    // The home war and the cross-server war have separate opcodes for the same wish, so the choice
    // hangs on activityId through isGlobal. The requests for scores and flags choose in the same
    // way.
    send(isGlobal() ? opCodes::C2G_FACTIONWARSERVER_ENTER_MAP : opCodes::C2G_FACTIONWAR_ENTER_MAP);
}

void LegionWarfareActivity::sendMsgToGetLegionScoreList() { send(opCodes::C2G_FACTIONWAR_QUERY_SCORE); }
void LegionWarfareActivity::sendMsgToGetChampionInfo() { send(opCodes::C2G_FACTIONWAR_QUERY_CHAMPION); }

void LegionWarfareActivity::enterChampionMap() {
    note("enterChampionMap");
    send(opCodes::C2G_FACTIONWAR_ENTER_CHAMPION);
}

void LegionWarfareActivity::sendMsgToGetApplyList() { send(opCodes::C2G_FACTIONWAR_QUERY_APPLY); }

void LegionWarfareActivity::sendMsgToGetScoresInfo() {
    send(isGlobal() ? opCodes::C2G_FACTIONWARSERVER_QUERY_ALL_SCORES : opCodes::C2G_FACTIONWAR_QUERY_SCORES);
}

void LegionWarfareActivity::sendMsgToAddFlag() {
    send(isGlobal() ? opCodes::C2G_FACTIONWARSERVER_ADD_FLAG : opCodes::C2G_FACTIONWAR_ADD_FLAG);
}

// ---- the server's news

bool LegionWarfareActivity::takeReadyInfo(const Value& record) {
    // The sides are checked together with the status, so a record with one bad side changes
    // neither the kept info nor the war's status.
    const char* e = EventDefine::FACTIONWAR_READY_INFO;
    if (refused(e,
                record.isTable() && wholeOrAbsent(record, {"status", "nextStatusTime"}) &&
                    sideOk(record.get("myLegionInfo")) && sideOk(record.get("otherLegionInfo")),
                "whole status and time, sides with whole numbers"))
        return false;
    // A fresh table replaces the old one rather than being merged into it: a side missing from
    // this record is also gone from readyInfo_ afterwards.
    Value info = Value::table();
    for (const char* name : {"status", "nextStatusTime", "myLegionInfo", "otherLegionInfo"})
        if (!record.get(name).isNil()) info.set(name, record.get(name));
    readyInfo_ = info;
    // The round's status is the war's status on the home server.
    if (!isGlobal() && record.get("status").isNumber())
        setCurLegionWarStatus(static_cast<int>(record.get("status").toInteger()),
                              record.get("nextStatusTime").toInteger());
    // The screen the page asked for opens first, so that the news fills it.
    if (openStart_ && !inside_) windowHooks().openLoadedWindow("LegionWarfareStartFrame");
    // Cleared even when the screen stayed closed because the hero is inside, so that the old wish
    // does not open it on some later news.
    openStart_ = false;
    FireEvent(EventDefine::LEGION_WARFARE_READY_INFO);
    return true;
}

bool LegionWarfareActivity::takeLegionScoreList(const Value& record) {
    const char* e = EventDefine::FACTIONWAR_SCORE_LIST;
    // The list is stored as a whole and replaces the previous one. A refused list returns false,
    // keeps the old scores and fires nothing.
    const Value list = record.get("list");
    if (refused(e, recordList(list, {"id", "body", "level", "score"}), "a list of whole scores")) return false;
    legionScores_ = list;
    FireEvent(EventDefine::LEGION_WARFARE_LEGION_SCORE_LIST);
    return true;
}

bool LegionWarfareActivity::takeChampionInfo(const Value& record) {
    const char* e = EventDefine::FACTIONWAR_CHAMPION_LIST;
    const Value rounds = record.get("rounds");
    // From here on ok guards the reads: once it is false the loop below sees nil in place of a
    // round and does not look into rounds, which may not be a table.
    bool ok = rounds.isTable() && (record.get("join").isNil() || record.get("join").isBool());
    // The rounds are looked up by the keys 4, 2 and 1, not by position. Each may be absent, so a
    // bracket with only round 4 filled is accepted.
    for (int round : {4, 2, 1}) {
        const Value list = ok ? rounds.get(round) : Value();
        if (!list.isNil() && !recordList(list, {"id", "icon"})) ok = false;
    }
    if (refused(e, ok, "rounds of whole ids and icons")) return false;
    championInfo_ = rounds;
    joinChampion_ = record.get("join").asBool();
    // The screen is opened after the new rounds are stored and before the event, so that it is
    // there when the event tells of them.
    if (openBracket_) windowHooks().openLoadedWindow("ChampionModel_ResultFrame");
    openBracket_ = false;
    FireEvent(EventDefine::LEGION_WARFARE_CHAMPION_INFO);
    return true;
}

bool LegionWarfareActivity::takeApplyList(const Value& record) {
    const char* e = EventDefine::FACTIONWAR_APPLY_LIST;
    // Same path as the score list, with icon and force as the numbers that must be whole.
    const Value list = record.get("list");
    if (refused(e, recordList(list, {"icon", "force"}), "a list of whole icons and forces")) return false;
    applyList_ = list;
    FireEvent(EventDefine::LEGION_WARFARE_APPLY_LIST);
    return true;
}

bool LegionWarfareActivity::takeScoresInfo(const Value& record) {
    const char* e = EventDefine::FACTIONWAR_SCORES_INFO;
    // Either list may be missing. A bad list on one side refuses both, so the two kept lists come
    // from the same record.
    bool ok = record.isTable();
    for (const char* side : {"myLegionScoresList", "otherLegionScoresList"}) {
        const Value list = ok ? record.get(side) : Value();
        if (!list.isNil() && !recordList(list, {"score"})) ok = false;
    }
    if (refused(e, ok, "lists of whole scores")) return false;
    // Sides absent from the record stay absent here too, which a reader sees as nil rather than as
    // an empty list.
    Value info = Value::table();
    for (const char* side : {"myLegionScoresList", "otherLegionScoresList"})
        if (!record.get(side).isNil()) info.set(side, record.get(side));
    scoresInfo_ = info;
    FireEvent(EventDefine::LEGION_WARFARE_SCORES_LIST);
    return true;
}

// The hero stands on the war map: the start screen gives way to the map display.
bool LegionWarfareActivity::takeEnterMap(const Value&) {
    // No field of the news is read, so there is nothing to refuse and the answer is true in each
    // case.
    setInside(true);
    windowHooks().hideWindow("LegionWarfareStartFrame");
    hideActivityEntryPages();
    windowHooks().openLoadedWindow("LegionWarfareMainFrame");
    return true;
}

bool LegionWarfareActivity::takeFlagNotice(const Value& record) {
    const char* e = EventDefine::FACTIONWAR_FLAG_NOTICE;
    if (refused(e, record.isTable() && textOrAbsent(record, "str1") && textOrAbsent(record, "str2"), "two texts"))
        return false;
    // The texts are handed on and not kept. A text missing from the record reaches the window as
    // nil.
    windowHooks().callWindow("LegionWarfareChampionFrame", "setShowStrAndShow",
                             Value::record({{"str1", record.get("str1")}, {"str2", record.get("str2")}}));
    return true;
}

}  // namespace rpg
