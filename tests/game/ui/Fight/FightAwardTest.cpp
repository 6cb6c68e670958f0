#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Fight/FightAwardFrame.h"
#include "game/ui/Fight/FightDoubleHitFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class FightHitTest : public WindowTest {
protected:
    void TearDown() override {
        for (const ObjectRef& a : actors_)
            if (a.get()) Delete(a.get());
        WindowTest::TearDown();
    }
    // What the battle logic calls, through the window hooks.
    void call(const std::string& window, const std::string& operation, const Value& args) {
        windowHooks().callWindow(window, operation, args);
    }
    SceneActor* actorAt(float x, float y) {
        SceneActor* a = FightActor::New();
        a->setMapXY(x, y);
        actors_.emplace_back(a);
        return a;
    }

private:
    std::vector<ObjectRef> actors_;
};

// ---- award text

class AwardTextTest : public FightHitTest {
protected:
    FightAwardFrame* award() { return window<FightAwardFrame>("FightAwardFrame"); }
    void showAward(const std::string& text, SceneActor* actor, const std::string& color = "yellow") {
        call("FightAwardFrame", "showAwardInfo",
             Value::record({{"content", text}, {"color", color}, {"awardActor", Value(static_cast<Object*>(actor))}}));
    }
    std::string shownText() {
        auto* rich = award()->mElemList.get<ui::RichDisplayer>("content");
        return rich ? rich->markup() : "";
    }
};

TEST_F(AwardTextTest, PopsUpAboveTheActorRisesFadesAndHidesAfter1200ms) {
    SceneActor* actor = actorAt(300, 400);
    const auto [sx, sy] = SceneManager::getInstance()->mapXYtoSceenXY(300, 400);
    showAward("won 20 gold", actor);
    ASSERT_TRUE(award()->isVisible());
    ui::Control* frame = award()->getRootFrame();
    const float left = sx - 175, top = sy - 40;
    EXPECT_NE(shownText().find("won 20 gold"), std::string::npos);
    EXPECT_NE(shownText().find("yellow"), std::string::npos) << shownText();
    EXPECT_TRUE(frame->touchPassThrough());
    EXPECT_TRUE(award()->mElemList["content"]->touchPassThrough()) << "the text takes no tap from the battle below";

    // The grow and fade on one sequence, the rise on the other, side by side.
    struct Step {
        double at;  // ms after the show
        float scale, y, alpha;
    };
    const Step steps[] = {
        {0, 0.1f, top, 255},
        {100, 0.55f, top - 22.5f, 255},           // inertial: 30 * (1 - 0.5^2)
        {200, 1, top - 30, 255},
        {700, 1, top - 30, 255},                  // the hold of both
        {900, 1, top - 30 - 40 * 0.64f, 127.5f},  // fading; rising 40 * (1 - 0.6^2)
        {1100, 1, top - 30 - 40 * 0.96f, 0},
    };
    double now = 0;
    for (const Step& s : steps) {
        frames(static_cast<int>((s.at - now) / 100), 100);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_FLOAT_EQ(frame->x(), left);
        EXPECT_NEAR(frame->scale(), s.scale, 1e-4);
        EXPECT_NEAR(frame->y(), s.y, 1e-3);
        EXPECT_NEAR(frame->alpha(), s.alpha, 1e-3);
        EXPECT_TRUE(award()->isVisible());
    }
    frames(1, 100);
    EXPECT_FALSE(award()->isVisible());
    EXPECT_EQ(ui::UiSystem::get().controllers().countOn(frame), 0u);
}

TEST_F(AwardTextTest, OneTextAtATimeAndCallsWithoutActorOrTextAreIgnored) {
    SceneActor* actor = actorAt(100, 100);
    showAward("", actor);
    showAward("no one to float over", nullptr);
    EXPECT_FALSE(award()->isVisible());

    showAward("first", actor);
    frames(3, 100);
    showAward("second", actorAt(500, 500));
    EXPECT_NE(shownText().find("first"), std::string::npos);
    EXPECT_EQ(shownText().find("second"), std::string::npos);
    frames(2, 100);
    snapshotIfRequested("FightAwardFrame_text");
    frames(7, 100);
    EXPECT_FALSE(award()->isVisible());
    showAward("third", actor);
    EXPECT_TRUE(award()->isVisible());
    EXPECT_NE(shownText().find("third"), std::string::npos);
    EXPECT_FLOAT_EQ(award()->getRootFrame()->scale(), 0.1f);
}

// ---- damage counter

class DamageCounterTest : public FightHitTest {
protected:
    FightDoubleHitFrame* counter() { return window<FightDoubleHitFrame>("FightDoubleHitFrame"); }
    void hit(double point, double sum) {
        call("FightDoubleHitFrame", "showDoubleHit", Value::record({{"point", point}, {"sum", sum}}));
    }
    ui::Control* part(const std::string& name) { return counter()->mElemList[name]; }
    // The digits drawn on the number box.
    size_t digitsDrawn() { return part("number")->draws().size(); }
    std::string flame() { return counter()->mElemList.get<ui::AnimBox>("fire")->animation(); }
};

TEST_F(DamageCounterTest, TheFlameGrowsWithTheDigitsOfTheTotal) {
    struct Case {
        double sum;
        const char* anim;
        float w, h;
        size_t digits;  // of the first hit, drawn at once
    };
    const Case cases[] = {
        {999, "SH_bai", 140, 120, 3},
        {1000, "SH_qian", 170, 130, 4},
        {12345678, "SH_baiWan", 270, 130, 8},
        // Not a finite number: the smallest flame and no digits drawn.
        {std::numeric_limits<double>::quiet_NaN(), "SH_bai", 140, 120, 0},
        {std::numeric_limits<double>::infinity(), "SH_bai", 140, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        hit(c.sum, c.sum);
        ASSERT_TRUE(counter()->isVisible());
        EXPECT_EQ(flame(), c.anim);
        EXPECT_TRUE(counter()->mElemList.get<ui::AnimBox>("fire")->isPlaying()) << "the flame burns from the show";
        ui::Control* fire = part("fireFrame");
        EXPECT_FLOAT_EQ(fire->width(), c.w);
        EXPECT_FLOAT_EQ(fire->height(), c.h);
        EXPECT_FLOAT_EQ(fire->x(), 300 - c.w);
        EXPECT_FLOAT_EQ(fire->y(), -20);
        EXPECT_FALSE(fire->isVisible());
        EXPECT_EQ(digitsDrawn(), c.digits);
        if (c.digits) {
            EXPECT_FLOAT_EQ(part("numberFrame")->width(), 32.0f * float(c.digits));
            EXPECT_FLOAT_EQ(part("numberFrame")->x(), 300 - 35 - 32.0f * float(c.digits));
        }
        frames(1, 100);  // the caption is in: the flame and the number show
        EXPECT_TRUE(fire->isVisible());
        EXPECT_TRUE(part("numberFrame")->isVisible());
        EXPECT_FLOAT_EQ(part("titleFrame")->x(), 190);
        counter()->hideWnd();
    }
}

TEST_F(DamageCounterTest, HitsAreAddedOnePer100msNewestFirstAndTheRestAtTheCheck) {
    // The first hit at 0 carries 1000; hit k (1 to 13) arrives at 30 k ms carrying k.
    hit(1000, 1091);
    std::vector<double> seen;
    for (int t = 10; t <= 500; t += 10) {
        frames(1, 10);
        if (t % 30 == 0 && t / 30 <= 13) hit(t / 30, 1091);
        if (t % 100 == 0) seen.push_back(counter()->curNumber);
    }
    // 100: 3 of {1,2,3}; 200: 6; 300: 9 (10 comes with that frame); 400: 13; at 500 the rest at once.
    EXPECT_EQ(seen, (std::vector<double>{1003, 1009, 1018, 1031, 1091}));
    EXPECT_TRUE(counter()->numberList.empty());
    EXPECT_EQ(digitsDrawn(), 4u);
    // The pulse: the caption and the number at 1.5 right after an update, back to 1 within 110 ms.
    hit(5, 1091);
    frames(11, 10);  // added by the step at 600; the pulse up takes the next 10 ms
    EXPECT_FLOAT_EQ(part("titleFrame")->scale(), 1.5f);
    EXPECT_FLOAT_EQ(part("numberFrame")->scale(), 1.5f);
    frames(11, 10);
    EXPECT_FLOAT_EQ(part("titleFrame")->scale(), 1);
    EXPECT_DOUBLE_EQ(counter()->curNumber, 1096);  // a late hit still counts on the hit step

    // Hidden in the middle of a pulse: the next show starts at the normal size.
    hit(5, 1091);
    frames(9, 10);
    ASSERT_GT(part("numberFrame")->scale(), 1.0f);
    counter()->hideWnd();
    EXPECT_FLOAT_EQ(part("numberFrame")->scale(), 1);
}

TEST_F(DamageCounterTest, AFirstHitEqualToTheTotalShowsItAndTheCounterHidesAbout1300msLater) {
    hit(5000, 5000);
    EXPECT_EQ(digitsDrawn(), 4u);
    frames(100, 10);  // 1000: the hide delay ends, the caption leaves and the rest fades
    EXPECT_TRUE(counter()->isVisible());
    frames(15, 10);
    EXPECT_NEAR(part("fireFrame")->alpha(), 255 - 229.5 / 2, 0.01);
    EXPECT_NEAR(part("titleFrame")->x(), 180 + 120 * (1 - 0.75 * 0.75), 0.01);  // 50 ms into its way out
    frames(14, 10);
    EXPECT_TRUE(counter()->isVisible());
    frames(1, 10);
    EXPECT_FALSE(counter()->isVisible());
    EXPECT_FALSE(counter()->sum.has_value());
    EXPECT_FLOAT_EQ(part("fireFrame")->alpha(), 255);
    EXPECT_FALSE(counter()->mElemList.get<ui::AnimBox>("fire")->isPlaying());
}

TEST_F(DamageCounterTest, ANewComboWhileShowingRestartsTheTotalWithoutANewFlameOrShow) {
    hit(100, 1000);
    frames(2, 100);
    hit(7, 99999);
    EXPECT_DOUBLE_EQ(counter()->curNumber, 7);
    EXPECT_EQ(flame(), "SH_qian");
    frames(10, 100);  // the old schedule: hidden 1300 ms after the show
    EXPECT_TRUE(counter()->isVisible());
    frames(1, 100);
    EXPECT_FALSE(counter()->isVisible());
    hit(8, 99999);  // after the hide: a fresh count of the new combo
    EXPECT_EQ(flame(), "SH_wan");
    EXPECT_DOUBLE_EQ(counter()->curNumber, 8);
}

TEST_F(DamageCounterTest, WhileASkillHoldsTheBattleItWaitsUntilTheTotalIsReached) {
    FightSystem::getInstance()->setPauseSkill(true);
    hit(100, 1000);
    frames(30, 100);
    EXPECT_TRUE(counter()->isVisible());
    hit(900, 1000);
    frames(1, 100);
    EXPECT_DOUBLE_EQ(counter()->curNumber, 1000);
    frames(4, 100);  // the next check, at 3500, starts the hide delay
    frames(7, 100);
    EXPECT_TRUE(counter()->isVisible());
    frames(1, 100);
    EXPECT_FALSE(counter()->isVisible());

    // Not held: a combo below its total ends anyway.
    FightSystem::getInstance()->setPauseSkill(false);
    hit(100, 1000);
    frames(13, 100);
    EXPECT_FALSE(counter()->isVisible());
}

TEST_F(DamageCounterTest, StandsLowerUnderTheNoticeBannerAndDuringACutScene) {
    struct Case {
        const char* what;
        bool banner, movie;
        float y;
    };
    const Case cases[] = {{"nothing above", false, false, 0},
                          {"the notice banner", true, false, 56},
                          {"a cut-scene", true, true, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.banner) {
            MsgSystem::getInstance()->AddPubilcMsg("maintenance at noon", 1);
            track(MsgSystem::getInstance()->publicNoticeFrame);
        }
        MovieSystem::getInstance()->setPlayingMovie(c.movie);
        hit(10, 10);
        EXPECT_FLOAT_EQ(counter()->getRootFrame()->x(), 360);
        EXPECT_FLOAT_EQ(counter()->getRootFrame()->y(), c.y);
        counter()->hideWnd();
        if (PublicNoticeFrame* banner = MsgSystem::getInstance()->publicNoticeFrame) banner->hideWnd();
    }
    MovieSystem::getInstance()->setPlayingMovie(false);

    // While shown it follows the banner's show and hide, and no other window's.
    hit(10, 10);
    MsgSystem::getInstance()->AddPubilcMsg("maintenance at one", 1);
    EXPECT_FLOAT_EQ(counter()->getRootFrame()->y(), 56);
    window("FightStartFrame")->showWnd();
    window("FightStartFrame")->hideWnd();
    EXPECT_FLOAT_EQ(counter()->getRootFrame()->y(), 56);
    MsgSystem::getInstance()->publicNoticeFrame->hideWnd();
    EXPECT_FLOAT_EQ(counter()->getRootFrame()->y(), 0);
}

TEST_F(DamageCounterTest, SnapshotOfTheCounterWithItsFlame) {
    hit(12345, 123456);
    hit(6000, 123456);
    frames(3, 100);
    EXPECT_TRUE(drawsAPicture("FightDoubleHitFrame_counter"));
    EXPECT_TRUE(part("fireFrame")->isVisible());
}

}  // namespace
}  // namespace rpg::test
