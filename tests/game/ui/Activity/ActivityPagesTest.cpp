/*
 * Checks the boss, light temple and quiz pages of the activity host at chosen moments of a fixed
 * week: the status line, the glow on the Enter button, the countdown timer and the requests sent
 * to the server. A test sets the server clock, opens a page and reads its panel, then lets seconds
 * pass or delivers a server message. The host must be hidden before the next page or time is
 * tried, because a request to a visible host waits for its next show. Entering an activity is
 * checked through recording objects that list the calls they received.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/FinalBoss/KillRankListFrame.h"
#include "game/ui/Activity/OrdinaryActivity/AnswerQuestionWindow.h"
#include "game/ui/Activity/OrdinaryActivity/FinalBossWindow.h"
#include "game/ui/Activity/OrdinaryActivity/LightTempleWindow.h"
#include "game/ui/Activity/ActivityHubFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Panel names, used in control paths and by status() and highlighted(). They differ from the page
// names such as "FinalBossWindow", which showAt() and timers() take.
constexpr const char* kBoss = FinalBossWindow::kPanel;
constexpr const char* kTemple = LightTempleWindow::kPanel;
constexpr const char* kQuiz = AnswerQuestionWindow::kPanel;

class ActivityPagesTest : public ActivityHubTest {
protected:
    // The clock is set first because the page picks its state from the time at which it is shown.
    // The host must be hidden, otherwise the page is only remembered for later.
    void showAt(const std::string& page, int64_t time) {
        setServerTime(time);
        openPage(page);
    }
    // Counts the timers the page owns: 1 while it counts down, 0 once nothing is left to tick.
    int timers(const std::string& page) { return timersOf(host()->page(page)); }
    void second() { frames(1, 1000); }
    RecordingActivity* object(const char* id) { return GetActivityAs<RecordingActivity>(id); }
    // Delivers a damage board whose two ranks stay the same while the last hit varies. A body of 0
    // means nobody made the last hit, whatever the name says, so a hidden killer is never due to
    // an empty board.
    void deliverBoard(int32_t lastBody, const std::string& lastName) {
        deliverAnswer<G2C_WORLDBOSS_DAMAGE_RANK>(opCodes::G2C_WORLDBOSS_DAMAGE_RANK, [&](G2C_WORLDBOSS_DAMAGE_RANK& m) {
            m.lastKillBody = lastBody;
            m.lastKillName = lastName;
            m.ranks = {{"Aria", 301, 52000, 52}, {"Bran", 12, 48000, 48}};
        });
    }
};

TEST_F(ActivityPagesTest, TheBossCountsDownToNoonThenRunsUntil1230) {
    showAt("FinalBossWindow", weekTime(kMonday, 11, 59, 58));
    EXPECT_EQ(status(kBoss), countdown("00:00:02"));
    EXPECT_FALSE(highlighted(kBoss));
    second();
    EXPECT_EQ(status(kBoss), countdown("00:00:01"));
    second();
    EXPECT_EQ(status(kBoss), text("FINAL_BOSS_TIPS10"));
    EXPECT_TRUE(highlighted(kBoss));
    EXPECT_EQ(timers("FinalBossWindow"), 0) << "the countdown stops at the opening";
    snapshotIfRequested("ActivityFrame_FinalBossWindow_running", host()->getRootFrame());

    struct Case {
        int hour, minute;
        const char* status;
        bool highlight;
    };
    // The closing minute still belongs to the event: 12:30 runs and 12:31 is over.
    for (const Case c : {Case{12, 30, "FINAL_BOSS_TIPS10", true}, Case{12, 31, "FINAL_BOSS_TIPS8", false}}) {
        SCOPED_TRACE(c.minute);
        host()->hideWnd();
        showAt("FinalBossWindow", weekTime(kMonday, c.hour, c.minute));
        EXPECT_EQ(status(kBoss), text(c.status));
        EXPECT_EQ(highlighted(kBoss), c.highlight);
        EXPECT_EQ(timers("FinalBossWindow"), 0);
    }
    snapshotIfRequested("ActivityFrame_FinalBossWindow_over", host()->getRootFrame());

    // Left open across the end it keeps running until the next show.
    host()->hideWnd();
    showAt("FinalBossWindow", weekTime(kMonday, 12, 10));
    // The clock jumps past the end with the page left open. No timer runs after the opening, so
    // nothing looks at the time again and the status stays.
    setServerTime(weekTime(kMonday, 12, 45));
    frames(3, 1000);
    EXPECT_EQ(status(kBoss), text("FINAL_BOSS_TIPS10"));
    EXPECT_TRUE(highlighted(kBoss));
}

TEST_F(ActivityPagesTest, TheBossShowsTheLastHitOfEachBoardAndAsksForOneAtEachShow) {
    showAt("FinalBossWindow", weekTime(kMonday, 12, 5));
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDBOSS_DAMAGE_RANK), 1);
    EXPECT_EQ(part(kBoss, "finalBoss_killerIcon")->image(), "pet_player") << "the placeholder before any board";

    deliverBoard(301, "Aria");
    EXPECT_TRUE(part(kBoss, "finalBoss_killerName")->isShown());
    EXPECT_EQ(part(kBoss, "finalBoss_killerName")->title(), "Aria");
    EXPECT_NE(part(kBoss, "finalBoss_killerIcon")->image(), "pet_player");
    snapshotIfRequested("ActivityFrame_FinalBossWindow_lastHit", host()->getRootFrame());

    for (const char* part_ : {"finalBoss_lastKillTitle", "finalBoss_killerIcon", "finalBoss_killerFrame",
                              "finalBoss_killerPlate", "finalBoss_killerName"}) {
        // Each pass empties the board and then fills it again, so the next control is shown before
        // it is tested for hiding. The last pass leaves a killer on screen for the check below.
        deliverBoard(0, "");
        EXPECT_FALSE(part(kBoss, part_)->isShown()) << part_;
        deliverBoard(301, "Aria");
    }
    // A name without a body still counts as no last hit, so the killer shown by the previous board
    // has to disappear.
    deliverBoard(0, "Nobody");
    EXPECT_TRUE(part(kBoss, std::string(kBoss) + "_prize")->isShown()) << "the prize box stays";
    EXPECT_FALSE(part(kBoss, "finalBoss_killerName")->isShown());

    host()->hideWnd();
    deliverBoard(301, "Aria");  // heard by no page while hidden
    openPage("FinalBossWindow");
    // One request for each of the two shows; the boards delivered in between cause none.
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDBOSS_DAMAGE_RANK), 2);
    EXPECT_FALSE(part(kBoss, "finalBoss_killerName")->isShown()) << "a show keeps the content until the next board";
}

TEST_F(ActivityPagesTest, TheBoardOpensOnceFromTheRankingButton) {
    showAt("FinalBossWindow", weekTime(kMonday, 10, 0));
    // Drops the request the page sent at its own show, so the count below belongs to the board
    // alone.
    clearSent();
    ASSERT_TRUE(tap("ActivityFrame/finalBossPanel/finalBoss_rank").ok);
    auto* board = window<KillRankListFrame>("KillRankListFrame");
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDBOSS_DAMAGE_RANK), 1);
    // The handler is called directly, so this second press does not depend on the button being
    // reachable while the board is open.
    dynamic_cast<FinalBossWindow*>(host()->page("FinalBossWindow"))->onClickRank(Value());
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDBOSS_DAMAGE_RANK), 1) << "a showing board is not shown again";
}

TEST_F(ActivityPagesTest, TheTempleCountsDownTo2130AndIsOverAt22) {
    struct Case {
        int hour, minute, second;
        std::string status;
        bool highlight;
        bool counting;
    };
    // The opening is at 21:30:00 and the end at 22:00:00 sharp, with 21:59:59 still running. From
    // 08:00 the countdown covers 13 h 30 min. That case stands last on purpose, as it leaves the
    // page counting for the repeated show below.
    const Case cases[] = {
        {21, 29, 59, countdown("00:00:01"), false, true},
        {21, 30, 0, text("FINAL_BOSS_TIPS10"), true, false},
        {21, 59, 59, text("FINAL_BOSS_TIPS10"), true, false},
        {22, 0, 0, text("LIGHT_TEMPLE_CONTENT12"), false, false},
        {8, 0, 0, countdown("13:30:00"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second));
        host()->hideWnd();
        showAt("LightTempleWindow", weekTime(kTuesday, c.hour, c.minute, c.second));
        EXPECT_EQ(status(kTemple), c.status);
        EXPECT_EQ(highlighted(kTemple), c.highlight);
        EXPECT_EQ(timers("LightTempleWindow"), c.counting ? 1 : 0);
    }
    snapshotIfRequested("ActivityFrame_LightTempleWindow_waiting", host()->getRootFrame());

    // A second show while counting keeps one timer.
    host()->page("LightTempleWindow")->showWindow();
    EXPECT_EQ(timers("LightTempleWindow"), 1);

    host()->hideWnd();
    // The same moment as the first case, now followed through the opening by the timer instead of
    // by a new show.
    showAt("LightTempleWindow", weekTime(kTuesday, 21, 29, 59));
    second();
    EXPECT_EQ(status(kTemple), text("FINAL_BOSS_TIPS10"));
    EXPECT_TRUE(highlighted(kTemple));
    EXPECT_EQ(timers("LightTempleWindow"), 0);
    snapshotIfRequested("ActivityFrame_LightTempleWindow_running", host()->getRootFrame());
}

TEST_F(ActivityPagesTest, TheQuizCountsDownOrAsksTheServerByTheHour) {
    auto* quiz = GetActivityAs<AnswerQuestionActivity>(ActivityDefine::AnswerQuestion);
    ASSERT_NE(quiz, nullptr);

    showAt("AnswerQuestionWindow", weekTime(kMonday, 12, 59, 59));
    EXPECT_EQ(status(kQuiz), countdown("00:00:01"));
    second();
    EXPECT_EQ(status(kQuiz), text("FINAL_BOSS_TIPS10"));
    EXPECT_TRUE(highlighted(kQuiz));
    EXPECT_EQ(timers("AnswerQuestionWindow"), 0);
    // Up to here the clock alone decided the state, so the server was not asked.
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDQUESTION_QUERY), 0);

    host()->hideWnd();
    // Half a minute into 20:30 the page still takes the countdown path of the evening round, finds
    // no time left and switches to running without a query.
    showAt("AnswerQuestionWindow", weekTime(kMonday, 20, 30, 30));
    EXPECT_EQ(status(kQuiz), text("FINAL_BOSS_TIPS10")) << "the evening countdown's first tick finds it open";
    EXPECT_TRUE(highlighted(kQuiz));
    EXPECT_EQ(timers("AnswerQuestionWindow"), 0);
    EXPECT_TRUE(dynamic_cast<AnswerQuestionWindow*>(host()->page("AnswerQuestionWindow"))->bNight);

    host()->hideWnd();
    showAt("AnswerQuestionWindow", weekTime(kMonday, 11, 0));
    EXPECT_EQ(status(kQuiz), text("ACTIVITY_QUESTION_TIME"));
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDQUESTION_QUERY), 0);
    EXPECT_EQ(timers("AnswerQuestionWindow"), 0);
    snapshotIfRequested("ActivityFrame_AnswerQuestionWindow_morning", host()->getRootFrame());

    struct Case {
        int hour, minute;
        int64_t state;
        bool highlight;
    };
    // The same two times appear with both outcomes, so the highlight can only follow from the
    // delivered state: 1 turns it off, 0 and 2 turn it on. The last case has to be a highlighted
    // one, because the checks after the loop rely on the glow being left on.
    for (const Case c : {Case{19, 29, 1, false}, Case{20, 31, 1, false}, Case{19, 29, 0, true}, Case{20, 31, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " state " + std::to_string(c.state));
        host()->hideWnd();
        clearSent();
        // Calls recorded by the earlier shows are dropped, so the list below holds what this show
        // does.
        quiz->clearCalls();
        showAt("AnswerQuestionWindow", weekTime(kMonday, c.hour, c.minute));
        EXPECT_EQ(sentCount(opCodes::C2G_WORLDQUESTION_QUERY), 1);
        // A show records false here, whereas pressing Enter records true.
        EXPECT_EQ(quiz->calls(), (std::vector<std::string>{"setTips false"}));
        // Until the answer arrives the page reads as finished.
        EXPECT_EQ(status(kQuiz), text("ACTIVITY_FINISHED"));
        deliverServerEvent(EventDefine::ACTIVITY_QUESTION_STATE, Value::record({{"state", c.state}}));
        EXPECT_EQ(highlighted(kQuiz), c.highlight);
        EXPECT_EQ(status(kQuiz), text(c.highlight ? "FINAL_BOSS_TIPS10" : "ACTIVITY_FINISHED"));
    }

    // The last answer left the highlight on; the next show leaves it as it was until an answer.
    host()->hideWnd();
    showAt("AnswerQuestionWindow", weekTime(kMonday, 20, 31));
    EXPECT_TRUE(highlighted(kQuiz));
    // Hidden, the page hears no state.
    host()->hideWnd();
    deliverServerEvent(EventDefine::ACTIVITY_QUESTION_STATE, Value::record({{"state", 2}}));
    // A glow next to a finished status is a mix that neither state produces. State 2 would have
    // changed this text and state 1 would have put the glow out, so both must have gone unheard.
    EXPECT_EQ(status(kQuiz), text("ACTIVITY_FINISHED"));
    deliverServerEvent(EventDefine::ACTIVITY_QUESTION_STATE, Value::record({{"state", 1}}));
    EXPECT_TRUE(highlighted(kQuiz));
}

TEST_F(ActivityPagesTest, EnterReachesEachObjectAtAnyHour) {
    struct Case {
        const char* page;
        const char* panel;
        const char* activity;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"FinalBossWindow", kBoss, ActivityDefine::FinalBoss, {"_onStart"}},
        {"LightTempleWindow", kTemple, ActivityDefine::LightTemple, {"requestStart"}},
        {"AnswerQuestionWindow", kQuiz, ActivityDefine::AnswerQuestion, {"setTips true", "beginStart"}},
    };
    for (const Case& c : cases)
        for (int hour : {3, 12, 21, 23}) {
            SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(hour));
            host()->hideWnd();
            showAt(c.page, weekTime(kWednesday, hour, 10));
            RecordingActivity* target = object(c.activity);
            ASSERT_NE(target, nullptr);
            // Cleared after the show and before the tap, because showing the quiz page can itself
            // record a setTips call.
            target->clearCalls();
            ASSERT_TRUE(tap(std::string("ActivityFrame/") + c.panel + "/Enter_btn").ok);
            EXPECT_EQ(target->calls(), c.calls);
        }
}

TEST_F(ActivityPagesTest, TheRulesButtonsOpenTheirRules) {
    for (const char* page : {"FinalBossWindow", "LightTempleWindow", "AnswerQuestionWindow"}) {
        SCOPED_TRACE(page);
        // Closes the rules left open by the previous page, which would otherwise satisfy the check
        // without the button doing anything.
        wm().hideWindow("BossExplainFrame");
        host()->hideWnd();
        showAt(page, weekTime(kWednesday, 10, 0));
        // The panel name is taken from the parent of the page's Enter button, so the loop needs no
        // table of page and panel pairs.
        const std::string panel = host()->page(page)->mElemList["Enter_btn"]->parent()->name();
        ASSERT_TRUE(tap("ActivityFrame/" + panel + "/rule_btn").ok);
        EXPECT_TRUE(wm().isVisible("BossExplainFrame"));
    }
}

}  // namespace
}  // namespace rpg::test
