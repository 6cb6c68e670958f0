// A player on the main screen: the server announces the running top-up activities, their push icon
// appears, the hub grows out of it and its double-return button leads to the promotion page, while
// the game-logic layer shows the double-return window and fills it with the issued stamps; the
// first top-up icon opens the first top-up rewards, whose button opens the top-up amounts.
#include <gtest/gtest.h>

#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Pay/FirstPayFrame.h"
#include "game/ui/Pay/RechargeActivityFrame.h"
#include "game/ui/Pay/RechargeReturnDoubleFrame.h"
#include "game/ui/Pay/TopUpActivityFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Follows whole paths through several windows with the main screen up. SetUp prepares the icon
// frames as well, because pushSlot() looks up icons through them, even in a check made before the
// first announcement.
class TopUpActivityStoryTest : public TopUpActivityFixture {
protected:
    void SetUp() override {
        TopUpActivityFixture::SetUp();
        startPushIcons();
        wm().showWindow("MainTopFrame");
    }
    void tapIcon(const std::string& key, const char* button) {
        ui::Control* slot = pushSlot(key);
        ASSERT_NE(slot, nullptr) << key;
        step(slot->findChild(button)->path());
    }
};

TEST_F(TopUpActivityStoryTest, TheRunningListBringsTheHubAndItsDoubleReturn) {
    EXPECT_EQ(pushSlot("activityRecharge"), nullptr) << "nothing runs yet";
    // The list and the records use different keys here: the activity runs as rechargeReturnDouble,
    // while its record comes under rechargeGetDouble. The record's data has two entries, 60 and
    // 300, and two rows are checked for stamps at the end.
    announce(keys({"firstRecharge", "dailyRecharge", "InvestmentRMB", "rechargePayback", "rechargeReturnDouble"}),
             Value::record({{"rechargeGetDouble",
                             Value::record({{"etime", kNow + kDay}, {"times", 2}, {"data", Value::list({60, 300})}})}}));
    frames(2, 20);
    ASSERT_NE(pushSlot("activityRecharge"), nullptr);

    auto* hub = window<RechargeActivityFrame>("RechargeActivityFrame");
    // A plain tap is used because step() would also run 12 frames of 20 ms, 240 ms in all. Only 32
    // ms pass before the scale is read, so the growth is caught under way; the 300 ms that follow
    // let it reach 1.
    ASSERT_TRUE(tap(pushSlot("activityRecharge")->findChild("activityRecharge_bg")->path()).ok);
    frames(2, 16);
    ASSERT_TRUE(hub->isVisible());
    EXPECT_LT(hub->mRootFrame->scale(), 1) << "it grows out of the icon";
    frames(15, 20);
    EXPECT_FLOAT_EQ(hub->mRootFrame->scale(), 1);
    // Five keys were announced and the double return is the last of them, so it holds cell 5,
    // whose button is pressed next.
    EXPECT_EQ(hub->usedCells, 5);
    EXPECT_EQ(hub->keyCells["rechargeReturnDouble"], 5);
    snapshotIfRequested("RechargeActivityFrame_five");

    step("RechargeActivityFrame/" + RechargeActivityFrame::cellName(5) + "_btn");
    auto* promotions = window<AllActivityFrame>("AllActivityFrame");
    EXPECT_TRUE(promotions->isVisible());
    EXPECT_EQ(promotions->selectedKey(), "rechargeReturnDouble");
    EXPECT_FALSE(hub->isVisible());

    // The layer shows the double return and hands it the issued stamps.
    promotions->hideWnd();
    wm().showWindow("RechargeReturnDoubleFrame");
    // Stamps go by row position: the leading 1 gives row 1 the image yiFaFang, and the 0 gives row
    // 2 weiDaCheng.
    deliverServerEvent(EventDefine::RECHARGE_RETURN_DOUBLE_RECORD, Value::record({{"data", Value::list({1, 0})}}));
    frames(12, 20);
    const std::string row = "RechargeReturnDoubleFrame/" + RechargeReturnDoubleFrame::rowName(1);
    EXPECT_EQ(control(row + "_stamp")->image(), "yiFaFang");
    EXPECT_EQ(control("RechargeReturnDoubleFrame/" + RechargeReturnDoubleFrame::rowName(2) + "_stamp")->image(), "weiDaCheng");
}

TEST_F(TopUpActivityStoryTest, TheFirstTopUpIconOpensItsRewardsAndTheyLeadToTheTopUpAmounts) {
    // No list is announced in this test: the icon follows from the saved record, where 1 means the
    // first top-up has not been made, and from the hero entering the game. The record is therefore
    // put in place before the event.
    record(opSaveRecordKey::IsFirstRecharge, 1);
    deliver(EventDefine::HERO_ENTER_GAME);
    EXPECT_EQ(sentCount(opCodes::C2G_HERO_DISCOUNT_QUERY), 1);
    frames(2, 20);
    ASSERT_NE(pushSlot("firstRecharge"), nullptr);
    auto* first = window<FirstPayFrame>("FirstPayFrame");
    // The window already holds the icon's slot before the tap, and this is the control it grows
    // out of.
    EXPECT_EQ(first->actionWindow.get(), pushSlot("firstRecharge"));
    // As with the hub, a plain tap leaves only 32 ms before the scale is read, so the window is
    // still below full size.
    ASSERT_TRUE(tap(pushSlot("firstRecharge")->findChild("first_push_bg")->path()).ok);
    frames(2, 16);
    ASSERT_TRUE(first->isVisible());
    EXPECT_LT(first->mRootFrame->scale(), 1) << "it grows out of its icon";
    frames(15, 20);
    EXPECT_EQ(control("FirstPayFrame/" + FirstPayFrame::slotName(1) + "_icon")->image(), "item_40024");

    // This button goes straight to the amounts tab, checkBox2, and the rewards window closes
    // behind it.
    step("FirstPayFrame/firstPay_go");
    answerMonthCard();
    EXPECT_TRUE(pay()->isVisible());
    EXPECT_EQ(pay()->curIndex, "checkBox2");
    EXPECT_FALSE(first->isVisible());
}

TEST_F(TopUpActivityStoryTest, AMalformedListChangesNothing) {
    announce(keys({"mallGift"}));
    // The expected line is registered before the event that causes it. Positions count from 1, so
    // the number 7 in second place is activities[2], and one bad entry drops the whole record, the
    // valid dailyRecharge included.
    expectErrorLine("RECHARGE_ACTIVITY_LIST activities[2] is no key, record dropped");
    deliverServerEvent(EventDefine::RECHARGE_ACTIVITY_LIST,
                       Value::record({{"activities", Value::list({"dailyRecharge", 7})}, {"info", Value::table()}}));
    // The length is still 1, as it was after the mallGift list.
    EXPECT_EQ(ActivitySystem::getInstance()->getAllRechergeActivity().len(), 1u);
    // An absent field is treated like one of the wrong type: the only tier has an itemId but no
    // diamond, which is enough to drop the answer.
    expectErrorLine("RECHARGE_REBATE_INFO tiers[1].diamond is no number, record dropped");
    deliverServerEvent(EventDefine::RECHARGE_REBATE_INFO,
                       Value::record({{"tiers", Value::list({Value::record({{"itemId", 1}})})}, {"eTime", kNow}}));
    // Nothing was stored from the dropped answer, so the rebate's info, read under limitRebate, is
    // still nil.
    EXPECT_TRUE(ActivitySystem::getInstance()->getRechargeActivityInfo("limitRebate").isNil());
}

}  // namespace
}  // namespace rpg::test
