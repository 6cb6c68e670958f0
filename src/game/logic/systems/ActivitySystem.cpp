/*
 * Keeps one object per known activity and brings the set in line with the server's latest
 * announcement. An announcement is checked whole and stored in announced_; applyAnnouncement then
 * walks the fixed list of kinds and makes, re-times or removes objects by load mode. Storing and
 * applying are separate because an announcement can arrive before the game state starts: it then
 * waits until onGameStateStart applies it. Objects are owned through raw pointers in activities_,
 * so replacing, removing and clearing each end in Delete. The world boss board and the list of
 * top-up activities are handled here as well.
 */
#include "game/logic/systems/ActivitySystem.h"

#include <algorithm>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/logic/systems/Champion.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/logic/systems/WelfareNews.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// Gives each activity class a plain function of one common signature, so that the kinds can sit in
// one list and applyAnnouncement can make an object without knowing its class.
template <class T>
ActivityBase* makeActivity(const std::string& id) {
    return T::New(id);
}

// An entry that names no mode gets Recycle, so its object exists only while an announcement names
// it.
template <class T>
ActivityKind kind(const char* id, ActivityLoadMode mode = ActivityLoadMode::Recycle) {
    return {id, mode, &makeActivity<T>};
}

}  // namespace

// The pages of the activity host and the legion dungeon's windows call their objects without
// testing for one, so those stand in every game state; the legion war, tournament and maze palace pages keep the object they got when
// they were made, and the host keeps its pages for as long as it lives, so those four are kept for
// the run. Every other caller fetches its object at each use and tests it.
const std::vector<ActivityKind>& activityKinds() {
    using namespace ActivityDefine;
    constexpr ActivityLoadMode kState = ActivityLoadMode::RecycleState;
    constexpr ActivityLoadMode kAlways = ActivityLoadMode::Always;
    // Built on the first call and never changed afterwards, so the pointers findActivityKind hands
    // out stay valid.
    static const std::vector<ActivityKind> list{
        kind<AbsoZoneActivity>(AbsoZone),
        kind<AnswerQuestionActivity>(AnswerQuestion, kState),
        kind<BrokenHistoryActivity>(BrokenHistory),
        kind<CampWarActivity>(CampWar, kState),
        kind<ChampionActivity>(Champion, kState),
        kind<FinalBossActivity>(FinalBoss, kState),
        kind<GlobalLegionActivity>(GlobalLegion),
        kind<GlobalWarfareActivity>(GlobalWarfare),
        kind<LegionWarfareActivity>(LegionWarfare, kAlways),
        kind<LightTempleActivity>(LightTemple, kState),
        kind<MiWuSenLinActivity>(MiWuSenLin),
        kind<MonAggressActivity>(MonAggress, kState),
        kind<PuzzlePalaceActivity>(PuzzlePalace, kAlways),
        kind<RelicActivity>(Relic),
        kind<SealedGroundActivity>(SealedGround, kState),
        kind<SkyTowerActivity>(SkyTower),
        kind<TeamWarfareActivity>(TeamWarfare, kAlways),
        kind<TestBrokenHistoryActivity>(TestBrokenHistory),
        kind<WarfareActivity>(Warfare, kAlways),
        kind<WelfareActivity>(Welfare),
    };
    return list;
}

const ActivityKind* findActivityKind(std::string_view id) {
    // Iterates by reference on purpose: the address returned must be that of the list's own entry,
    // not of a loop copy.
    for (const ActivityKind& k : activityKinds())
        if (id == k.id) return &k;
    return nullptr;
}

// The first argument is the id given to New. addActivity files the object under this id, so it has
// to be set before the object is added.
void ActivityBase::init(Args& args) {
    activityId = args.empty() ? "" : args[0].toString();
    info = Value::table();
}

void ActivitySystem::destory() {
    unregisterEntryPageNews();
    unregisterWelfareNews(this);
    clearState();
}

void ActivitySystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_ACTIVITY_LIST, &ActivitySystem::onActivityList, this);
    onGameAnswer(opCodes::G2C_WORLDBOSS_DAMAGE_RANK, &ActivitySystem::onWorldBossRank, this);
    registerSealedGroundAnswers();
    registerEntryPageNews();
    registerWelfareNews(this);
}

void ActivitySystem::clearState() {
    rechargeActivities_ = Value::table();
    rechargeInfo_ = Value::table();
    playing_.clear();
    vipSignActivity_ = Value::table();
    vipSignList_ = Value();
    WelfareRecord() = Value::table();
    announced_.clear();
    // The map is emptied before the first Delete, so a lookup made while an object is being
    // destroyed finds nothing instead of a half-deleted activity.
    auto owned = std::move(activities_);
    activities_.clear();
    for (auto& [id, activity] : owned) Delete(activity);
}

ActivityBase* ActivitySystem::getActivity(const std::string& id) const {
    auto it = activities_.find(id);
    return it == activities_.end() ? nullptr : it->second;
}

// The new object takes the slot before the old one is deleted, so the id never leads to a deleted
// object. Adding the object that already holds the slot changes nothing, and null is ignored.
void ActivitySystem::addActivity(ActivityBase* activity) {
    if (!activity) return;
    ActivityBase*& slot = activities_[activity->activityId];
    ActivityBase* old = slot;
    slot = activity;
    if (old && old != activity) Delete(old);
}

void ActivitySystem::removeActivity(const std::string& id) {
    auto it = activities_.find(id);
    if (it == activities_.end()) return;
    ActivityBase* gone = it->second;
    // The entry leaves the map before the object is deleted. From here on `id` must not be read,
    // since a caller may have passed a reference to the erased key itself.
    activities_.erase(it);
    Delete(gone);
}

void ActivitySystem::onGameStateStart() {
    // Set before applying, so that announcements arriving from now on take effect at once instead
    // of only being stored.
    inGameState_ = true;
    applyAnnouncement();
}

// Objects of mode Always are not touched here: they keep their last times and info until the next
// applyAnnouncement rewrites them.
void ActivitySystem::onGameStateEnd() {
    inGameState_ = false;
    announced_.clear();
    // The ids are collected first because removeActivity erases from activities_, which would
    // invalidate the iterator of the loop above it.
    std::vector<std::string> dropped;
    for (const auto& [id, activity] : activities_) {
        const ActivityKind* k = findActivityKind(id);
        if (!k || k->mode != ActivityLoadMode::Always) dropped.push_back(id);
    }
    for (const std::string& id : dropped) removeActivity(id);
}

void ActivitySystem::applyAnnouncement() {
    for (const ActivityKind& k : activityKinds()) {
        auto told = std::find_if(announced_.begin(), announced_.end(), [&](const Announced& a) { return a.id == k.id; });
        const bool named = told != announced_.end();
        // Only Recycle objects go when the announcement leaves them out. The other two modes fall
        // through and are made if absent, then marked as not announced.
        if (!named && k.mode == ActivityLoadMode::Recycle) {
            removeActivity(k.id);
            continue;
        }
        ActivityBase* activity = getActivity(k.id);
        if (!activity) {
            activity = k.make(k.id);
            addActivity(activity);
        }
        // All four fields are rewritten on every pass, so an activity announced earlier but left
        // out now does not keep its old times or info.
        activity->announced = named;
        activity->startTime = named ? told->startTime : 0;
        activity->endTime = named ? told->endTime : 0;
        activity->info = named ? told->info : Value::table();
    }
}

void ActivitySystem::onActivityList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ACTIVITY_LIST>(message);
    if (!m) return;
    // Entries gather in a local list, and each failed check returns before announced_ is assigned.
    // One bad entry therefore leaves the previous announcement and its objects as they were.
    std::vector<Announced> list;
    list.reserve(m->activities.size());
    for (size_t i = 0; i < m->activities.size(); ++i) {
        const ActivityAnnounceField& a = m->activities[i];
        // Positions in the error lines count from 1, so the entry at i = 0 is reported as
        // activities[1].
        const int at = static_cast<int>(i + 1);
        if (!findActivityKind(a.id)) {
            Log::Error("G2C_ACTIVITY_LIST activities[%d].id \"%s\" is no activity, list dropped", at, a.id);
            return;
        }
        if (std::any_of(list.begin(), list.end(), [&](const Announced& e) { return e.id == a.id; })) {
            Log::Error("G2C_ACTIVITY_LIST activities[%d].id \"%s\" stands twice, list dropped", at, a.id);
            return;
        }
        // An end of 0 means none is set and passes with any start. With start 500, an end of 400
        // drops the list, while an end of 500 is accepted.
        if (a.endTime != 0 && a.endTime < a.startTime) {
            Log::Error("G2C_ACTIVITY_LIST activities[%d].endTime %d lies before its startTime %d, list dropped", at,
                       a.endTime, a.startTime);
            return;
        }
        Value info;
        std::string error;
        if (!table_util::tryLoad(a.info, info, error)) {
            Log::Error("G2C_ACTIVITY_LIST activities[%d].info of %s is no data, list dropped: %s", at, a.id, error);
            return;
        }
        // A text that loads as nil counts as having nothing to tell and becomes an empty table, so
        // readers of `info` can rely on a table.
        if (info.isNil()) info = Value::table();
        if (!info.isTable()) {
            Log::Error("G2C_ACTIVITY_LIST activities[%d].info of %s is no table, list dropped", at, a.id);
            return;
        }
        list.push_back({a.id, a.startTime, a.endTime, info});
    }
    announced_ = std::move(list);
    if (inGameState_) applyAnnouncement();
}

void ActivitySystem::onWorldBossRank(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_WORLDBOSS_DAMAGE_RANK>(message);
    if (!m) return;
    if (m->lastKillBody < 0) {
        Log::Error("G2C_WORLDBOSS_DAMAGE_RANK lastKillBody %d is below 0, board dropped", m->lastKillBody);
        return;
    }
    Value list = Value::table();
    for (size_t i = 0; i < m->ranks.size(); ++i) {
        const WorldBossRankField& r = m->ranks[i];
        const int at = static_cast<int>(i + 1);
        // The comparisons are negated so that a NaN damage or share fails as well: NaN >= 0 is
        // false, whereas a plain `damage < 0` test would let it through.
        if (r.body < 0 || !(r.damage >= 0) || !(r.percent >= 0 && r.percent <= 100)) {
            Log::Error("G2C_WORLDBOSS_DAMAGE_RANK ranks[%d] of %s has a body below 0, a damage below 0 or a share "
                       "outside 0 to 100, board dropped",
                       at, r.name);
            return;
        }
        // The wire carries the share in per cent; the board reads it as a fraction of 1.
        list.push(Value::record({{"name", r.name}, {"body", r.body}, {"damage", r.damage}, {"harm", r.damage}, {"percent", r.percent / 100}}));
    }
    // FinalBoss is of mode RecycleState, so its object is normally missing only outside the game
    // state. The cast also yields null when getActivity finds nothing, so one test covers both
    // cases.
    auto* boss = dynamic_cast<FinalBossActivity*>(getActivity(ActivityDefine::FinalBoss));
    if (!boss) {
        Log::Error("G2C_WORLDBOSS_DAMAGE_RANK came with no world boss object, board dropped");
        return;
    }
    // The board is stored before the event fires, so listeners that read it back see the new
    // ranking.
    boss->setKillRank(Value::record({{"body", m->lastKillBody}, {"name", m->lastKillName}}), list);
    FireEvent(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE);
}

ActivityBase* GetActivity(const std::string& id) { return ActivitySystem::getInstance()->getActivity(id); }

Value ActivitySystem::getAllRechergeActivity(bool onceEach) const {
    if (!onceEach) return rechargeActivities_;
    Value keys = Value::table();
    std::set<std::string> seen;
    // List positions start at 1, hence the loop runs up to and including len().
    for (size_t i = 1; i <= rechargeActivities_.len(); ++i) {
        const Value key = rechargeActivities_.get(static_cast<int64_t>(i));
        // Only text keys are compared; entries of another type are all kept. Keys a, b, a give a,
        // b, because the second insert of a reports that it is already there.
        if (!key.isText() || seen.insert(key.text()).second) keys.push(key);
    }
    return keys;
}

}  // namespace rpg
