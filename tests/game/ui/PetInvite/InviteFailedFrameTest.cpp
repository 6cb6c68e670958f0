#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/ui/PetInvite/FateInviteFixture.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

const std::string kPopup = "InviteFailedFrame/";

// The failed popup over the fate invite over the pet screen (as the drama stands between them in
// the game, the invite stands in for it here). The hawk's idle cycle lasts 1000 ms, the death
// effect 800 ms.
class InviteFailedFrameTest : public FateInviteTest {
protected:
    void SetUp() override {
        FateInviteTest::SetUp();
        scene::Scene::get().models().define("effect_" + std::to_string(effectIndex::Death), {{"play", 800}});
        GameSound::get().played.clear();
        GameSound::get().resets = 0;
    }
    void openFailed(int direction) {
        openInvite(kArcherUid, kHawk, 5000);
        failed()->setDirectionFrame(direction);
        failed()->setDstPetEntry(kHawk);
        failed()->setDstPetId(kArcherUid);
        invite()->pushShowWnd("InviteFailedFrame", false);
    }
    ui::Control* view(const char* name) { return control(kPopup + name); }
    bool catcherShown() { return control(kPopup + "catcher")->isShown(); }
    // Plays the model's cycle and the death effect out.
    void playOut() { frames(20, 100); }
};

// The model stands one idle cycle, then vanishes into the death effect; only once that has ended
// do the hint and the tap catcher show, so no earlier tap reaches anything.
TEST_F(InviteFailedFrameTest, TapsReachNothingBeforeTheDeathEffectEnds) {
    openFailed(0);
    EXPECT_EQ(GameSound::get().played, std::vector<std::string>{SystemSound::effect_YQshibai});
    EXPECT_NE(scene::Scene::get().actorInViewer(view("modelView")), nullptr);
    EXPECT_FALSE(tap(kPopup + "catcher").ok);

    frames(10, 100);  // 1000 ms: the idle cycle is over
    EXPECT_FALSE(failed()->modelPlaying);
    EXPECT_EQ(scene::Scene::get().actorInViewer(view("modelView")), nullptr);
    EXPECT_FALSE(view("shadow")->isShown());
    EXPECT_NE(scene::Scene::get().actorInViewer(view("deathView")), nullptr);
    EXPECT_FALSE(catcherShown());
    EXPECT_FALSE(tap(kPopup + "catcher").ok);
    EXPECT_TRUE(failed()->isVisible());

    frames(9, 100);
    EXPECT_FALSE(failed()->deathPlaying);
    EXPECT_EQ(scene::Scene::get().actorInViewer(view("deathView")), nullptr);
    EXPECT_TRUE(view("hint")->isShown());
    EXPECT_TRUE(catcherShown());
    snapshotIfRequested("InviteFailedFrame_afterDeath");
}

// Direction 0: the tap closes the popup with the chain it was pushed from, and sends nothing; the
// next show plays the whole sequence again with a new model, which a hide takes away.
TEST_F(InviteFailedFrameTest, DirectionZeroClosesAndAShowPlaysAgain) {
    openFailed(0);
    playOut();
    ASSERT_TRUE(tap(kPopup + "catcher").ok);
    EXPECT_FALSE(failed()->isVisible());
    EXPECT_FALSE(invite()->isVisible());
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INVITE_ADVANCE), 0);
    EXPECT_EQ(GameSound::get().resets, 1);
    EXPECT_EQ(scene::Scene::get().actorInViewer(view("deathView")), nullptr);

    EXPECT_TRUE(failed()->showInviteFailedFrame(kArcherUid)) << "the operation shows it";
    EXPECT_TRUE(failed()->modelPlaying);
    EXPECT_TRUE(failed()->deathPlaying);
    EXPECT_FALSE(catcherShown());
    EXPECT_TRUE(view("shadow")->isShown());
    EXPECT_NE(scene::Scene::get().actorInViewer(view("modelView")), nullptr);
    failed()->hideWnd();
    EXPECT_EQ(scene::Scene::get().actorInViewer(view("modelView")), nullptr) << "the model leaves at the hide";
}

// Direction 1: each tap asks the new rate and the popup stays; the answer, heard as the popup's
// own, closes the chain and reopens the invite over the pet screen with the new rate.
TEST_F(InviteFailedFrameTest, DirectionOneAsksTheRateAndReopensTheInvite) {
    openFailed(1);
    playOut();
    ASSERT_TRUE(tap(kPopup + "catcher").ok);
    ASSERT_TRUE(tap(kPopup + "catcher").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INVITE_ADVANCE), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_INVITE_ADVANCE).get("petId").toInteger(), kArcherUid);
    EXPECT_TRUE(failed()->isVisible());

    invite()->setSuccessRate(0);
    answerRate(3300);
    frames(5, 60);
    EXPECT_FALSE(failed()->isVisible());
    ASSERT_TRUE(screen()->isVisible());
    ASSERT_TRUE(invite()->isVisible());
    EXPECT_EQ(invite()->getRelateParent(), screen());
    EXPECT_EQ(invite()->subordinateId.toInteger(), kArcherUid);
    EXPECT_EQ(invite()->dstPetEntry.toInteger(), kHawk);
    EXPECT_EQ(control("FateInviteFrame/rateText")->title(), "33%");
}

// The two rate requests are told apart by who asked, in the order asked: the popup's answer fires
// its own event, the pet screen's the screen's, and a dropped answer still answers its request.
TEST_F(InviteFailedFrameTest, RateAnswersGoToWhoeverAsked) {
    std::vector<std::string> heard;
    const EventHandler screenRate = makeEventHandler(
        [&](Object*, const Value& a) { heard.push_back("screen " + a.get("successRate").toString()); });
    const EventHandler popupRate = makeEventHandler(
        [&](Object*, const Value& a) { heard.push_back("popup " + a.get("successRate").toString()); });
    RegisterEvent(EventDefine::SUCCESS_RATE_UPDATE, screenRate, nullptr);
    RegisterEvent(EventDefine::SUCCESS_RATE_UPDATE_FOR_FAILED, popupRate, nullptr);
    PetInteractAnswers* answers = PetInteractAnswers::getInstance();
    answers->askSuccessRate(kArcherUid, true);
    answers->askSuccessRate(kArcherUid, false);
    answers->askSuccessRate(kArcherUid, true);
    answers->askSuccessRate(kArcherUid, true);
    answerRate(1000);
    answerRate(2000);
    expectErrorLine("G2C_PET_INVITE_ADVANCE: success rate -1.000000 is out of range, answer dropped");
    answerRate(-1);
    answerRate(4000);
    answerRate(5000);
    EXPECT_EQ(heard, (std::vector<std::string>{"popup 1000", "screen 2000", "popup 4000", "screen 5000"}));
    EXPECT_TRUE(answers->pendingRateAsks().empty());
    UnRegisterEvent(EventDefine::SUCCESS_RATE_UPDATE, screenRate, nullptr);
    UnRegisterEvent(EventDefine::SUCCESS_RATE_UPDATE_FOR_FAILED, popupRate, nullptr);
}

}  // namespace
}  // namespace rpg::test
