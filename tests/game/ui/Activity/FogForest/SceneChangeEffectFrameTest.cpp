/*
 * Checks the banner played between two fog forest layers, and the separate jump effect.
 * JUMP_TO_NEXT_LAYER arms the window, and JUMP_TO_NEXT_LAYER_NOW plays the banner if it is armed,
 * which spends the arming. The banner hides hero and pet at its start; at 1400 ms it moves them to
 * their places, shows them and raises FINISH_PLAYING_JUMP_EFFECT. The fixture counts that event,
 * so finished() tells how many runs got that far. A hidden window does not hear the two jump
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/scene/SceneActors.h"
#include "game/ui/Activity/FogForest/FogForestMenuFrame.h"
#include "game/ui/Activity/FogForest/FogForestTopFrame.h"
#include "game/ui/Activity/FogForest/SceneChangeEffectFrame.h"
#include "launch/framework/Event.h"
#include "FogForestFixture.h"

namespace rpg::test {
namespace {

class SceneChangeEffectFrameTest : public FogForestTest {
protected:
    void SetUp() override {
        FogForestTest::SetUp();
        // The handler captures this, so TearDown has to remove it before the test object goes. It
        // is kept in counter_ because removal takes the same handler.
        counter_ = makeEventHandler([this](Object*, const Value&) { ++finished_; });
        RegisterEvent(EventDefine::FINISH_PLAYING_JUMP_EFFECT, counter_, nullptr);
    }
    void TearDown() override {
        UnRegisterEvent(EventDefine::FINISH_PLAYING_JUMP_EFFECT, counter_, nullptr);
        FogForestTest::TearDown();
    }
    SceneChangeEffectFrame* change() { return window<SceneChangeEffectFrame>("SceneChangeEffectFrame"); }
    FogForestTopFrame* top() { return window<FogForestTopFrame>("FogForestTopFrame"); }
    int finished() const { return finished_; }
    HeroActor* hero() { return GetHero(); }
    bool bannerShown() { return shown("SceneChangeEffectFrame/banner_bg"); }
    void arm() { deliver(EventDefine::JUMP_TO_NEXT_LAYER, Value::table()); }
    void now() { deliver(EventDefine::JUMP_TO_NEXT_LAYER_NOW, Value::table()); }

    EventHandler counter_;
    int finished_ = 0;
};

TEST_F(SceneChangeEffectFrameTest, TheBannerComesHoldsAndLeavesAndThePlacesComeAt1400Ms) {
    hero()->setFollowPet("18001");
    top()->setPlayerData(Value::record({{"layer", 3}, {"doorList", doors(3, {1, 2})}}));
    top()->showWnd();
    window<FogForestMenuFrame>("FogForestMenuFrame")->showWnd();
    change()->showWnd();
    // Sets the number in the banner's title; the top bar still holds layer 3.
    change()->setCurrentArea(4);
    arm();
    EXPECT_TRUE(change()->isArmed());
    // Cleared so that the list holds the banner's calls and not those made while the windows
    // opened.
    forest()->clearCalls();
    now();
    EXPECT_FALSE(change()->isArmed());
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(title("SceneChangeEffectFrame/banner_bg/banner_text"), format(text("ENTER_FOG_FOREST"), 4));
    EXPECT_EQ(forest()->calls(), (std::vector<std::string>{"hideDoorsAndBoss"}));
    EXPECT_FALSE(shown("FogForestTopFrame/door1")) << "the top bar's markers hide";
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_FALSE(hero()->getFollowPet()->isVisible());

    // Over frames: 400 ms in, 1000 ms still; the leave steps at 1400 ms.
    frames(20, 20);  // 400 ms
    EXPECT_NEAR(control("SceneChangeEffectFrame")->alignOffset().x, 0, 0.5) << "in place after the enter";
    // 400 + 49 * 20 = 1380 ms, one frame short of the step at 1400 ms.
    frames(49, 20);  // 1380 ms
    EXPECT_EQ(finished(), 0);
    EXPECT_FALSE(hero()->isVisible());
    frames(4, 20);  // 1460 ms
    EXPECT_EQ(finished(), 1);
    EXPECT_EQ(forest()->calls(), (std::vector<std::string>{"hideDoorsAndBoss", "updateScene"}));
    EXPECT_TRUE(shown("FogForestTopFrame/door1")) << "the top bar redrawn";
    // The leave step puts hero and pet on fixed cells, turns both to direction 4 and shows them
    // while the banner is still on screen.
    EXPECT_EQ(hero()->getCell().x, 10);
    EXPECT_EQ(hero()->getCell().y, 44);
    EXPECT_EQ(hero()->actor().direction(), 4);
    EXPECT_TRUE(hero()->isVisible());
    Pet* pet = hero()->getFollowPet();
    EXPECT_EQ(pet->actor().cell().x, 4);
    EXPECT_EQ(pet->actor().cell().y, 34);
    EXPECT_EQ(pet->actor().direction(), 4);
    EXPECT_TRUE(pet->isVisible());
    EXPECT_TRUE(bannerShown()) << "still leaving";
    frames(25, 20);  // 1960 ms
    EXPECT_FALSE(bannerShown()) << "cleared at the leave's end";
    EXPECT_FALSE(change()->isPlaying());

    // One arming, one banner: a second "now" plays nothing.
    now();
    EXPECT_FALSE(bannerShown());
    // Two armings, still one banner.
    arm();
    // Arming is a flag and not a count, so one banner spends both.
    arm();
    now();
    EXPECT_TRUE(bannerShown());
    // 2000 ms outlast the whole banner, so the next now is refused for want of an arming and not
    // because one is still playing.
    frames(100, 20);
    now();
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(finished(), 2);
}

TEST_F(SceneChangeEffectFrameTest, WithoutTheBarsOrAFollowPetTheBannerStillPlacesTheHero) {
    ASSERT_EQ(hero()->getFollowPet(), nullptr);
    change()->showWnd();
    now();
    EXPECT_FALSE(bannerShown()) << "a now without an arming does nothing";
    arm();
    forest()->clearCalls();
    now();
    EXPECT_EQ(title("SceneChangeEffectFrame/banner_bg/banner_text"), format(text("ENTER_FOG_FOREST"), 1))
        << "no setCurrentArea: layer 1";
    // 1500 ms, just beyond the step at 1400 ms.
    frames(75, 20);
    EXPECT_EQ(finished(), 1);
    EXPECT_EQ(forest()->calls(), (std::vector<std::string>{"hideDoorsAndBoss"})) << "no menu: the scene is left alone";
    EXPECT_FALSE(top()->isVisible());
    EXPECT_EQ(hero()->getCell().x, 10);
    EXPECT_TRUE(hero()->isVisible());
}

TEST_F(SceneChangeEffectFrameTest, AHideMidBannerSkipsTheLeaveStepsAndDisarms) {
    hero()->setFollowPet("18001");
    change()->showWnd();
    arm();
    now();
    // 600 ms falls in the hold, after the enter and before the leave step.
    frames(30, 20);
    change()->hideWnd();
    EXPECT_FALSE(bannerShown());
    EXPECT_FALSE(change()->isPlaying());
    // Another 2000 ms would carry a running banner past its leave step, so a count of 0 proves
    // that the hide cancelled it.
    frames(100, 20);
    EXPECT_EQ(finished(), 0);
    EXPECT_FALSE(hero()->isVisible()) << "the hero stays hidden until the game logic shows it";
    EXPECT_FALSE(hero()->getFollowPet()->isVisible());
    arm();
    EXPECT_FALSE(change()->isArmed()) << "hidden: the events are not heard";
    change()->showWnd();
    // Shown again, the window hears the event, so the silence comes from the missing arming.
    now();
    EXPECT_FALSE(bannerShown()) << "the hide disarmed it";
    hero()->setVisible(true);
    change()->hideWnd();
    EXPECT_TRUE(registrationsOf(change()).empty());
}

TEST_F(SceneChangeEffectFrameTest, TheJumpEffectEndsInTheFinishEventAndThePlaces) {
    hero()->setFollowPet("18001");
    // Hidden beforehand, so that the check further down can tell placing from showing.
    hero()->setVisible(false);
    // No showWnd comes first: playing the effect shows the window itself.
    change()->playSceneChangeEffect();
    EXPECT_TRUE(change()->isVisible());
    ASSERT_NE(change()->effect(), nullptr);
    frames(5, 20);
    EXPECT_EQ(finished(), 1) << "an effect without a model ends on the next frame";
    EXPECT_EQ(change()->effect(), nullptr);
    EXPECT_EQ(hero()->getCell().x, 10);
    EXPECT_EQ(hero()->getFollowPet()->actor().cell().y, 34);
    EXPECT_FALSE(hero()->isVisible()) << "placed, not shown";
    hero()->setVisible(true);
    // This effect is cut off before a frame runs, so its release has to come from the hide and not
    // from its own end.
    change()->playSceneChangeEffect();
    change()->hideWnd();
    EXPECT_EQ(change()->effect(), nullptr) << "a hide releases the effect";
}

}  // namespace
}  // namespace rpg::test
