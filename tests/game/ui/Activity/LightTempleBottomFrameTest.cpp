/*
 * Tests the light temple's overlay by filling the temple activity or delivering its events, then
 * reading the texts, bars and actor markers that result. The activity holds the crowd, the refresh
 * time and the buff records, while prize lists arrive inside the event itself. Times are absolute
 * seconds counted from kNow, so a test that lets frames run has moved the clock and must set it
 * back before it relies on kNow again. The later tests press the overlay's own buttons: the nearby
 * panel, the head card it opens and the leave question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTest.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/LightTemple/LightTempleBottomFrame.h"
#include "game/ui/Character/ActorFrames.h"
#include "game/ui/Character/CharacterUpperFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/MainMenu/MainMenuTopHeadFrame.h"
#include "game/ui/Activity/MapEventFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

std::string templeText(const char* key) { return Localize_cns(key); }

class LightTempleTest : public MapEventTest {
protected:
    LightTempleActivity* temple() { return GetActivityAs<LightTempleActivity>(ActivityDefine::LightTemple); }
    LightTempleBottomFrame* hud() { return window<LightTempleBottomFrame>("LightTempleBottomFrame"); }
    // The refresh time is relative to kNow, not to the current clock. The activity is filled
    // before showWnd(), so the overlay has its data from the first frame on.
    void show(int64_t count = 3, int64_t refreshIn = 125) {
        temple()->setMapInfo(count, kNow + refreshIn);
        hud()->showWnd();
        frames(1, 16);
    }
    ui::Control* part(const std::string& name) { return ui::testing::find("LightTempleBottomFrame")->findDescendant(name); }
    // A missing control reads as "(none)", which keeps it apart from a control whose text is
    // empty.
    std::string title(const std::string& name) { return part(name) ? part(name)->title() : "(none)"; }
    std::string rich(const std::string& name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(part(name));
        return box ? box->plainText() : "(none)";
    }
    // The width (or, for the gauge, the height) of the fill drawn over a bar's ground.
    float fill(const std::string& box, const char* fillImage, bool vertical) {
        // Looks for the first draw operation whose image name starts with fillImage and measures
        // its area at the control's present size. Without such an operation the result is 0, the
        // same as for an empty bar.
        ui::Control* c = part(box);
        for (const auto& op : c->draws())
            if (op->image.rfind(fillImage, 0) == 0) {
                const ui::Rect r = op->area(c->width(), c->height());
                return vertical ? r.height() : r.width();
            }
        return 0;
    }
    // The prize line over an actor as plain text without blanks ("x1x2"), "" when it shows none.
    std::string marker(SceneActor* actor) {
        // No frame, no rich text line and a hidden line all give "", so a test can't tell them
        // apart. Blanks are dropped, so "x1 x2" and " x1x2" compare equal.
        auto* frame = actorFrameIfAny<CharacterUpperFrame>(*actor);
        auto* line = frame ? dynamic_cast<ui::RichDisplayer*>(frame->mElemList["icon_rd"]) : nullptr;
        if (!line || !line->isVisible()) return "";
        std::string plain;
        for (char ch : line->plainText())
            if (ch != ' ') plain += ch;
        return plain;
    }
    // The order matters: the prize type comes first and the second at which it ends comes after
    // it.
    static Value prize(int64_t type, int64_t end) { return Value::list({type, end}); }
};

TEST_F(LightTempleTest, TheCrowdIsCountedOutOfFiftyAndTheBarStopsFull) {
    // 55 of 50 would be a share of 1.1, but the fill stops at the full 300 while the text still
    // says 55/50. 25 of 50 gives 150.
    for (auto [count, share] : std::vector<std::pair<int64_t, float>>{{55, 1.0f}, {25, 0.5f}, {0, 0.0f}}) {
        SCOPED_TRACE(count);
        show(count);
        EXPECT_EQ(title("player_count_content"), templeText("HUNDUNSHIJIE46") + ":" + std::to_string(count) + "/50");
        EXPECT_FLOAT_EQ(fill("player_bar", "moNvXurTiao", false), 300 * share);
        hud()->hideWnd();
    }
}

TEST_F(LightTempleTest, TheRefreshCountdownReadsMinutesAndSecondsAndEndsOnItsOwnText) {
    // 125 seconds are 2 minutes and 5 seconds. One frame of 1000 ms leaves 124, which reads as 2
    // and 4.
    show(3, 125);
    EXPECT_EQ(title("next_update_time"), format(templeText("LIGHT_TEMPLE_CONTENT6"), 2, 5));
    frames(1, 1000);
    EXPECT_EQ(title("next_update_time"), format(templeText("LIGHT_TEMPLE_CONTENT6"), 2, 4)) << "the clock runs with the frames";
    hud()->hideWnd();
    EXPECT_EQ(timersOf(hud()), 0);

    // The frames above moved the clock on, so it is set back to make kNow + 0 the present second.
    setServerTime(kNow);
    show(3, 0);
    EXPECT_EQ(title("next_update_time"), format(templeText("LIGHT_TEMPLE_CONTENT6"), 0, 0)) << "a refresh at this very second";
    frames(1, 1000);
    // Zero seconds left still read as 0 and 0. The closing text replaces them one second later,
    // and the timer id goes back to 0 with it.
    EXPECT_EQ(title("next_update_time"), templeText("LIGHT_TEMPLE_CONTENT13"));
    EXPECT_EQ(hud()->countdownTimer, 0);

    // Here the past time reaches an overlay that is already open, through the map event instead of
    // a new show.
    temple()->setMapInfo(3, GetServerTime() - 10);
    deliver(EventDefine::LIGHT_TEMPLE_MAP_INFO, Value::table());
    EXPECT_EQ(title("next_update_time"), templeText("LIGHT_TEMPLE_CONTENT13"));
    EXPECT_EQ(hud()->countdownTimer, 0) << "no countdown for a time gone by";
}

TEST_F(LightTempleTest, TheHerosPrizesShowTheFourEarliestAndTheWholeCount) {
    show();
    Value list = Value::table();
    // The ends are pushed out of order so that the sorting shows: all six are counted, while the
    // lines hold the four smallest, 10 to 40.
    for (int64_t s : {40, 10, 60, 30, 20, 50}) list.push(prize(40001, kNow + s));
    list.push(prize(40031, kNow - 1));  // ended
    deliver(EventDefine::LIGHT_TEMPLE_PLAYER_INFO, Value::record({{"prizeInfoList", list}}));
    EXPECT_EQ(title("small_count"), format(templeText("CAMPAIGN_EXCITE_ITEM_NUM"), 6));
    EXPECT_EQ(title("big_count"), format(templeText("CAMPAIGN_EXCITE_ITEM_NUM"), 0));
    EXPECT_EQ(rich("small_lines"), "10s\n20s\n30s\n40s");
    EXPECT_EQ(rich("big_lines"), "");
    EXPECT_EQ(marker(GetHero()), "x6") << "the small part alone";
    snapshotIfRequested("LightTempleBottomFrame_prizes");

    deliver(EventDefine::LIGHT_TEMPLE_PLAYER_INFO, Value::record({{"prizeInfoList", Value::list({prize(40031, kNow + 15)})}}));
    EXPECT_EQ(title("big_count"), format(templeText("CAMPAIGN_EXCITE_ITEM_NUM"), 1));
    EXPECT_EQ(title("small_count"), format(templeText("CAMPAIGN_EXCITE_ITEM_NUM"), 0));
    // An end equal to the present second already counts as ended, so both prizes fall away and
    // both counts return to 0.
    Value ended = Value::list({prize(40031, kNow), prize(40001, kNow - 5)});
    deliver(EventDefine::LIGHT_TEMPLE_PLAYER_INFO, Value::record({{"prizeInfoList", ended}}));
    EXPECT_EQ(title("small_count"), format(templeText("CAMPAIGN_EXCITE_ITEM_NUM"), 0));
    EXPECT_EQ(title("big_count"), format(templeText("CAMPAIGN_EXCITE_ITEM_NUM"), 0));
    EXPECT_EQ(rich("small_lines"), "");
    EXPECT_EQ(rich("big_lines"), "");
    EXPECT_EQ(marker(GetHero()), "") << "every prize has ended";

    // An empty list clears the counts as well.
    deliver(EventDefine::LIGHT_TEMPLE_PLAYER_INFO, Value::record({{"prizeInfoList", Value::list({prize(40031, kNow + 15)})}}));
    // A running prize was delivered just before, so the zeros below come from the empty list and
    // not from an earlier state.
    deliver(EventDefine::LIGHT_TEMPLE_PLAYER_INFO, Value::record({{"prizeInfoList", Value::table()}}));
    EXPECT_EQ(title("big_count"), format(templeText("CAMPAIGN_EXCITE_ITEM_NUM"), 0));
    EXPECT_EQ(rich("big_lines"), "");
    EXPECT_EQ(marker(GetHero()), "");
}

TEST_F(LightTempleTest, MarkersAndTheGaugeFollowThePrizeCounts) {
    EXPECT_EQ(LightTempleBottomFrame::markerText(2, 3),
              "#LT_BIG_ICON_TB #green20stroke x2#LT_SMALL_ICON_TB #green20stroke x3");
    // A part with a count of 0 is left out together with its icon, and two zeros give an empty
    // text.
    EXPECT_EQ(LightTempleBottomFrame::markerText(1, 0), "#LT_BIG_ICON_TB #green20stroke x1");
    EXPECT_EQ(LightTempleBottomFrame::markerText(0, 0), "");

    Player* other = addPlayer(21);
    show();
    EXPECT_EQ(title("buff_percent"), "0%");
    // The gauge reads the third entry. 150 is held at 100, for the text as well as for the height
    // of the fill.
    temple()->setHeroBuffInfo(Value::list({0, 0, 150}));
    deliver(EventDefine::LIGHT_TEMPLE_BUFF_INFO,
            Value::record({{"buffInfo", Value::record({{"playerID", 21}, {"bigCount", 1}, {"smallCount", 2}})}}));
    EXPECT_EQ(marker(other), "x1x2");
    EXPECT_EQ(title("buff_percent"), "100%");
    EXPECT_FLOAT_EQ(fill("buff_image", "icon_shuaijian_1", true), 160) << "a full gauge";

    temple()->setHeroBuffInfo(Value::list({0, 0, 40}));
    // The record names a player who isn't there, yet the same event still makes the overlay read
    // the hero's gauge again, now 40.
    deliver(EventDefine::LIGHT_TEMPLE_BUFF_INFO,
            Value::record({{"buffInfo", Value::record({{"playerID", 99}, {"bigCount", 5}, {"smallCount", 5}})}}));
    EXPECT_EQ(marker(other), "x1x2") << "a player off the map changes no marker";
    EXPECT_EQ(title("buff_percent"), "40%");

    temple()->setHeroBuffInfo(Value());
    deliver(EventDefine::LIGHT_TEMPLE_BUFF_INFO, Value::table());
    EXPECT_EQ(title("buff_percent"), "40%") << "no record leaves the gauge";
}

TEST_F(LightTempleTest, TheNearbyPanelListsPlayersWithTheirPrizesAndOpensTheirCard) {
    Player* a = addPlayer(21);
    addPlayer(22);
    // The two counts stand next to each other in the row, so 2 and 5 read as "25". Player 22 gets
    // no record and reads "00".
    temple()->setBuffInfo(21, Value::list({2, 5}));
    show();
    ASSERT_TRUE(tap("LightTempleBottomFrame/nearby_btn"));
    ASSERT_TRUE(part("LightTempleNearlyPlayerFrame")->isVisible());
    EXPECT_EQ(hud()->totalPlayerWndCount, 2);
    const std::string row1 = "LightTempleNearlyPlayerFrame_list_item1", row2 = "LightTempleNearlyPlayerFrame_list_item2";
    EXPECT_EQ(title(row1 + "_level"), "Lv30");
    EXPECT_EQ(rich(row1 + "_prize"), "25");
    EXPECT_EQ(rich(row2 + "_prize"), "00") << "a player without a record holds nothing";
    snapshotIfRequested("LightTempleBottomFrame_nearby");

    // The player is deleted while the panel is open. The row must open the card from its own
    // record, as the actor is gone by the time of the tap.
    removePlayer(a);
    ASSERT_TRUE(tap("LightTempleBottomFrame/LightTempleNearlyPlayerFrame/LightTempleNearlyPlayerFrame_list/" + row1 +
                    "/" + row1 + "_bg"));
    auto* card = window<MainMenuTopHeadFrame>("MainMenuTopHeadFrame");
    EXPECT_EQ(card->playerInfo["id"], Value(21)) << "the kept record, also for a player who left";
    card->hideWnd();

    ASSERT_TRUE(tap("LightTempleBottomFrame/nearby_btn"));
    EXPECT_FALSE(part("LightTempleNearlyPlayerFrame")->isVisible());
}

TEST_F(LightTempleTest, TheNoticeBannerMovesTheLeaveButtonAndThePrizePanel) {
    show();
    EXPECT_FLOAT_EQ(part("leave_btn")->y(), 175);
    deliver(EventDefine::NOTICE_FRAME_SHOW);
    // The banner pushes both parts down by 50, from 175 to 225, and hiding it brings them back.
    EXPECT_FLOAT_EQ(part("leave_btn")->y(), 225);
    EXPECT_FLOAT_EQ(part("my_prize_window")->y(), 225);
    deliver(EventDefine::NOTICE_FRAME_HIDE);
    EXPECT_FLOAT_EQ(part("my_prize_window")->y(), 175);
}

TEST_F(LightTempleTest, ATouchOutsideTheControlsGoesThroughToTheMap) {
    show();
    ui::Control* root = ui::testing::find("LightTempleBottomFrame");
    const ui::testing::TapThroughResult touch = ui::testing::tapThrough(root);
    ASSERT_TRUE(touch) << touch.reason;
    // rfind with position 0 matches at the start alone, so npos means that the control reached
    // lies outside the overlay's own tree.
    EXPECT_EQ(touch.reached.rfind(root->path(), 0), std::string::npos) << touch.reached;
}

TEST_F(LightTempleTest, LeavingAsksFirstAndNoStays) {
    show();
    // Calls recorded while the overlay was being shown are dropped, so the list compared below
    // holds what the leave question causes.
    temple()->clearCalls();
    ASSERT_TRUE(tap("LightTempleBottomFrame/leave_btn"));
    ASSERT_TRUE(control("ConfirmFrame/wnd") && control("ConfirmFrame/wnd")->isShown());
    ASSERT_TRUE(tap("ConfirmFrame/wnd/cancel"));
    // The declined dialog gets 250 ms before leave_btn is pressed again.
    frames(5, 50);
    EXPECT_TRUE(temple()->calls().empty());
    ASSERT_TRUE(tap("LightTempleBottomFrame/leave_btn"));
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok"));
    frames(5, 50);
    EXPECT_EQ(temple()->calls(), std::vector<std::string>{"requestStop"});
}

}  // namespace
}  // namespace rpg::test
