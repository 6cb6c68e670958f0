/*
 * Binds two shared dialogs to the siege activity: one edits its automatic options, the other shows
 * and buys the inspire level. The activity is reached through siege(), which may give null; then
 * reads answer false and writes do nothing. The inspire dialog keeps no level of its own: buying
 * only asks the activity, and a later HERO_INFO_UPDATE or ROBBER_STATUE_STATUS_UPDATE leads back
 * to refresh.
 */
#include "game/ui/Activity/MonAggress/SiegeDialogs.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "game/logic/BossSiegeDefines.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/FinalBoss/BossParts.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using boss_parts::siege;
}  // namespace

// ---- entrust

WindowDesc MonAggressEntrustFrame::describe() { return autoFightDialogDesc("Activity/MonAggress/MonAggressEntrustFrame"); }

// Options 1 and 2 have their own flags and any other number means the show-skill flag; setOption
// must keep the same mapping.
bool MonAggressEntrustFrame::option(int i) const {
    MonAggressActivity* s = siege();
    if (!s) return false;
    return i == 1 ? s->getAutoRestore() : i == 2 ? s->getAutoInspire() : s->getAutoShowSkill();
}

void MonAggressEntrustFrame::setOption(int i, bool on) {
    MonAggressActivity* s = siege();
    if (!s) return;
    if (i == 1) s->setAutoRestore(on);
    else if (i == 2) s->setAutoInspire(on);
    else s->setAutoShowSkill(on);
}

bool MonAggressEntrustFrame::autoFight() const { return siege() && siege()->getAutoFight(); }

void MonAggressEntrustFrame::setAutoFight(bool on) {
    if (MonAggressActivity* s = siege()) s->setAutoFight(on);
}

void MonAggressEntrustFrame::afterAuto() { afterClose(); }

// The setters have already written each choice to the activity, so startEntrust needs no
// arguments; without an activity the dialog still hides.
void MonAggressEntrustFrame::afterClose() {
    if (MonAggressActivity* s = siege()) s->startEntrust();
    hideWnd();
}

// ---- inspire

WindowDesc MonAggressInspireFrame::describe() { return inspireDialogDesc("Activity/MonAggress/MonAggressInspireFrame"); }

// A record below 0 reads as 0, so the price stays within the ten prices.
int64_t MonAggressInspireFrame::level() const {
    return std::max<int64_t>(0, getSaveRecord(opSaveRecordKey::monsterSiegeInspire).toInteger());
}

void MonAggressInspireFrame::registerEvents() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &MonAggressInspireFrame::onRefresh, this);
    RegisterEvent(EventDefine::ROBBER_STATUE_STATUS_UPDATE, &MonAggressInspireFrame::onRefresh, this);
}

void MonAggressInspireFrame::unregisterEvents() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &MonAggressInspireFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::ROBBER_STATUE_STATUS_UPDATE, &MonAggressInspireFrame::onRefresh, this);
}

void MonAggressInspireFrame::onRefresh(const Value&) { refresh(); }

void MonAggressInspireFrame::refresh() {
    refreshLevel();
    const int64_t l = level();
    // The old countdown stops before buffEnd_ changes, and a new one starts only for a level above
    // 0 whose boost has not ended.
    countdown_.stop();
    buffEnd_ = BuffSystem::getInstance()->getActBuffInfo("msguwu").get(2).toInteger();
    if (l > 0 && GetServerTime() < buffEnd_) countdown_.start(&MonAggressInspireFrame::onTick, this);
    else setTime(Localize_cns("FINALBOSSLABEL2"));
    const bool capped = l >= kMaxLevel;
    // The current level is the index of the price, so the table is read only below the cap; at
    // kMaxLevel the title is empty.
    if (ui::Control* c = elem("price")) c->setTitle(capped ? "" : std::to_string(opMonsterInspaireRmb[static_cast<size_t>(l)]));
    boss_parts::show(elem("diamond"), !capped);
    if (ui::Control* c = elem("upgrade_btn")) c->setEnabled(!capped);
}

void MonAggressInspireFrame::onTick(double) {
    const int64_t left = buffEnd_ - GetServerTime();
    setTime(fieldClockText(left) + Localize_cns("FINAL_BOSS_TIPS5"));
    // With an end at 1000 and a server time of 940, left is 60; from 0 on the ticking stops and
    // the last text stays until the next refresh.
    if (left <= 0) countdown_.stop();
}

void MonAggressInspireFrame::buy() {
    if (MonAggressActivity* s = siege()) s->upSkillLevel();
}

}  // namespace rpg
