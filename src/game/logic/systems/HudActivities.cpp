/*
 * Gives the HUD's activity objects their larger bodies and registers their classes. The light
 * temple and maze palace requests first note the call, then send a message; no answer is awaited
 * here. What the server tells comes back through setters such as setActivityData, and the windows
 * read it from the getters. Welfare fields live outside their object, in WelfareRecord().
 */
#include "game/logic/systems/HudActivities.h"

#include "game/logic/Defines.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/LayerClass.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/MapEventSystem.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/logic/systems/PaySystem.h"

namespace rpg {

bool ingoreClientResult = false;

void UI_OpenPlayerInfoFrameByInfo(const Value& nameOrId, int sendType) {
    PlayerCardAnswers::getInstance()->askCard(nameOrId, sendType);
}

// Nil has two causes: no trial activity of the expected class is found, or no robot has been
// fought yet.
Value GetPkRobot() {
    auto* trial = GetActivityAs<TestBrokenHistoryActivity>(ActivityDefine::TestBrokenHistory);
    return trial ? trial->pkRobot() : Value();
}

// PkMapActivity is defined first because the six classes after it name its class as their parent.
void defineHudActivityClasses() {
    redefine<PkMapActivity>(RecordingActivity::Class());
    redefine<LegionWarfareActivity>(PkMapActivity::Class());
    redefine<PuzzlePalaceActivity>(PkMapActivity::Class());
    redefine<TestBrokenHistoryActivity>(PkMapActivity::Class());
    redefine<LightTempleActivity>(PkMapActivity::Class());
    redefine<CampWarActivity>(PkMapActivity::Class());
    redefine<FinalBossActivity>(PkMapActivity::Class());
    redefine<WelfareActivity>(RecordingActivity::Class());
}

Value WelfareActivity::GetRecharge() const { return PaySystem::getInstance()->rechargeRewards(); }

// Merges by key: a record holding only `times` leaves `isget` and the rest as they were. Anything
// but a table changes nothing.
void WelfareActivity::setWelfareFields(const Value& record) {
    const Table* t = record.tablePtr();
    if (!t) return;
    for (const auto& [key, value] : *t) WelfareRecord().set(key, value);
}

// ---- the light temple's entry and leave

void LightTempleActivity::requestStart() {
    note("requestStart");
    SendLightTempleEnter();
}

void LightTempleActivity::requestStop() {
    note("requestStop");
    SendLightTempleLeave();
}

// ---- the maze palace's map screens

void PuzzlePalaceActivity::requestStart() {
    note("requestStart");
    SendGameMessage(GetMessage(opCodes::C2G_PUZZLE_PALACE_INFO));
}

void PuzzlePalaceActivity::sendMsgToStart() {
    note("sendMsgToStart");
    SendGameMessage(GetMessage(opCodes::C2G_PUZZLE_PALACE_ENTER));
}

void PuzzlePalaceActivity::requestStop() {
    note("requestStop");
    SendGameMessage(GetMessage(opCodes::C2G_PUZZLE_PALACE_LEAVE));
}

// The data is stored before the window call, so a refresh that reads getActivityData sees the new
// record.
void PuzzlePalaceActivity::setActivityData(const Value& data) {
    activityData_ = data.isTable() ? data : Value::table();
    if (windowHooks().isWindowShown("PuzzlePalaceMainFrame"))
        windowHooks().callWindow("PuzzlePalaceMainFrame", "refreshWindow", Value());
}

namespace {
// Kind 1 ignores the id; any other kind appends it, so kind 2 with id 7 gives "got7".
std::string skillKey(int kind, const Value& id) { return kind == 1 ? "own" : "got" + id.toString(); }
}  // namespace

Value PuzzlePalaceActivity::getSkillConfigByType(int kind, const Value& id) const {
    return skills_.get(skillKey(kind, id));
}

void PuzzlePalaceActivity::setSkillConfig(int kind, const Value& id, const Value& record) {
    skills_.set(skillKey(kind, id), record);
}

}  // namespace rpg
