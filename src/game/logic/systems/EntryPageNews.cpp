// What the server tells the activity entry pages, kept on the activity objects: each record is
// checked whole before an object changes, then the pages hear of it (their event or the host's
// update hook).
#include <initializer_list>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// Pairs an event with its handler. Registering and unregistering both walk the one table below, so
// an event added there is also taken off again.
struct News {
    const char* event;
    void (ActivitySystem::*handler)(const Value&);
};
const News kNews[] = {
    {EventDefine::LEGION_WARFARE_STATUS, &ActivitySystem::onLegionWarStatus},
    {EventDefine::CAMPWAR_WAR_INFO, &ActivitySystem::onCampWarInfo},
    {EventDefine::MONSTER_SIEGE_INFO, &ActivitySystem::onMonsterSiegeInfo},
    {EventDefine::WUDOU_STAGE_INFO, &ActivitySystem::onWudouStage},
    {EventDefine::WUDOUTEAM_STAGE_INFO, &ActivitySystem::onWudouTeamStage},
    {EventDefine::WUDOU_VIDEO_LIST, &ActivitySystem::onWudouVideoList},
    {EventDefine::WUDOU_RANK_LIST, &ActivitySystem::onWudouRankList},
    {EventDefine::WUDOU_WAR_DETAIL, &ActivitySystem::onWudouDetail},
    {EventDefine::WUDOU_WAR_APPLYLIST, &ActivitySystem::onWudouApplyList},
    {EventDefine::WUDOU_WAR_PLAYERLIST, &ActivitySystem::onWudouPlayerList},
    {EventDefine::WUDOU_WAR_PREPARE, &ActivitySystem::onWudouPrepare},
    {EventDefine::WUDOUSERVER_ACT_TIME, &ActivitySystem::onWudouServerActTime},
};

// Whether each named field is absent or a whole number of at least `min`.
bool wholeOrAbsent(const Value& record, std::initializer_list<const char*> names, int64_t min = 0) {
    for (const char* name : names) {
        const Value v = record.get(name);
        // Absence passes here, so a caller that requires a field must test it separately.
        if (v.isNil()) continue;
        // The number test comes first, then the comparison drops fractions: 2.5 becomes 2 and no
        // longer matches. With `min` 1, a 0 is refused as well.
        if (!v.isNumber() || v.toNumber() != static_cast<double>(v.toInteger()) || v.toInteger() < min) return false;
    }
    return true;
}

// Returns true when the caller must drop the record. The caller works out `ok` beforehand; `rule`
// only words the error line.
bool refused(const char* event, const Value& record, bool ok, const char* rule) {
    if (ok && record.isTable()) return false;
    Log::Error("%s record refused (%s), dropped", event, rule);
    return true;
}

// Finds the activity object as a T, or logs and returns null; handlers call it after checking the
// record and stop on null, so nothing is changed.
template <class T>
T* objectOf(const char* event, const std::string& id) {
    T* object = GetActivityAs<T>(id);
    if (!object) Log::Error("%s came with no %s object, dropped", event, id);
    return object;
}

// Gives the keeper a table in every case: a missing list becomes an empty one.
Value listOr(const Value& record, const char* name) {
    const Value v = record.get(name);
    return v.isTable() ? v : Value::table();
}

// A stage record as both tournaments tell it: a known stage and counts of at least 0.
bool stageRecordOk(const Value& record) {
    const Value stage = record.get("stage");
    // `stage` is required, as nil is not a number, while the two counts may be absent. A stage
    // added outside BAOMING to QUXIAO would be refused until these bounds move.
    return stage.isNumber() && stage.toInteger() >= WUDOU_STAGE::BAOMING && stage.toInteger() <= WUDOU_STAGE::QUXIAO &&
           wholeOrAbsent(record, {"leftTime", "matchRound"});
}

}  // namespace

void ActivitySystem::registerEntryPageNews() {
    // A second start of the layer registers once, not twice.
    unregisterEntryPageNews();
    for (const News& n : kNews) RegisterEvent(n.event, n.handler, this);
}

void ActivitySystem::unregisterEntryPageNews() {
    // Passes the same event, handler and object as the registration, which together name the entry
    // to remove.
    for (const News& n : kNews) UnRegisterEvent(n.event, n.handler, this);
}

void ActivitySystem::onLegionWarStatus(const Value& record) {
    const char* e = EventDefine::LEGION_WARFARE_STATUS;
    // The two isNumber tests make both fields required, since wholeOrAbsent alone would let them
    // be missing. INT64_MIN as the minimum leaves negative values allowed.
    if (refused(e, record, record.get("status").isNumber() && record.get("nextTime").isNumber() &&
                               wholeOrAbsent(record, {"status", "nextTime"}, INT64_MIN),
                "whole status and nextTime"))
        return;
    auto* war = objectOf<LegionWarfareActivity>(e, ActivityDefine::LegionWarfare);
    if (!war) return;
    war->setCurLegionWarStatus(static_cast<int>(record.get("status").toInteger()), record.get("nextTime").toInteger());
    // Fired only after the object holds the new status, so a listener that reads it back sees the
    // new values. It is a different event from the one handled here.
    FireEvent(EventDefine::LEGION_WARFARE_GET_STATUS);
}

void ActivitySystem::onCampWarInfo(const Value& record) {
    const char* e = EventDefine::CAMPWAR_WAR_INFO;
    // Relies on wholeOrAbsent having run first in the condition below: a side of 1.5 is refused
    // there and never gets cut to 1 here.
    auto side = [&](const char* name) {
        const int64_t v = record.get(name).toInteger();
        return v == 0 || v == CampWarSide::MONV || v == CampWarSide::NVWANG;
    };
    if (refused(e, record,
                wholeOrAbsent(record, {"mySide", "lastWin", "nwCount", "mvCount", "timeLeft"}) && side("mySide") &&
                    side("lastWin"),
                "sides 0, 1 or 2 and counts of at least 0"))
        return;
    auto* war = objectOf<CampWarActivity>(e, ActivityDefine::CampWar);
    if (!war) return;
    // Built afresh from the four named fields, so other fields of the record do not reach the
    // object's info and an absent one stays absent. The time left goes through its own setter.
    Value info = Value::table();
    for (const char* name : {"mySide", "lastWin", "nwCount", "mvCount"})
        if (!record.get(name).isNil()) info.set(name, record.get(name));
    war->setWarInfo(info);
    war->setActTimeLeft(record.get("timeLeft").toInteger());
    UpdateActivityPage("CampWarWindow");
}

void ActivitySystem::onMonsterSiegeInfo(const Value& record) {
    const char* e = EventDefine::MONSTER_SIEGE_INFO;
    // Three calls because the minimums differ: times and the boss id from 0, the round from 1, and
    // `openLeft` free to be negative.
    if (refused(e, record,
                wholeOrAbsent(record, {"openTime", "bossId", "nextBossTime"}) && wholeOrAbsent(record, {"round"}, 1) &&
                    wholeOrAbsent(record, {"openLeft"}, INT64_MIN),
                "whole times of at least 0 and a round from 1"))
        return;
    auto* siege = objectOf<MonAggressActivity>(e, ActivityDefine::MonAggress);
    if (!siege) return;
    Value info = Value::table();
    for (const char* name : {"openTime", "round", "bossId"})
        if (!record.get(name).isNil()) info.set(name, record.get(name));
    siege->setActInfo(info);
    siege->setActivityOpenLeft(record.get("openLeft").toInteger());
    siege->setNextBossTime(record.get("nextBossTime").toInteger());
    // Ranks are optional and not part of the check above: without a table here the siege's rank
    // list is not touched, and the rest of the record still counts.
    if (record.get("ranks").isTable()) {
        siege->setRankList(record.get("ranks"));
        // The rank window is told only while shown; the siege page is updated below with or
        // without ranks.
        if (windowHooks().isWindowShown("MonAggressRankFrame"))
            windowHooks().callWindow("MonAggressRankFrame", "updateWnd", Value());
    }
    UpdateActivityPage("MonAggressWindow");
}

void ActivitySystem::onWudouStage(const Value& record) {
    const char* e = EventDefine::WUDOU_STAGE_INFO;
    if (refused(e, record, stageRecordOk(record), "a known stage and counts of at least 0")) return;
    auto* solo = objectOf<WarfareActivity>(e, ActivityDefine::Warfare);
    if (!solo) return;
    // The solo tournament announces its stage by an event, whereas the team handler below asks for
    // its page directly.
    solo->setStage(record);
    FireEvent(EventDefine::WARFARE_STAGE_UPDATE);
}

void ActivitySystem::onWudouTeamStage(const Value& record) {
    const char* e = EventDefine::WUDOUTEAM_STAGE_INFO;
    if (refused(e, record, stageRecordOk(record), "a known stage and counts of at least 0")) return;
    auto* team = objectOf<TeamWarfareActivity>(e, ActivityDefine::TeamWarfare);
    if (!team) return;
    team->setStage(record);
    UpdateActivityPage("WarfareWindow");
}

namespace {

// A list of last season's answers kept on the tournament its `team` names (absent or 0 solo, 1
// teams, 2 cross-server), then the window that shows it told (its update shows it).
void keepSeasonList(const char* event, const Value& record, const char* field,
                    void (WarfareActivity::*keep)(const Value&), const char* window, const char* globalWindow) {
    const Value list = record.get(field);
    bool ok = list.isNil() || list.isTable();
    // Lists count from 1. The loop stops at the first entry that is not a table, and that single
    // bad entry refuses the whole list.
    for (size_t i = 1; ok && list.isTable() && i <= list.len(); ++i) ok = list.get(static_cast<int64_t>(i)).isTable();
    if (refused(event, record, ok && wholeOrAbsent(record, {"team"}), "a list of records")) return;
    const int64_t kind = record.get("team").toInteger();
    // Only the upper bound is needed, as the check above has already refused negative and
    // fractional values; a `team` of 3 is dropped here.
    if (refused(event, record, kind <= 2, "a known tournament")) return;
    // The solo and team tournaments have separate objects but share `window`; only 2 uses
    // `globalWindow`. So `team` 1 keeps the list on the TeamWarfare object and then updates the
    // same window as solo.
    const char* id = kind == 1 ? ActivityDefine::TeamWarfare : kind == 2 ? ActivityDefine::GlobalWarfare : ActivityDefine::Warfare;
    auto* object = objectOf<WarfareActivity>(event, id);
    if (!object) return;
    (object->*keep)(listOr(record, field));
    // Called without asking whether the window is shown, unlike the rank window of the siege,
    // because this update is what brings it up.
    windowHooks().callWindow(kind == 2 ? globalWindow : window, "updateWnd", Value());
}

}  // namespace

void ActivitySystem::onWudouVideoList(const Value& record) {
    keepSeasonList(EventDefine::WUDOU_VIDEO_LIST, record, "videos", &WarfareActivity::setVideoList,
                   "WarfarePreVideoFrame", "GlobalWarfareVideoFrame");
}

void ActivitySystem::onWudouRankList(const Value& record) {
    keepSeasonList(EventDefine::WUDOU_RANK_LIST, record, "ranks", &WarfareActivity::setRankList,
                   "WarfarePreRankFrame", "GlobalWarfareRankFrame");
}

// ---- the layer's calls

void StartActivity(const std::string& id) {
    // Only the call's name is noted on the object; an id without a RecordingActivity is passed
    // over silently.
    if (auto* a = GetActivityAs<RecordingActivity>(id)) a->noteCall("StartActivity");
}

void StopActivity(const std::string& id) {
    if (auto* a = GetActivityAs<RecordingActivity>(id)) a->noteCall("StopActivity");
}

void UpdateActivityPage(const std::string& page) {
    // Does nothing while the frame is hidden, so callers must store their news on the activity
    // object first and not count on this call to deliver it.
    if (windowHooks().isWindowShown("ActivityFrame")) windowHooks().callWindow("ActivityFrame", "updateWnd", Value(page));
}

void LegionWarfareActivity::onStart() {
    note("onStart");
    // This only sends the question; the status itself is set in onLegionWarStatus when its event
    // arrives.
    SendGameMessage(GetMessage(opCodes::C2G_FACTIONWAR_QUERY_STATUS));
}

}  // namespace rpg
