/*
 * Tests the window that advertises a limited-time pet offer: its row of pet cells, the line with
 * the end date, the slide in and out, the go button and the pet card behind a cell. offer() puts
 * pets and an end time into PetSystem, open() shows the window and runs its slide, and the tests
 * then read controls by name or tap them. The offer is set before the window is shown, and a test
 * that changes it hides the window first. Time is the server clock, which SetUp() pins to kNow.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/InService/CallPetInTimeFrame.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// In UTC this is 15 January 2027, 08:00, so the default offer of 3600 seconds ends at 09:00, the
// hour the date line is checked for.
constexpr int64_t kNow = 1800000000;

class CallPetInTimeFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        setServerTime(kNow);
    }
    CallPetInTimeFrame* showcase() { return window<CallPetInTimeFrame>("CallPetInTimeFrame"); }
    ui::Control* part(const std::string& name) { return showcase()->mElemList[name]; }
    // An offer of the first `n` of these pets, ending `endsIn` seconds from now.
    void offer(int n, int64_t endsIn = 3600, bool withoutDiscount = false) {
        // The entries ascend and the cells follow that order: cell 1 is pet 11, cell 5 is 18001
        // and cell 6 is 18006. The card test relies on these places, and n must not exceed six.
        const int64_t entries[] = {11, 12, 15, 18000, 18001, 18006};
        Value pets = Value::table();
        for (int i = 0; i < n; ++i)
            pets.set(entries[i], withoutDiscount ? Value::table() : Value::record({{"discount", 0.8}}));
        // The offer began a minute ago, so it is running unless endsIn is negative: -1 gives one
        // that ended a second before now.
        PetSystem::getInstance()->setPetListToCallInLimitTime(pets, kNow - 60, kNow + endsIn);
    }
    void open() {
        showcase()->showWnd();
        frames(12, 20);  // the slide-in
    }
    // A cell that was never built counts as not shown, so a null control is a valid answer here.
    bool cellShown(int i) {
        ui::Control* c = part(CallPetInTimeFrame::cellName(i));
        return c && c->isShown();
    }
};

TEST_F(CallPetInTimeFrameTest, CellsCentredUpToFiveThenFromTheLeft) {
    offer(3);
    open();
    // Cells are 94 wide with gaps of 30. Three take 3 * 94 + 2 * 30 = 342, which leaves 129 on
    // either side of a 600 wide strip, and the next cells follow in steps of 124.
    EXPECT_EQ(part("petCell1")->x(), 129);
    EXPECT_EQ(part("petCell2")->x(), 253);
    EXPECT_EQ(part("petCell3")->x(), 377);
    EXPECT_EQ(part("petCell1_discount")->title(), format(Localize_cns("DISCOUNT_INFO"), int64_t{8}));
    EXPECT_EQ(part("timeText")->title(), format(Localize_cns("ACTIVITY_FINISH_TIME"), int64_t{2027}, int64_t{1},
                                                 int64_t{15}, int64_t{9}, int64_t{0}));
    snapshotIfRequested("CallPetInTimeFrame_three");

    showcase()->hideWnd();
    offer(6);
    open();
    // Six cells need 714 and no longer fit in 600, so the row starts at a margin of 6 and scrolls.
    // Five would still fit, at 590.
    EXPECT_EQ(part("petCell1")->x(), 6);
    EXPECT_EQ(part("petCell6")->x(), 6 + 5 * 124);
    auto* strip = dynamic_cast<ui::ScrollArea*>(part("petStrip"));
    EXPECT_EQ(strip->contentSize().w, 6 * 94 + 5 * 30 + 6);

    // An offer that shrinks hides the cells beyond it.
    showcase()->hideWnd();
    // The cells of the previous offer of six exist by now, so this checks that leftovers are
    // hidden and not just missing.
    offer(2);
    open();
    EXPECT_TRUE(cellShown(2));
    EXPECT_FALSE(cellShown(3));
    EXPECT_FALSE(cellShown(6));
}

TEST_F(CallPetInTimeFrameTest, TheWindowSlidesInToTheCentreAndItsReturnSlidesItOut) {
    offer(2);
    showcase()->showWnd();
    ui::Control* root = showcase()->getRootFrame();
    // After 100 ms the slide is under way and after 300 ms it is over. The way out is sampled at
    // the same two moments, and there the window has to stay visible until the slide ends.
    frames(1, 100);
    EXPECT_LT(root->x(), 0) << "on its way in from the left";
    frames(2, 100);
    EXPECT_FLOAT_EQ(root->x(), 0);
    EXPECT_FLOAT_EQ(root->y(), (960 - CallPetInTimeFrame::kHeight) / 2) << "centred";
    ASSERT_TRUE(ui::testing::tap(part("return")));
    frames(1, 100);
    EXPECT_TRUE(showcase()->isVisible()) << "sliding out";
    EXPECT_GT(root->x(), 0);
    frames(2, 100);
    EXPECT_FALSE(showcase()->isVisible());
}

TEST_F(CallPetInTimeFrameTest, PetWithoutDiscountShowsTen) {
    // The pet's record is an empty table. The missing discount reads as ten tenths, the full
    // price, where 0.8 reads as 8.
    offer(1, 3600, true);
    open();
    EXPECT_EQ(part("petCell1_discount")->title(), format(Localize_cns("DISCOUNT_INFO"), int64_t{10}));
}

TEST_F(CallPetInTimeFrameTest, OfferEndedBeforeOrWhileShown) {
    // The go function is still locked here, yet the tip is about the ended offer, so the end is
    // tested before the lock.
    offer(2, -1);
    open();
    EXPECT_EQ(part("timeText")->title(), Localize_cns("ACTIVITY_IS_OUT"));
    EXPECT_EQ(timersOf(showcase()), 0);
    ASSERT_TRUE(tap("CallPetInTimeFrame/goBtn"));
    EXPECT_EQ(tagTips().back(), Localize_cns("ACTIVITY_IS_OUT"));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);

    // Ending while open: the line keeps the end date, the go button only tips.
    showcase()->hideWnd();
    offer(2, 1);
    // With the function unlocked, the ended offer is the one thing left that can hold the request
    // back.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TUJIAN, true);
    open();
    const std::string line = part("timeText")->title();
    setServerTime(kNow + 1);  // the end's very second
    frames(2, 100);
    EXPECT_EQ(timersOf(showcase()), 0);
    EXPECT_EQ(part("timeText")->title(), line);
    ASSERT_TRUE(tap("CallPetInTimeFrame/goBtn"));
    EXPECT_EQ(tagTips().back(), Localize_cns("ACTIVITY_IS_OUT"));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
}

TEST_F(CallPetInTimeFrameTest, GoToTheCircleOrTheLockedTip) {
    offer(2);
    open();
    ASSERT_TRUE(tap("CallPetInTimeFrame/goBtn"));
    EXPECT_EQ(tagTips().back(), format(Localize_cns("GUIDE_TIPS_XIAYIGONGNENG"), std::string("图鉴"),
                                       GetDataRow("CampaignConfig", 1005).get("indexName").text()));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);

    // Unlocking works without reopening the window, because the lock is looked up at the tap.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TUJIAN, true);
    ASSERT_TRUE(tap("CallPetInTimeFrame/goBtn"));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    // The tap only sends the request. The server's answer is what closes this window and opens the
    // choice of pets.
    deliverServerEvent(EventDefine::PET_ENTER_HOOP,
                       Value::record({{"quality", 2},
                                      {"turnCost", 20},
                                      {"freeHoopCount", 0},
                                      {"petToShow", Value::list({301, 15})},
                                      {"freeBattleCount", 0}}));
    EXPECT_FALSE(showcase()->isVisible());
    EXPECT_TRUE(window<SelectPetToChallengeFrame>("SelectPetToChallengeFrame")->isVisible());
}

// The card shows a pet the player owns as it is, else the way to get it: a special-call row's, else the
// pet's own path.
TEST_F(CallPetInTimeFrameTest, PetCardWithTheWayToGetIt) {
    // The hero owns pet 11 at level 7, which makes cell 1 the owned case. Cells 5 and 6 stay
    // unowned and show "?" as their level.
    PetSystem::getInstance()->setPetInfo(501, Value::record({{"entry", 11}, {"level", 7}}));
    offer(6);
    open();
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    dynamic_cast<ui::ScrollArea*>(part("petStrip"))->scrollTo(200, 0);  // the sixth lies beyond the strip
    ASSERT_TRUE(tap("CallPetInTimeFrame/petStrip/petCell6/petCell6_tap"));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->path, GetDataRow("SpecialPetToCallConfig", 1).get("pathToGet").text());
    EXPECT_EQ(card->petInfo.get("level").toString(), "?");
    card->onCloseFrame();
    // Back at the start, cell 5 spans 502 to 596 and cell 1 spans 6 to 100, so both lie inside the
    // strip and can be tapped.
    dynamic_cast<ui::ScrollArea*>(part("petStrip"))->scrollTo(0, 0);
    ASSERT_TRUE(tap("CallPetInTimeFrame/petStrip/petCell5/petCell5_tap"));
    EXPECT_EQ(card->path, GetDataRow("PetConfig", 18001).get("path").text());
    card->onCloseFrame();
    ASSERT_TRUE(tap("CallPetInTimeFrame/petStrip/petCell1/petCell1_tap"));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo.get("level").toInteger(), 7) << "an owned pet shows its own record";
    EXPECT_FALSE(card->showPath);
}

}  // namespace
}  // namespace rpg::test
