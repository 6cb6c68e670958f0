/*
 * Drives the welfare hub as a player and the server would: records arrive as server events, taps
 * go to named controls, and the checks read back the page list, what is shown and what was sent.
 * Device, review mode, sdk answers and records are set before the hub opens, because the show
 * works out the page list; a later record refreshes the page in view. The first group of tests
 * covers the pages, the button strip, its arrows and the red dots. The second covers the sign-in
 * page with its month card and VIP list, and ends with the way in from the main screen.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/Welfare/EverydayWindow.h"
#include "game/ui/Activity/Welfare/WelfareFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using Names = std::vector<std::string>;

// Adds access to the button strip and a way to raise a red dot at a chosen position. Both look
// controls up in the hub's frame, so the hub has to be open before they are called.
class WelfareHubTest : public WelfareFixture {
protected:
    ui::ScrollArea* strip() { return dynamic_cast<ui::ScrollArea*>(part("menu_scroll")); }
    // A red dot on the strip button at a position, through a key of the tip service.
    void dotOn(int position) {
        // The order matters: the key is bound to the button, then switched on, and the hub's
        // update then works out the arrows from the dots. The key is the same at each call, so a
        // test takes the dot away with clearBtnTips("testDot").
        GuideSystem::getInstance()->bindBtnTips("testDot", hub()->getRootFrame(), part("menu" + std::to_string(position)));
        GuideSystem::getInstance()->showBtnList("testDot");
        hub()->updateBtnTips();
    }
};

TEST_F(WelfareHubTest, TheWalkBuildsThePagesTheModeTheDeviceAndTheFlagsAllow) {
    struct Case {
        const char* name;
        bool review;
        engine::Platform platform;
        bool shopFlag, fbFlag;
        Names pages;
    };
    const Names five{"EverydayWindow", "InvestmentWindow", "DivinationWindow", "InviteWindow", "ExchangeCodeWindow"};
    // The flags are set to true where the mode or device must overrule them. Review mode drops the
    // invitation and code pages and both rating pages, the iPhone drops the shop rating but keeps
    // the FB one, and the iPad drops the shop rating too.
    const Case cases[] = {
        {"plain", false, engine::Platform::Android, false, false, five},
        {"review", true, engine::Platform::Android, true, true,
         {"EverydayWindow", "InvestmentWindow", "DivinationWindow"}},
        {"both ratings", false, engine::Platform::Android, true, true,
         {"EverydayWindow", "InvestmentWindow", "DivinationWindow", "InviteWindow", "ExchangeCodeWindow",
          "ShopAppraiseWindow", "FBAppraiseWindow"}},
        {"iPhone", false, engine::Platform::IPhone, true, true,
         {"EverydayWindow", "InvestmentWindow", "DivinationWindow", "InviteWindow", "ExchangeCodeWindow", "FBAppraiseWindow"}},
        {"iPad", false, engine::Platform::IPad, true, false, five},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GAME_FRESH = c.review;
        gb.target_platform = c.platform;
        sdk("IsShopAppComment", c.shopFlag ? "true" : "false");
        sdk("IsFBComment", c.fbFlag ? "true" : "false");
        openHub();
        EXPECT_EQ(hub()->wnd_list, c.pages);
        EXPECT_EQ(shownPage(), "EverydayWindow");
        // The content grows by 115 points a page, so five pages give 575 and seven give 805, while
        // three give 345.
        EXPECT_FLOAT_EQ(strip()->contentSize().w, 115.0f * static_cast<float>(c.pages.size()));
        // The loop runs over all the strip's buttons, not just those in use, so a button left
        // visible beyond the last page fails the case.
        for (int i = 1; i <= WelfareGetFrame::kMenuCount; ++i)
            EXPECT_EQ(partShown("menu" + std::to_string(i)), i <= static_cast<int>(c.pages.size())) << i;
        if (c.review) {
            // Three buttons, 345 points in the 515-point strip: even a red dot leaves the arrows still.
            dotOn(3);
            EXPECT_FALSE(partShown("left_pulse"));
            EXPECT_FALSE(partShown("right_pulse"));
            snapshotIfRequested("WelfareGetFrame_review", hub()->getRootFrame());
            // The tip is held by the tip service, not by the frame, so it is cleared before the
            // frame is unloaded and the next case starts without it.
            GuideSystem::getInstance()->clearBtnTips("testDot");
        }
        closeHub();
        // Hiding keeps the page list for the next show, as the next test relies on. Unloading
        // makes the following case build its list from nothing, in the order of the walk.
        hub()->unLoadWnd();
    }
}

TEST_F(WelfareHubTest, AClosedPageLeavesAtTheNextShowAndComesBackAtTheEnd) {
    Value closed = WelfareSampleRecord();
    // The ids in outList close pages: 27 takes out the card draw, and 21 further down takes out
    // the sign-in. The list is read at a show, so the hub is opened again after each change.
    closed.set("outList", Value::list({27}));
    news(closed);
    openHub();
    EXPECT_EQ(hub()->wnd_list, (Names{"EverydayWindow", "InvestmentWindow", "InviteWindow", "ExchangeCodeWindow"}));
    closeHub();

    // The server closes the sign-in while the hub is hidden: the fund is first, the rest move left.
    news(Value::record({{"outList", Value::list({27, 21})}}));
    openHub();
    EXPECT_EQ(hub()->wnd_list, (Names{"InvestmentWindow", "InviteWindow", "ExchangeCodeWindow"}));
    EXPECT_EQ(shownPage(), "InvestmentWindow");
    EXPECT_TRUE(partShown("investment_wnd"));
    EXPECT_EQ(part("everyday_wnd"), nullptr) << "its panel left the frame";
    EXPECT_FALSE(partShown("menu4"));
    closeHub();
    openHub();
    EXPECT_EQ(shownPage(), "InvestmentWindow") << "every show opens on the first page";
    closeHub();

    // An empty outList opens both pages again. They join behind the three that stayed, in walk
    // order between themselves, so the sign-in is now fourth and no longer first.
    news(Value::record({{"outList", Value::table()}}));
    openHub();
    EXPECT_EQ(hub()->wnd_list, (Names{"InvestmentWindow", "InviteWindow", "ExchangeCodeWindow", "EverydayWindow",
                                      "DivinationWindow"}));
}

TEST_F(WelfareHubTest, PushOpenFrameShowsABuiltPageAndIgnoresAnyOther) {
    openOn("InvestmentWindow");
    EXPECT_EQ(shownPage(), "InvestmentWindow");
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(part("menu2"))->isChecked()) << "its button is the chosen one";
    EXPECT_FALSE(dynamic_cast<ui::CheckBox*>(part("menu1"))->isChecked());
    EXPECT_TRUE(partShown("investment_wnd"));
    EXPECT_FALSE(partShown("everyday_wnd"));
    closeHub();
    // The shop rating flag is not set in this test, so the page is missing from the list. The
    // reopened hub stays on its first page.
    openOn("ShopAppraiseWindow");
    EXPECT_EQ(shownPage(), "EverydayWindow") << "a page that is not built opens nothing";
    hub()->PushOpenFrame("NoSuchWindow");
    EXPECT_EQ(shownPage(), "EverydayWindow");
    press("menu3");
    EXPECT_EQ(shownPage(), "DivinationWindow");
    EXPECT_TRUE(partShown("divination_wnd"));
    EXPECT_FALSE(partShown("everyday_wnd"));
}

TEST_F(WelfareHubTest, TheArrowsPulseOnlyForARedDotOutOfView) {
    // Both rating pages bring the strip to seven buttons, 805 points of content in a 515-point
    // view. That leaves 290 points to scroll, which the end stops below depend on.
    sdk("IsShopAppComment", "true");
    sdk("IsFBComment", "true");
    openHub();
    ASSERT_EQ(hub()->wnd_list.size(), 7u);
    GuideSystem* guide = GuideSystem::getInstance();
    // Position 5 (460 to 573) ends right of the 515-point view.
    dotOn(5);
    EXPECT_TRUE(partShown("right_pulse"));
    EXPECT_FALSE(partShown("left_pulse"));
    // With the sign-in's dot on position 1 in view as well, neither arrow pulses.
    news(WelfareSampleRecord());
    hub()->updateBtnTips();
    EXPECT_TRUE(guide->hasBtnTips("qdjl"));
    EXPECT_TRUE(part("menu1")->findChild(kRedDotName)->isVisible());
    EXPECT_FALSE(partShown("right_pulse"));
    EXPECT_FALSE(partShown("left_pulse"));
    // Scrolled to 230, the first dot lies left of the view and the fifth inside it.
    guide->clearBtnTips("testDot");
    strip()->scrollTo(230, 0);
    frames(1, 20);
    EXPECT_TRUE(partShown("left_pulse"));
    EXPECT_FALSE(partShown("right_pulse"));
    // The arrows step by 115 points and stop at the ends.
    press("right_btn");
    frames(15, 20);
    // One step from 230 would reach 345, but the content ends at 805 - 515 = 290. The step back
    // starts from the stopped position, 290 - 115 = 175, not from 345.
    EXPECT_FLOAT_EQ(strip()->scrollPos().x, 290) << "kept inside the content";
    press("left_btn");
    frames(15, 20);
    EXPECT_FLOAT_EQ(strip()->scrollPos().x, 175);
}

TEST_F(WelfareHubTest, APendingTipRemovedWhileHiddenSetsTheActivityDotOnlyWhileOthersWait) {
    GuideSystem* guide = GuideSystem::getInstance();
    openHub();
    closeHub();
    // This list has the string key "1003", the next one integer keys. Once 1003 and 1004 are
    // removed below, the activity dot is gone, so the string entry does not count as one more
    // waiting tip.
    hub()->setUpdateBtnList(Value::record({{"1003", true}}));
    Value list = Value::table();
    list.set(1003, true);
    list.set(1004, true);
    hub()->setUpdateBtnList(list);
    // The dot for 1003 is raised by hand, so the check shows that removeBtnTips clears it. The
    // same is done with "djds" for 1004.
    guide->showBtnList("gzks");
    hub()->removeBtnTips(1003);
    EXPECT_FALSE(guide->hasBtnTips("gzks"));
    EXPECT_TRUE(guide->hasBtnTips("huodong")) << "1004 still waits";
    guide->showBtnList("djds");
    hub()->removeBtnTips(1004);
    EXPECT_FALSE(guide->hasBtnTips("djds"));
    EXPECT_FALSE(guide->hasBtnTips("huodong"));
    // The tutorial's lookups find the buttons of the last show by tab id.
    EXPECT_EQ(hub()->getMenuBtnByShowBtnID(2802), part("menu2")) << "the level fund";
    // Sign-in, level fund, card draw, invitation and codes, in the order of the walk.
    const std::pair<int, const char*> tabs[] = {{2, "menu1"}, {13, "menu2"}, {4, "menu3"}, {7, "menu4"}, {8, "menu5"}};
    for (const auto& [tab, button] : tabs)
        EXPECT_EQ(hub()->getWindowByInfo(Value::record({{"entryID", tab}})), part(button)) << tab;
    EXPECT_EQ(hub()->getWindowByInfo(Value::record({{"entryID", 12}})), nullptr) << "not built";
    // The expected error line is announced before the lookup that logs it. An unknown id gives
    // null, so callers of the lookup have to check the result.
    expectErrorLine("WelfareGetFrame.getMenuBtnByShowBtnID Err !! id: 77 get null List");
    EXPECT_EQ(hub()->getMenuBtnByShowBtnID(77), nullptr);
}

// ---- the sign-in page

class SignInTest : public WelfareHubTest {
protected:
    EverydayWindow* signIn() { return page<EverydayWindow>("EverydayWindow"); }
    // Builds a control name from the day and a part, so cell(6, "_icon") gives "sign_cell6_icon".
    std::string cell(int k, const char* p) { return "sign_cell" + std::to_string(k) + p; }
    ui::ScrollArea* grid() { return dynamic_cast<ui::ScrollArea*>(part("sign_scroll")); }
    // The record goes in before the show, so the page opens on the day it names.
    void openWith(const Value& record) {
        news(record);
        openHub();
    }
    // times is the running day count, and isget is 1 while today's prize can be claimed and 0 once
    // it is taken.
    Value day(int64_t times, int64_t isget) {
        Value r = WelfareSampleRecord(times);
        r.set("isget", isget);
        return r;
    }
};

TEST_F(SignInTest, TheGridMarksTodayFromTheDayCount) {
    struct Case {
        int64_t times, isget;
        int today;
        float offset;
        bool laterCycle;
    };
    // Day 31 is day 1 of the second cycle, so today falls back to cell 1 and the grid to the top.
    // The offsets fit rows of four cells, the second at 180 and 105 more for each further row: day
    // 12 in row three gives 285, day 30 in row eight gives 810.
    const Case cases[] = {{30, 1, 30, 810, false}, {31, 1, 1, 0, true}, {4, 1, 4, 0, false},
                          {5, 1, 5, 180, false}, {12, 0, 12, 285, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        openWith(day(c.times, c.isget));
        EXPECT_FLOAT_EQ(grid()->scrollPos().y, c.offset);
        for (int k = 1; k <= EverydayWindow::kCells; ++k) {
            SCOPED_TRACE(k);
            // The three marks exclude one another. With day 12 taken, cells 1 to 12 carry the
            // stamp, none pulses and the cells from 13 on are locked; with day 5 open, cells 1 to
            // 4 are stamped and cell 5 pulses.
            EXPECT_EQ(partShown(cell(k, "_stamp")), k < c.today || (k == c.today && c.isget == 0));
            EXPECT_EQ(partShown(cell(k, "_pulse")), k == c.today && c.isget == 1);
            EXPECT_EQ(partShown(cell(k, "_lock")), k > c.today);
        }
        // Day 1 of the first cycle gives coins, of the later ones two scrolls (a badged cell).
        EXPECT_EQ(image(cell(1, "_icon")), c.laterCycle ? GetItemImageNameByEntryId(Value(40024)).image : "item_10003");
        EXPECT_EQ(partShown(cell(1, "_badge")), c.laterCycle);
        closeHub();
    }
}

TEST_F(SignInTest, OnlyTodaysCellClaimsAndOnlyWhileItIsOpen) {
    openWith(day(6, 1));
    clearSent();
    press(cell(5, "_icon"));
    EXPECT_EQ(sentCount(opCodes::C2G_QIANDAO_AWARD), 0) << "yesterday's cell";
    press(cell(6, "_icon"));
    ASSERT_EQ(sentCount(opCodes::C2G_QIANDAO_AWARD), 1);
    // Date1 is 1 although the tapped cell is day 6, so it does not carry the day number.
    EXPECT_EQ(lastSent(opCodes::C2G_QIANDAO_AWARD).get("Date1").toInteger(), 1);
    snapshotIfRequested("WelfareGetFrame_EverydayWindow", hub()->getRootFrame());
    // The record holds just isget. The day count keeps its value of 6, which is why the stamp
    // lands on cell 6.
    news(Value::record({{"isget", 0}}));
    EXPECT_TRUE(partShown(cell(6, "_stamp")));
    press(cell(6, "_icon"));
    EXPECT_EQ(sentCount(opCodes::C2G_QIANDAO_AWARD), 1) << "taken today";
}

TEST_F(SignInTest, TheMonthCardWarnsOnceAtThreeDaysLeft) {
    struct Case {
        int64_t index, seconds;
        const char* days;
        bool warns;
    };
    // Whole days are counted and the rest dropped: 3 * 86400 + 5000 seconds show as 3, and 5000
    // seconds as 0. The warning belongs to exactly 3 days, so 2 days and 0 days stay silent. Index
    // 0 stands for no card.
    const Case cases[] = {{1, 3 * kDay + 5000, "3", true}, {1, 2 * kDay + 5000, "2", false}, {1, 5000, "0", false},
                          {0, 0, "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        Value r = WelfareSampleRecord();
        r.set("warhorn", Value::record({{"index", c.index}, {"isget", 0}, {"time", c.seconds}}));
        openWith(r);
        EXPECT_EQ(title("yueka_days"), std::string(c.days) + Localize_cns("TITLE_DAY"));
        EXPECT_EQ(partShown("yueka_get"), c.index > 0);
        EXPECT_EQ(partShown("yueka_get_pulse"), c.index > 0);
        EXPECT_EQ(partShown("yueka_buy"), c.index == 0);
        if (c.index > 0) {
            clearSent();
            // Counted before the tap, so the difference below also catches a tip raised by the tap
            // itself. The warning comes with the record that turns the card's isget to 1.
            const size_t tipsBefore = tagTips().size();
            press("yueka_get");
            EXPECT_EQ(lastSent(opCodes::C2G_GET_WAR_HORN_REWARD).get("index").toInteger(), 1);
            r.set("warhorn", Value::record({{"index", 1}, {"isget", 1}, {"time", c.seconds}}));
            news(r);
            EXPECT_FALSE(part("yueka_get")->isEnabled());
            EXPECT_EQ(tagTips().size() - tipsBefore, c.warns ? 1u : 0u);
            if (c.warns) {
                EXPECT_EQ(tagTips().back(), Localize_cns("YUE_KA_3_DAY_TIPS"));
            }
            const size_t tips = tagTips().size();
            // The same record again changes nothing, so no second tip may appear.
            news(r);
            EXPECT_EQ(tagTips().size(), tips) << "once";
        } else {
            press("yueka_buy");
            EXPECT_EQ(purchases().back(), 1000);
        }
        closeHub();
    }
}

TEST_F(SignInTest, WithoutMonthCardSalesTheCoverStandsAndTheSignInWorks) {
    // Set before the hub opens, so the page is shown with sales already off. The sign-in grid
    // beside the cover must still send its claim.
    sdk("CanBuyMonthCard", "false");
    openWith(day(3, 1));
    EXPECT_TRUE(partShown("yueka_cover"));
    EXPECT_FALSE(partShown("yueka_wnd"));
    press(cell(3, "_icon"));
    EXPECT_EQ(sentCount(opCodes::C2G_QIANDAO_AWARD), 1);
}

TEST_F(SignInTest, ASevenDayVipListLeavesTheOtherCellsEmptyAndAWelfareChangeGoesBack) {
    // Day d gives d pieces of item 40024 and needs a top-up of 100 * d. Day 3 therefore shows a
    // count of 3 and asks for 300 in the tip below.
    Value days = Value::table();
    for (int d = 1; d <= 7; ++d)
        days.push(Value::record({{"item", Value::list({40024, d})}, {"needRecharge", 100 * d}}));
    deliverServerEvent(EventDefine::WELFARE_VIP_SIGN_IN,
                       Value::record({{"activity", Value::record({{"stime", kNow - 100}, {"etime", kNow + kDay}, {"data", days}})}}));
    openWith(day(9, 1));
    ASSERT_TRUE(partShown("sign_tab2"));
    clearSent();
    press("sign_tab2");
    EXPECT_EQ(signIn()->curSignType, 2);
    EXPECT_EQ(sentCount(opCodes::C2G_VIP_SING_IN_GET_DATA), 1);
    EXPECT_EQ(title(cell(3, "_count")), "3") << "the bare count";
    // Day 3 stamps cells 1 and 2. Day 8 lies past the end of the list: all seven prizes are
    // stamped, and the cells from 8 on must stay without icon or stamp.
    for (const int64_t taken : {3, 8}) {
        deliverServerEvent(EventDefine::WELFARE_VIP_SIGN_IN,
                           Value::record({{"state", Value::record({{"curDayIndex", taken}, {"curCanGet", 0}, {"isGet", 1}})}}));
        for (int k = 1; k <= EverydayWindow::kCells; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(partShown(cell(k, "_icon")), k <= 7);
            EXPECT_EQ(partShown(cell(k, "_stamp")), k < taken && k <= 7);
        }
    }
    // Today's top-up short of the day's threshold: a tip, nothing sent.
    deliverServerEvent(EventDefine::WELFARE_VIP_SIGN_IN,
                       Value::record({{"state", Value::record({{"curDayIndex", 3}, {"curCanGet", 0}, {"isGet", 1}})}}));
    frames(12, 20);  // the grid's animated scroll to the top
    press(cell(3, "_icon"));
    EXPECT_EQ(sentCount(opCodes::C2G_VIP_SING_IN_GET_PRIZE), 0);
    ASSERT_FALSE(tagTips().empty());
    EXPECT_EQ(tagTips().back(), format(Localize_cns("REACH_GOLD_CAN_GET"), 300));
    // A later day's lock cover opens the tips of that day's prize.
    press(cell(5, "_lock"));
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), 40024);
    // The hint window is closed again before the test goes back to tapping the grid.
    wm().getWindow("ItemHintFrame")->hideWnd();
    // A welfare change brings back the common sign-in, badges included.
    news(day(9, 1));
    EXPECT_EQ(signIn()->curSignType, 1);
    EXPECT_FALSE(partShown("sign_hint"));
    // Cell 30 was empty under the seven-day list, so its icon shows that the whole grid was filled
    // again and not just the first seven cells.
    EXPECT_TRUE(partShown(cell(30, "_icon")));
    clearSent();
    press(cell(9, "_icon"));
    EXPECT_EQ(sentCount(opCodes::C2G_QIANDAO_AWARD), 1) << "the common sign-in's tap";
}

// ---- from the main screen

TEST_F(SignInTest, TheSecondMenuOpensTheHubAndTheClaimStampsTheDay) {
    news(day(6, 1));
    auto r = tap("SecondMenuButton/second_btn");
    ASSERT_TRUE(r.ok) << r.reason;
    frames(10, 50);
    r = tap("SecondMenuFrame/welfar");
    ASSERT_TRUE(r.ok) << r.reason;
    // From here the steps match the fixture's openHub, except that taps opened the hub. The month
    // card answer is still needed to end the wait that the page's query began.
    frames(12, 50);
    answerMonthCard();
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_TRUE(part("menu1")->findChild(kRedDotName)->isVisible()) << "today's sign-in is open";
    clearSent();
    press(cell(6, "_icon"));
    ASSERT_EQ(sentCount(opCodes::C2G_QIANDAO_AWARD), 1);
    // A claim sends a request, and the stamp is checked after the server's record arrives. That
    // one record must stamp the cell, stop its pulse and take the dot off the strip button.
    news(Value::record({{"isget", 0}}));
    EXPECT_TRUE(partShown(cell(6, "_stamp")));
    EXPECT_FALSE(partShown(cell(6, "_pulse")));
    EXPECT_FALSE(part("menu1")->findChild(kRedDotName)->isVisible()) << "the dot went with the claim";
}

}  // namespace
}  // namespace rpg::test
