/*
 * Checks the recharge panel from three sides: the grid of buttons it builds from announced
 * activity keys, the mark on its push icon, and the screens its buttons lead to. A test announces
 * keys through the fixture, calls open() to show the panel and let frames run, then reads controls
 * by path or members directly. Panel and push icon are tied together: the panel keeps the icon's
 * slot, lights the mark on it and shrinks back into it. Tests of that tie start the push icons,
 * announce and run two frames before open(), so that the slot is there. The fund check also reads
 * the role's age, the game mode and the fund flag, which are set outside the panel.
 */
#include <gtest/gtest.h>

#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/InService/OpenServiceActivityFrame.h"
#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Activity/Welfare/SevenDayAimFrame.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "game/ui/Pay/RechargeActivityFrame.h"
#include "game/ui/Pay/TopUpActivityFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class RechargeActivityFrameTest : public TopUpActivityFixture {
protected:
    RechargeActivityFrame* hub() { return window<RechargeActivityFrame>("RechargeActivityFrame"); }
    // Runs 15 steps of 20 after the show, so positions and rectangles are read once the panel has
    // settled and not halfway through its opening.
    void open() {
        hub()->showWnd();
        frames(15, 20);
    }
    std::string cell(int n) { return "RechargeActivityFrame/" + RechargeActivityFrame::cellName(n); }
    // Null when the push bar has no slot for this panel, so a test asserts the slot or the mark
    // before reading it. The mark is a grandchild of the slot, under the icon's background.
    ui::Control* iconMark() {
        ui::Control* slot = pushSlot("activityRecharge");
        return slot ? slot->findChild("activityRecharge_bg")->findChild("btnTips") : nullptr;
    }
    void fund(bool has) { GuideSystem::getInstance()->setHaveInvestment(has); }
};

// Cell n, counted from 1, stands at x = 40 + 150 * ((n - 1) % 3) and y = 20 + 110 * ((n - 1) / 3).
// Cell 4 therefore wraps to column 0 of the second row: 40, 130.
TEST_F(RechargeActivityFrameTest, KnownKeysFillAThreeColumnGridInTheListsOrderWithoutGaps) {
    // Nothing running, so no push icon: a bare panel at the top of 100.
    open();
    EXPECT_EQ(hub()->usedCells, 0);
    EXPECT_FLOAT_EQ(hub()->mRootFrame->height(), 40);
    EXPECT_FLOAT_EQ(hub()->mRootFrame->screenRect().top, 100);
    hub()->hideWnd();

    // The unknown key sits second on purpose: it must be skipped without using up a cell, so
    // firstRecharge moves into cell 2 and five keys give four cells.
    announce(keys({"mallGift", "noSuchKey", "firstRecharge", "dailyRecharge", "rechargePayback"}));
    open();
    EXPECT_EQ(hub()->usedCells, 4);
    struct Case {
        int n;
        const char* key;
        float x, y;
    };
    for (const Case& c : {Case{1, "mallGift", 40, 20}, Case{2, "firstRecharge", 190, 20}, Case{3, "dailyRecharge", 340, 20},
                          Case{4, "rechargePayback", 40, 130}}) {
        ui::Control* w = control(cell(c.n));
        ASSERT_NE(w, nullptr) << c.key;
        EXPECT_EQ(hub()->cellKeys[c.n], c.key);
        EXPECT_FLOAT_EQ(w->x(), c.x) << c.key;
        EXPECT_FLOAT_EQ(w->y(), c.y) << c.key;
        EXPECT_FLOAT_EQ(w->width(), 140);
        EXPECT_FALSE(shown(cell(c.n) + "_tips")) << c.key << " has no check";
    }
    EXPECT_EQ(control(cell(2) + "_btn")->image(), "shouChongShuangBei");
    // Four cells need two rows of 110 on top of the 40 an empty panel has, 260 in all.
    EXPECT_FLOAT_EQ(hub()->mRootFrame->height(), 40 + 2 * 110);
    ui::Control* bg = control("RechargeActivityFrame/bg");
    EXPECT_EQ(bg->screenRect(), ui::Rect::xywh(hub()->mRootFrame->screenRect().left - 10, hub()->mRootFrame->screenRect().top - 10,
                                               640 + 20, 40 + 2 * 110 + 20))
        << "the background covers the panel and 10 more on each side";
    snapshotIfRequested("RechargeActivityFrame");

    // A refresh with fewer keys hides the cells it no longer uses; none known gives a bare panel.
    announce(keys({"noSuchKey"}));
    // There is no second open() here: the announcement alone has to redraw a panel that is already
    // on screen.
    EXPECT_EQ(hub()->usedCells, 0);
    EXPECT_FALSE(shown(cell(1)));
    EXPECT_FLOAT_EQ(hub()->mRootFrame->height(), 40);
}

// The mark has two separate reasons to show: the panel has never been opened, or the fund check
// holds. The test uses up the first reason, then varies the second.
TEST_F(RechargeActivityFrameTest, ThePushIconsMarkShowsUntilTheFirstShowThenOnlyForAHoldingFundCheck) {
    startPushIcons();
    announce(keys({"InvestmentRMB", "mallGift"}));
    frames(2, 20);
    ASSERT_NE(pushSlot("activityRecharge"), nullptr);
    EXPECT_EQ(hub()->saveActionWindow.get(), pushSlot("activityRecharge")) << "the icon hands itself over";
    ASSERT_NE(iconMark(), nullptr);
    EXPECT_TRUE(iconMark()->isVisible()) << "before the first show";
    EXPECT_TRUE(hub()->getShowBtnTips());

    // The fund is emptied before the first show, so the check cannot hold and the mark can only go
    // out because the panel was opened.
    fund(false);
    open();
    EXPECT_FALSE(hub()->getShowBtnTips());
    EXPECT_FALSE(iconMark()->isVisible());
    EXPECT_FALSE(shown(cell(1) + "_tips"));

    // The fund's check: a role younger than seven days, normal play, something in the fund.
    struct Case {
        const char* what;
        int mode;
        int64_t age;
        bool has;
        bool holds;
    };
    // The first row meets every condition and the failing rows each break just one, so a failure
    // points at its condition. The age limit is exclusive: 7 * 86400 = 604800 seconds already
    // fails, while 604799 still holds.
    for (const Case& c : {Case{"all hold", GAME_NORMAL, 100, true, true},
                          Case{"a second short of the week", GAME_NORMAL, 604799, true, true},
                          Case{"a week old", GAME_NORMAL, 604800, true, false},
                          Case{"test mode", 2, 100, true, false},
                          Case{"tool mode", 3, 100, true, false},
                          Case{"an empty fund", GAME_NORMAL, 100, false, false}}) {
        // The mode outlives the loop and is put back after it. An ASSERT added inside the loop
        // would return early and skip that, so the checks here stay EXPECTs.
        GAME_MODE = c.mode;
        RoleSystem::getInstance()->setRoleCreateTime(kNow - c.age);
        fund(c.has);
        EXPECT_EQ(RechargeActivityFrame::checkInvestmentRMB(), c.holds) << c.what;
        // The refresh event has to bring both marks into line, the one on the cell and the one on
        // the push icon, while the panel stays open.
        deliver(EventDefine::PUSH_ACTIVITY_REFRESH);
        EXPECT_EQ(shown(cell(1) + "_tips"), c.holds) << c.what;
        EXPECT_EQ(iconMark()->isVisible(), c.holds) << c.what;
    }
    GAME_MODE = GAME_NORMAL;

    // Hidden, the mark follows the check alone.
    pressAt(20, 900);
    frames(15, 20);
    ASSERT_FALSE(visible("RechargeActivityFrame"));
    // The last case left the fund empty and the first show is long past, so neither reason for the
    // mark is left.
    hub()->updateBtnTips();
    EXPECT_FALSE(iconMark()->isVisible());
}

TEST_F(RechargeActivityFrameTest, APressInsideKeepsThePanelAndOneOutsideShrinksItIntoTheIcon) {
    startPushIcons();
    announce(keys({"mallGift"}));
    frames(2, 20);
    open();
    // Both rectangles are taken after open(), since the presses below are aimed relative to the
    // settled panel.
    const ui::Rect panel = hub()->mRootFrame->screenRect();
    const ui::Rect icon = pushSlot("activityRecharge")->screenRect();
    EXPECT_FLOAT_EQ((panel.top + panel.bottom) / 2, (icon.top + icon.bottom) / 2) << "centred on the icon";
    EXPECT_FLOAT_EQ(panel.right, 640 - 20);
    // One cell makes the panel 40 + 110 = 150 high, so 100 below its top is still inside, and 300
    // from the left is clear of cell 1, which spans 40 to 180.
    pressAt(panel.left + 300, panel.top + 100);
    frames(15, 20);
    EXPECT_TRUE(visible("RechargeActivityFrame")) << "inside, off every button";
    pressAt(panel.left + 300, panel.bottom + 50);
    EXPECT_TRUE(visible("RechargeActivityFrame")) << "the shrink runs first";
    // The window counts as visible until the shrink ends, so the hidden state is checked only
    // after another 300 of frame time.
    frames(15, 20);
    EXPECT_FALSE(visible("RechargeActivityFrame"));
    EXPECT_FALSE(hub()->mRootFrame->isVisible());
    EXPECT_TRUE(registrationsOf(hub()).count(EventDefine::HERO_ENTER_GAME)) << "kept for the window's life";
    // The mouse listener must go with the hide, or presses meant for other screens would still
    // reach the closed panel. The entry listener has to stay, because it serves a panel that is
    // not shown.
    EXPECT_FALSE(registrationsOf(hub()).count(EventDefine::ROOTWINDOW_MOUSE_DOWN));
}

// The panel's close button, level with the push icon, shrinks the panel into the icon.
TEST_F(RechargeActivityFrameTest, TheCloseButtonShrinksThePanelIntoTheIcon) {
    startPushIcons();
    announce(keys({"mallGift"}));
    frames(2, 20);
    open();
    // An ASSERT, because the checks after it mean nothing unless the tap landed on the button.
    ASSERT_TRUE(tap("RechargeActivityFrame/close_btn"));
    EXPECT_TRUE(visible("RechargeActivityFrame")) << "the shrink runs first";
    frames(15, 20);
    EXPECT_FALSE(visible("RechargeActivityFrame"));
}

TEST_F(RechargeActivityFrameTest, EachButtonLeadsToItsScreenAndClosesThePanel) {
    const char* promotions[] = {"dailyRecharge",        "activityRecharge", "limitRechargActivity", "limitConsumeActivity",
                                "dailyAccRecharge",     "dailyAccConsume",  "CallPetInTime",        "dailyRechargeLimitTime",
                                "rechargeReturnDouble", "rechargeRankInAllServer", "mallGift"};
    // Each key is announced alone, so its button is always in cell 1. These keys share one screen,
    // and only its selected key tells them apart.
    for (const char* key : promotions) {
        announce(keys({key}));
        open();
        auto* all = window<AllActivityFrame>("AllActivityFrame");
        step(cell(1) + "_btn");
        EXPECT_TRUE(all->isVisible()) << key;
        EXPECT_EQ(all->selectedKey(), key);
        EXPECT_FALSE(visible("RechargeActivityFrame")) << key;
        // Hidden again so that the next key's visibility check cannot pass on a screen left over
        // from this one.
        all->hideWnd();
    }

    struct Case {
        const char* key;
        const char* shows;
    };
    for (const Case& c : {Case{"firstRecharge", "FirstPayFrame"}, Case{"activityChoujiang", "ActivityLottoFrame"},
                          Case{"openServerActivity", "OpenServiceActivityFrame"}, Case{"InvestmentRMB", "WelfareGetFrame"},
                          Case{"SevenDayPrize", "SevenDayAimFrame"}, Case{"rechargePayback", "PayFrame"}}) {
        const bool fundKey = std::string(c.key) == "InvestmentRMB";
        // The fund's mark is pressed below, so it must be showing: a role one day old with
        // something in the fund passes the check.
        if (fundKey) {
            RoleSystem::getInstance()->setRoleCreateTime(kNow - kDay);
            fund(true);
        }
        announce(keys({c.key}));
        open();
        if (std::string(c.key) == "rechargePayback") answerMonthCard();
        // The fund's mark stands over its button and counts as the button.
        step(cell(1) + (fundKey ? "_tips" : "_btn"));
        EXPECT_TRUE(visible(c.shows)) << c.key;
        EXPECT_FALSE(visible("RechargeActivityFrame")) << c.key;
        if (std::string(c.key) == "activityChoujiang") {
            auto* lotto = window<ActivityLottoFrame>("ActivityLottoFrame");
            // The lottery screen is told which activity it serves when it is opened from here, and
            // hiding it resets that to 0.
            EXPECT_EQ(lotto->activityType, opActiitiesIndex::ShenJiangLottery);
            lotto->hideWnd();
            EXPECT_EQ(lotto->activityType, 0) << "forgotten at the hide";
        }
        if (std::string(c.key) == "InvestmentRMB") {
            auto* welfare = window<WelfareGetFrame>("WelfareGetFrame");
            // The menu index counts from 1 and wnd_list from 0, hence the subtraction.
            EXPECT_EQ(welfare->wnd_list.at(static_cast<size_t>(welfare->curShowMenuIndex) - 1), "InvestmentWindow");
            answerMonthCard();  // the sign-in page's wait
        }
        if (std::string(c.key) == "rechargePayback") {
            EXPECT_EQ(pay()->curIndex, "checkBox2");
        }
        wm().hideWindow(c.shows);
    }

    // This handler is called by name through the window hooks, with an empty table as its
    // argument, and not through a cell.
    windowHooks().callWindow("RechargeActivityFrame", "onClickEquipGrowGoal", Value::table());
    EXPECT_TRUE(visible("EquipAdolesceFrame"));
}

TEST_F(RechargeActivityFrameTest, TheEntrySendsTheDiscountQueryAndThePetOfferIsPassedOnWhileItRuns) {
    // hub() is not called before this event, so the query can only come from a panel object that
    // was already created and listening.
    deliver(EventDefine::HERO_ENTER_GAME);
    EXPECT_EQ(sentCount(opCodes::C2G_HERO_DISCOUNT_QUERY), 1) << "the object exists before the entry";
    hub()->applyActivityInfo();
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_ACCUMULATIVE), 1);

    struct Case {
        const char* what;
        Value data;
        int64_t stime, etime;
        bool set;
    };
    const Value pets = Value::list({301, 812});
    // Both ends of the period are inclusive: stime <= now <= etime. The first two rows sit exactly
    // on a bound, the next two miss it by one second, and the last is in time but has no pets.
    for (const Case& c : {Case{"ending now", pets, kNow - 10, kNow, true}, Case{"starting now", pets, kNow, kNow + 10, true},
                          Case{"ended", pets, kNow - 10, kNow - 1, false}, Case{"not begun", pets, kNow + 1, kNow + 10, false},
                          Case{"no pets", Value::table(), kNow - 10, kNow + 10, false}}) {
        // An old offer of one pet is planted before each case. An accepted offer must replace it,
        // giving two pets, and a refused one must clear it, giving no pets and end time 0, so
        // doing nothing fails either way.
        PetSystem::getInstance()->setPetListToCallInLimitTime(Value::list({1}), 1, 2);
        deliverServerEvent(EventDefine::CALL_PET_DISCOUNT,
                           Value::record({{"petList", Value::record({{"data", c.data}, {"stime", c.stime}, {"etime", c.etime}})}}));
        const auto offer = PetSystem::getInstance()->getPetListToCallInLimitTime();
        EXPECT_EQ(offer.pets.len(), c.set ? 2u : 0u) << c.what;
        EXPECT_EQ(offer.endTime, c.set ? c.etime : 0) << c.what;
    }
}

}  // namespace
}  // namespace rpg::test
