/*
 * Runs the relic map window over the fixture's sample mines and checks what it paints, which
 * requests it sends and when it takes touches. A test feeds summaries and mine lists to the relic
 * object, sees the open window react, and steps time with frames() so that timers can run. The map
 * has three page windows even for five areas, so the area number, counted from 1, and the page
 * shown, counted from 0, are different things. Order matters: a list told during the wait after a
 * page change is painted only when the wait ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WorldMapConfig.h"
#include "game/ui/Activity/Champion/ChampionPopFrame.h"
#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/RelicChooseAreaFrame.h"
#include "game/ui/Activity/Relic/RelicFrame.h"
#include "game/ui/Activity/Relic/RelicGetMaxRankFrame.h"
#include "game/ui/Activity/Relic/RelicTeamFightFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Activity/Relic/RelicFixture.h"

namespace rpg::test {
namespace {

using relic_sample::held;
using relic_sample::monster;

class RelicFrameTest : public RelicTest {
protected:
    RelicFrame* map() { return window<RelicFrame>("RelicFrame"); }
    ui::Control* part(const std::string& name) { return map()->mElemList[name]; }
    // The cast gives null for a control of another kind and the tests use the result unchecked, so
    // pass only names of rich texts.
    ui::RichDisplayer* rich(const std::string& name) { return dynamic_cast<ui::RichDisplayer*>(part(name)); }
    ui::PageWidget* pages() { return dynamic_cast<ui::PageWidget*>(part("pageView")); }
    // Here k is the page window from 1 to 3, not the area, and n is the mine's id within its area.
    // Area 3 can thus be painted in cell(2, n, ...) or cell(3, n, ...), depending on where the map
    // stands.
    std::string cell(int k, int n, const char* what) { return RelicFrame::cellName(k, n, what); }
    // This is one switch for the whole UI, not for the map alone, so a wait that failed to turn it
    // back on would block other windows too.
    static bool input() { return ui::UiSystem::get().inputEnabled(); }
    // Opens the map as the world map's building does and lets the grow-out end.
    void open() {
        relic()->onStart();
        frames(6, 50);
    }
    // A summary of `areas` areas with a list of one monster mine for each.
    void areas(int n) {
        // Eight mines are counted per area, and the hero holds mine 3 of area 1. The empty last
        // value stands where the fixture passes its list of prizes.
        relic()->setSummary(n, n * 8, 1, 3, Value());
        // Area 1 keeps the fixture's eight mines. The others get mines 1 and 2, so that a later
        // list with mine 1 alone visibly hides cell 2, which is how the tests tell that a refresh
        // was painted.
        for (int a = 1; a <= n; ++a)
            if (a != 1) relic()->setAreaList(a, Value::list({monster(a, 1), monster(a, 2)}));
    }
};

// The first area sits on page 0 and the last on page 2, so there is nothing to swipe to beyond
// either end. An area between them sits on page 1 with its neighbours on both sides.
TEST_F(RelicFrameTest, PlacementPutsTheAreasOnTheThreePageWindows) {
    struct Case {
        int areas, area, page;
        // The area on page windows 1, 2 and 3, with 0 for a page window that has none.
        int shows[3];
        bool left, right;
    };
    // For example, area 4 of 5 is an inner one: page 1 shows it between 3 and 5 with both arrows.
    // Area 2 of 2 is the last: page 2, nothing on page window 1, and no right arrow.
    const Case cases[] = {
        {3, 1, 0, {1, 2, 0}, false, true},
        {3, 3, 2, {0, 2, 3}, true, false},
        {3, 2, 1, {1, 2, 3}, true, true},
        {2, 2, 2, {0, 1, 2}, true, false},
        {5, 4, 1, {3, 4, 5}, true, true},
    };
    for (const Case& c : cases) {
        areas(c.areas);
        // The window is not loaded on the first round. Later rounds hide and unload it, so that
        // each case opens a newly loaded map instead of the page the last case left.
        if (map()->isLoaded()) {
            map()->hideWnd();
            map()->unLoadWnd();
        }
        open();
        map()->onOpenPage(c.area);
        const std::string what = std::to_string(c.areas) + " areas at " + std::to_string(c.area);
        EXPECT_EQ(map()->getCurShowPageIndex(), c.page) << what;
        EXPECT_EQ(pages()->currentPage(), c.page) << what;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(map()->areaOfPageWindow(k), c.shows[k - 1]) << what << " page window " << k;
        EXPECT_EQ(part("left_arrow")->isVisible(), c.left) << what;
        EXPECT_EQ(part("right_arrow")->isVisible(), c.right) << what;
        EXPECT_EQ(lastSent(opCodes::C2G_RELIC_AREA_QUERY)["relicAreaID"], Value(c.area)) << what;
        // The refreshes below depend on this: during a wait they would be dropped and cell 2 would
        // stay visible.
        EXPECT_FALSE(map()->isSettling()) << what << ": a jump pages without the wait";
        // Each shown area's refresh lands on its own page window.
        for (int k = 1; k <= 3; ++k) {
            const int area = c.shows[k - 1];
            if (area == 0) continue;
            relic()->setAreaList(area, Value::list({monster(area, 1)}));
            EXPECT_FALSE(part(cell(k, 2, "cell"))->isVisible()) << what << ": area " << area << " on page window " << k;
        }
    }
}

// A page change moves the area number, title and request at once, while the page windows are
// rearranged only after the wait. Until then touches are off, so the player cannot tap a cell that
// is about to show another area.
TEST_F(RelicFrameTest, ASwipeAsksForTheNewAreaAndSettlesAfter450msOfTheLastChange) {
    areas(5);
    open();
    clearSent();
    ASSERT_TRUE(ui::testing::swipe(pages(), -120, 0).ok);
    // getCurPageIndex gives the area from 1 up; getCurShowPageIndex, checked after the wait, gives
    // the page from 0 to 2.
    EXPECT_EQ(map()->getCurPageIndex(), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_AREA_QUERY)["relicAreaID"], Value(2));
    EXPECT_FALSE(input()) << "the whole screen takes no touch during the wait";
    EXPECT_FALSE(part("left_arrow")->isEnabled());
    EXPECT_EQ(part("area_title")->title(), format(Localize_cns("RELIC_TITLE"), 2));

    // A list that arrives during the wait is dropped; the settle paints from the object's lists.
    relic()->setAreaList(3, Value::list({monster(3, 1)}));
    EXPECT_TRUE(part(cell(3, 2, "cell"))->isVisible()) << "page window 3 was not painted during the wait";

    frames(6, 50);
    // The swipe left the map on page 1, so page 2 is one step further, to area 3. The next 300 ms
    // would pass the first change's 450 ms but not the second's; the 200 ms after them bring the
    // second to 500 ms and end it.
    pages()->setCurrentPage(2, true);  // a second change 300 ms in
    EXPECT_EQ(map()->getCurPageIndex(), 3);
    frames(6, 50);
    EXPECT_TRUE(map()->isSettling()) << "the second change restarted the 450 ms";
    EXPECT_FALSE(input());
    frames(4, 50);
    EXPECT_FALSE(map()->isSettling());
    EXPECT_TRUE(input());
    EXPECT_TRUE(part("left_arrow")->isEnabled() && part("right_arrow")->isEnabled());
    // Area 3 of 5 is an inner area, so the settle moves the view back to the middle page and puts
    // the area on page window 2, leaving room to swipe either way.
    EXPECT_EQ(map()->getCurShowPageIndex(), 1);
    EXPECT_EQ(map()->areaOfPageWindow(2), 3);
    EXPECT_FALSE(part(cell(2, 2, "cell"))->isVisible()) << "area 3 now holds mine 1 alone";
    EXPECT_EQ(timersOf(map()), 1) << "only the one-second tick runs";
}

TEST_F(RelicFrameTest, ArrowsPageTheMapAndHidingDuringTheWaitGivesTheTouchesBack) {
    areas(3);
    open();
    ASSERT_TRUE(tap("RelicFrame/right_arrow").ok);
    EXPECT_EQ(map()->getCurPageIndex(), 2);
    EXPECT_TRUE(map()->isSettling());
    // Hiding stops the timers, so the wait could no longer end by itself. The hide has to turn the
    // touches back on, or the whole screen would stay dead.
    map()->hideWnd();
    EXPECT_TRUE(input()) << "a hide cuts the wait short with the touches on";
    EXPECT_EQ(timersOf(map()), 0);
    open();
    EXPECT_EQ(map()->getCurPageIndex(), 2) << "the area survives hiding";
    ASSERT_TRUE(tap("RelicFrame/left_arrow").ok);
    // Ten frames of 50 ms make 500 ms, just past the 450 ms wait.
    frames(10, 50);
    EXPECT_EQ(map()->getCurPageIndex(), 1);
    EXPECT_FALSE(part("left_arrow")->isVisible());
}

// With one area neither the swipe nor the arrow may move the map. The 500 ms after each let a wait
// run out, so the last checks also show that no control or touch was left disabled.
TEST_F(RelicFrameTest, ASingleAreaStaysOnAreaOne) {
    relic()->setSummary(1, 8, 1, 3, Value());
    open();
    clearSent();
    ui::testing::swipe(pages(), -120, 0);
    frames(10, 50);
    EXPECT_EQ(map()->getCurPageIndex(), 1);
    ASSERT_TRUE(tap("RelicFrame/right_arrow").ok);
    frames(10, 50);
    EXPECT_EQ(map()->getCurPageIndex(), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_AREA_QUERY), 0) << "no area beyond the count is asked for";
    EXPECT_TRUE(part("right_arrow")->isEnabled());
    EXPECT_TRUE(input());
}

TEST_F(RelicFrameTest, RefreshesGoToThePageWindowOfTheirAreaOnly) {
    areas(5);
    open();
    // At area 1 the page windows hold areas 1, 2 and none. Area 3 has no place yet, so its list
    // must not be painted on page window 3 just because the numbers match.
    relic()->setAreaList(3, Value::list({monster(3, 1)}));
    EXPECT_TRUE(part(cell(3, 2, "cell"))->isVisible()) << "two areas away: nothing changes";
    EXPECT_TRUE(part(cell(2, 2, "cell"))->isVisible());
    relic()->setAreaList(2, Value::list({monster(2, 1)}));
    EXPECT_FALSE(part(cell(2, 2, "cell"))->isVisible()) << "area 2 is on page window 2 at area 1";
}

TEST_F(RelicFrameTest, TheAreaIsAskedAgainEvery301Ticks) {
    open();
    clearSent();
    // One frame of 1000 ms is one tick. The request goes out on tick 301, not 300, and the count
    // then starts anew, so the second one follows on tick 602.
    frames(300, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_AREA_QUERY), 0);
    frames(1, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_AREA_QUERY), 1);
    frames(300, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_AREA_QUERY), 1);
    frames(1, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_AREA_QUERY), 2);
}

TEST_F(RelicFrameTest, CellsShowHolderProductAndMarkers) {
    open();
    EXPECT_TRUE(drawsAPicture("RelicFrame_held_monster_attacked"));
    // The hero's mine: cyan name, own badge, the prize box of a prize still due.
    EXPECT_EQ(part(cell(1, 3, "badge"))->image(), "zhanLing_ziJi");
    EXPECT_EQ(rich(cell(1, 3, "holder"))->plainText(), "Lv30Hero");
    EXPECT_NE(rich(cell(1, 3, "holder"))->markup().find("cyan"), std::string::npos) << rich(cell(1, 3, "holder"))->markup();
    EXPECT_NE(rich(cell(1, 3, "title"))->markup().find("RELIC_PRIZE_BOX"), std::string::npos);
    // The amount is cut, not rounded: 300.5 shows as 300, and Ann's 12.6 below as 12.
    EXPECT_EQ(rich(cell(1, 3, "title"))->plainText(), "300");
    // Another player's mine with a legion: default colour, the legion row, the buff, a material.
    EXPECT_EQ(part(cell(1, 2, "badge"))->image(), "zhanLing_WanJia");
    // flat() takes out the break between the name row and the legion row, so the two are compared
    // as one string.
    EXPECT_EQ(flat(rich(cell(1, 2, "holder"))->plainText()), "Lv30Ann" + Localize_cns("JUNTUAN") + ":Iron Wolves");
    // The marker comes from slot 6 of playerInfo, which the fixture sets to 10 for Ann. Markers
    // are pictures, so they are found in the markup and not in the plain text.
    EXPECT_NE(rich(cell(1, 2, "title"))->markup().find("PRIZE_FATION_BUFF"), std::string::npos);
    EXPECT_EQ(rich(cell(1, 2, "title"))->plainText(), "Mine Ore12");
    // Monsters: no product; an attacked one shows the marker alone.
    EXPECT_EQ(part(cell(1, 1, "badge"))->image(), "zhanLing_moWu");
    EXPECT_FALSE(part(cell(1, 1, "top"))->isVisible());
    EXPECT_TRUE(part(cell(1, 4, "title"))->isVisible());
    EXPECT_NE(rich(cell(1, 4, "title"))->markup().find("PRIZE_ATTACK"), std::string::npos);
    EXPECT_EQ(rich(cell(1, 4, "holder"))->plainText(), "Lv 50" + Localize_cns("MY_RELIC_TEXT9"));
    EXPECT_TRUE(part(cell(1, 8, "shield"))->isVisible()) << "protected";
    EXPECT_FALSE(part(cell(1, 2, "shield"))->isVisible());
    // The cell's picture follows the mine's size and not its holder: mine 1 is Big, mine 2 Middle
    // and mine 3 Small.
    EXPECT_EQ(part(cell(1, 1, "cell"))->image(), "jinKuang_da");
    EXPECT_EQ(part(cell(1, 2, "cell"))->image(), "jinKuang_zhong");
    EXPECT_EQ(part(cell(1, 3, "cell"))->image(), "jinKuang_xiao");
    EXPECT_EQ(rich("fight_count")->plainText(), Localize_cns("RELIC_TIPS15") + ":5") << "no attacks recorded";
}

// Attack and prize box share one place, where the attack wins, while the buff marker is
// independent of both. A prize counts as due up to and including its own second.
TEST_F(RelicFrameTest, MarkersFollowAttackThenPrizeThenBuff) {
    struct Case {
        int lock;
        int64_t prizeAt;  // 0: no prize
        bool attack, box;
    };
    const Case cases[] = {
        {1, kNow + 60, true, false},  // the attack marker stands in place of the prize box
        {0, kNow, false, true},       // a prize due now still shows
        {0, kNow - 1, false, false},  // a past prize shows none
        {0, 0, false, false},
    };
    open();
    for (const Case& c : cases) {
        // The record is made anew for each case, so no prize or lock of the case before remains in
        // it.
        Value m = held(1, 6, 20003, "Bob", kNow, 60);
        m.set("lockState", c.lock);
        m.get("playerInfo").set(6, 5);
        // Without a prize the field is left out altogether, as in the fixture's plain mines,
        // rather than set to a zero time.
        if (c.prizeAt) m.set("prizeInfo", Value::list({Value(8101), Value(c.prizeAt)}));
        relic()->setOneRelic(1, 6, m);
        const std::string title = rich(cell(1, 6, "title"))->markup();
        EXPECT_EQ(title.find("PRIZE_ATTACK") != std::string::npos, c.attack) << c.lock << " " << c.prizeAt;
        EXPECT_EQ(title.find("RELIC_PRIZE_BOX") != std::string::npos, c.box) << c.lock << " " << c.prizeAt;
        EXPECT_NE(title.find("PRIZE_FATION_BUFF"), std::string::npos) << "the buff marker follows";
    }
}

TEST_F(RelicFrameTest, AListWithoutSomeMinesHidesTheirCellsAndAOneMineRefreshKeepsThemHidden) {
    open();
    relic()->setAreaList(1, Value::list({monster(1, 1), monster(1, 2)}));
    EXPECT_TRUE(part(cell(1, 2, "cell"))->isVisible());
    EXPECT_FALSE(part(cell(1, 5, "cell"))->isVisible());
    // Whether a cell shows is decided by the area's list. A refresh of one mine repaints the
    // cell's contents but leaves its visibility alone.
    relic()->setOneRelic(1, 5, held(1, 5, 20009, "Zed", kNow));
    EXPECT_FALSE(part(cell(1, 5, "cell"))->isVisible());
    EXPECT_EQ(rich(cell(1, 5, "holder"))->plainText(), "Lv30Zed") << "repainted though hidden";
    setUpHero(Value::record({{"level", 31}}));
    EXPECT_EQ(rich("fight_count")->plainText(), Localize_cns("RELIC_TIPS15") + ":5");
}

TEST_F(RelicFrameTest, TheMyMineButtonFollowsTheHerosMine) {
    open();
    EXPECT_TRUE(part("my_btn")->isEnabled());
    // Zero for both the area and the mine means that the hero holds none, so the button has
    // nothing to open.
    relic()->setSummary(3, 24, 0, 0, Value());
    EXPECT_FALSE(part("my_btn")->isEnabled());
}

// The player's story: the world map's building, the map, a mine, the checks, the attack line-up; the
// own mine's defence popup.
TEST_F(RelicFrameTest, FromTheWorldMapToAnAttackAndTheOwnDefence) {
    ExcuteWorldMapHandle("Yijikuangdong");
    frames(6, 50);
    ASSERT_TRUE(map()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_START), 1);
    // The path names page1 because area 1 is on page window 1; at an inner area the same mine
    // would be under another page.
    ASSERT_TRUE(tap("RelicFrame/pageView/page1/" + cell(1, 2, "cell")).ok);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_MINE_QUERY)["relicID"], Value(2));
    auto* mine = window<MyRelicFrame>("MyRelicFrame");
    ASSERT_TRUE(mine->isVisible());
    frames(5, 50);
    EXPECT_EQ(relic()->getCurRelicInfo().get("id"), Value(2));
    ASSERT_TRUE(tap("MyRelicFrame/attack_btn").ok);
    EXPECT_EQ(tagTexts().front(), Localize_cns("RELIC_TIPS13")) << "the hero holds a mine already";

    relic()->setSummary(3, 24, 0, 0, Value());  // the hero left its mine
    EXPECT_FALSE(mine->isVisible()) << "without a mine of the hero the window hides";
    ASSERT_TRUE(tap("RelicFrame/pageView/page1/" + cell(1, 2, "cell")).ok);
    frames(5, 50);
    ASSERT_TRUE(tap("MyRelicFrame/attack_btn").ok);
    auto* fight = window<RelicTeamFightFrame>("RelicTeamFightFrame");
    ASSERT_TRUE(fight->isVisible());
    EXPECT_EQ(fight->relicInfo().get("id"), Value(2));
    EXPECT_EQ(fight->relicInfo().get("areaID"), Value(1));
    fight->hideWnd();
    mine->hideWnd();

    // The hero gets mine 3 of area 1 back, since the summary with zeros had disabled the button
    // tapped next.
    relic()->setSummary(3, 24, 1, 3, Value());
    ASSERT_TRUE(tap("RelicFrame/my_btn").ok);
    frames(5, 50);
    ASSERT_TRUE(mine->isVisible());
    EXPECT_EQ(mine->getWndType(), MyRelicFrame::WndType::myself);
    ASSERT_TRUE(tap("MyRelicFrame/defend_btn").ok);
    auto* pop = window<ChampionPopFrame>("ChampionPopFrame");
    ASSERT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->getWndType(), ChampionPopFrame::wndTypeConfig::relic);
}

TEST_F(RelicFrameTest, TappingAMineWithoutARecordLogsAndOpensNothing) {
    open();
    relic()->setAreaList(1, Value::list({monster(1, 1)}));
    // The list without mine 2 has hidden its cell. It is shown by force so that the tap can reach
    // a mine that has no record.
    part(cell(1, 2, "cell"))->setVisible(true);
    expectErrorLine("RelicFrame.onClickMine no mine 2 of area 1");
    ASSERT_TRUE(tap("RelicFrame/pageView/page1/" + cell(1, 2, "cell")).ok);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_MINE_QUERY)["relicID"], Value(2)) << "asked even without a record";
    EXPECT_FALSE(wm().isVisible("MyRelicFrame"));
}

TEST_F(RelicFrameTest, TheChooserJumpsToTheChosenArea) {
    areas(5);
    open();
    ASSERT_TRUE(tap("RelicFrame/area_btn").ok);
    auto* chooser = window<RelicChooseAreaFrame>("RelicChooseAreaFrame");
    ASSERT_TRUE(chooser->isVisible());
    frames(6, 50);
    ui::Control* five = chooser->mElemList[RelicChooseAreaFrame::areaButtonName(5)];
    ui::Control* one = chooser->mElemList[RelicChooseAreaFrame::areaButtonName(1)];
    ASSERT_TRUE(five && one);
    // The buttons run four to a row, so the fifth is back at the first one's x and one pitch
    // lower, while the fourth is still in the first row.
    EXPECT_EQ(five->x(), one->x()) << "area 5 starts the second row";
    EXPECT_EQ(five->y(), one->y() + RelicChooseAreaFrame::kPitch);
    EXPECT_EQ(chooser->mElemList[RelicChooseAreaFrame::areaButtonName(4)]->y(), one->y());
    EXPECT_TRUE(drawsAPicture("RelicChooseAreaFrame_five"));
    clearSent();
    ui::testing::tap(five);
    frames(6, 50);
    EXPECT_EQ(map()->getCurPageIndex(), 5);
    EXPECT_EQ(map()->getCurShowPageIndex(), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_AREA_QUERY)["relicAreaID"], Value(5));
    // The count starts from clearSent() above, so this start request was sent by the choice
    // itself, next to the query for area 5.
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_START), 1);
    EXPECT_FALSE(chooser->isVisible());

    // The chooser was built for five areas and is now shown with three. Buttons 4 and 5 are hidden
    // rather than removed, so the pointer to the fifth stays usable and the total stays 5.
    relic()->setSummary(3, 24, 1, 3, Value());
    chooser->showWnd();
    frames(6, 50);
    EXPECT_FALSE(five->isVisible()) << "fewer areas hide the buttons beyond";
    EXPECT_TRUE(chooser->mElemList[RelicChooseAreaFrame::areaButtonName(3)]->isVisible());
    EXPECT_EQ(chooser->getTotalAreaCount(), 5);
}

}  // namespace
}  // namespace rpg::test
