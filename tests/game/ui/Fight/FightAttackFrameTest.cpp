/*
 * Checks the cut-in window shown when an ultimate is cast in battle. A skill event puts an entry
 * into the window's queue and shows the window; a 200 ms tick then starts a cut-in, ends it and
 * takes the next, and the window hides when a tick finds the queue empty. The tests move this
 * clock by hand with frames, so results depend on exact tick counts: a cut-in takes five ticks,
 * four playing and one over. The fixture counts the begin and finish events, which belong to one
 * showing of the window and not to single cut-ins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/StoreSdk.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/ui/Fight/FightAttackFrame.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Ultimates of the sample skill table: 3001 and 3002 have show art and are manual. Pet 18001 has an
// art row with two effects (models 11 and 12), 301 one with a title and one effect, 18000 none.
constexpr int64_t kInferno = 3001;
constexpr int64_t kDive = 3002;

class FightAttackFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* model : {"effect_2", "effect_11", "effect_12", "effect_21"})
            scene::Scene::get().models().define(model, {{"play", 500}});
        // The handler is stored with its event name because TearDown needs the same handler again
        // to unregister it. It captures this, so it has to be gone before the test object is
        // destroyed.
        for (const char* name : {EventDefine::COMBAT_FIGHT_ATTACK_BIGIN, EventDefine::COMBAT_FIGHT_ATTACK_FINISH}) {
            // Copied into the handler by value, since the handler runs long after this pass of the
            // loop has ended.
            std::string event = name;
            handlers_.emplace_back(event, makeEventHandler([this, event](Object*, const Value&) {
                                       ++fired[event == EventDefine::COMBAT_FIGHT_ATTACK_BIGIN ? 0 : 1];
                                   }));
            RegisterEvent(event, handlers_.back().second, nullptr);
        }
        // Sounds played during the set-up must not count towards those of the cut-ins.
        GameSound::get().played.clear();
    }
    // The handlers go first, while the fixture they point to is still complete. The helper's
    // instance is released only if its class has been loaded, which the tests that call
    // setCoverAttack make sure of.
    void TearDown() override {
        for (const auto& [event, h] : handlers_) UnRegisterEvent(event, h, nullptr);
        WindowTest::TearDown();
        if (SdkHelper::Class()) SdkHelper::releaseInstance();
    }
    FightAttackFrame* cutIn() { return window<FightAttackFrame>("FightAttackFrame"); }
    ui::Control* part(const std::string& name) { return cutIn()->mElemList[name]; }
    ui::Control* root() { return cutIn()->getRootFrame(); }
    // The battle logic's announcement.
    void cast(int64_t skillId, int64_t entryId = 18001) {
        deliver(EventDefine::COMBAT_FIGHT_SHOW_SKILL, Value::record({{"skillId", skillId}, {"entryId", entryId}}));
    }
    // One tick of 200 ms in frames of 20 ms.
    void tick() { frames(10, 20); }
    scene::Actor* effectIn(const std::string& viewer) { return scene::Scene::get().actorInViewer(part(viewer)); }
    // Loads the helper module on first use. The instance is released before the setting is
    // written, so none made under the former value lives on into the next cut-in.
    void setCoverAttack(bool on) {
        if (!SdkHelper::Class()) loadSdkHelperModule();
        SdkHelper::releaseInstance();
        engine::storeSdk().setConfig("coverAttack", on ? "true" : "false");
    }

    int fired[2] = {0, 0};  // COMBAT_FIGHT_ATTACK_BIGIN, COMBAT_FIGHT_ATTACK_FINISH

private:
    std::vector<std::pair<std::string, EventHandler>> handlers_;
};

// The window exists and listens before it is first shown, because the skill event has to reach it
// while it is hidden. None of the four ids may leave an entry in the queue, show the window or
// fire the begin event.
TEST_F(FightAttackFrameTest, MadeAtTheStartItQueuesOnlyManualSkillsWithShowArt) {
    ASSERT_NE(wm().findMadeWindow("FightAttackFrame"), nullptr);
    EXPECT_EQ(registrationsOf(cutIn()).count(EventDefine::COMBAT_FIGHT_SHOW_SKILL), 1u);
    for (int64_t ignored : {int64_t(2001), int64_t(3003), int64_t(3004), int64_t(9999)}) cast(ignored);
    EXPECT_FALSE(cutIn()->isVisible());
    EXPECT_TRUE(cutIn()->skillList.empty());
    EXPECT_EQ(fired[0], 0);
}

TEST_F(FightAttackFrameTest, CutInsFollowOneAnotherOnTheTicksAndTheWindowHidesAfterTheLast) {
    cast(kInferno);
    cast(kDive, 301);
    ASSERT_TRUE(cutIn()->isVisible());
    // Two casts give one begin event, since the second joins the queue of a window that is already
    // shown.
    EXPECT_EQ(fired[0], 1);
    EXPECT_FALSE(root()->isVisible());  // nothing plays before the first tick
    EXPECT_EQ(root()->layer(), ui::Layer::Effect);

    // Per tick after the show: whether a cut-in plays, which picture, the window's alpha 60 ms after
    // the tick, and whether the window is shown.
    struct Tick {
        bool showing;
        const char* picture;
        float alphaAfter;
        bool shown;
    };
    // A cut-in takes five rows: its start, two ticks in full view, the fade at 600 ms and the end
    // at 800 ms. The next starts one tick later, so two cut-ins fill ten ticks and the eleventh
    // finds nothing left. After an end the old picture stays set and the alpha stays 0 until the
    // next start.
    const Tick ticks[] = {
        {true, "petFull_3001_attack", 255, true},   // 1: the first starts
        {true, "petFull_3001_attack", 255, true},   // 2
        {true, "petFull_3001_attack", 255, true},   // 3
        {true, "petFull_3001_attack", 0, true},     // 4: the third after its start, 600 ms: fading
        {false, "petFull_3001_attack", 0, true},    // 5: 800 ms, over
        {true, "petFull_301_attack", 255, true},    // 6: the next starts
        {true, "petFull_301_attack", 255, true},
        {true, "petFull_301_attack", 255, true},
        {true, "petFull_301_attack", 0, true},
        {false, "petFull_301_attack", 0, true},
        {false, "petFull_301_attack", 0, false},    // 11: the queue is empty, it hides
    };
    int n = 0;
    // Moves the checks off the tick boundary. In the fourth row the fade has then had 60 ms,
    // enough to reach 0; read on the tick itself it would hardly have begun.
    frames(3, 20);  // each check stands 60 ms after its tick
    for (const Tick& t : ticks) {
        SCOPED_TRACE(++n);
        tick();
        EXPECT_EQ(cutIn()->showing, t.showing);
        EXPECT_EQ(part("origan_pic")->image(), t.picture);
        EXPECT_EQ(cutIn()->isVisible(), t.shown);
        if (t.shown) {
            EXPECT_NEAR(root()->alpha(), t.alphaAfter, 1e-3);
        }
    }
    EXPECT_EQ(fired[0], 1);
    EXPECT_EQ(fired[1], 1);
    // The sound belongs to the cut-in and so plays twice, unlike the begin and finish events
    // above.
    EXPECT_EQ(GameSound::get().played,
              (std::vector<std::string>{SystemSound::effect_bisha, SystemSound::effect_bisha}));
    // The tick timer has to stop with the hide, or it would go on running for a closed window.
    EXPECT_EQ(timersOf(cutIn()), 0);
}

TEST_F(FightAttackFrameTest, ThePicturesPaceSplitsAtATenthAndStartsTheDecorationsOnce) {
    struct Step {
        double p;
        double x;
        bool decorated;
    };
    // The first tenth covers -679 to -45, the other nine tenths the last 45 points. At 0.05 half
    // of the 634 points are done: -679 + 317 = -362. At 0.55 half of the rest is done: -22.5. The
    // steps have to rise, because the flags for the decorations turn true at 0.1 and the later
    // steps expect them to stay so.
    const Step steps[] = {{0, -679, false}, {0.05, -362, false}, {0.1, -45, true}, {0.55, -22.5, true}, {1, 0, true}};
    cast(kInferno);
    tick();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.p);
        // The callback writes x and y into the record it is given, so each step builds a new one
        // with the same ends and reads the result from it.
        Value record = Value::record({{"startX", -679}, {"startY", 0}, {"endX", 0}, {"endY", 0}, {"percent", s.p}});
        cutIn()->onOriginalPicPositionCal(record);
        EXPECT_NEAR(record["x"].toNumber(), s.x, 1e-9);
        EXPECT_DOUBLE_EQ(record["y"].toNumber(), 0);
        for (bool begun : cutIn()->hasActionBegin) EXPECT_EQ(begun, s.decorated);
    }
}

TEST_F(FightAttackFrameTest, AFullShowSlidesThePictureInAndFliesTheDecorationsToTheirEnds) {
    cast(kInferno);
    tick();
    ASSERT_TRUE(root()->isVisible());
    // Read at the starting tick, before the moves have run: the picture still stands off to the
    // left and the dimmer is clear.
    EXPECT_FLOAT_EQ(part("origan_pic")->x(), -679);
    EXPECT_FLOAT_EQ(part("snow_1")->x(), 346);
    EXPECT_FLOAT_EQ(part("shade_bg")->alpha(), 0);
    // In 1 ms frames: the dimmer, the band, then the picture on its own pace.
    std::vector<float> xs;
    // One frame is one millisecond, so counting the samples in xs measures time. The run goes past
    // 600 ms, where the window fades, but the fade works on the root's alpha and the parts keep
    // their own: the dimmer still reads 127.5, half of 255.
    for (int ms = 1; ms <= 700; ++ms) {
        frames(1, 1);
        xs.push_back(part("origan_pic")->x());
        if (ms == 560) snapshotIfRequested("FightAttackFrame_full");  // in full show, before the fade
    }
    EXPECT_FLOAT_EQ(part("shade_bg")->alpha(), 127.5f);
    EXPECT_FLOAT_EQ(part("white_banner")->x(), 0);
    EXPECT_FLOAT_EQ(part("white_banner")->y(), 288);
    EXPECT_FLOAT_EQ(part("origan_pic")->x(), 0);
    // The picture covers all but 45 points in a tenth of its 428.6 ms and creeps the rest.
    const auto moving = std::count_if(xs.begin(), xs.end(), [](float x) { return x > -679 && x < -45; });
    const auto creeping = std::count_if(xs.begin(), xs.end(), [](float x) { return x >= -45 && x < 0; });
    // A tenth of 428.6 ms is 42.9 frames and the other nine tenths are 385.7. The margin of 2
    // allows for the frames that fall on either border.
    EXPECT_NEAR(double(moving), 42.9, 2);
    EXPECT_NEAR(double(creeping), 385.7, 2);
    const ui::Point rest[] = {{246, 310}, {430, 630}, {420, 38}, {480, 808}, {40, 708}};
    const char* names[] = {"snow_1", "snow_2", "feather_1", "feather_2", "feather_3"};
    for (int d = 0; d < 5; ++d) {
        SCOPED_TRACE(names[d]);
        EXPECT_FLOAT_EQ(part(names[d])->x(), rest[d].x);
        EXPECT_FLOAT_EQ(part(names[d])->y(), rest[d].y);
    }
    EXPECT_NEAR(part("feather_1")->rotation(), 480, 0.5);  // 360 and 120, each started once
    EXPECT_FLOAT_EQ(part("feather_1")->scale(), 1.5f);
    EXPECT_FLOAT_EQ(part("snow_1")->rotation(), 100);
}

TEST_F(FightAttackFrameTest, EffectsComeFromTheArtRowOnlyWithCoverAttack) {
    struct Case {
        const char* what;
        int64_t entry;
        bool cover;
        const char* title;
        const char* effect1;
        const char* effect2;
    };
    // A null effect means that the viewer must be hidden and hold no actor. coverAttack switches
    // the effects alone: with it off, 18001 still has its title.
    const Case cases[] = {
        {"two effects", 18001, true, "attackName_18001", "effect_11", "effect_12"},
        {"one effect", 301, true, "attackName_301", "effect_21", nullptr},
        {"no art row", 18000, true, "", nullptr, nullptr},
        {"coverAttack off", 18001, false, "attackName_18001", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCoverAttack(c.cover);
        cast(kInferno, c.entry);
        tick();
        ASSERT_TRUE(cutIn()->showing);
        EXPECT_EQ(part("attack_label")->image(), c.title);
        const char* expected[] = {c.effect1, c.effect2};
        const char* viewers[] = {"actorview1", "actorview2"};
        for (int i = 0; i < 2; ++i) {
            scene::Actor* effect = effectIn(viewers[i]);
            EXPECT_EQ(part(viewers[i])->isVisible(), expected[i] != nullptr) << viewers[i];
            EXPECT_EQ(effect ? effect->model() : "", expected[i] ? expected[i] : "") << viewers[i];
        }
        // The places belong to the 18001 row and are checked in the case that shows both of its
        // effects.
        if (c.entry == 18001 && c.cover) {
            EXPECT_FLOAT_EQ(part("actorview1")->x(), 330);
            EXPECT_FLOAT_EQ(part("actorview2")->y(), 300);
            EXPECT_FLOAT_EQ(part("attack_label")->x(), 420);
        }
        // Hiding in mid-play drops the running cut-in, so the next case finds an empty queue and
        // its own entry plays on the first tick. The actors must leave their viewers too.
        cutIn()->hideWnd();
        EXPECT_EQ(effectIn("actorview1"), nullptr);
        EXPECT_EQ(effectIn("actorview2"), nullptr);
    }
}

TEST_F(FightAttackFrameTest, StayModeHoldsUntilATapAndAnyLaterCallEndsIt) {
    // The second argument turns stay mode on. Ten ticks are well past the sixth, at which a single
    // cut-in would otherwise have closed the window.
    cutIn()->onShowSkill(Value::record({{"skillId", kInferno}, {"entryId", 18001}}), true);
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_TRUE(cutIn()->isVisible());
    EXPECT_FLOAT_EQ(root()->alpha(), 255);  // no fade
    // The picture over the frame, and the title on it, let a tap through to the frame.
    EXPECT_TRUE(part("origan_pic")->touchPassThrough());
    // A tap aimed at the title arrives at the root frame, and there it hides the window and fires
    // the finish event.
    EXPECT_EQ(ui::testing::tapThrough(part("attack_label")).reached, root()->path());
    EXPECT_FALSE(cutIn()->isVisible());
    EXPECT_EQ(fired[1], 1);

    // Outside stay mode a tap does nothing.
    cast(kInferno);
    tick();
    ASSERT_TRUE(tap("FightAttackFrame").ok);
    EXPECT_TRUE(cutIn()->isVisible());
    // With the tick above these make six: four playing, one over and one that finds the queue
    // empty.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_FALSE(cutIn()->isVisible());

    // A later call, even an ignored one, turns stay mode off: the window then closes by itself.
    cutIn()->onShowSkill(Value::record({{"skillId", kInferno}, {"entryId", 18001}}), true);
    // After six ticks the cut-in is over and the window is waiting in stay mode. Skill 2001 is not
    // queued, yet its call clears the mode, so a single further tick is enough to hide.
    for (int i = 0; i < 6; ++i) tick();
    EXPECT_TRUE(cutIn()->isVisible());
    cast(2001);
    EXPECT_FALSE(cutIn()->stay);
    tick();
    EXPECT_FALSE(cutIn()->isVisible());
    EXPECT_EQ(fired[0], 3);
    EXPECT_EQ(fired[1], 3);
}

TEST_F(FightAttackFrameTest, AHideFromOutsideKeepsTheQueueForTheNextShow) {
    cast(kInferno);
    cast(kDive, 301);
    tick();
    frames(5, 20);
    // Hidden 100 ms into the first cut-in. The entry being played has already left the queue, so
    // one of the two remains, and no timer may be left running.
    cutIn()->hideWnd();
    EXPECT_EQ(fired[1], 1);
    EXPECT_EQ(timersOf(cutIn()), 0);
    ASSERT_EQ(cutIn()->skillList.size(), 1u);
    EXPECT_EQ(effectIn("actorview1"), nullptr);

    // The new cast goes behind the entry that waited. Counted from this show, 301 starts at tick
    // 1, 18000 at tick 6, and tick 11 hides the window.
    cast(kInferno, 18000);
    EXPECT_EQ(fired[0], 2);
    tick();
    EXPECT_EQ(part("origan_pic")->image(), "petFull_301_attack");  // the one that waited plays first
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(part("origan_pic")->image(), "petFull_3000_attack");
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_FALSE(cutIn()->isVisible());
    EXPECT_EQ(fired[0], 2);
    EXPECT_EQ(fired[1], 2);
}

}  // namespace
}  // namespace rpg::test
