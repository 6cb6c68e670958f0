/*
 * Runs the light temple's entry page on TimedEntryPage: each show picks countdown, running or over
 * from the server's local time, and hiding stops the countdown. Enter goes to the temple activity
 * if there is one.
 */
#include "game/ui/Activity/OrdinaryActivity/LightTempleWindow.h"

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

LightTempleWindow::LightTempleWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : TimedEntryPage(host, rootFrame, rootWindow,
                     {.panel = kPanel, .picture = "rchd_bg_guangMing", .enterTitle = Localize_cns("BUTTON_ENTER") + "   ",
                      .prizeKey = "LIGHT_TEMPLE_CONTENT14"}) {}

void LightTempleWindow::onShow() {
    decideTime();
    showPanel(true);
    GuideSystem::getInstance()->clearBtnTips("lt_war");
}

void LightTempleWindow::onHide() {
    showPanel(false);
    stopCountdown();
}

void LightTempleWindow::decideTime() {
    // A countdown already running keeps its status; onHide stops it, so the next show decides
    // afresh.
    if (countdownRuns()) return;
    showHighlight(false);
    const LocalDate now = localDateOf(GetServerTime()).value_or(LocalDate{});
    if (now.hour >= 22) {
        setStatus(Localize_cns("LIGHT_TEMPLE_CONTENT12"));
        return;
    }
    // Hour 22 and later has already returned, so running covers 21:30 to 21:59, and 22:00 is over.
    if (now.hour == 21 && now.minute >= 30) {
        setStatus(Localize_cns("FINAL_BOSS_TIPS10"));
        showHighlight(true);
        return;
    }
    // Reached from 0:00 to 21:29, so the target is still ahead on the same day.
    startCountdown("21:30:00");
}

void LightTempleWindow::onClickEnter(const Value&) {
    if (auto* temple = GetActivityAs<LightTempleActivity>(ActivityDefine::LightTemple)) temple->requestStart();
}

void LightTempleWindow::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("LightTemple");
}

}  // namespace rpg
