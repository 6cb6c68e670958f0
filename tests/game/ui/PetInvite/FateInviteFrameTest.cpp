#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/PetInvite/FateInviteFixture.h"
#include "game/ui/PetInvite/InviteResultDramaFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using Strings = std::vector<std::string>;

// Without materials to pay (no advance step, or a step with an empty list) the button sends at
// once; the window keeps no mark of the send, so a second tap before the answer sends again.
TEST_F(FateInviteTest, WithoutMaterialsTheButtonSendsAtOnceAndAgain) {
    GetDataTable("PetAdvanceConfig").get(kArcher).set(kDrake, Value::record({{"hideId", 0}}));
    for (int32_t target : {kLion, kDrake}) {
        SCOPED_TRACE(target);
        clearSent();
        openInvite(kArcherUid, target, 5000);
        EXPECT_EQ(counts(), Strings{});
        ASSERT_TRUE(tap(kWnd + "inviteBtn").ok);
        ASSERT_TRUE(tap(kWnd + "inviteBtn").ok);
        EXPECT_EQ(sentCount(opCodes::C2G_PET_ADVANCE), 2);
        EXPECT_EQ(lastSent(opCodes::C2G_PET_ADVANCE).get("petId").toInteger(), kArcherUid);
        EXPECT_TRUE(invite()->isVisible());
        invite()->_hideWnd();
    }
}

// Held counts are of the exact quality: one below its need stops the button with the tip and its
// icon does nothing; one held only at another quality counts 0, and its icon hides the window
// with the pet screen and opens the guide, whose close shows the screen and the invite again,
// the counts read anew.
TEST_F(FateInviteTest, MaterialsCountAtTheirQualityAndAMissingOneOpensTheGuide) {
    hold(7003, 100, 1);
    hold(7002, 100, 4);
    openInvite(kArcherUid, kHawk, 5000);
    EXPECT_EQ(counts(), (Strings{"1/2", "0/1"}));
    EXPECT_EQ(control(kWnd + slot(1) + "/mat1_quality")->image(), "kuang_1");
    EXPECT_EQ(control(kWnd + slot(2) + "/mat2_quality")->image(), "kuang_2");
    EXPECT_EQ(control(kWnd + icon(1))->image(), "item_7003");

    ASSERT_TRUE(tap(kWnd + "inviteBtn").ok);
    EXPECT_EQ(tagTexts().front(), Localize_cns("MATERIAL_NOT_ENOUGH"));
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ADVANCE), 0);
    ASSERT_TRUE(tap(kWnd + icon(1)).ok);
    EXPECT_TRUE(invite()->isVisible()) << "one held: the tap does nothing";

    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    ASSERT_TRUE(tap(kWnd + icon(2)).ok);
    EXPECT_FALSE(invite()->isVisible());
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_TRUE(guide->isVisible());

    hold(7002, 101, 1);
    frames(8, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return").ok);
    frames(12, 20);
    EXPECT_FALSE(guide->isVisible());
    ASSERT_TRUE(screen()->isVisible());
    ASSERT_TRUE(invite()->isVisible());
    EXPECT_GT(invite()->getShowOrder(), screen()->getShowOrder()) << "the invite over the screen";
    EXPECT_EQ(counts(), (Strings{"1/2", "1/1"}));

    hold(7003, 100, 2);
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_EQ(counts(), (Strings{"2/2", "1/1"})) << "the bag's change is followed";
    ASSERT_TRUE(tap(kWnd + "inviteBtn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ADVANCE), 1);
}

// Five materials take a full row of four and one centred below, under the two-target layout of a
// step with a hidden pet; two then show two slots (the others hidden, none made anew) under the
// one-target layout.
TEST_F(FateInviteTest, FiveMaterialsThenTwoAndTheHiddenPetLayout) {
    openInvite(kTideUid, kLion, 2550);
    ASSERT_EQ(invite()->slotsMade, 5);
    const float pitch = FateInviteFrame::kSlotW + FateInviteFrame::kSlotGap;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(control(kWnd + slot(k))->pos().y, 0);
        EXPECT_EQ(control(kWnd + slot(k))->pos().x - control(kWnd + slot(1))->pos().x, pitch * static_cast<float>(k - 1));
    }
    EXPECT_EQ(control(kWnd + slot(5))->pos().y, FateInviteFrame::kRowPitch);
    EXPECT_EQ(control(kWnd + slot(5))->pos().x, (640 - FateInviteFrame::kSlotW) / 2);
    Strings frames5;
    for (int k = 1; k <= 5; ++k) frames5.push_back(control(kWnd + slot(k) + "/mat" + std::to_string(k) + "_quality")->image());
    EXPECT_EQ(frames5, (Strings{"kuang_3", "kuang_2", "kuang_1", "kuang_5", "kuang_4"}));

    EXPECT_FALSE(shown("petArea/oneTarget"));
    EXPECT_TRUE(shown("petArea/twoTargets/hideTips"));
    EXPECT_EQ(control(kWnd + "petArea/twoTargets/normalName")->title(), "Ember Lion");
    EXPECT_EQ(control(kWnd + "petArea/twoTargets/hideName")->title(), "Golden Drake");
    EXPECT_NE(scene::Scene::get().actorInViewer(control(kWnd + "petArea/twoTargets/hideView")), nullptr);
    snapshotIfRequested("FateInviteFrame_twoTargets");

    invite()->_hideWnd();
    hold(7003, 100, 2);
    hold(7002, 101, 1);
    openInvite(kArcherUid, kHawk, 2550);
    EXPECT_EQ(invite()->slotsMade, 5);
    EXPECT_EQ(counts(), (Strings{"2/2", "1/1"}));
    EXPECT_EQ(control(kWnd + slot(1))->pos().x, (640 - 2 * FateInviteFrame::kSlotW - FateInviteFrame::kSlotGap) / 2);
    EXPECT_TRUE(shown("petArea/oneTarget/dstName"));
    EXPECT_FALSE(shown("petArea/twoTargets"));
    EXPECT_EQ(control(kWnd + "petArea/srcName")->title(), "Moon Archer");
    EXPECT_EQ(control(kWnd + "petArea/oneTarget/dstName")->title(), "Wind Hawk");
    snapshotIfRequested("FateInviteFrame_oneTarget");
}

// The slots belong to the loaded window: loaded again, it makes its own instead of reusing the
// freed ones.
TEST_F(FateInviteTest, AWindowLoadedAgainMakesItsSlotsAfresh) {
    openInvite(kTideUid, kLion, 0);
    invite()->_hideWnd();
    invite()->unLoadWnd();
    openInvite(kArcherUid, kHawk, 0);
    EXPECT_EQ(invite()->slotsMade, 2);
    EXPECT_EQ(counts(), (Strings{"0/2", "0/1"}));
    EXPECT_EQ(control(kWnd + slot(3)), nullptr);
}

// The label shows the rate as given; the bar fills no further than its ends.
TEST_F(FateInviteTest, TheRateLabelAndBar) {
    struct Case {
        double rate;
        const char* label;
        float fill;
    };
    for (const Case& c : {Case{0, "0%", 0}, Case{2550, "25.5%", 91.8f}, Case{5000, "50%", 180}, Case{10000, "100%", 360},
                          Case{-5, "-0.05%", 0}, Case{12000, "120%", 360}}) {
        SCOPED_TRACE(c.rate);
        openInvite(kArcherUid, kHawk, c.rate);
        EXPECT_EQ(control(kWnd + "rateText")->title(), c.label);
        EXPECT_NEAR(fillWidth(), c.fill, 0.01);
        invite()->_hideWnd();
    }
}

// The answer prepares the follow-up by the result and pushes the drama over the window, which
// stays; a result that is neither 0, 1 nor a pet changes nothing.
TEST_F(FateInviteTest, TheResultRoutesToTheDrama) {
    auto* drama = window<InviteResultDramaFrame>("InviteResultDramaFrame");
    auto* success = window<InviteSuccessFrame>("InviteSuccessFrame");
    struct Case {
        int32_t result;
        int failedDirection;
        int successDirection;
    };
    for (const Case& c : {Case{0, 1, 9}, Case{1, 9, 2}, Case{kHawk, 9, 1}, Case{kDrake, 9, 1}}) {
        SCOPED_TRACE(c.result);
        failed()->setDirectionFrame(9);
        success->setDirectionFrame(9);
        openInvite(kArcherUid, kHawk, 5000);
        answerInvite(c.result);
        EXPECT_EQ(failed()->directionFrame, c.failedDirection);
        EXPECT_EQ(success->directionFrame, c.successDirection);
        ASSERT_TRUE(drama->isVisible());
        EXPECT_TRUE(invite()->isVisible()) << "the invite stays under the drama";
        EXPECT_EQ(drama->getRelateParent(), invite());
        EXPECT_EQ(drama->srcPetEntry.toInteger(), kArcher);
        EXPECT_EQ(drama->dstPetEntry.toInteger(), kHawk);
        EXPECT_EQ(drama->petId.toInteger(), kArcherUid);
        EXPECT_EQ(drama->result.toInteger(), c.result);
        EXPECT_FALSE(drama->isFakePet);
        EXPECT_FALSE(drama->isHidePet);
        EXPECT_EQ(drama->directionFrame, 1);
        drama->_hideWnd();
        invite()->_hideWnd();
    }

    openInvite(kArcherUid, kHawk, 5000);
    for (int32_t odd : {-3, 99999}) {
        expectErrorLine("FateInviteFrame: invite result " + std::to_string(odd) + " is neither 0, 1 nor a pet, ignored");
        answerInvite(odd);
    }
    EXPECT_FALSE(drama->isVisible());
}

// The openers' faults: a target without a PetConfig row pops the window back to the screen; a
// missing source uid or pet record is logged and the window stays without new models or slots.
TEST_F(FateInviteTest, ABadTargetPopsAndAMissingSourceIsLogged) {
    openInvite(kArcherUid, kHawk, 5000);
    invite()->_hideWnd();
    openInvite(kArcherUid, 99999, 5000);
    EXPECT_FALSE(invite()->isVisible());
    EXPECT_TRUE(screen()->isVisible());

    struct Case {
        Value uid;
        const char* line;
    };
    for (const Case& c : {Case{Value(), "FateInviteFrame.refreshFrame SubordinateId is not Exsit"},
                          Case{Value(4242), "FateInviteFrame.refreshFrame subordinateId is not Exsit"}}) {
        SCOPED_TRACE(c.line);
        expectErrorLine(c.line);
        openInvite(c.uid, kHawk, 5000);
        deliver(EventDefine::ITEM_UPDATE);
        EXPECT_TRUE(invite()->isVisible());
        EXPECT_EQ(scene::Scene::get().actorInViewer(control(kWnd + "petArea/srcView")), nullptr);
        EXPECT_EQ(counts(), Strings{});
        invite()->_hideWnd();
    }
}

// The return control slides out and pops back to the screen; a show puts the window on the top
// layer whatever layer the guide left it on; the hide callback leads to the pet screen.
TEST_F(FateInviteTest, ReturnPopsAndAShowPutsTheWindowOnTop) {
    openInvite(kArcherUid, kHawk, 5000);
    invite()->SetLayer(ui::Layer::Normal);
    EXPECT_EQ(invite()->getRootFrame()->layer(), ui::Layer::Normal);
    ASSERT_TRUE(tap(kWnd + "return").ok);
    frames(12, 20);
    EXPECT_FALSE(invite()->isVisible());
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_EQ(scene::Scene::get().actorInViewer(control(kWnd + "petArea/srcView")), nullptr);

    openInvite(kArcherUid, kHawk, 5000);
    EXPECT_EQ(invite()->getRootFrame()->layer(), ui::Layer::Top);

    // The hide callback closes the window over the pet screen, which it opens when it is not shown.
    screen()->hideWnd();
    invite()->onHideCallBack();
    EXPECT_FALSE(invite()->isVisible());
    EXPECT_TRUE(screen()->isVisible());
}

// Loaded without a show (the item-source guide loads it to set its layer), the window stays hidden
// and leaves the screen under it to the touches; its show then shows it.
TEST_F(FateInviteTest, LoadedWithoutAShowItStaysHiddenAndCoversNothing) {
    screen()->showWnd();
    invite()->loadWnd();
    invite()->SetLayer(ui::Layer::Top);
    frames(2, 20);
    EXPECT_FALSE(invite()->getRootFrame()->isShown());
    EXPECT_EQ(ui::testing::tapProblem(control("SubordinateInfoFrame/return")), "");
    openInvite(kArcherUid, kHawk, 5000);
    EXPECT_TRUE(invite()->getRootFrame()->isShown());
}

}  // namespace
}  // namespace rpg::test
