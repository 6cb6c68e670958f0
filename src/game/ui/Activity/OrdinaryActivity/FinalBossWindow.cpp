/*
 * Fills in the world boss's entry page on top of TimedEntryPage: it adds the last-hit panel and
 * the rank button, and picks the status from the server's local time. Each show decides the time,
 * asks for the damage ranking and registers for the kill-count event, whose handler reads the
 * ranking from the boss activity and not from the event's arguments. Hiding undoes the
 * registration and the countdown, so show and hide belong in pairs.
 */
#include "game/ui/Activity/OrdinaryActivity/FinalBossWindow.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/GameNet.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
// Parent of the last-hit elements. It is not in kLastKillParts, so hiding those parts leaves this
// container's own visibility alone.
constexpr const char* kLastKill = "finalBoss_lastKill";
// The parts of the last-hit panel that show only with a last hit.
constexpr const char* kLastKillParts[] = {"finalBoss_lastKillTitle", "finalBoss_killerIcon", "finalBoss_killerFrame",
                                          "finalBoss_killerPlate", "finalBoss_killerName"};
}  // namespace

FinalBossWindow::FinalBossWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : TimedEntryPage(host, rootFrame, rootWindow,
                     {.panel = kPanel, .picture = "moNvYuanHua", .enterTitle = Localize_cns("BUTTON_ENTER"),
                      .prizeKey = "FINAL_BOSS_TIPS25"}) {}

void FinalBossWindow::onLoad() {
    using T = ui::ControlType;
    // The base page goes first: the elements below name kPanel as their parent, and nothing in
    // this method creates that panel.
    TimedEntryPage::onLoad();
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = kLastKill, .parent = kPanel, .x = 420, .y = 20, .w = 160, .h = 220},
            {.index_type = T::Label, .name = "finalBoss_lastKillTitle", .parent = kLastKill, .x = 0, .y = 0, .w = 160,
             .h = 36, .titleKey = "LAST_KILL", .font = "ht_24_cc_stroke_ublack", .color = "gold",
             .image = "rchd_huoDongTuHeibg3"},
            {.index_type = T::Label, .name = "finalBoss_killerIcon", .parent = kLastKill, .x = 35, .y = 45, .w = 90,
             .h = 90, .image = "pet_player"},
            {.index_type = T::Label, .name = "finalBoss_killerFrame", .parent = kLastKill, .x = 35, .y = 45, .w = 90,
             .h = 90, .image = "kuang_1"},
            {.index_type = T::Label, .name = "finalBoss_killerPlate", .parent = kLastKill, .x = 0, .y = 145, .w = 160,
             .h = 40, .image = "rchd_huoDongTuHeibg3"},
            {.index_type = T::Label, .name = "finalBoss_killerName", .parent = kLastKill, .x = 0, .y = 145, .w = 160,
             .h = 40, .title = "", .font = "ht_22_cc_stroke_ublack", .color = "white"},
            {.index_type = T::Label, .name = "finalBoss_prizeIcon", .parent = kPanel, .x = 540, .y = 470, .w = 40,
             .h = 40, .image = "tanHao"},
            {.index_type = T::Button, .name = "finalBoss_rank", .parent = kPanel, .x = 210, .y = 385, .w = 180, .h = 70,
             .titleKey = "KILL_COUNT", .font = "ht_24_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &FinalBossWindow::onClickRank},
        },
        rootFrame_, mElemList, this);
}

void FinalBossWindow::onShow() {
    onStratTimer();
    sendBareRequest(opCodes::C2G_WORLDBOSS_DAMAGE_RANK);
    showPanel(true);
    RegisterEvent(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE, &FinalBossWindow::onKillCountUpdate, this);
    GuideSystem::getInstance()->clearBtnTips("boss");
}

// Stopping the countdown also matters for the next show, since onStratTimer returns at once while
// one runs.
void FinalBossWindow::onHide() {
    showPanel(false);
    UnRegisterEvent(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE, &FinalBossWindow::onKillCountUpdate, this);
    stopCountdown();
}

// ---- the time of day

void FinalBossWindow::onStratTimer() {
    if (countdownRuns()) return;
    showHighlight(false);
    // A server time that yields no local date falls back to a default LocalDate, so the branches
    // below still have an hour and minute to compare.
    const LocalDate now = localDateOf(GetServerTime()).value_or(LocalDate{});
    // 12:30 is not yet over, as 30 > 30 fails; 12:31 is over by its minute, and 13:00 by its hour.
    if (now.hour > 12 || (now.hour == 12 && now.minute > 30)) {
        setStatus(Localize_cns("FINAL_BOSS_TIPS8"));
        return;
    }
    // Only minutes 0 to 30 are left for hour 12 here, so the hour alone is enough to mean running.
    if (now.hour == 12) {
        setStatus(Localize_cns("FINAL_BOSS_TIPS10"));
        showHighlight(true);
        return;
    }
    // Only hours before 12 get this far, so the target time still lies ahead on the same day.
    startCountdown("12:00:00");
}

// ---- the last hit

void FinalBossWindow::onKillCountUpdate(const Value&) {
    auto* boss = GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss);
    const Value last = boss ? boss->GetKillRank().first : Value();
    const int64_t body = last.get("body").toInteger();
    // A body of 0 stands for no last hit. The parts are switched both ways, so a killer painted
    // from an earlier ranking disappears when the new one has none.
    const bool shown = body != 0;
    for (const char* part : kLastKillParts)
        if (ui::Control* c = elem(part)) c->setVisible(shown);
    if (!shown) return;
    const auto [icon, frame] = PetSystem::getInstance()->getPetIconImage(body);
    if (ui::Control* c = elem("finalBoss_killerIcon")) c->setImage(icon);
    if (ui::Control* c = elem("finalBoss_killerFrame")) c->setImage(frame);
    if (ui::Control* c = elem("finalBoss_killerName")) c->setTitle(last.get("name").toString());
}

// ---- taps

void FinalBossWindow::onClickEnter(const Value&) {
    if (auto* boss = GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss)) boss->_onStart();
}

void FinalBossWindow::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("finalBoss");
}

void FinalBossWindow::onClickRank(const Value&) {
    BaseWnd* board = WngMrg::getInstance()->getWindow("KillRankListFrame");
    // A ranking window that is already open is left as it is.
    if (board && !board->isVisible()) board->showWnd();
}

}  // namespace rpg
