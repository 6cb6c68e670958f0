/*
 * Checks the legion war's start screen: the countdown and its texts by status, the ready request
 * sent when a preparation runs out, the two legions' panels, and the way in and out. The local
 * tests open the screen first and then tell it a round, and one-second ticks carry the countdown
 * past its end. The last test runs the cross-server screen, which shares many texts but differs in
 * when it paints, what it sends, and how it enters and closes.
 */
#include <gtest/gtest.h>

#include "engine/ui/Colors.h"
#include "game/logic/DevCommands.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarStartFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareStartFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Activity/LegionWarfare/LegionWarFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class LegionWarStartFrameTest : public LegionWarTest {
protected:
    LegionWarfareStartFrame* screen() { return window<LegionWarfareStartFrame>("LegionWarfareStartFrame"); }
    // The screen shown, then filled by the news of a round ending `left` seconds from then.
    void showWith(int status, const Value& left, const Value& mine, const Value& theirs) {
        screen()->showWnd();
        frames(5, 50);
        tell(round(status, left, mine, theirs));
    }
    std::string p(const std::string& name) { return "LegionWarfareStartFrame/" + name; }
    // Counts the ready requests sent since the test began, so loops compare with a count taken
    // before the pass and not with a fixed number.
    int ready() { return sentCount(opCodes::C2G_FACTIONWAR_QUEUE_READY); }
};

// Minutes are not folded into hours: 3700 seconds reads 61 minutes and 40 seconds. In this table
// statuses 11 to 14 use the CONTENT23 format and the others CONTENT22. A status the screen doesn't
// know leaves the line blank and falls back to the plain title.
TEST_F(LegionWarStartFrameTest, TheCountdownCountsWholeMinutesAndTheStatusPicksItsTexts) {
    struct Case {
        int status;
        int64_t left;
        const char *line, *title, *format;
        int64_t minutes, seconds;
    };
    const Case cases[] = {
        {12, 95, "LEGION_WARFARE_CONTENT25", "LEGION_WARFARE_CONTENT7", "LEGION_WARFARE_CONTENT23", 1, 35},
        {12, 3700, "LEGION_WARFARE_CONTENT25", "LEGION_WARFARE_CONTENT7", "LEGION_WARFARE_CONTENT23", 61, 40},
        {2, 95, "LEGION_WARFARE_CONTENT21", "LEGION_WARFARE_CONTENT40", "LEGION_WARFARE_CONTENT22", 1, 35},
        {13, 60, "LEGION_WARFARE_CONTENT26", "LEGION_WARFARE_CONTENT40", "LEGION_WARFARE_CONTENT23", 1, 0},
        {1, 60, "", "LEGION_WARFARE_CONTENT7", "LEGION_WARFARE_CONTENT22", 1, 0},
        {3, 60, "LEGION_WARFARE_CONTENT20", "LEGION_WARFARE_CONTENT40", "LEGION_WARFARE_CONTENT22", 1, 0},
        {4, 60, "LEGION_WARFARE_CONTENT19", "LEGION_WARFARE_CONTENT7", "LEGION_WARFARE_CONTENT22", 1, 0},
        {5, 60, "LEGION_WARFARE_CONTENT18", "LEGION_WARFARE_CONTENT7", "LEGION_WARFARE_CONTENT22", 1, 0},
        {11, 60, "LEGION_WARFARE_CONTENT24", "LEGION_WARFARE_CONTENT7", "LEGION_WARFARE_CONTENT23", 1, 0},
        {14, 60, "LEGION_WARFARE_CONTENT27", "LEGION_WARFARE_CONTENT40", "LEGION_WARFARE_CONTENT23", 1, 0},
        // The cross-server war's own statuses mean nothing to the local screen.
        {6, 60, "", "LEGION_WARFARE_CONTENT7", "LEGION_WARFARE_CONTENT22", 1, 0},
        {10, 60, "", "LEGION_WARFARE_CONTENT7", "LEGION_WARFARE_CONTENT22", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " with " + std::to_string(c.left));
        showWith(c.status, c.left, legion(kMine, 1), legion(kTheirs, 2));
        EXPECT_EQ(title(p("countdown")), text(c.format, c.minutes, c.seconds));
        // An empty key in the table stands for a blank status line, so it is tested before any
        // text lookup is made.
        EXPECT_EQ(title(p("status_line")), *c.line ? text(c.line) : "");
        EXPECT_EQ(title(p("title_bg/title")), text(c.title));
        EXPECT_TRUE(screen()->countdownRuns());
        screen()->hideWnd();
    }
}

// With one second left, the first tick reaches zero and sends nothing; the second goes past the
// end, sends the request and stops the timer. The two further ticks show that it isn't repeated.
// Statuses 4 and 2 run through the same steps without sending.
TEST_F(LegionWarStartFrameTest, APreparationRunOutSendsTheReadyRequestOnceAndABattleSendsNothing) {
    for (int status : {11, 12, 13, 14, 4, 2}) {
        SCOPED_TRACE(status);
        const bool preparation = status >= 11;
        const int before = ready();
        showWith(status, 1, legion(kMine, 0), legion(kTheirs, 0));
        tick();
        EXPECT_EQ(title(p("countdown")), text(preparation ? "LEGION_WARFARE_CONTENT23" : "LEGION_WARFARE_CONTENT22", 0, 0));
        EXPECT_EQ(ready(), before);
        tick();
        EXPECT_EQ(ready(), before + (preparation ? 1 : 0));
        EXPECT_FALSE(screen()->countdownRuns());
        tick();
        tick();
        EXPECT_EQ(ready(), before + (preparation ? 1 : 0)) << "once per countdown";
        screen()->hideWnd();
    }
    EXPECT_EQ(timersOf(screen()), 0);
}

// A negative rest is painted as zero. Told to an idle screen it starts no timer, so nothing is
// sent. Told while a timer from an earlier round runs, it leaves that timer alone, and the next
// tick finds the end passed and sends the request.
TEST_F(LegionWarStartFrameTest, APastTimeShowsZeroAndStartsNoTimerWhileAnEarlierTimerStillSends) {
    showWith(12, -30, legion(kMine, 0), legion(kTheirs, 0));
    EXPECT_EQ(title(p("countdown")), text("LEGION_WARFARE_CONTENT23", 0, 0));
    EXPECT_FALSE(screen()->countdownRuns());
    frames(3, 1000);
    EXPECT_EQ(ready(), 0);

    tell(round(12, 5, legion(kMine, 0), legion(kTheirs, 0)));
    ASSERT_TRUE(screen()->countdownRuns());
    tell(round(12, -1, legion(kMine, 0), legion(kTheirs, 0)));
    EXPECT_TRUE(screen()->countdownRuns()) << "the running timer is left to run";
    tick();
    EXPECT_EQ(ready(), 1);
    EXPECT_FALSE(screen()->countdownRuns());
}

// Emblems 1 and 8 are the inner edges of the valid range, 0 and 9 the first values outside it.
// Outside, the side is painted as a bye: its own image, a fixed text in place of the legion's
// name, and the notice.
TEST_F(LegionWarStartFrameTest, EmblemsOutsideOneToEightShowTheBye) {
    screen()->showWnd();
    for (const char* mark : {"bye_notice", "my_win", "other_win"})
        EXPECT_FALSE(shown(p(mark))) << mark << " before the first news";
    screen()->hideWnd();
    struct Case {
        int64_t icon;
        bool bye;
        const char* image;
    };
    for (const Case& c : {Case{0, true, "lunKong"}, Case{9, true, "lunKong"}, Case{1, false, "junTuanTB_01"},
                          Case{8, false, "junTuanTB_08"}}) {
        SCOPED_TRACE(c.icon);
        showWith(12, 60, legion(kMine, 0), legion(kTheirs, 0, c.icon));
        EXPECT_EQ(control(p("other_icon"))->image(), c.image);
        EXPECT_EQ(title(p("other_name")), c.bye ? text("LEGION_WARFARE_CONTENT49") : "L102");
        EXPECT_EQ(shown(p("bye_notice")), c.bye);
        screen()->hideWnd();
    }
}

// The last argument marks the right legion as winner. The tap must reach the screen to raise its
// tip, so the button is not disabled; the refusal happens in the handler, before anything is sent.
TEST_F(LegionWarStartFrameTest, AWinnerStopsEnterWithATipWhileTheButtonStaysEnabled) {
    showWith(4, 60, legion(kMine, 3), legion(kTheirs, 1, 0, 1));
    EXPECT_TRUE(shown(p("other_win")));
    EXPECT_FALSE(shown(p("my_win")));
    EXPECT_TRUE(control(p("enter_btn"))->isEnabled());
    ASSERT_TRUE(tap(p("enter_btn")));
    EXPECT_EQ(lastTip(), text("LEGION_WARFARE_CONTENT58"));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_ENTER_MAP), 0);
    // The next round without a winner lets the player in, a bye side included.
    tell(round(12, 60, legion(kMine, 0), legion(kTheirs, 0, 0)));
    EXPECT_FALSE(shown(p("other_win")));
    ASSERT_TRUE(tap(p("enter_btn")));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_ENTER_MAP), 1);
}

// This screen leaves the sides as told: the hero's legion on the right is painted in the other_
// controls, and only its colour marks it. When the left side is nil its panel keeps the earlier
// name, L102, while the right one takes the new score.
TEST_F(LegionWarStartFrameTest, TheHerosLegionIsLimeOnEitherSideAndAMissingSideKeepsItsPanel) {
    showWith(12, 60, legion(kTheirs, 4), legion(kMine, 2));
    EXPECT_EQ(control(p("other_name"))->titleColor(), ui::colorByName("lime"));
    EXPECT_EQ(control(p("other_member"))->titleColor(), ui::colorByName("lime"));
    EXPECT_EQ(control(p("my_score"))->titleColor(), ui::colorByName("navajowhite"));
    EXPECT_EQ(title(p("my_member")), text("LEGION_WARFARE_CONTENT16", 20));
    tell(round(12, 60, Value(), legion(kMine, 7)));
    EXPECT_EQ(title(p("my_name")), "L102");
    EXPECT_EQ(title(p("other_score")), text("LEGION_WARFARE_CONTENT17", 7));
    EXPECT_NE(rich(p("rules")).find(text("LEGION_WARFARE_TIPS12")), std::string::npos);
    EXPECT_TRUE(screen()->chatViewer()->isVisible());
    snapshotIfRequested("LegionWarfareStartFrame");
    screen()->hideWnd();
    EXPECT_FALSE(screen()->chatViewer()->isVisible());
}

// Each rule starts a row of its own, and the local return slides the screen out before it hides.
TEST_F(LegionWarStartFrameTest, EachRuleStartsItsOwnRowAndReturnHidesAfterTheSlideOut) {
    showWith(12, 60, legion(kMine, 1), legion(kTheirs, 2));
    const std::string rules = rich(p("rules"));
    // A rule's first three characters: a long rule may wrap further on.
    auto start = [this](const char* key) {
        const std::string t = text(key);
        size_t end = 0;
        for (int chars = 0; chars < 3 && end < t.size(); ++chars)
            do ++end; while (end < t.size() && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80);
        return t.substr(0, end);
    };
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the first rule opens the text; the others are looked up behind a line break.
    EXPECT_EQ(rules.rfind(start("LEGION_WARFARE_TIPS1"), 0), 0u) << rules;
    for (const char* key : {"LEGION_WARFARE_TIPS2", "LEGION_WARFARE_TIPS3", "LEGION_WARFARE_TIPS4",
                            "LEGION_WARFARE_TIPS5", "LEGION_WARFARE_TIPS12"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(rules.find("\n" + start(key)), std::string::npos) << rules;
    }
    ASSERT_TRUE(tap(p("return")));
    // After 100 ms the slide is still under way and the screen counts as visible; after 300 ms in
    // all it must be hidden. A slide lasting longer than that would break the last check.
    frames(2, 50);
    EXPECT_TRUE(screen()->isVisible()) << "still sliding out";
    frames(4, 50);
    EXPECT_FALSE(screen()->isVisible()) << "hidden at the slide's end";
}

// In this war status 10 is a preparation, but its countdown runs out without a ready request.
// Unlike the local screen's return, this one closes at once.
TEST_F(LegionWarStartFrameTest, TheCrossServerScreenWaitsForARefreshAndItsPreparationTenSendsNothing) {
    auto* g = global();
    auto* cross = window<GlobalLegionWarStartFrame>("GlobalLegionWarStartFrame");
    g->setReadyInfo(round(10, 1, legion(kMine, 0), legion(kTheirs, 0)));
    cross->loadWnd();
    cross->refreshWindow();
    EXPECT_EQ(title("GlobalLegionWarStartFrame/my_name"), "") << "hidden: nothing changes";
    EXPECT_EQ(timersOf(cross), 0);
    cross->showWnd();
    frames(5, 50);
    // Showing alone doesn't apply the round held since before the load: the enter button stays
    // disabled until a refresh reaches the visible screen.
    EXPECT_FALSE(control("GlobalLegionWarStartFrame/enter_btn")->isEnabled());
    // The round is set again because its end lies only one second ahead and the opening frames
    // have used part of that.
    g->setReadyInfo(round(10, 1, legion(kMine, 0), legion(kTheirs, 0)));
    cross->refreshWindow();
    EXPECT_TRUE(control("GlobalLegionWarStartFrame/enter_btn")->isEnabled());
    EXPECT_EQ(title("GlobalLegionWarStartFrame/status_line"), text("LEGION_WAR_CONTENT3"));
    EXPECT_EQ(title("GlobalLegionWarStartFrame/title_bg/title"), text("LEGION_WAR_TITLE4") + text("LEGION_WARFARE_CONTENT7"));
    tick();
    EXPECT_EQ(title("GlobalLegionWarStartFrame/countdown"), text("LEGION_WARFARE_CONTENT23", 0, 0));
    tick();
    EXPECT_EQ(ready(), 0);
    EXPECT_FALSE(cross->countdownRuns());
    // Enter goes through the formation editor; its confirm enters the map.
    ASSERT_TRUE(tap("GlobalLegionWarStartFrame/enter_btn"));
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_ENTER_MAP), 0);
    // The editor's confirm step is called directly, to show that the packet is sent there and not
    // by the enter button.
    cross->onSureEnterMap();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_ENTER_MAP), 1);
    editor->hideWnd();
    ASSERT_TRUE(tap("GlobalLegionWarStartFrame/return"));
    EXPECT_FALSE(cross->isVisible()) << "hidden at once, without the slide";
    EXPECT_EQ(devCalls().back(), "ConfirmFinishCrossServer ''");
}

}  // namespace
}  // namespace rpg::test
