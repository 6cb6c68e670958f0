/*
 * Drives the bar shown during a battle through its countdown, its delayed surrender button, its
 * auto-fight toggle and its shift below the notice banner. Battles begin through start() and end
 * through leaveFight(), and time moves only in frames(count, milliseconds), so each delay is
 * checked at an exact frame. Several tests run a table of battles on the same bar, which works
 * because leaving a battle hides the bar and drops its timers. Conditions such as the chapter and
 * the team are set before start().
 */
#include <gtest/gtest.h>

#include <string>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Fight/FightTimeFrame.h"
#include "support/LoopbackPeer.h"
#include "support/Snapshot.h"
#include "game/ui/Fight/FightBarsFixture.h"

namespace rpg::test {
namespace {

using namespace opFightType;

// Adds short readers for the bar's controls, the shared confirm dialog and the messages sent, on
// top of the battle controls of FightBarsTest.
class FightTimeFrameTest : public FightBarsTest {
protected:
    FightTimeFrame* bar() { return window<FightTimeFrame>("FightTimeFrame"); }
    std::string time() { return c("FightTimeFrame/time_num")->title(); }
    bool surrenderShown() { return shown("FightTimeFrame/fastEnd"); }
    ConfirmFrame* dialog() { return MsgSystem::getInstance()->confirmDialog; }
    // The dialog pointer may be null, so it is tested before the visibility is asked.
    bool dialogShown() { return dialog() && dialog()->isVisible(); }
    // Takes the front entry as the newest tip, which the toggle test relies on when two tips
    // follow each other. An empty string means no tip is up.
    std::string lastTip() {
        auto texts = tagTexts();
        return texts.empty() ? "" : texts.front();
    }
    // A running total of surrender messages sent, so a step that must send nothing is checked by
    // an unchanged number.
    int surrenders() const { return sentCount(opCodes::C2G_FIGHT_FAST_END); }
};

// The label shows the limit minus the fight clock, cut to whole seconds and held at zero. For the
// arena row 120000 ms plus the 500 ms up to the tick leave 59500 of 180000 ms, shown as 00:59. For
// the story row 229500 ms are left, which is 229 seconds or 03:49.
TEST_F(FightTimeFrameTest, CountsDownFromTheLimitOfTheKindNeverBelowZero) {
    struct Case {
        int kind;
        int64_t clockMs;  // the fight clock before the bar's first tick, 500 ms after its show
        const char* shows;
    } cases[] = {
        {FIGHT_TYPE_COMMON, 0, "03:49"},      // no limit entry: 230000 ms, 500 ms gone at the tick
        {FIGHT_TYPE_CHAMPION, 120000, "00:59"},
        {FIGHT_TYPE_CHAMPION, 178500, "00:01"},  // exactly one whole second left
        {FIGHT_TYPE_PK, 179000, "00:00"},       // 500 ms left: whole seconds only
        {FIGHT_TYPE_WORLDBOSS, 400000, "00:00"},  // beyond the limit: never negative
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        start(k.kind);
        ASSERT_TRUE(bar()->isVisible());
        fs()->advanceFightTime(k.clockMs);
        // Nine frames of 50 ms reach 450 ms, just short of the first tick, so the label still has
        // its reset value. The tenth frame completes the 500 ms.
        frames(9, 50);
        EXPECT_EQ(time(), "00:00") << "before the first tick";
        frames(1, 50);
        EXPECT_EQ(time(), k.shows);
        // Leaving must reset the label and stop the timers, or the next row would begin with the
        // previous battle's time.
        fs()->leaveFight(state_type::LIVE_BASE_STATE);
        EXPECT_FALSE(bar()->isVisible());
        EXPECT_EQ(time(), "00:00");
        EXPECT_EQ(timersOf(bar()), 0);
    }
}

// The button needs a kind that allows surrender, an open second chapter, a live battle rather than
// a replay, and a player who is either alone or the team's leader. Each refused row breaks just
// one of these conditions.
TEST_F(FightTimeFrameTest, SurrenderComesFiveSecondsInForTheKindsAndPlayersThatMay) {
    struct Case {
        const char* what;
        int kind;
        bool video, chapterOpen, inTeam, leader, offered;
    } cases[] = {
        {"story stage", FIGHT_TYPE_COMMON, false, true, false, false, true},
        {"daily battle", FIGHT_TYPE_DAILY, false, true, false, false, true},
        {"team leader", FIGHT_TYPE_COMMON, false, true, true, true, true},
        {"team member", FIGHT_TYPE_COMMON, false, true, true, false, false},
        {"chapter 2 closed", FIGHT_TYPE_COMMON, false, false, false, false, false},
        {"relic battle", FIGHT_TYPE_RELIC, false, true, false, false, false},
        {"replay", FIGHT_TYPE_COMMON, true, true, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        openSecondChapter(k.chapterOpen);
        TeamSystem::getInstance()->setTeam(k.inTeam, k.leader);
        start(k.kind, k.video);
        // 99 frames of 50 ms make 4950 ms, one frame before the delay ends. The next frame reaches
        // 5000 ms, so the button can be neither early nor late.
        frames(99, 50);
        EXPECT_FALSE(surrenderShown());
        frames(1, 50);
        EXPECT_EQ(surrenderShown(), k.offered);
        fs()->leaveFight(state_type::LIVE_BASE_STATE);
    }
}

// The two stretches of 3 seconds add up to 6, so a delay that survived the hide would already have
// shown the button. The last 40 frames bring the second show to its own 5 seconds.
TEST_F(FightTimeFrameTest, AHideCancelsTheSurrenderDelayAndTheNextShowStartsAFreshOne) {
    openSecondChapter();
    start();
    frames(60, 50);
    bar()->hideWnd();
    EXPECT_EQ(timersOf(bar()), 0);
    bar()->showWnd();
    frames(60, 50);
    EXPECT_FALSE(surrenderShown()) << "3 s into the second show";
    frames(40, 50);
    EXPECT_TRUE(surrenderShown());
}

// Before the chapter opens, the toggle is in sight but locked, even in a daily battle or a replay.
// Once it is open, the lock goes and the toggle is hidden for those two instead.
TEST_F(FightTimeFrameTest, TheToggleIsLockedBeforeChapterTwoAndOfferedInFourKindsAfter) {
    struct Case {
        const char* what;
        bool chapterOpen;
        int kind;
        bool video;
        bool inSight, locked;
    } cases[] = {
        {"closed, story", false, FIGHT_TYPE_COMMON, false, true, true},
        {"closed, replay", false, FIGHT_TYPE_DAILY, true, true, true},
        {"open, story", true, FIGHT_TYPE_COMMON, false, true, false},
        {"open, field battle", true, FIGHT_TYPE_PK, false, true, false},
        {"open, relic", true, FIGHT_TYPE_RELIC, false, true, false},
        {"open, arena", true, FIGHT_TYPE_CHAMPION, false, true, false},
        {"open, daily", true, FIGHT_TYPE_DAILY, false, false, false},
        {"open, replay", true, FIGHT_TYPE_COMMON, true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        openSecondChapter(k.chapterOpen);
        start(k.kind, k.video);
        EXPECT_EQ(shown("FightTimeFrame/auto_bg"), k.inSight);
        EXPECT_EQ(shown("FightTimeFrame/auto_tips"), k.locked);
        // The locked control itself is disabled, so the tap goes to the cover above it, which
        // answers with a tip.
        if (k.locked) {
            EXPECT_FALSE(c("FightTimeFrame/auto")->isEnabled());
            ASSERT_TRUE(tap("FightTimeFrame/auto_tips"));
            EXPECT_EQ(lastTip(), Localize_cns("ZIDONGZHANDOUTISHI"));
        }
        fs()->leaveFight(state_type::LIVE_BASE_STATE);
    }
}

// Each tap flips the choice kept in the campaign system, and the tip and the image follow the new
// value.
TEST_F(FightTimeFrameTest, TheToggleFlipsTheStoredChoiceWithItsTipAndNotOnceTheBattleEnds) {
    openSecondChapter();
    CampaignSystem* campaign = CampaignSystem::getInstance();
    start();
    EXPECT_EQ(c("FightTimeFrame/auto")->image(), "zhanDou_shouDong");
    ASSERT_TRUE(tap("FightTimeFrame/auto"));
    EXPECT_TRUE(campaign->isAutoFight());
    EXPECT_EQ(lastTip(), Localize_cns("FIGHT_ZIDONGFAZHAO"));
    EXPECT_EQ(c("FightTimeFrame/auto")->image(), "zhanDou_ziDong");
    ASSERT_TRUE(tap("FightTimeFrame/auto"));
    EXPECT_FALSE(campaign->isAutoFight());
    EXPECT_EQ(lastTip(), Localize_cns("FIGHT_QUXIAOZIDONG"));

    // The choice is off at this point, so a tap that still took effect would turn it on. The
    // control can still be tapped, but the choice no longer changes.
    fs()->setFightEnding(true);
    ASSERT_TRUE(tap("FightTimeFrame/auto"));
    EXPECT_FALSE(campaign->isAutoFight());
}

TEST_F(FightTimeFrameTest, SurrenderAsksAndSendsOnYesOnlyWhileTheBattleGoesOn) {
    openSecondChapter();
    start();
    frames(100, 50);
    ASSERT_TRUE(surrenderShown());
    snapshotIfRequested("Fight_FightTimeFrame_surrender");

    ASSERT_TRUE(tap("FightTimeFrame/fastEnd"));
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialog()->msgData.msg, Localize_cns("FIGHT_TUICHUZHANDOU"));
    ASSERT_TRUE(tap("ConfirmFrame/cancel"));
    EXPECT_EQ(surrenders(), 0);

    ASSERT_TRUE(tap("FightTimeFrame/fastEnd"));
    ASSERT_TRUE(tap("ConfirmFrame/ok"));
    EXPECT_EQ(surrenders(), 1);

    // The question is opened while the battle runs and answered once it is ending, so the state
    // has to be checked again at the moment of the yes. The total stays at 1.
    ASSERT_TRUE(tap("FightTimeFrame/fastEnd"));
    fs()->setFightEnding(true);
    ASSERT_TRUE(tap("ConfirmFrame/ok"));
    EXPECT_EQ(surrenders(), 1) << "confirmed once the battle began to end";
    ASSERT_TRUE(tap("FightTimeFrame/fastEnd"));
    EXPECT_FALSE(dialogShown()) << "a tap once the battle is ending asks nothing";
}

// The same event is delivered twice, first without and then with a connection. The clock stops in
// the first case already, while the open question closes only in the second.
TEST_F(FightTimeFrameTest, TheShowEndStopsTheClockAndClosesTheQuestionOnlyWhileConnected) {
    openSecondChapter();
    start();
    frames(100, 50);
    const std::string stopped = time();
    ASSERT_TRUE(tap("FightTimeFrame/fastEnd"));
    deliver(EventDefine::COMBAT_SHOW_END);
    EXPECT_TRUE(dialogShown()) << "the connection is down: the question stays";
    // One second of frames would change a label counted in whole seconds if the clock were still
    // running.
    frames(20, 50);
    EXPECT_EQ(time(), stopped) << "the label keeps its last value";

    LoopbackPeer peer;
    auto* game = GameNetDispatcher::getInstance();
    ASSERT_TRUE(game->connect("127.0.0.1", peer.port()));
    // A successful connect() call only starts the connection, so frames are pumped until it is up.
    // Delivered earlier, the event would meet the offline case again.
    ASSERT_TRUE(eng().pumpUntil([&] { return game->isConnect(); }, kWaitMs));
    deliver(EventDefine::COMBAT_SHOW_END);
    EXPECT_FALSE(dialogShown());
    // Closing the question this way does not count as a yes.
    EXPECT_EQ(surrenders(), 0);
    // The dispatcher is shared, so the connection is ended here and does not carry over to later
    // tests.
    game->disconnect();
}

TEST_F(FightTimeFrameTest, TheNoticeBannerMovesTheBarDownAndBack) {
    MsgSystem* tips = MsgSystem::getInstance();
    start();
    EXPECT_FLOAT_EQ(bar()->getRootFrame()->pos().y, FightTimeFrame::kShownY);
    tips->AddPubilcMsg("server maintenance at noon", 1);
    track(tips->publicNoticeFrame);
    EXPECT_FLOAT_EQ(bar()->getRootFrame()->pos().y, FightTimeFrame::kBelowNoticeY);
    // The bar has to find its place both when the banner changes and when the bar itself is shown,
    // as no banner event comes during this second show.
    bar()->hideWnd();
    bar()->showWnd();
    EXPECT_FLOAT_EQ(bar()->getRootFrame()->pos().y, FightTimeFrame::kBelowNoticeY) << "a banner already shown";
    tips->publicNoticeFrame->hideWnd();
    EXPECT_FLOAT_EQ(bar()->getRootFrame()->pos().y, FightTimeFrame::kShownY);
}

}  // namespace
}  // namespace rpg::test
