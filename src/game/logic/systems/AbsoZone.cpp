/*
 * Carries the server's answers about the abso zone to the activity object that keeps them, and on
 * to the windows that show them. A handler reads its message, checks it where there is something
 * to check, and looks up the activity, whose setter stores the record before telling the lobby or
 * house window. An answer refused on the way leaves the earlier record as it was. Windows are
 * reached through hooks alone, so records are kept even while no window is up.
 */
#include "game/logic/systems/AbsoZone.h"

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kLobby = "AbsoZoneFrame";
constexpr const char* kHouse = "AbsoZoneHouseFrame";
constexpr const char* kPass = "AbsoZonePassFrame";
constexpr const char* kLayerTable = "AbsoZoneConfig";

// Finds the activity an answer is meant for. While there is none, the answer is logged as dropped
// and null comes back, which callers must test.
AbsoZoneActivity* zoneObject(const char* answer) {
    auto* zone = GetActivityAs<AbsoZoneActivity>(ActivityDefine::AbsoZone);
    if (!zone) Log::Error("%s: no abso zone object, answer dropped", answer);
    return zone;
}

// Calls a window's operation when the window stands shown.
void callIfShown(const char* window, const char* operation, const Value& args = Value()) {
    // Does nothing when the hooks are unset or the window is not shown. The setters store their
    // record before coming here, so a window opened later can still read it from the getters.
    WindowHooks& hooks = windowHooks();
    if (hooks.isWindowShown && hooks.isWindowShown(window) && hooks.callWindow)
        hooks.callWindow(window, operation, args);
}

// A number may carry a fraction: 3.0 passes, while 2.5 fails because it differs from its integer
// form. Nil and text fail at the first test.
bool isWhole(const Value& v) { return v.isNumber() && v.toNumber() == static_cast<double>(v.toInteger()); }

}  // namespace

// Ties message types to their ids only. The handlers for the four G2C answers are bound
// separately, in registerAnswers.
void registerAbsoZoneMessages() {
    registerMessage<C2G_DEAD_FIELD_LAYER_INFO>(opCodes::C2G_DEAD_FIELD_LAYER_INFO);
    registerMessage<C2G_ENTER_DEAD_FIELD>(opCodes::C2G_ENTER_DEAD_FIELD);
    registerMessage<C2G_RESET_DEAD_FIELD>(opCodes::C2G_RESET_DEAD_FIELD);
    registerMessage<C2G_DEAD_FIELD_INFO>(opCodes::C2G_DEAD_FIELD_INFO);
    registerMessage<C2G_USE_SKILL_DEAD_FIELD>(opCodes::C2G_USE_SKILL_DEAD_FIELD);
    registerMessage<C2G_CREATE_FIGHT_DEAD_FIELD>(opCodes::C2G_CREATE_FIGHT_DEAD_FIELD);
    registerMessage<C2G_TIME_OVER_DEAD_FIELD>(opCodes::C2G_TIME_OVER_DEAD_FIELD);
    registerMessage<C2G_EXIT_DEAD_FIELD>(opCodes::C2G_EXIT_DEAD_FIELD);
    registerMessage<G2C_DEAD_FIELD_LAYER_INFO>(opCodes::G2C_DEAD_FIELD_LAYER_INFO);
    registerMessage<G2C_DEAD_FIELD_INFO>(opCodes::G2C_DEAD_FIELD_INFO);
    registerMessage<G2C_DEAD_FIELD_TIME>(opCodes::G2C_DEAD_FIELD_TIME);
    registerMessage<G2C_DEAD_FIELD_PASS>(opCodes::G2C_DEAD_FIELD_PASS);
}

// ---- the object

int64_t AbsoZoneActivity::openWeekTime() { return get_week_time(6, 18, 30, 0); }
// Lies 1800 seconds after the opening, the same span as kOpenSpan, so a change to either time must
// be matched there.
int64_t AbsoZoneActivity::closeWeekTime() { return get_week_time(6, 19, 0, 0); }

void AbsoZoneActivity::init(Args&) { RegisterEvent(EventDefine::EXCITE_DATA, &AbsoZoneActivity::onExciteData, this); }

// Takes back exactly what init registered, with the same event, method and object, so the event
// stops calling an object that is going away.
void AbsoZoneActivity::destory() {
    UnRegisterEvent(EventDefine::EXCITE_DATA, &AbsoZoneActivity::onExciteData, this);
}

bool AbsoZoneActivity::isActivityOpen() const {
    if (!announced) return false;
    const int64_t now = GetServerTime();
    // A time of 0 leaves that side unbounded, and the end itself is outside. With startTime 1000
    // and endTime 2800, the zone is open at 1000 and 2799 but closed at 2800.
    return (startTime == 0 || now >= startTime) && (endTime == 0 || now < endTime);
}

Value AbsoZoneActivity::getAbsoZoneRef(int64_t layer, const std::string& key) const {
    const Value row = GetDataRow(kLayerTable, Value(layer));
    return row.isTable() ? row.get(key) : Value();
}

std::string AbsoZoneActivity::getCurMonterModel(int64_t layer, int64_t order) const {
    // Waves count from 0 but the columns from 1: order 0 reads "model1" and order 2 reads
    // "model3". A missing row or column gives nil, which becomes the empty text.
    const Value model = getAbsoZoneRef(layer, "model" + std::to_string(order + 1));
    return model.isNil() ? std::string() : model.toString();
}

void AbsoZoneActivity::setLayerInfo(const Value& info) {
    // Anything but a table is kept as an empty one, so readers can still call get on the record.
    layerInfo_ = info.isTable() ? info : Value::table();
    callIfShown(kLobby, "updateWnd");
    callIfShown(kLobby, "getExciteInfo");
}

void AbsoZoneActivity::setFieldInfo(const Value& info, bool enter) {
    fieldInfo_ = info.isTable() ? info : Value::table();
    // The countdown is rebuilt from the new record, replacing times that an earlier time answer
    // may have set, so both agree.
    timeInfo_ = Value::record({{"beginTime", fieldInfo_.get("beginTime")}, {"deadLineTime", fieldInfo_.get("deadLineTime")}});
    if (enter) {
        note("enter");
        WindowHooks& hooks = windowHooks();
        // A house window already shown is refreshed instead of being opened a second time.
        if (hooks.isWindowShown && hooks.isWindowShown(kHouse)) hooks.callWindow(kHouse, "updateWnd", Value());
        else if (hooks.openLoadedWindow) hooks.openLoadedWindow(kHouse);
        return;
    }
    // Without the enter flag no window is opened; only one already shown is refreshed.
    callIfShown(kHouse, "updateWnd");
}

void AbsoZoneActivity::setTimeInfo(int64_t beginTime, int64_t deadLineTime) {
    timeInfo_ = Value::record({{"beginTime", beginTime}, {"deadLineTime", deadLineTime}});
    // An empty field record is left empty: writing two times into it would make hasEntries report
    // a record the server never sent.
    if (hasEntries(fieldInfo_)) {
        fieldInfo_.set("beginTime", beginTime);
        fieldInfo_.set("deadLineTime", deadLineTime);
    }
    callIfShown(kHouse, "updateTimeInfo");
}

void AbsoZoneActivity::onLayerPassed(int64_t layer) {
    // The layer goes only into the recorded note, such as "pass 3"; the window is opened without
    // it.
    note("pass " + std::to_string(layer));
    if (windowHooks().openLoadedWindow) windowHooks().openLoadedWindow(kPass);
}

void AbsoZoneActivity::onExciteData(const Value& args) {
    // The event serves other kinds of lists too, so those of another type are ignored. Nothing is
    // stored here: a lobby that is not shown misses this list.
    if (args.get("exciteType").toString() == "singleDead") callIfShown(kLobby, "onRecvExciteData", args);
}

// ---- the answers

void AbsoZoneAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_DEAD_FIELD_LAYER_INFO, &AbsoZoneAnswers::onLayerInfo, this);
    onGameAnswer(opCodes::G2C_DEAD_FIELD_INFO, &AbsoZoneAnswers::onFieldInfo, this);
    onGameAnswer(opCodes::G2C_DEAD_FIELD_TIME, &AbsoZoneAnswers::onTimeInfo, this);
    onGameAnswer(opCodes::G2C_DEAD_FIELD_PASS, &AbsoZoneAnswers::onPass, this);
}

void AbsoZoneAnswers::onLayerInfo(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_DEAD_FIELD_LAYER_INFO";
    auto* m = answerAs<G2C_DEAD_FIELD_LAYER_INFO>(message);
    if (!m) return;
    Value info;
    if (!table_util::loadAnswerTable(m->info, info, answer)) return;
    const Value layer = info.get("layer");
    // A missing layer is nil and so fails isWhole, which means the record is refused before it can
    // replace the stored one.
    if (!isWhole(layer) || layer.toInteger() < 1) {
        Log::Error("%s layer %s is no layer, answer dropped", answer, layer.toString().c_str());
        return;
    }
    if (AbsoZoneActivity* zone = zoneObject(answer)) zone->setLayerInfo(info);
}

// Stops at the first fault and leaves its text in why, which is not written when the record
// passes.
bool AbsoZoneAnswers::checkField(const Value& info, std::string& why) {
    // This runs first because the range tests below read the same fields as integers. A missing
    // key is nil and is refused here.
    for (const char* key : {"layer", "monsterOrder", "curHp", "maxHp", "beginTime", "deadLineTime"})
        if (!isWhole(info.get(key))) {
            why = std::string(key) + " is no whole number";
            return false;
        }
    // The comma operator sets why and then returns false in one statement; the checks below use
    // the same form.
    if (info.get("layer").toInteger() < 1) return why = "layer below 1", false;
    if (info.get("curHp").toInteger() < 0 || info.get("maxHp").toInteger() < 0) return why = "health below 0", false;
    const Value skills = info.get("skillList");
    // The skill list may be absent, but if present it must be a table of whole ids to whole use
    // counts, where 0 uses is allowed.
    if (!skills.isNil()) {
        const Table* t = skills.tablePtr();
        if (!t) return why = "skillList is no table", false;
        for (const auto& [id, uses] : *t)
            if (!isWhole(id) || !isWhole(uses) || uses.toInteger() < 0) return why = "skillList holds a bad entry", false;
    }
    const Value pets = info.get("petData");
    if (!pets.isNil()) {
        const Table* t = pets.tablePtr();
        if (!t) return why = "petData is no table", false;
        size_t n = 0;
        for (const auto& [entry, record] : *t) {
            // Counting comes before the entry is looked at, so with kMaxPets at 200 the 201st
            // entry refuses the whole record.
            if (++n > kMaxPets) return why = "petData names too many pets", false;
            if (!isWhole(entry) || !record.isTable()) return why = "petData holds a bad entry", false;
        }
    }
    return true;
}

void AbsoZoneAnswers::onFieldInfo(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_DEAD_FIELD_INFO";
    auto* m = answerAs<G2C_DEAD_FIELD_INFO>(message);
    if (!m) return;
    Value info;
    if (!table_util::loadAnswerTable(m->info, info, answer)) return;
    std::string why;
    // The record is taken whole or not at all: one bad field keeps the previous field record and
    // countdown.
    if (!checkField(info, why)) {
        Log::Error("%s %s, answer dropped", answer, why.c_str());
        return;
    }
    if (AbsoZoneActivity* zone = zoneObject(answer)) zone->setFieldInfo(info, m->enter != 0);
}

void AbsoZoneAnswers::onTimeInfo(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_DEAD_FIELD_TIME";
    auto* m = answerAs<G2C_DEAD_FIELD_TIME>(message);
    if (!m) return;
    // Equal times pass as a countdown of no length; a start of 100 with a deadline of 90 is
    // dropped.
    if (m->deadLineTime < m->beginTime) {
        Log::Error("%s deadline before its start, answer dropped", answer);
        return;
    }
    if (AbsoZoneActivity* zone = zoneObject(answer)) zone->setTimeInfo(m->beginTime, m->deadLineTime);
}

void AbsoZoneAnswers::onPass(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_DEAD_FIELD_PASS>(message);
    if (!m) return;
    if (AbsoZoneActivity* zone = zoneObject("G2C_DEAD_FIELD_PASS")) zone->onLayerPassed(m->layer);
}

}  // namespace rpg
