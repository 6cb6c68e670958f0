/*
 * Drives the promotion hub through announced keys and taps, then reads back its tab list,
 * selection marker, scroll offset and shown panels. Each test announces its keys before it opens
 * the hub, because the opening lays out the tabs and selects the first one. Selecting a tab makes
 * its panel if needed and sends that panel's request, so the count of sent messages tells a new
 * selection from a repeated one.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Activity/Recharge/PromotionFixture.h"

namespace rpg::test {
namespace {

class AllActivityFrameTest : public PromotionFixture {
protected:
    float stripOffset() { return hub()->scroll_view->scrollPos().x; }
    float markerX() { return part("cur_select")->x(); }
    // Walks the panels made so far and asks for each one's window part, named by the key plus
    // "_wnd"; with no panel made it gives false.
    bool anyPanelShown() {
        for (const auto& [key, p] : hub()->open_wnd)
            if (partShown(key + "_wnd")) return true;
        return false;
    }
};

TEST_F(AllActivityFrameTest, OnlyRunningKeysWithAPanelBecomeTabsAndTheSelectedOneSendsNothingAgain) {
    // Six keys go in and three tabs come out: "firstRecharge" and "noSuchKey" have no panel here,
    // and the second "dailyAccRecharge" is dropped. The tabs keep the order of first mention.
    announce({"firstRecharge", "dailyAccRecharge", "noSuchKey", "activityRecharge", "dailyAccRecharge", "dailyAccConsume"});
    EXPECT_TRUE(hub()->checkHaveAllActivity());
    openHub();
    ASSERT_EQ(hub()->getList, (std::vector<std::string>{"dailyAccRecharge", "activityRecharge", "dailyAccConsume"}))
        << "a key listed twice is one tab";
    for (auto [cell, tabImage] : {std::pair{"menu1", "hdxt_bt10"}, {"menu2", "hdxt_bt4"}, {"menu3", "hdxt_bt9"}}) {
        EXPECT_TRUE(partShown(cell)) << cell;
        EXPECT_EQ(image(cell), tabImage) << cell;
    }
    EXPECT_FALSE(partShown("menu4"));
    EXPECT_FLOAT_EQ(hub()->scroll_view->contentSize().w, 450);
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY), 1) << "tab 1 asks for its record";
    EXPECT_TRUE(partShown("recharge_btn"));

    // The consumption tab hides the top-up button; tapping it again, or selecting it by key, sends nothing.
    press("AllActivityFrame/menu3");
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_EVE_DAY_ACCU_CONSUME), 1);
    EXPECT_FALSE(partShown("recharge_btn"));
    EXPECT_FALSE(partShown("dailyAccRecharge_wnd"));
    // Tabs are 150 wide and the marker stands at 150 * (position - 1), so tab 3 gives 300.
    EXPECT_FLOAT_EQ(markerX(), 300);
    press("AllActivityFrame/menu3");
    hub()->setCurShowWnd("dailyAccConsume");
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_EVE_DAY_ACCU_CONSUME), 1);
    EXPECT_EQ(stripOffset(), 0) << "a tap does not scroll the strip";

    // The top-up button opens the top-up screen on its amounts; the hub stays.
    press("AllActivityFrame/menu1");
    answerMonthCard();
    press("AllActivityFrame/recharge_btn");
    EXPECT_TRUE(pay()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    pay()->hideWnd();

    // A key that is no tab: nothing selected, nothing shown, the marker left of the view.
    hub()->setCurShowWnd("limitRechargActivity");
    EXPECT_EQ(hub()->showMenuIndex, 0);
    EXPECT_FALSE(anyPanelShown());
    EXPECT_FALSE(partShown("recharge_btn"));
    // Position 0 in the same sum: 150 * (0 - 1) = -150. The key has a panel, but it was not
    // announced in this test.
    EXPECT_FLOAT_EQ(markerX(), -150);
    EXPECT_EQ(stripOffset(), 0);
}

// Five tabs make the strip 750 wide, and an end offset of 110 means 640 of it is in view.
TEST_F(AllActivityFrameTest, TheStripMovesToItsEndOnlyFromTheFifthTab) {
    announce({"dailyAccRecharge", "dailyAccConsume", "activityRecharge", "limitRechargActivity", "limitConsumeActivity"});
    openHub();
    struct Case {
        const char* key;
        int position;
        float offset;
    };
    // The order matters: tab 2 follows tab 5, so its offset of 0 proves that the strip goes back
    // from 110 and does not merely stay put.
    for (const Case& c : {Case{"limitRechargActivity", 4, 0}, Case{"limitConsumeActivity", 5, 110}, Case{"dailyAccConsume", 2, 0}}) {
        SCOPED_TRACE(c.key);
        hub()->setCurShowWnd(c.key);
        EXPECT_EQ(hub()->showMenuIndex, c.position);
        EXPECT_FLOAT_EQ(stripOffset(), c.offset);
        EXPECT_FLOAT_EQ(markerX(), 150.0f * static_cast<float>(c.position - 1));
        EXPECT_EQ(hub()->selectedKey(), c.key);
    }
}

TEST_F(AllActivityFrameTest, AKeyedOpeningShowsTabOneFirstAndAReopeningStartsThereWithThePanelsKept) {
    announce({"dailyAccRecharge", "limitConsumeActivity"});
    openHub();
    hub()->setCurShowWnd("limitConsumeActivity");
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY), 1) << "tab 1 first";
    EXPECT_EQ(sentCount(opCodes::C2G_CONSUME_ACCUMULATIVE), 1);
    EXPECT_FLOAT_EQ(markerX(), 150);
    // Kept to compare by address after the reopening: equal pointers mean the panels were not
    // built anew.
    AllActivityBaseWnd* first = hub()->panel("dailyAccRecharge");
    AllActivityBaseWnd* keyed = hub()->panel("limitConsumeActivity");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(keyed, nullptr);

    // The close button shrinks the hub back into the menu's button, then hides it.
    press("AllActivityFrame/return");
    frames(12, 20);
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_FALSE(anyPanelShown());
    openHub();
    EXPECT_EQ(hub()->showMenuIndex, 1);
    EXPECT_EQ(hub()->panel("dailyAccRecharge"), first);
    EXPECT_EQ(hub()->panel("limitConsumeActivity"), keyed);
    EXPECT_TRUE(partShown("dailyAccRecharge_wnd"));
    EXPECT_FALSE(partShown("limitConsumeActivity_wnd"));
    // The panel of tab 1 is kept, yet the second opening selects it and asks again.
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY), 2);

    // A key added by the layer shows at the next layout; an update for a panel never made is dropped.
    hub()->getListAdd("activityRecharge");
    hub()->getListAdd("activityRecharge");
    hub()->getListAdd("noSuchKey");
    // Two tabs were there; the repeated key counts once and the unknown one not at all, so 2 + 1 =
    // 3.
    EXPECT_EQ(hub()->getList.size(), 3u);
    EXPECT_FALSE(partShown("menu3"));
    // The key is in the list but its tab was never selected, so no panel exists to take the
    // update, and the update does not make one.
    hub()->updateFrame("activityRecharge", Value::record({{"info", Value::table()}}));
    EXPECT_EQ(hub()->panel("activityRecharge"), nullptr);
    hub()->setCurShowWnd("activityRecharge");
    EXPECT_TRUE(partShown("menu3"));
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 1);
}

TEST_F(AllActivityFrameTest, WithoutARunningPromotionThereIsNoTabAndTheMenuButtonStaysCovered) {
    announce({"firstRecharge", "InvestmentRMB"});
    EXPECT_FALSE(hub()->checkHaveAllActivity());
    press("SecondMenuButton/second_btn");
    frames(12, 20);
    EXPECT_FALSE(control("SecondMenuFrame/allActivity")->isEnabled());
    EXPECT_TRUE(control("SecondMenuFrame/allActivitykaifang")->isEnabled());

    openHub();
    // Covers the whole range of tab buttons: the hub still opens with an empty list and must then
    // show none of them.
    for (int i = 1; i <= AllActivityFrame::TotalActivityCount; ++i) EXPECT_FALSE(partShown("menu" + std::to_string(i)));
    EXPECT_FALSE(partShown("cur_select"));
    EXPECT_FALSE(partShown("recharge_btn"));
    EXPECT_TRUE(hub()->open_wnd.empty());
}

}  // namespace
}  // namespace rpg::test
