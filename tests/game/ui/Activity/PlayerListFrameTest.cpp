/*
 * Checks the panel of nearby players: the toggle fills it and slides it in, refresh fills it
 * again, and a row tap opens that player's card. The rows are a snapshot taken at each fill, so
 * players who come or go afterwards change nothing until the next one. The tests therefore add
 * players before the toggle, and remove them afterwards to get outdated rows. Row k is found
 * through NearbyPlayerList::rowName(k), counted from 1, and its parts add a suffix to that name.
 * Slides take several frames, so a closed panel is checked only after running them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/ui/Activity/BrokenHistory/PlayerListFrame.h"
#include "game/ui/MainMenu/MainMenuTopHeadFrame.h"
#include "game/ui/Activity/MapEventFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using namespace opStatusType;

class PlayerListFrameTest : public MapEventTest {
protected:
    PlayerListFrame* frame() { return window<PlayerListFrame>("PlayerListFrame"); }
    void show() {
        frame()->showWnd();
        frames(1, 16);
    }
    ui::Control* panel() { return control("PlayerListFrame/list_window"); }
    // Stays true while the panel slides out, since it is hidden only at the end of the slide.
    bool open() { return panel() && panel()->isVisible(); }
    // Works in both directions, and the five frames of 50 ms let the slide finish. A failed
    // assertion here leaves only this helper; the calling test goes on.
    void toggle() {
        ASSERT_TRUE(tap("PlayerListFrame/btn"));
        frames(5, 50);
    }
    // Counts the rows of the whole list, including those whose controls are not made yet: 60 for a
    // crowd of 60.
    int rows() { return frame()->nearby().list()->shownCount(); }
    // A row far from the view has no controls until the list is scrolled there, so call
    // scrollToRow first for such rows.
    ui::Control* rowPart(int k, const std::string& part) {
        return ui::testing::find("PlayerListFrame")->findDescendant(NearbyPlayerList::rowName(k) + part);
    }
    MainMenuTopHeadFrame* card() { return window<MainMenuTopHeadFrame>("MainMenuTopHeadFrame"); }
};

// With no other player around, the toggle gives a tip instead of opening an empty panel.
TEST_F(PlayerListFrameTest, NobodyElseGivesTheTipAndNoPanel) {
    show();
    toggle();
    EXPECT_FALSE(open());
    EXPECT_EQ(lastTip(), Localize_cns("BROKENHISTROY_FUJINMEIREN"));
}

TEST_F(PlayerListFrameTest, OpensSlidingInWithOneRowPerPlayerAndAFreshShowClosesIt) {
    addPlayer(11);
    addPlayer(12);
    addPlayer(13);
    show();
    toggle();
    ASSERT_TRUE(open());
    EXPECT_FLOAT_EQ(panel()->x(), 0) << "the slide ends inside the window";
    EXPECT_EQ(rows(), 3);
    // Rows follow the order in which the players were added: ids 11, 12 and 13 stand in rows 1, 2
    // and 3.
    EXPECT_EQ(rowPart(2, "_name")->title(), "P12");
    EXPECT_EQ(rowPart(2, "_level")->title(), "Lv 30");
    // The table links a row's name to the data of its player.
    EXPECT_EQ(frame()->nearby().controlDataTable().at(NearbyPlayerList::rowName(3))["id"], Value(13));
    snapshotIfRequested("PlayerListFrame_open");

    // Hiding must leave no timer of this window running, even though the panel was open.
    frame()->hideWnd();
    EXPECT_EQ(timersOf(frame()), 0);
    show();
    EXPECT_FALSE(open()) << "every show starts with the panel closed";
}

TEST_F(PlayerListFrameTest, ARefreshShowsTheLatestPlayersAndSlidesOutOnceAllHaveLeft) {
    Player* a = addPlayer(11);
    Player* b = addPlayer(12);
    addPlayer(13);
    show();
    toggle();
    ASSERT_EQ(rows(), 3);
    removePlayer(b);
    ASSERT_TRUE(tap("PlayerListFrame/list_window/list_window_refresh"));
    EXPECT_EQ(rows(), 2);
    // With 12 gone, 13 moves up from row 3 to row 2, and the table shrinks to two entries instead
    // of keeping a stale third.
    EXPECT_EQ(rowPart(2, "_name")->title(), "P13");
    EXPECT_EQ(frame()->nearby().controlDataTable().size(), 2u);

    removeAllPlayers();
    (void)a;
    // A refresh that finds nobody gives the same tip as the toggle does, then closes the panel by
    // sliding.
    ASSERT_TRUE(tap("PlayerListFrame/list_window/list_window_refresh"));
    EXPECT_EQ(lastTip(), Localize_cns("BROKENHISTROY_FUJINMEIREN"));
    EXPECT_TRUE(open()) << "it slides out first";
    frames(5, 50);
    EXPECT_FALSE(open());
}

TEST_F(PlayerListFrameTest, StatusKindsGiveUpToFourIconsAndMoveTheLabels) {
    // One player's status bits and the icons expected from them, place by place. The enabled flags
    // are compared only for places that have an icon.
    struct Case {
        const char* what;
        Value status;
        std::vector<std::string> images;
        std::vector<bool> enabled;
    };
    // Of the five kinds set in the third case, only four find a place and STATUS_TYPE_MOTOU is
    // dropped. Captain and teammate share one image and differ by the enabled state; with both
    // bits set, the captain's comes first.
    const std::vector<Case> cases{
        {"no status", Value(), {}, {}},
        {"no listed kind", 128, {}, {}},
        {"five kinds", STATUS_TYPE_FIGHT | STATUS_TYPE_TICKET | STATUS_TYPE_EREN | STATUS_TYPE_BAOTU | STATUS_TYPE_MOTOU,
         {"TB_zhanDou", "TB_lingPai", "TB_eRen", "TB_baoTu"}, {true, true, true, true}},
        {"a captain", STATUS_TYPE_TEAM, {"TB_duiZhang"}, {true}},
        {"a teammate", STATUS_TYPE_TEAMMATE, {"TB_duiZhang"}, {false}},
        {"both team bits", STATUS_TYPE_TEAM | STATUS_TYPE_TEAMMATE, {"TB_duiZhang", "TB_duiZhang"}, {true, false}},
    };
    // The pointer difference is the case's index, so the ids run from 100 and case i lands in row
    // i + 1.
    for (const Case& c : cases) addPlayer(100 + static_cast<int64_t>(&c - cases.data()), c.status);
    show();
    toggle();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const int k = static_cast<int>(i) + 1;
        SCOPED_TRACE(c.what);
        for (int place = 1; place <= NearbyPlayerList::kStatusPlaces; ++place) {
            ui::Control* icon = rowPart(k, "_status" + std::to_string(place));
            ASSERT_NE(icon, nullptr);
            const size_t p = static_cast<size_t>(place - 1);
            // Places past the expected icons must have an empty image, so nothing from another row
            // shows through.
            EXPECT_EQ(icon->image(), p < c.images.size() ? c.images[p] : "") << "place " << place;
            if (p < c.enabled.size()) {
                EXPECT_EQ(icon->isEnabled(), c.enabled[p]) << "place " << place;
            }
        }
        const bool icons = !c.images.empty();
        // Without icons the name sits at 18 and the level at 58; with icons both move down, to 40
        // and 70.
        EXPECT_FLOAT_EQ(rowPart(k, "_name")->y(), icons ? 40 : 18);
        EXPECT_FLOAT_EQ(rowPart(k, "_level")->y(), icons ? 70 : 58);
    }
}

TEST_F(PlayerListFrameTest, TheToggleWhileOpenSlidesOutWithoutRefilling) {
    addPlayer(11);
    show();
    toggle();
    ASSERT_TRUE(open());
    addPlayer(12);
    ASSERT_TRUE(tap("PlayerListFrame/btn")) << "the press on the toggle lies inside the window";
    // Player 12 arrived after the fill, so a count of 2 would mean that closing had filled the
    // list again.
    EXPECT_EQ(rows(), 1) << "no refill on the way out";
    frames(5, 50);
    EXPECT_FALSE(open());
}

TEST_F(PlayerListFrameTest, ATappedRowOpensTheCardOrRefreshesWhenItsPlayerLeft) {
    addPlayer(11);
    Player* gone = addPlayer(12);
    show();
    toggle();
    ASSERT_TRUE(tap("PlayerListFrame/list_window/list_window_list/" + NearbyPlayerList::rowName(1) + "/" +
                    NearbyPlayerList::rowName(1) + "_bg"));
    // Row 1 holds player 11, and the card takes its data from the tapped row.
    EXPECT_EQ(card()->playerInfo["id"], Value(11));
    EXPECT_TRUE(card()->isVisible());
    card()->hideWnd();

    removePlayer(gone);
    // Cleared so that player 11's data from the first tap cannot hide a card wrongly filled by the
    // second.
    card()->playerInfo = Value();
    // Row 2 is still on screen although its player is gone. The tap finds that out, gives the tip
    // and fills the list again, leaving one row.
    ASSERT_TRUE(tap("PlayerListFrame/list_window/list_window_list/" + NearbyPlayerList::rowName(2) + "/" +
                    NearbyPlayerList::rowName(2) + "_bg"));
    EXPECT_EQ(lastTip(), Localize_cns("CHAT_ERROR_MUBIAO"));
    EXPECT_EQ(rows(), 1) << "the list is filled again";
    EXPECT_TRUE(open());
    EXPECT_TRUE(card()->playerInfo.isNil()) << "no card for a player who left";
}

TEST_F(PlayerListFrameTest, AFarRowShowsThePlayerOfTheFillAndItsTapActsOnHim) {
    std::vector<Player*> crowd;
    // Ids run from 100 to 159, so row k holds id 99 + k: crowd[40] is id 140 in row 41.
    for (int k = 0; k < 60; ++k) crowd.push_back(addPlayer(100 + k));
    show();
    toggle();
    UIScrollList* list = frame()->nearby().list();
    EXPECT_EQ(rows(), 60);
    EXPECT_LT(list->madeCount(), 15) << "only the rows near the view are made";
    // A player who leaves after the fill keeps his row until the list is filled again.
    removePlayer(crowd[40]);
    // Row 41 is made only now, after its player left, yet it must show P140: its content comes
    // from the fill, not from the players present.
    ASSERT_NE(scrollToRow(list, 41), nullptr);
    EXPECT_EQ(rowPart(41, "_name")->title(), "P140");
    EXPECT_EQ(rowPart(42, "_name")->title(), "P141");
    ASSERT_TRUE(tap("PlayerListFrame/list_window/list_window_list/" + NearbyPlayerList::rowName(42) + "/" +
                    NearbyPlayerList::rowName(42) + "_bg"));
    EXPECT_EQ(card()->playerInfo["id"], Value(141));
    card()->hideWnd();
    card()->playerInfo = Value();
    ASSERT_TRUE(tap("PlayerListFrame/list_window/list_window_list/" + NearbyPlayerList::rowName(41) + "/" +
                    NearbyPlayerList::rowName(41) + "_bg"));
    EXPECT_EQ(lastTip(), Localize_cns("CHAT_ERROR_MUBIAO"));
    EXPECT_EQ(rows(), 59) << "the list is filled again";
    EXPECT_TRUE(card()->playerInfo.isNil());
    // After the refill P141 has moved up from row 42 to row 41, which is scrolled into view again
    // before it is read.
    ASSERT_NE(scrollToRow(list, 41), nullptr);
    EXPECT_EQ(rowPart(41, "_name")->title(), "P141");
}

TEST_F(PlayerListFrameTest, TheOnlyPlayerLeavingBeforeHisRowIsTappedClosesTheList) {
    Player* only = addPlayer(11);
    show();
    toggle();
    removePlayer(only);
    ASSERT_TRUE(tap("PlayerListFrame/list_window/list_window_list/" + NearbyPlayerList::rowName(1) + "/" +
                    NearbyPlayerList::rowName(1) + "_bg"));
    // The refill finds nobody and gives its tip first; the tip about the tapped player follows.
    // Only the last two are compared, and the size check keeps size() - 2 from wrapping around.
    const std::vector<std::string> tips = tagTips();
    ASSERT_GE(tips.size(), 2u);
    EXPECT_EQ(tips[tips.size() - 2], Localize_cns("BROKENHISTROY_FUJINMEIREN"));
    EXPECT_EQ(tips.back(), Localize_cns("CHAT_ERROR_MUBIAO"));
    frames(5, 50);
    EXPECT_FALSE(open());
}

TEST_F(PlayerListFrameTest, APressOutsideTheWindowSlidesTheListOutAndOneInsideDoesNot) {
    addPlayer(11);
    show();
    toggle();
    // Measured after the slide has ended, so the press below is placed relative to the panel's
    // final position.
    const ui::Rect inside = panel()->screenRect();
    pressAt(inside.left + 5, inside.top + 445);
    frames(5, 50);
    EXPECT_TRUE(open());
    pressAt(100, 100);
    frames(5, 50);
    EXPECT_FALSE(open());
}

}  // namespace
}  // namespace rpg::test
