/*
 * Sends the player's forest requests and turns the server's answers into stored state and window
 * updates. An answer enters through a FogForestAnswers handler, which decodes it, checks it and
 * passes it to the activity object. The object stores the value first and then hands it to the
 * windows by name through hooks. Starting only sends a request: the player counts as inside once
 * an info answer arrives with its enter flag set, while stopping takes effect here at once.
 */
#include "game/logic/systems/FogForest.h"

#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/NewsChecks.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kForestTop = "FogForestTopFrame";
constexpr const char* kForestMenu = "FogForestMenuFrame";
constexpr const char* kForestPrepare = "PrepareFightFrame";
constexpr const char* kForestChange = "SceneChangeEffectFrame";
constexpr const char* kForestLayerCard = "ExternalPrizeFrame";
constexpr const char* kForestShop = "FogForestExchangeFrame";

// Looks the object up afresh for each answer. Null means the answer is already logged and lost,
// not queued, so callers only have to test the pointer.
MiWuSenLinActivity* forestObject(const char* answer) {
    auto* forest = GetActivityAs<MiWuSenLinActivity>(ActivityDefine::MiWuSenLin);
    if (!forest) Log::Error("%s: no misty forest object, answer dropped", answer);
    return forest;
}

// Hands a value to a forest window's hook (the window is made on first use and keeps it).
void callForestWindow(const char* window, const char* operation, const Value& args = Value()) {
    // An unset hook makes this a no-op, so the object's state can change with no windows attached.
    if (WindowHooks& hooks = windowHooks(); hooks.callWindow) hooks.callWindow(window, operation, args);
}

}  // namespace

void registerFogForestMessages() {
    registerMessage<C2G_FOG_FOREST_START>(opCodes::C2G_FOG_FOREST_START);
    registerMessage<C2G_FOG_FOREST_GET_PRIZE>(opCodes::C2G_FOG_FOREST_GET_PRIZE);
    registerMessage<C2G_FOG_FOREST_USE_SKILL>(opCodes::C2G_FOG_FOREST_USE_SKILL);
    registerMessage<C2G_FOG_FOREST_FIGHT>(opCodes::C2G_FOG_FOREST_FIGHT);
    registerMessage<C2G_FOG_FOREST_POINT>(opCodes::C2G_FOG_FOREST_POINT);
    registerMessage<C2G_FOG_FOREST_STOP>(opCodes::C2G_FOG_FOREST_STOP);
    registerMessage<G2C_FOG_FOREST_INFO>(opCodes::G2C_FOG_FOREST_INFO);
    registerMessage<G2C_FOG_FOREST_PRIZE>(opCodes::G2C_FOG_FOREST_PRIZE);
    registerMessage<G2C_FOG_FOREST_POINT>(opCodes::G2C_FOG_FOREST_POINT);
    registerMessage<G2C_FOG_FOREST_PET_HP>(opCodes::G2C_FOG_FOREST_PET_HP);
}

// ---- the object

const std::vector<const char*>& MiWuSenLinActivity::forestWindows() {
    // Entering opens these in list order. The preparation window is opened separately by
    // prepareFight.
    static const std::vector<const char*> list{kForestTop, kForestMenu, kForestChange};
    return list;
}

// Leaves inside_ alone: only setPlayerData with `enter` sets it, so a request that gets no answer
// changes no state.
void MiWuSenLinActivity::requestStart() {
    note("requestStart");
    if (MessageBase* ask = GetMessage(opCodes::C2G_FOG_FOREST_START)) SendGameMessage(ask);
}

void MiWuSenLinActivity::requestStop() {
    note("requestStop");
    // Cleared without waiting for an answer. The record, prizes, points and pet health stay
    // stored.
    inside_ = false;
    if (MessageBase* ask = GetMessage(opCodes::C2G_FOG_FOREST_STOP)) SendGameMessage(ask);
    // Wider than forestWindows(), because the preparation and shop windows may be open on top of
    // the entry's windows.
    if (WindowHooks& hooks = windowHooks(); hooks.hideWindow)
        for (const char* window : {kForestTop, kForestMenu, kForestChange, kForestPrepare, kForestShop}) hooks.hideWindow(window);
}

// Only flips the flag that doorsAndBossShown reports. updateScene or a new entry sets it again.
void MiWuSenLinActivity::hideDoorsAndBoss() {
    note("hideDoorsAndBoss");
    sceneShown_ = false;
}

void MiWuSenLinActivity::updateScene() {
    note("updateScene");
    sceneShown_ = true;
}

void MiWuSenLinActivity::prepareFight() {
    note("prepareFight");
    // Both values go in before the window opens, so it comes up with the stored state instead of
    // filling in afterwards.
    callForestWindow(kForestPrepare, "setPlayerData", playerData_);
    callForestWindow(kForestPrepare, "setPetListHP", petHp_);
    if (WindowHooks& hooks = windowHooks(); hooks.openLoadedWindow) hooks.openLoadedWindow(kForestPrepare);
}

void MiWuSenLinActivity::setPlayerData(const Value& record, bool enter) {
    // The new record replaces the old one whole, with no merging: a key absent from this record is
    // gone afterwards. Anything but a table becomes an empty table, so the lookup below and the
    // windows always get a table.
    playerData_ = record.isTable() ? record : Value::table();
    for (const char* window : {kForestTop, kForestMenu, kForestPrepare, kForestLayerCard})
        callForestWindow(window, "setPlayerData", playerData_);
    // A record without a layer leaves the change window on the area it had.
    const Value layer = playerData_.get("layer");
    if (layer.isNumber()) callForestWindow(kForestChange, "setCurrentArea", layer);
    // Every record refreshes the windows' data, but only an entry opens them, so a later update
    // cannot bring up windows that are closed.
    if (!enter) return;
    note("enter");
    inside_ = true;
    sceneShown_ = true;
    if (WindowHooks& hooks = windowHooks(); hooks.openLoadedWindow)
        for (const char* window : forestWindows()) hooks.openLoadedWindow(window);
}

void MiWuSenLinActivity::setPrizeProgress(const Value& states) {
    prizeProgress_ = states.isTable() ? states : Value::table();
    callForestWindow(kForestTop, "setPrizeProgress", prizeProgress_);
    callForestWindow(kForestLayerCard, "updatePrizeInfo", prizeProgress_);
}

void MiWuSenLinActivity::setFogForestPoint(int64_t point) {
    point_ = point;
    callForestWindow(kForestMenu, "setFogForestPoint", Value(point));
    callForestWindow(kForestShop, "setFogForestPoint", Value(point));
}

void MiWuSenLinActivity::setPetListHP(const Value& list) {
    // A non-table clears the list instead of keeping the old health. The stored copy is what
    // prepareFight hands over again.
    petHp_ = list.isTable() ? list : Value::table();
    callForestWindow(kForestPrepare, "setPetListHP", petHp_);
}

// ---- the answers

void FogForestAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_FOG_FOREST_INFO, &FogForestAnswers::onInfo, this);
    onGameAnswer(opCodes::G2C_FOG_FOREST_PRIZE, &FogForestAnswers::onPrize, this);
    onGameAnswer(opCodes::G2C_FOG_FOREST_POINT, &FogForestAnswers::onPoint, this);
    onGameAnswer(opCodes::G2C_FOG_FOREST_PET_HP, &FogForestAnswers::onPetHp, this);
}

// Absent fields pass; only present ones are judged. Each failing return assigns the text to `why`
// and then yields false through the comma operator, and `why` is untouched on success. For
// example, layer 3 with wrongTimes -1 passes the first loop and fails with "wrongTimes below 0".
bool FogForestAnswers::checkRecord(const Value& record, std::string& why) {
    for (const char* key : {"layer", "taskId", "wrongTimes", "questionId", "skill1", "skill2", "finish", "powerMaxLayer"}) {
        const Value v = record.get(key);
        if (!v.isNil() && !news_check::whole(v)) return why = std::string(key) + " is no whole number", false;
    }
    // The number test lets a missing layer through, while a layer of 0 is refused.
    if (record.get("layer").isNumber() && record.get("layer").toInteger() < 1) return why = "layer below 1", false;
    if (record.get("wrongTimes").toInteger() < 0) return why = "wrongTimes below 0", false;
    const Value doors = record.get("doorList");
    if (!doors.isNil()) {
        const Table* t = doors.tablePtr();
        if (!t) return why = "doorList is no table", false;
        // Tested before the loop so an oversized list is refused without walking it: 1000 entries
        // pass, 1001 do not.
        if (t->size() > kMaxEntries) return why = "doorList names too many layers", false;
        for (const auto& [layer, entry] : *t)
            if (!news_check::whole(layer) || !entry.isTable()) return why = "doorList holds a bad entry", false;
    }
    return true;
}

void FogForestAnswers::onInfo(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_FOG_FOREST_INFO";
    auto* m = answerAs<G2C_FOG_FOREST_INFO>(message);
    if (!m) return;
    Value record;
    if (!table_util::loadAnswerTable(m->info, record, answer)) return;
    std::string why;
    if (!checkRecord(record, why)) {
        Log::Error("%s %s, answer dropped", answer, why.c_str());
        return;
    }
    // Reached only after the whole record has passed, so a refused answer leaves the former record
    // and windows as they were. Any nonzero `enter` counts as an entry.
    if (MiWuSenLinActivity* forest = forestObject(answer)) forest->setPlayerData(record, m->enter != 0);
}

void FogForestAnswers::onPrize(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_FOG_FOREST_PRIZE";
    auto* m = answerAs<G2C_FOG_FOREST_PRIZE>(message);
    if (!m) return;
    Value states;
    if (!table_util::loadAnswerTable(m->info, states, answer)) return;
    // Used without a null test, so this relies on loadAnswerTable succeeding only for tables.
    const Table* t = states.tablePtr();
    if (t->size() > kMaxEntries) {
        Log::Error("%s names too many layers, answer dropped", answer);
        return;
    }
    // One bad pair drops the whole answer, so the earlier prize states stay in place and are never
    // mixed with part of a new set.
    for (const auto& [layer, state] : *t)
        if (!news_check::whole(layer) || !news_check::whole(state)) {
            Log::Error("%s holds a bad entry, answer dropped", answer);
            return;
        }
    if (MiWuSenLinActivity* forest = forestObject(answer)) forest->setPrizeProgress(states);
}

void FogForestAnswers::onPoint(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FOG_FOREST_POINT>(message);
    if (!m) return;
    if (MiWuSenLinActivity* forest = forestObject("G2C_FOG_FOREST_POINT")) forest->setFogForestPoint(m->point);
}

void FogForestAnswers::onPetHp(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_FOG_FOREST_PET_HP";
    auto* m = answerAs<G2C_FOG_FOREST_PET_HP>(message);
    if (!m) return;
    Value list;
    if (!table_util::loadAnswerTable(m->info, list, answer)) return;
    const Table* t = list.tablePtr();
    if (t->size() > kMaxEntries) {
        Log::Error("%s names too many pets, answer dropped", answer);
        return;
    }
    // Each pet's record must hold a number under key 1; its other keys are not looked at. A record
    // with 80 under key 1 passes, while an empty one drops the whole list.
    for (const auto& [entry, record] : *t)
        if (!news_check::whole(entry) || !record.isTable() || !record.get(1).isNumber()) {
            Log::Error("%s holds a bad entry, answer dropped", answer);
            return;
        }
    if (MiWuSenLinActivity* forest = forestObject(answer)) forest->setPetListHP(list);
}

}  // namespace rpg
