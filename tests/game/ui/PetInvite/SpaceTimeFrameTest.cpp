/*
 * Drives the hub window through taps and server events and checks which windows open over it, and
 * when. Control runs from a tap to a request, then to a server reply that opens the recruit
 * circle, then to quick recruit on top; the sacrifice screen and the collection map open straight
 * from the tap. The locked entry and the bonus banner are worked out when the hub is shown, so the
 * tests hide and reopen it after changing the state they depend on. That state sits in a global
 * flag and in singleton systems, not in the window.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Hooks.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/PetInvite/RecruitCircleFixture.h"
#include "game/ui/Team/SacrificeFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class SpaceTimeFrameTest : public RecruitCircleTest {
protected:
    void TearDown() override {
        // GAME_DEBUG is a global that one test sets to true. Clearing it here covers the case
        // where a failed ASSERT leaves that test before its own reset, which would leave the
        // sacrifice entry unlocked for later tests.
        GAME_DEBUG = false;
        RecruitCircleTest::TearDown();
    }
    ui::Control* hubCtl(const std::string& path) { return control("SpaceTimeFrame/" + path); }
    void broadcast(int serverEvent) {
        deliverServerEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, Value::record({{"serverEvent", serverEvent}}));
    }
};

TEST_F(SpaceTimeFrameTest, TheSacrificeEntryOpensWithStage1084OrTheDebugFlag) {
    // The sample campaign has no stage 1084: its tip needs a row.
    GetDataTable("CampaignConfig").set(SpaceTimeFrame::kSacrificeStage, Value::record({{"indexName", "8-4"}}));
    openHub();
    // Locked state: the real button is disabled and btn_teamskill_zhe takes the tap instead,
    // answering with a tip built from the stage's indexName, here 8-4.
    EXPECT_FALSE(hubCtl("topWnd/teamSkill")->isEnabled());
    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/btn_teamskill_zhe"));
    EXPECT_EQ(tagTips().back(), Localize_cns("SACRIFICE") + "将在通关8-4后开启");
    EXPECT_FALSE(window<SacrificeFrame>("SacrificeFrame")->isVisible());
    snapshotIfRequested("SpaceTimeFrame_locked");

    // The lock is worked out at each showing.
    hub()->hideWnd();
    frames(1, 100);
    GAME_DEBUG = true;
    openHub();
    EXPECT_TRUE(hubCtl("topWnd/teamSkill")->isEnabled());
    EXPECT_FALSE(hubCtl("topWnd/btn_teamskill_zhe")->isVisible());

    hub()->hideWnd();
    GAME_DEBUG = false;
    // With the debug flag off again, campaign progress alone can unlock the entry. The open
    // campaign is set one past the sacrifice stage, 1085 against 1084.
    CampaignSystem::getInstance()->setCurOpenCampaign(SpaceTimeFrame::kSacrificeStage + 1);
    openHub();
    EXPECT_TRUE(hubCtl("topWnd/teamSkill")->isEnabled());

    // Open: the sacrifice screen grows out of its button over the hub, and returns to it.
    auto* sacrifice = window<SacrificeFrame>("SacrificeFrame");
    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/teamSkill"));
    // The window opens with an animation, so a few frames must run before its final state is
    // checked; the same holds for the close below.
    frames(3, 100);
    EXPECT_TRUE(sacrifice->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_EQ(sacrifice->getRelateParent(), hub());
    sacrifice->onClickClose(Value());
    frames(3, 100);
    EXPECT_FALSE(sacrifice->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    snapshotIfRequested("SpaceTimeFrame_open");
}

TEST_F(SpaceTimeFrameTest, TheLockedCoverTipsNothingWithoutTheStagesRow) {
    openHub();
    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/btn_teamskill_zhe"));
    EXPECT_TRUE(tagTips().empty());
}

// The banner follows the broadcast only while the hub shows; a showing asks ActivitySystem.
TEST_F(SpaceTimeFrameTest, TheBonusBannerFollowsTheBroadcastWhileShown) {
    openHub();
    // The pointer is kept across the hide and the second showing below, so both checks look at the
    // same control.
    ui::Control* banner = hubCtl("updateActived");
    EXPECT_FALSE(banner->isVisible());
    broadcast(ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN);
    EXPECT_TRUE(banner->isVisible());
    broadcast(ConfigServerEvent::BEGIN_GET_POWER);
    EXPECT_TRUE(banner->isVisible()) << "another server event";
    broadcast(ConfigServerEvent::SACRIFICE_SUCCESS_END);
    EXPECT_FALSE(banner->isVisible());

    hub()->hideWnd();
    broadcast(ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN);
    EXPECT_FALSE(banner->isVisible());
    // The flag is set while the hub is hidden and no further broadcast follows, so the banner seen
    // next can only come from the showing itself.
    ActivitySystem::getInstance()->setPlayActivityBegin(opActiitiesIndex::Sacrifice, true);
    openHub();
    EXPECT_TRUE(banner->isVisible());
}

TEST_F(SpaceTimeFrameTest, TheEnterReplyOpensTheCircleOnlyWhileTheHubShows) {
    openHub();
    hub()->hideWnd();
    // This reply arrives with the hub hidden and must be dropped, not held back for the next
    // showing.
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, hoop(opPetQuality::gray, 20, 0, {18000}));
    EXPECT_FALSE(circle()->isVisible());

    openHub();
    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/collectPets"));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    EXPECT_FALSE(circle()->isVisible()) << "the reply opens it";
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, hoop(opPetQuality::green, 20, 1, {301, 15}));
    EXPECT_TRUE(circle()->isVisible());
    EXPECT_EQ(circle()->getRelateParent(), hub());
    // The reply lists {301, 15} and the circle holds {15, 301}, so the order received is not the
    // order shown. The 1 before the list arrives as freeHoopCount.
    EXPECT_EQ(circle()->petToShow, (std::vector<int64_t>{15, 301}));
    EXPECT_EQ(circle()->freeHoopCount, 1);
    frames(3, 100);
    snapshotIfRequested("SpaceTimeFrame_circle");
}

// Hiding the hub (its return button's shrink ends in hideWnd) hides the circle pushed over it.
TEST_F(SpaceTimeFrameTest, HidingTheHubHidesTheCircle) {
    openCircle(opPetQuality::gray, 20, 0, {18000});
    hub()->hideWnd();
    EXPECT_FALSE(circle()->isVisible());
    // A hidden circle must keep no event registrations, or later server events would still reach
    // it.
    EXPECT_TRUE(registrationsOf(circle()).empty());

    openHub();
    snapshotIfRequested("SpaceTimeFrame");
    ASSERT_TRUE(tap("SpaceTimeFrame/return"));
    EXPECT_TRUE(hub()->isVisible()) << "until the shrink ends";
    frames(3, 100);
    EXPECT_FALSE(hub()->isVisible());
}

TEST_F(SpaceTimeFrameTest, TheMapButtonShowsTheCollectionMapAndClearsItsTip) {
    // The tip is raised first; otherwise its absence after the tap would prove nothing.
    GuideSystem::getInstance()->showBtnList("skfz");
    openHub();
    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/spaceTime"));
    auto* map = window<InviteChainFrame>("InviteChainFrame");
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(GuideSystem::getInstance()->hasBtnTips("skfz"));
}

// The player's road: the hub's recruit button, the request, the reply, the circle over the hub, a
// pet tapped, quick recruit over the circle.
TEST_F(SpaceTimeFrameTest, FromTheHubToQuickRecruit) {
    openHub();
    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/collectPets"));
    ASSERT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, hoop(opPetQuality::blue, 30, 0, {18031, 12}));
    frames(3, 100);
    ASSERT_TRUE(circle()->isVisible());
    // The reply gave {18031, 12}, but the first tap area belongs to 12, because the circle
    // reorders the ids.
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/petTap1"));
    auto* quick = window<QuickRecruitFrame>("QuickRecruitFrame");
    EXPECT_TRUE(quick->isVisible());
    EXPECT_EQ(quick->entryId, 12);
    // Closing the chain from the top hides the circle and the hub with it.
    quick->hideWnd();
    // This differs from the sacrifice screen, whose close button leaves the hub standing.
    EXPECT_FALSE(circle()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
}

}  // namespace
}  // namespace rpg::test
