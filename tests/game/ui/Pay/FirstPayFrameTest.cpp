/*
 * Drives the first and second top-up windows through their controls and checks what the player
 * would see. Rewards are written into the recharge table, the window is shown, and the controls
 * are read by path; the table must be changed before the show, since the show is what fills the
 * slots. Taps then lead on to the item tips, the pet card and the top-up screen, whose state is
 * read through the shared window lookup. Windows that come up over the one under test are hidden
 * before it is tapped again.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Pay/FirstPayFrame.h"
#include "game/ui/Pay/SecondPayFrame.h"
#include "game/ui/Pay/TopUpActivityFixture.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class FirstPayFrameTest : public TopUpActivityFixture {
protected:
    FirstPayFrame* first() { return window<FirstPayFrame>("FirstPayFrame"); }
    std::string slot(int i, const char* part) { return "FirstPayFrame/" + FirstPayFrame::slotName(i) + "_" + part; }
    // The first top-up's rewards as the table gives them.
    void firstRewards(const Value& tuples) { GetDataRow("RechargeConfig", 1).set("firstRecharge", tuples); }
};

TEST_F(FirstPayFrameTest, ItemRewardsFillTheSlotsInOrderAndAnEmptySlotKeepsItsLook) {
    // A pet tuple between two items: the items take slots 1 and 2; 40015 has no fixed quality.
    firstRewards(Value::list({Value::list({"item", 40024, 3}), Value::list({"pet", 301}), Value::list({"item", 40015, 7})}));
    first()->showWnd();
    // Twelve frames of 20 ms each, 240 ms in all, let the window settle before its controls are
    // read.
    frames(12, 20);
    EXPECT_EQ(control(slot(1, "icon"))->image(), "item_40024");
    EXPECT_EQ(control(slot(1, "frame"))->image(), EquipQualityImage(101));
    EXPECT_EQ(control(slot(1, "count"))->title(), "x3");
    // An item without a quality gets kuang_1, which differs from the kuang_4 of a slot with no
    // item.
    EXPECT_EQ(control(slot(2, "frame"))->image(), "kuang_1") << "no fixed quality";
    EXPECT_EQ(control(slot(2, "count"))->title(), "x7");
    // The pet tuple takes no slot: three tuples give two filled slots, and the third keeps frame
    // kuang_4, count x1 and no icon.
    EXPECT_EQ(control(slot(3, "frame"))->image(), "kuang_4");
    EXPECT_EQ(control(slot(3, "count"))->title(), "x1");
    EXPECT_EQ(control(slot(3, "icon"))->image(), "");
    EXPECT_TRUE(first()->mRootFrame->isModal());

    // The empty slot goes first, because once slot 1 has been tapped the shown item is no longer
    // null and the check would prove nothing.
    step(slot(3, "icon"));
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), nullptr) << "an empty slot previews nothing";
    step(slot(1, "icon"));
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("entry").toInteger(), 40024);
    // The preview names no opener: the tips still stand on the modal layer over the top-up window.
    auto* tips = window<ItemHintFrame>("ItemHintFrame");
    ASSERT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->getRootFrame()->layer(), ui::Layer::Modal);
    tips->hideWnd();

    step("FirstPayFrame/firstPay_pet");
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    ASSERT_TRUE(card->isVisible());
    // The pet button has its own pet: the card shows 18006, not the 301 of the reward tuple.
    EXPECT_EQ(card->petInfo["entry"].toInteger(), 18006);
    EXPECT_EQ(card->petInfo["level"].toString(), "?");
    card->hideWnd();

    // A shorter list at the next show puts the slots it no longer fills back to their empty look.
    first()->hideWnd();
    // All three slots are filled here so that the one-item show after it has something to clear.
    firstRewards(Value::list({Value::list({"item", 40024, 4}), Value::list({"item", 40026, 4}), Value::list({"item", 40027, 4})}));
    first()->showWnd();
    ASSERT_EQ(control(slot(3, "icon"))->image(), "item_40027");
    first()->hideWnd();
    firstRewards(Value::list({Value::list({"item", 40026, 2})}));
    first()->showWnd();
    for (int i : {2, 3}) {
        EXPECT_EQ(control(slot(i, "frame"))->image(), "kuang_4") << i;
        EXPECT_EQ(control(slot(i, "count"))->title(), "x1") << i;
        EXPECT_EQ(control(slot(i, "icon"))->image(), "") << i;
    }
    // The handler gets the control's bare name, without the window prefix. Had slot 2 kept its old
    // reward, the shown item would now be 40026; it is still the 40024 tapped earlier.
    first()->onClickSlot(Value::record({{"name", FirstPayFrame::slotName(2) + "_icon"}}));
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("entry").toInteger(), 40024) << "nothing new previewed";

    // Opened without a push icon: no animation, so the return hides it at once.
    EXPECT_TRUE(first()->actionWindow.get() == nullptr);
    ASSERT_TRUE(tap("FirstPayFrame/return").ok);
    EXPECT_FALSE(first()->isVisible());
    EXPECT_FALSE(first()->mRootFrame->isModal());
}

// The reward row stands inside the window's panel, its slots side by side in order.
TEST_F(FirstPayFrameTest, TheRewardRowStaysInsideItsPanel) {
    firstRewards(Value::list({Value::list({"item", 40024, 4}), Value::list({"item", 40026, 4}), Value::list({"item", 40027, 4})}));
    first()->showWnd();
    frames(12, 20);
    const ui::Rect panel = first()->mRootFrame->screenRect();
    // Starting at the panel's left edge lets the first slot go through the same check as the
    // others; slots may touch but not overlap.
    float lastRight = panel.left;
    for (int i = 1; i <= FirstPayFrame::kSlots; ++i) {
        SCOPED_TRACE(i);
        for (const char* part : {"frame", "icon", "count"}) {
            const ui::Rect r = control(slot(i, part))->screenRect();
            EXPECT_GE(r.left, panel.left) << part;
            EXPECT_LE(r.right, panel.right) << part;
            EXPECT_GE(r.top, panel.top) << part;
            EXPECT_LE(r.bottom, panel.bottom) << part;
        }
        const ui::Rect frame = control(slot(i, "frame"))->screenRect();
        EXPECT_GE(frame.left, lastRight) << "each slot right of the one before";
        lastRight = frame.right;
    }
}

TEST_F(FirstPayFrameTest, TheGoButtonOpensTheTopUpAmountsAndHidesTheWindow) {
    first()->showWnd();
    EXPECT_EQ(control("FirstPayFrame/firstPay_go")->title(), "    " + Localize_cns("QIANWANGCHONGZHI"));
    snapshotIfRequested("FirstPayFrame");
    step("FirstPayFrame/firstPay_go");
    // The top-up tab asks for the month card when it is shown, so that query is answered before
    // the screen is checked.
    answerMonthCard();
    EXPECT_TRUE(pay()->isVisible());
    EXPECT_EQ(pay()->curIndex, "checkBox2");
    EXPECT_FALSE(first()->isVisible());
}

TEST_F(FirstPayFrameTest, TheSecondTopUpListsThePacksByRechargeIdAndStaysUnderTheTopUpScreen) {
    // The packs come out of the table in another order.
    GetDataRow("RechargeConfig", 2).set("RechargeId", 9);
    auto* second = window<SecondPayFrame>("SecondPayFrame");
    second->showWnd();
    frames(12, 20);
    // Row 2 now has id 9 and moves from second place to last, which leaves the gap at 2.
    EXPECT_EQ(second->rowIds, (std::vector<int64_t>{1, 3, 4, 5, 6, 7, 9}));
    const std::string row = "SecondPayFrame/" + SecondPayFrame::rowName(6);
    EXPECT_EQ(control(row + "_price")->title(), "648" + Localize_cns("YUAN_TITLE"));
    EXPECT_EQ(control(row + "_slot1_frame")->image(), "kuang02");
    EXPECT_EQ(control(row + "_slot1_count")->title(), "x1");
    // A material (40027) has its caption under the icon and the count 30 higher; the blade has none.
    EXPECT_TRUE(shown(row + "_slot2_name"));
    EXPECT_FALSE(shown(row + "_slot1_name"));
    EXPECT_FLOAT_EQ(control(row + "_slot1_count")->y() - control(row + "_slot2_count")->y(), 30);
    EXPECT_EQ(control("SecondPayFrame/secondPay_go")->title(), Localize_cns("GO_TO_RECHARGE") + "   ");
    snapshotIfRequested("SecondPayFrame");

    step("SecondPayFrame/secondPay_go");
    answerMonthCard();
    EXPECT_TRUE(pay()->isVisible());
    EXPECT_TRUE(second->isVisible()) << "left open under the top-up screen";
    // The top-up screen lies over this window and is hidden first so that the return button can be
    // tapped.
    pay()->hideWnd();
    step("SecondPayFrame/return");
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(second->mRootFrame->isModal());
}

}  // namespace
}  // namespace rpg::test
