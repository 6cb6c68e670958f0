/*
 * Checks what the battle map displays paint from a round record and the server clock: the score
 * bar, the tip strip, the countdown, the revive wait and the folding menu strip. Most tests go
 * through show(), which tells the round first and then opens the window; later news is told to the
 * open window. One-second ticks drive two separate timers, for the countdown and the revive wait,
 * and the tests watch both what they write and when they stop. The last two tests cover the
 * cross-server display and the menu strip as a window of its own.
 */
#include <gtest/gtest.h>

#include "engine/ui/Colors.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarMainFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareMainFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareMenuFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class LegionWarMapDisplayTest : public LegionWarTest {
protected:
    LegionWarfareMainFrame* display() { return window<LegionWarfareMainFrame>("LegionWarfareMainFrame"); }
    // The round is told before the window opens, so showing has to paint from held data. The
    // single 16 ms frame settles the window but is too short for a one-second tick, which keeps
    // the times asserted afterwards exact.
    void show(const Value& r) {
        tell(r);
        display()->showWnd();
        frames(1, 16);
    }
    std::string p(const std::string& name) { return "LegionWarfareMainFrame/" + name; }
    float width(const std::string& name) { return control(p(name))->width(); }
    // A control without a title colour yields a default Color, so the comparison runs on a real
    // value and not on an empty optional.
    ui::Color colour(const std::string& name) { return control(p(name))->titleColor().value_or(ui::Color{}); }
};

// The left bar's width is 420 * left / (left + right): 3 to 1 gives 315 and 1 to 2 gives 140. With
// 0 to 0 there is no share to compute, and the bar stands at half, 210. Colours and images follow
// the hero's legion, not the side, so in the last case, where he belongs to neither, both sides
// are red.
TEST_F(LegionWarMapDisplayTest, TheScoreBarSplitsByTheLeftShareAndColoursTheHerosLegion) {
    struct Case {
        int64_t leftId, leftScore, rightId, rightScore;
        float leftWidth;
        const char *leftColour, *rightColour, *leftImage, *rightImage;
    };
    const Case cases[] = {
        {kMine, 0, kTheirs, 0, 210, "lime", "red", "lw_ld_1", "lw_ld_2"},
        {kMine, 3, kTheirs, 1, 315, "lime", "red", "lw_ld_1", "lw_ld_2"},
        {kMine, 1, kTheirs, 2, 140, "lime", "red", "lw_ld_1", "lw_ld_2"},
        {kMine, 0, kTheirs, 5, 0, "lime", "red", "lw_ld_1", "lw_ld_2"},
        {kTheirs, 1, kMine, 1, 210, "red", "lime", "lw_ld_2", "lw_ld_1"},
        {kTheirs, 1, 103, 1, 210, "red", "red", "lw_ld_2", "lw_ld_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leftScore) + " to " + std::to_string(c.rightScore));
        show(round(4, 600, legion(c.leftId, c.leftScore), legion(c.rightId, c.rightScore)));
        // The display covers the map, so its root must not catch a tap in the open middle; if it
        // did, the hero could no longer be steered from there.
        EXPECT_NE(ui::UiSystem::get().hitTest(320, 480), display()->getRootFrame()) << "the map beneath takes the taps";
        EXPECT_FLOAT_EQ(width("bottom_bar/left_bar"), c.leftWidth);
        EXPECT_FLOAT_EQ(width("bottom_bar/right_bar"), 420) << "the right bar keeps its full width";
        ui::Control* light = control(p("bottom_bar/vs_light"));
        // The bar starts at x = 110, so the middle of the light is expected at 110 plus the left
        // width, for example 425 when the score is 3 to 1.
        EXPECT_FLOAT_EQ(light->x() + light->width() / 2, 110 + c.leftWidth) << "the light stands on the split";
        EXPECT_EQ(colour("bottom_bar/left_name"), ui::colorByName(c.leftColour));
        EXPECT_EQ(colour("bottom_bar/left_score"), ui::colorByName(c.leftColour));
        EXPECT_EQ(colour("bottom_bar/right_name"), ui::colorByName(c.rightColour));
        EXPECT_EQ(control(p("bottom_bar/left_bar"))->image(), c.leftImage);
        EXPECT_EQ(control(p("bottom_bar/right_bar"))->image(), c.rightImage);
        EXPECT_EQ(title(p("bottom_bar/right_score")), text("LEGION_WARFARE_CONTENT17", c.rightScore));
        display()->hideWnd();
    }
}

// The first tell fills both sides, the second has nil on the left. The missing side counts as 0 of
// 5 points, so the bar shrinks to 0, while its name and score texts keep what the first tell
// wrote.
TEST_F(LegionWarMapDisplayTest, AnAbsentLeftLegionCountsAsNoPointsAndKeepsItsTexts) {
    show(round(4, 600, legion(kMine, 2), legion(kTheirs, 2)));
    tell(round(4, 600, Value(), legion(kTheirs, 5)));
    EXPECT_FLOAT_EQ(width("bottom_bar/left_bar"), 0) << "the bar reads no record it does not have";
    EXPECT_EQ(title(p("bottom_bar/left_name")), "L101");
    EXPECT_EQ(title(p("bottom_bar/left_score")), text("LEGION_WARFARE_CONTENT17", 2));
    EXPECT_EQ(title(p("bottom_bar/right_score")), text("LEGION_WARFARE_CONTENT17", 5));
    snapshotIfRequested("LegionWarfareMainFrame_bar");
}

// The cases sit on the edges of the bands. From 1200 seconds up the tip is fixed, from 1199 down
// to 240 it names minutes and seconds, from 239 to 180 the strip is hidden, and below 180 another
// text counts down. The bands go by whole minutes, so 239 seconds is minute 3.
TEST_F(LegionWarMapDisplayTest, TheTipStripFollowsTheMinutesLeftWithNoTipInTheFourthMinute) {
    struct Case {
        int64_t left;
        std::string tip;  // empty: the strip stays hidden
        std::string time;
    };
    const Case cases[] = {
        {1200, text("LEGION_WARFARE_CONTENT50"), "20:00"},
        {1199, text("LEGION_WARFARE_CONTENT63", 19, 59), "19:59"},
        {240, text("LEGION_WARFARE_CONTENT63", 4, 0), "04:00"},
        {239, "", "03:59"},
        {180, "", "03:00"},
        {179, text("LEGION_WARFARE_CONTENT51", 2, 59), "02:59"},
        {0, text("LEGION_WARFARE_CONTENT51", 0, 0), "00:00"},
        {3900, text("LEGION_WARFARE_CONTENT50"), "65:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        show(round(4, c.left, legion(kMine, 0), legion(kTheirs, 0)));
        EXPECT_EQ(shown(p("tip_strip")), !c.tip.empty());
        if (!c.tip.empty()) {
            EXPECT_EQ(rich(p("tip_strip/tip_text")), c.tip);
        }
        // The time is looked up together with its label because the text may hold more than that.
        // Minutes are not folded into hours: 3900 seconds reads "65:00".
        EXPECT_NE(rich(p("bottom_bar/time_text")).find(text("LEGION_WARFARE_CONTENT64") + c.time), std::string::npos)
            << rich(p("bottom_bar/time_text"));
        display()->hideWnd();
    }
}

// Zero seconds left still counts as running; only the tick that goes past the end stops the timer
// and hides the strip. That tick must not write a negative time, so "00:00" stays.
TEST_F(LegionWarMapDisplayTest, TheCountdownStopsAtTheTickPastTheEndAndKeepsItsLastTime) {
    show(round(4, 0, legion(kMine, 0), legion(kTheirs, 0)));
    ASSERT_TRUE(display()->countdownRuns());
    tick();
    EXPECT_FALSE(display()->countdownRuns());
    EXPECT_FALSE(shown(p("tip_strip")));
    EXPECT_NE(rich(p("bottom_bar/time_text")).find("00:00"), std::string::npos);
    EXPECT_EQ(timersOf(display()), 0);
    // A round without an end counts as now at every tick.
    tell(round(4, Value(), legion(kMine, 0), legion(kTheirs, 0)));
    tick();
    EXPECT_TRUE(display()->countdownRuns());
    EXPECT_EQ(rich(p("tip_strip/tip_text")), text("LEGION_WARFARE_CONTENT51", 0, 0));
}

// Without a senior time, 1500 seconds left would show the fixed tip and 200 would hide the strip.
// With one 90 seconds ahead both show the same text with 1 minute and 30 seconds.
TEST_F(LegionWarMapDisplayTest, ASeniorTimeAheadTakesTheStripInAnyBand) {
    for (int64_t left : {1500, 200}) {
        SCOPED_TRACE(left);
        // Set anew in each pass, because frames run in the pass before may have moved the server
        // clock and the text expects the full 90 seconds.
        war()->setSeniorTime(Value(GetServerTime() + 90));
        show(round(4, left, legion(kMine, 0), legion(kTheirs, 0)));
        EXPECT_TRUE(shown(p("tip_strip")));
        EXPECT_EQ(rich(p("tip_strip/tip_text")), text("LEGION_WARFARE_CONTENT62", 1, 30));
        display()->hideWnd();
    }
    war()->setSeniorTime(Value(GetServerTime()));
    show(round(4, 1500, legion(kMine, 0), legion(kTheirs, 0)));
    EXPECT_EQ(rich(p("tip_strip/tip_text")), text("LEGION_WARFARE_CONTENT50")) << "a senior time now is over";
}

// The label counts from 75 seconds, "01:15", and after 74 one-second frames reads "00:01". At zero
// it goes blank instead of showing "00:00", and its timer ends in the same tick.
TEST_F(LegionWarMapDisplayTest, TheReviveWaitCountsDownAndEndsItsTimer) {
    setReviveUntil(Value(GetServerTime() + 75));
    show(round(4, 600, legion(kMine, 0), legion(kTheirs, 0)));
    EXPECT_EQ(title(p("revive_wait")), "01:15" + text("LEGION_WARFARE_CONTENT33"));
    ASSERT_TRUE(display()->reviveRuns());
    frames(74, 1000);
    EXPECT_EQ(title(p("revive_wait")), "00:01" + text("LEGION_WARFARE_CONTENT33"));
    tick();
    EXPECT_EQ(title(p("revive_wait")), "");
    EXPECT_FALSE(display()->reviveRuns());
    // A new wait told through the hero's record starts the label again; an ended one stops at once.
    setReviveUntil(Value(GetServerTime() + 30));
    EXPECT_EQ(title(p("revive_wait")), "00:30" + text("LEGION_WARFARE_CONTENT33"));
    EXPECT_TRUE(display()->reviveRuns());
    setReviveUntil(Value(GetServerTime() - 1));
    EXPECT_EQ(title(p("revive_wait")), "");
    EXPECT_FALSE(display()->reviveRuns());
    display()->hideWnd();
    EXPECT_EQ(timersOf(display()), 0);
}

// The button asks whether a revive time is set, not whether any wait is left. A time five seconds
// past leaves the label blank and the timer off, yet the tap still opens the wait window; only a
// nil time leads to the tip.
TEST_F(LegionWarMapDisplayTest, ReviveTapsOpenTheWaitWindowWhileARevivedStateStandsEvenAtZero) {
    setReviveUntil(Value(GetServerTime() - 5));  // the wait is over: 0 seconds left
    show(round(4, 600, legion(kMine, 0), legion(kTheirs, 0)));
    EXPECT_EQ(title(p("revive_wait")), "");
    EXPECT_FALSE(display()->reviveRuns());
    war()->clearCalls();
    ASSERT_TRUE(tap(p("revive_btn")));
    EXPECT_EQ(calls(war()), std::vector<std::string>{"showWaitTimeFrame"});
    setReviveUntil(Value());
    war()->clearCalls();
    ASSERT_TRUE(tap(p("revive_btn")));
    EXPECT_TRUE(calls(war()).empty());
    EXPECT_EQ(lastTip(), text("LEGION_WARFARE_CONTENT32"));
}

TEST_F(LegionWarMapDisplayTest, LeaveFindsTheNpcAndTheNoticeBannerLowersTheTopControls) {
    MsgSystem* tips = MsgSystem::getInstance();
    // The notice is posted before the display opens, so the top controls have to be lowered at
    // show. Once the banner hides they go back up by 50, from 225 to 175.
    tips->AddPubilcMsg("maintenance at noon", 1);
    track(tips->publicNoticeFrame);
    show(round(4, 600, legion(kMine, 0), legion(kTheirs, 0)));
    EXPECT_FLOAT_EQ(control(p("leave_btn"))->y(), 225);
    EXPECT_FLOAT_EQ(control(p("tip_strip"))->y(), 225);
    deliver(EventDefine::NOTICE_FRAME_HIDE);
    EXPECT_FLOAT_EQ(control(p("leave_btn"))->y(), 175);
    EXPECT_FLOAT_EQ(control(p("leave_btn"))->x(), 560);
    war()->clearCalls();
    ASSERT_TRUE(tap(p("leave_btn")));
    EXPECT_EQ(calls(war()), std::vector<std::string>{"FindLeaveNpc"});
}

// Folded, the strip stands at x = 550 with the open button visible; unfolded it slides to 0 and
// the fold button takes over. It is hidden while open to prove that the next show starts folded
// again.
TEST_F(LegionWarMapDisplayTest, TheStripFoldsAtEveryShowAndItsScoreButtonOpensTheBattleScores) {
    show(round(4, 600, legion(kMine, 0), legion(kTheirs, 0)));
    ui::Control* strip = control(p("menu_strip"));
    EXPECT_FLOAT_EQ(strip->x(), 550);
    ASSERT_TRUE(tap(p("menu_strip/menu_strip_open")));
    frames(5, 50);
    EXPECT_FLOAT_EQ(strip->x(), 0);
    EXPECT_TRUE(shown(p("menu_strip/menu_strip_fold")));
    EXPECT_FALSE(shown(p("menu_strip/menu_strip_open")));
    display()->hideWnd();
    show(round(4, 600, legion(kMine, 0), legion(kTheirs, 0)));
    EXPECT_FLOAT_EQ(strip->x(), 550);
    EXPECT_TRUE(shown(p("menu_strip/menu_strip_open")));
    // The strip is folded after the second show, so it must be opened and given time to slide
    // before the score button can be tapped.
    ASSERT_TRUE(tap(p("menu_strip/menu_strip_open")));
    frames(5, 50);
    ASSERT_TRUE(tap(p("menu_strip/menu_strip_score")));
    EXPECT_TRUE(window("OutModel_LegionScroeFrame")->isVisible());
    snapshotIfRequested("LegionWarfareMainFrame");
}

TEST_F(LegionWarMapDisplayTest, TheFormationCheckAsksForAPetAndItsOkReopensTheEditor) {
    // The test needs a hero without a formation, so campaign state is cleared before anything
    // opens.
    CampaignSystem::getInstance()->clearState();
    show(round(4, 600, legion(kMine, 0), legion(kTheirs, 0)));
    display()->strip().onClickOpen();
    // The strip is still sliding after the click; these frames bring the formation button into
    // reach of the tap.
    frames(5, 50);
    ASSERT_TRUE(tap(p("menu_strip/menu_strip_zhenxing")));
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    frames(5, 50);  // the editor slides in first
    ASSERT_TRUE(tap("EmbattleFrame/returnBtn"));
    frames(5, 50);
    // The return ran the check: the dialog without a formation, whose OK opens the editor again.
    ASSERT_TRUE(control("ConfirmFrame/wnd") && control("ConfirmFrame/wnd")->isShown());
    EXPECT_NE(rich("ConfirmFrame/wnd/text").find(text("HUNDUNSHIJIE21")), std::string::npos);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok"));
    frames(5, 50);
    EXPECT_TRUE(editor->isVisible());
    editor->hideWnd();
}

TEST_F(LegionWarMapDisplayTest, TheCrossServerDisplayIgnoresRefreshesWhileHiddenAndAsksForItsScores) {
    auto* g = global();
    auto* frame = window<GlobalLegionWarMainFrame>("GlobalLegionWarMainFrame");
    // Loading makes the controls without showing them, so the test can read that a refresh of the
    // hidden window wrote no name and started no timer.
    frame->loadWnd();
    g->setReadyInfo(round(10, 600, legion(kMine, 3), legion(kTheirs, 1)));
    frame->refreshWindow();
    EXPECT_EQ(title("GlobalLegionWarMainFrame/bottom_bar/left_name"), "");
    EXPECT_EQ(timersOf(frame), 0);
    // Showing paints the round that was already held, so the refresh skipped while hidden is not
    // lost.
    frame->showWnd();
    EXPECT_EQ(title("GlobalLegionWarMainFrame/bottom_bar/left_name"), "L101");
    EXPECT_EQ(control("GlobalLegionWarMainFrame/revive_btn"), nullptr);
    EXPECT_FLOAT_EQ(control("GlobalLegionWarMainFrame/revive_wait")->y(), 820);
    ASSERT_TRUE(tap("GlobalLegionWarMainFrame/menu_strip/menu_strip_open"));
    frames(5, 50);
    ASSERT_TRUE(tap("GlobalLegionWarMainFrame/menu_strip/menu_strip_score"));
    // This display's score button only sends the request; the home war's score window must stay
    // closed.
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_QUERY_ALL_SCORES), 1);
    EXPECT_FALSE(window("OutModel_LegionScroeFrame")->isVisible());
    // The home war's news does not reach it.
    tell(round(4, 600, legion(kMine, 9), legion(kTheirs, 1)));
    EXPECT_EQ(title("GlobalLegionWarMainFrame/bottom_bar/left_score"), text("LEGION_WARFARE_CONTENT17", 3));
}

// Here the strip is the window's root, so the root itself slides between 550 and 0. It is hidden
// while unfolded so that the second show has something to fold back, and no timer may be left from
// the slide.
TEST_F(LegionWarMapDisplayTest, TheMenuWindowIsTheStripAloneFoldedAtShow) {
    auto* menu = window<LegionWarfareMenuFrame>("LegionWarfareMenuFrame");
    menu->showWnd();
    EXPECT_FLOAT_EQ(menu->getRootFrame()->x(), 550);
    EXPECT_FLOAT_EQ(menu->getRootFrame()->y(), 755);
    ASSERT_TRUE(tap("LegionWarfareMenuFrame/menu_strip_open"));
    frames(5, 50);
    EXPECT_FLOAT_EQ(menu->getRootFrame()->x(), 0);
    ASSERT_TRUE(tap("LegionWarfareMenuFrame/menu_strip_score"));
    EXPECT_TRUE(window("OutModel_LegionScroeFrame")->isVisible());
    menu->hideWnd();
    menu->showWnd();
    EXPECT_FLOAT_EQ(menu->getRootFrame()->x(), 550);
    EXPECT_EQ(timersOf(menu), 0);
}

}  // namespace
}  // namespace rpg::test
