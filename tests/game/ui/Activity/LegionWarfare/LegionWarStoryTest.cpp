/*
 * Plays knock-out rounds against the activity object that war() returns, with the server's side
 * delivered as records and events. One test follows the windows in order, since each step needs
 * the state left by the one before: the ready query, the round record that shows the start screen,
 * Enter, the map display, its scores and the leave button. The other sends malformed records and
 * checks that the data held by the activity stays as it was.
 */
#include <gtest/gtest.h>

#include "game/logic/OpCodes.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareMainFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareStartFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using LegionWarStoryTest = LegionWarTest;

// The player's road through a knock-out round: the page's button, the start screen and its ready
// request, Enter, the map display, its scores and the way out. The server's part is told as the
// server tells it.
TEST_F(LegionWarStoryTest, FromThePageThroughThePreparationOntoTheMapAndOut) {
    war()->enterOutModel();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUERY_READY), 1);
    EXPECT_FALSE(window("LegionWarfareStartFrame")->isVisible()) << "the screen waits for the round";
    // The start screen stays hidden after the ready query until this record arrives, with status
    // 12, a time of 2 and both sides at score 0.
    tell(round(12, 2, legion(kMine, 0), legion(kTheirs, 0)));
    auto* screen = window<LegionWarfareStartFrame>("LegionWarfareStartFrame");
    ASSERT_TRUE(screen->isVisible());
    frames(5, 50);
    EXPECT_EQ(title("LegionWarfareStartFrame/my_name"), "L101");
    EXPECT_EQ(title("LegionWarfareStartFrame/status_line"), text("LEGION_WARFARE_CONTENT25"));
    snapshotIfRequested("LegionWarfareStartFrame_story");

    // Four ticks run past the time of 2 given above. The count is exact, so a ready request
    // repeated on the later ticks would fail here.
    for (int s = 0; s < 4; ++s) tick();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUEUE_READY), 1);
    // The new status swaps the line on the open start screen, and the time of 1800 seconds is what
    // the map display later reads as 30:00.
    tell(round(4, 1800, legion(kMine, 3), legion(kTheirs, 1)));
    EXPECT_EQ(title("LegionWarfareStartFrame/status_line"), text("LEGION_WARFARE_CONTENT19"));

    ASSERT_TRUE(tap("LegionWarfareStartFrame/enter_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_ENTER_MAP), 1);
    wm().showWindow("OrdinaryActivityFrame");
    deliverServerEvent(EventDefine::FACTIONWAR_ENTER_MAP, Value::table());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(wm().isVisible("OrdinaryActivityFrame")) << "the activity list that led in stays outside the map";
    auto* map = window<LegionWarfareMainFrame>("LegionWarfareMainFrame");
    ASSERT_TRUE(map->isVisible());
    EXPECT_TRUE(war()->getIsEnterMap());
    frames(1, 16);
    EXPECT_FLOAT_EQ(control("LegionWarfareMainFrame/bottom_bar/left_bar")->width(), 315);
    EXPECT_NE(rich("LegionWarfareMainFrame/bottom_bar/time_text").find("30:00"), std::string::npos);
    EXPECT_EQ(rich("LegionWarfareMainFrame/tip_strip/tip_text"), text("LEGION_WARFARE_CONTENT50"));

    ASSERT_TRUE(tap("LegionWarfareMainFrame/menu_strip/menu_strip_open"));
    frames(5, 50);
    ASSERT_TRUE(tap("LegionWarfareMainFrame/menu_strip/menu_strip_score"));
    ASSERT_TRUE(window("OutModel_LegionScroeFrame")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUERY_SCORES), 1);
    frames(5, 50);  // the scores slide in first
    ASSERT_TRUE(tap("OutModel_LegionScroeFrame/return"));
    frames(5, 50);
    EXPECT_FALSE(window("OutModel_LegionScroeFrame")->isVisible());

    war()->clearCalls();
    ASSERT_TRUE(tap("LegionWarfareMainFrame/leave_btn"));
    // The call list was emptied just before the tap, so this shows that leave_btn asks for
    // FindLeaveNpc and nothing else.
    EXPECT_EQ(calls(war()), std::vector<std::string>{"FindLeaveNpc"});
    map->hideWnd();
    EXPECT_EQ(timersOf(map), 0);
    EXPECT_TRUE(registrationsOf(map).empty());
}

TEST_F(LegionWarStoryTest, TheNewsIsCheckedWholeBeforeTheWarChanges) {
    tell(round(12, 60, legion(kMine, 2), legion(kTheirs, 1)));
    const Value before = war()->getReadyInfo();
    expectErrorLine("FACTIONWAR_READY_INFO record refused (whole status and time, sides with whole numbers), dropped");
    Value bad = round(12, 60, legion(kMine, 2), legion(kTheirs, 1));
    // One nested field is wrong while status, time and the other side are good, so a record stored
    // piece by piece would already have changed the war.
    bad.get("otherLegionInfo").set("score", "lots");
    tell(bad);
    EXPECT_EQ(war()->getReadyInfo(), before);
    expectErrorLine("FACTIONWAR_SCORE_LIST record refused (a list of whole scores), dropped");
    // The id is good and 1.5 is a number, but not a whole one, which is enough to keep the entry
    // out of the score list.
    deliverServerEvent(EventDefine::FACTIONWAR_SCORE_LIST,
                       Value::record({{"list", Value::list({Value::record({{"id", 1}, {"score", 1.5}})})}}));
    EXPECT_EQ(war()->getLegionScoreList().len(), 0u);
    expectErrorLine("FACTIONWAR_CHAMPION_LIST record refused (rounds of whole ids and icons), dropped");
    Value rounds = Value::table();
    rounds.set(4, Value::list({Value::record({{"id", "x"}})}));
    deliverServerEvent(EventDefine::FACTIONWAR_CHAMPION_LIST, Value::record({{"rounds", rounds}}));
    EXPECT_TRUE(war()->getChampionInfoList().isNil());
}

}  // namespace
}  // namespace rpg::test
