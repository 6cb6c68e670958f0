/*
 * Chooses the quiz page's status line, highlight and countdown from the server's clock and, where
 * the clock alone can't tell, from a server reply. onShow runs decideTime, which starts a
 * countdown, sends a query or just sets the text; the reply arrives as ACTIVITY_QUESTION_STATE and
 * onRecvActivityState repaints the page. The event is registered only from onShow to onHide, and
 * onHide also stops the countdown.
 */
#include "game/ui/Activity/OrdinaryActivity/AnswerQuestionWindow.h"

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"

namespace rpg {

AnswerQuestionWindow::AnswerQuestionWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : TimedEntryPage(host, rootFrame, rootWindow,
                     {.panel = kPanel, .picture = "rchd_bg_guizudati",
                      .enterTitle = Localize_cns("BEGIN_ANSWER_QUESTION") + "   ",
                      .prizeKey = "ANSWER_QUESTION_WND_TIPS"}) {}

void AnswerQuestionWindow::onShow() {
    // The starting text. decideTime replaces it before 13:00 and in the evening session; at other
    // hours it stands until the reply, and stays if that reply is state 1.
    setStatus(Localize_cns("ACTIVITY_FINISHED"));
    decideTime();
    showPanel(true);
    RegisterEvent(EventDefine::ACTIVITY_QUESTION_STATE, &AnswerQuestionWindow::onRecvActivityState, this);
    GuideSystem::getInstance()->clearBtnTips("gzks");
}

void AnswerQuestionWindow::onHide() {
    showPanel(false);
    stopCountdown();
    UnRegisterEvent(EventDefine::ACTIVITY_QUESTION_STATE, &AnswerQuestionWindow::onRecvActivityState, this);
}

// Minutes count, seconds do not: 19:30 to 20:30 both included.
void AnswerQuestionWindow::decideTime() {
    // A running countdown has already set up the page, so a further call leaves it alone.
    if (countdownRuns()) return;
    const LocalDate now = localDateOf(GetServerTime()).value_or(LocalDate{});
    const int64_t at = get_week_time(now.weekDay, now.hour, now.minute);
    if (now.hour < 13) showHighlight(false);
    // Tested before the 13:00 branch, which would also match these hours and send a query instead
    // of counting down.
    if (at >= get_week_time(now.weekDay, 19, 30) && at <= get_week_time(now.weekDay, 20, 30)) {
        bNight = true;
        setStatus(Localize_cns("ACTIVITY_QUESTION_TIME"));
        showHighlight(false);
        startCountdown("20:30:00");
        return;
    }
    if (now.hour >= 13) {
        // The quiz object may be absent; the query goes out either way.
        if (auto* quiz = GetActivityAs<AnswerQuestionActivity>(ActivityDefine::AnswerQuestion)) quiz->setTips(false);
        sendBareRequest(opCodes::C2G_WORLDQUESTION_QUERY);
        return;
    }
    setStatus(Localize_cns("ACTIVITY_QUESTION_TIME"));
    if (now.hour == 12) {
        bNight = false;
        startCountdown("13:00:00");
    }
}

void AnswerQuestionWindow::onRecvActivityState(const Value& args) {
    if (args.get("state").toInteger() == 1) {
        showHighlight(false);
        return;
    }
    setStatus(Localize_cns("FINAL_BOSS_TIPS10"));
    showHighlight(true);
}

void AnswerQuestionWindow::onClickEnter(const Value&) {
    auto* quiz = GetActivityAs<AnswerQuestionActivity>(ActivityDefine::AnswerQuestion);
    // Without a quiz object the tap does nothing.
    if (!quiz) return;
    quiz->setTips(true);
    quiz->beginStart();
}

void AnswerQuestionWindow::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("anwserQuestion");
}

}  // namespace rpg
