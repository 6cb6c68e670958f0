/*
 * Tests three windows that lie over the scene: the fight dialogue strip, the black fade and the
 * full-screen picture. Each has its own fixture on top of MovieTest, and each test sets a window
 * up, shows it and steps time with frames(count, ms) to look just before and just after a motion
 * should end. The dialogue tests also watch the fight panel, whose freeze state the strip may
 * release when it hides. Fighters, replace words and battle state live in shared singletons, so
 * the order of set-up and clean-up matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/ui/Fight/FightFrame.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "game/ui/Movie/FullImageFrame.h"
#include "game/ui/Movie/MovieFightDialogFrame.h"
#include "game/ui/Movie/MovieTestSupport.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// ---- fight dialogue

class FightDialogTest : public MovieTest {
protected:
    // The ids 12 and 7 are the numbers that the dialogue lines carry before their semicolon:
    // "12;Halt!" is spoken by Guard, "7;Never." by Fox.
    void SetUp() override {
        MovieTest::SetUp();
        for (auto [id, name] : {std::pair{12, "Guard"}, std::pair{7, "Fox"}}) {
            FightActor* f = FightActor::New();
            f->setCombatId(id);
            f->setName(name);
            ActorManager::getInstance()->addFightActor(f);
            fighters_.push_back(f);
        }
    }
    void TearDown() override {
        // The fixture made these fighters and deletes them itself, before the base class takes
        // down what they were registered with.
        for (FightActor* f : fighters_) Delete(f);
        MovieTest::TearDown();
    }
    MovieFightDialogFrame* dialog() { return window<MovieFightDialogFrame>("MovieFightDialogFrame"); }
    FightFrame* fight() { return window<FightFrame>("FightFrame"); }
    std::string name() { return dialog()->mElemList["name"]->title(); }
    // Taps the root frame, so the strip as a whole is the target and no single control in it.
    bool tapStrip() { return static_cast<bool>(ui::testing::tap(dialog()->getRootFrame())); }

    std::vector<FightActor*> fighters_;
};

TEST_F(FightDialogTest, LinesShowOneATapToTheLastAndTheHideReleasesTheFreeze) {
    fight()->showWnd();
    // The freeze sets state to true and carries windowIndex 3. Both must be back at false and 0
    // once the strip has hidden, which is checked at the end of this run.
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", true}, {"windowIndex", 3}}));
    ASSERT_TRUE(fight()->state);

    TaskExecutor::getInstance()->setReplaceWord("HERO", "Ann");
    dialog()->showDialog({"12;Halt!", "7;Never.", "12;Then #{HERO} fights."}, true);
    EXPECT_FALSE(fight()->isVisible()) << "the relation rules hide the fighter panel";
    EXPECT_EQ(name(), "Guard");
    EXPECT_EQ(textOf(dialog(), "content"), "Halt!");
    // 250 ms is enough for the strip to slide in; y 840 is its resting place.
    frames(5, 50);
    EXPECT_EQ(posOf(dialog(), "bottomWindow").y, 840);
    snapshotIfRequested("MovieFightDialogFrame");
    ASSERT_TRUE(tapStrip());
    EXPECT_EQ(name(), "Fox");
    EXPECT_EQ(textOf(dialog(), "content"), "Never.");
    // This tap also moves the dialogue on: the name goes from Fox back to Guard with no tapStrip()
    // in between. Adding one here would skip the third line.
    EXPECT_EQ(ui::testing::tapThrough(dialog()->mElemList["bustWindow_icon"]).reached, dialog()->getRootFrame()->path())
        << "a tap on the portrait goes on too";
    EXPECT_EQ(name(), "Guard");
    EXPECT_EQ(textOf(dialog(), "content"), "Then Ann fights.") << "the word asked of the quest data";
    // A tap past the last line starts the slide out. The freeze must hold until the strip is
    // really hidden, so state is checked both before and after the frames.
    ASSERT_TRUE(tapStrip());
    EXPECT_TRUE(dialog()->isVisible()) << "sliding out";
    EXPECT_TRUE(fight()->state);
    frames(5, 50);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(fight()->isVisible());
    EXPECT_FALSE(fight()->state) << "the battle goes on";
    EXPECT_EQ(fight()->windowIndex, 0);
    EXPECT_FALSE(dialog()->status);

    // Without the pause flag the hide leaves the battle alone. The battle logic's own way in: the
    // window's operation with the list and the flag.
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", true}, {"windowIndex", 3}}));
    // The record's dialogList and status stand for the two arguments of showDialog. The colour
    // token before "Hm." must not appear in the plain text.
    windowHooks().callWindow("MovieFightDialogFrame", "showDialog",
                             Value::record({{"dialogList", Value::list({"7;#yellow_33Hm."})}, {"status", false}}));
    EXPECT_EQ(textOf(dialog(), "content"), "Hm.");
    // A line's tokens may colour it but keep the strip's font.
    auto* content = dynamic_cast<ui::RichDisplayer*>(dialog()->mElemList["content"]);
    ASSERT_NE(content, nullptr);
    for (const ui::RichRow& row : content->rows())
        for (const ui::RichRun& run : row.runs) EXPECT_TRUE(run.font.empty() || run.font == "ht_24_lc") << run.font;
    // With status false the strip closes as before, but the freeze set above must survive it.
    ASSERT_TRUE(tapStrip());
    frames(5, 50);
    EXPECT_TRUE(fight()->state);
}

TEST_F(FightDialogTest, AMalformedLineTipsAndKeepsTheStripForTheNextTap) {
    // Four entries are bad in different ways: no separator, an id that no fighter has, an empty
    // text, and an id that is not a number. Each tap uses up one entry even when it is bad, so the
    // fifth tap reaches "7;Fine.", while Guard's first line stays on show until then.
    dialog()->showDialog({"12;Halt!", "no semicolon", "99;nobody", "12;", "x1;letters", "7;Fine."}, false);
    for (const char* bad : {"no semicolon", "99;nobody", "12;", "x1;letters"}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(tapStrip());
        std::string tip = tagTips().back();
        std::erase(tip, '\n');  // the tip strip wraps long lines
        EXPECT_EQ(tip, std::string("MovieFightDialogFrame.refreshFrame then dialog format is wrong!") + bad);
        EXPECT_EQ(name(), "Guard");
        EXPECT_EQ(textOf(dialog(), "content"), "Halt!");
        EXPECT_TRUE(dialog()->isVisible());
    }
    ASSERT_TRUE(tapStrip());
    EXPECT_EQ(name(), "Fox");
    EXPECT_EQ(textOf(dialog(), "content"), "Fine.");
}

// Fighters placed as a battle's start places them (entry and type, no name given) are named by
// their entry, so the strip names the speaker.
TEST_F(FightDialogTest, AFighterOfTheBattlesStartIsNamedByItsEntry) {
    // The ids 101 and 2 differ from the fixture's 12 and 7, so the lookup must find the fighters
    // placed here. "Fox" below therefore comes from entry 301, not from the fixture's fighter of
    // the same name.
    FightSystem* battle = FightSystem::getInstance();
    battle->placeFighter({.side = fightSide::FIGHT_RIGHT, .pos = 1, .combatId = 101, .entry = 18001,
                          .typeId = objectType::OBJECT_TYPE_MONSTER});
    battle->placeFighter({.side = fightSide::FIGHT_LEFT, .pos = 2, .combatId = 2, .entry = 301,
                          .typeId = objectType::OBJECT_TYPE_PET});
    dialog()->showDialog({"101;Halt!", "2;Never."}, false);
    EXPECT_EQ(name(), "Golden Drake");
    ASSERT_TRUE(tapStrip());
    EXPECT_EQ(name(), "Fox");
    // The battle system is a singleton, so fighters placed here are taken out again before the
    // test ends.
    battle->removeFighters();
}

TEST_F(FightDialogTest, AnEmptyListDoesNothingAndANewListWhileShownReplacesTheRest) {
    fight()->showWnd();
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", true}, {"windowIndex", 3}}));
    // An empty list is turned away before the flag counts: although true is passed, the strip
    // stays hidden, the fight panel stays up and the freeze is kept.
    dialog()->showDialog({}, true);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(fight()->isVisible());
    EXPECT_TRUE(fight()->state);

    // The second call swaps the waiting lines and the flag but not the line on show. "One."
    // therefore stays until a tap, "Two." never appears, and three taps are needed: to "New one.",
    // to "New two.", and to close.
    dialog()->showDialog({"12;One.", "12;Two."}, false);
    dialog()->showDialog({"7;New one.", "7;New two."}, true);
    EXPECT_EQ(textOf(dialog(), "content"), "One.") << "no line shows";
    ASSERT_TRUE(tapStrip());
    EXPECT_EQ(textOf(dialog(), "content"), "New one.");
    ASSERT_TRUE(tapStrip());
    ASSERT_TRUE(tapStrip());
    frames(5, 50);
    EXPECT_FALSE(fight()->state) << "the new pause flag holds";
}

// ---- black fade

class BlackFadeTest : public MovieTest {
protected:
    FullBalckFrame* black() { return window<FullBalckFrame>("FullBalckFrame"); }
    float alpha() { return black()->getRootFrame()->alpha(); }
};

TEST_F(BlackFadeTest, TheCallbackRunsOnceWhenBlackAndTheFadeOutHides) {
    Object obj;
    std::vector<Object*> calls;
    // Mode 2 asks for the fade. The object given last is handed to the callback, so the test can
    // compare the pointer it gets back with &obj.
    black()->setWindowTYpe(2, 500, [&](Object* o) { calls.push_back(o); }, &obj);
    black()->showWnd();
    EXPECT_EQ(black()->getRootFrame()->layer(), ui::Layer::Modal);
    EXPECT_EQ(alpha(), 0);
    // 450 ms of a 500 ms fade: partly dark, callback not yet run. Two more frames make 550 ms, so
    // it has run with alpha at 255, and a further 500 ms must not run it again.
    frames(9, 50);
    EXPECT_TRUE(calls.empty());
    EXPECT_GT(alpha(), 0);
    frames(2, 50);
    EXPECT_EQ(calls, (std::vector<Object*>{&obj}));
    EXPECT_EQ(alpha(), 255);
    frames(10, 50);
    EXPECT_EQ(calls.size(), 1u);

    black()->playAlphaChange(2);
    // 150 ms leaves the window up and 250 ms hides it, which brackets a fade out of 200 ms.
    frames(3, 50);
    EXPECT_TRUE(black()->isVisible()) << "200 ms, not the fade-in's 500";
    frames(2, 50);
    EXPECT_FALSE(black()->isVisible());

    // A later show without a new callback runs none; after playChangeHide(800) the fade out takes
    // 800 ms.
    black()->showWnd();
    frames(12, 50);
    EXPECT_EQ(calls.size(), 1u);
    black()->playChangeHide(800);
    frames(17, 50);
    EXPECT_FALSE(black()->isVisible());
    // The 800 ms given to playChangeHide outlasts that hide: the next playAlphaChange(2) is still
    // up at 750 ms and gone at 850 ms.
    black()->showWnd();
    frames(12, 50);
    black()->playAlphaChange(2);
    frames(15, 50);
    EXPECT_TRUE(black()->isVisible());
    frames(2, 50);
    EXPECT_FALSE(black()->isVisible());
}

TEST_F(BlackFadeTest, WithoutTheFadeModeTheScreenIsBlackAtOnceAndNothingFades) {
    int calls = 0;
    black()->setWindowTYpe(0, 500, [&](Object*) { ++calls; });
    black()->showWnd();
    EXPECT_EQ(alpha(), 255);
    // 600 ms is longer than the 500 passed in, so a fade that had started by mistake would have
    // run the callback by now.
    frames(12, 50);
    EXPECT_EQ(calls, 0);
    for (int index : {1, 2}) black()->playAlphaChange(index);
    frames(12, 50);
    EXPECT_TRUE(black()->isVisible()) << "playAlphaChange needs index 2 and the fade mode";
    EXPECT_EQ(alpha(), 255);
    black()->hideWnd();

    // A callback whose object is gone is skipped.
    auto gone = std::make_unique<Object>();
    black()->setWindowTYpe(2, 100, [&](Object*) { ++calls; }, gone.get());
    // The object dies between set-up and show, so the window has to notice its end by itself. 200
    // ms then covers the whole 100 ms fade, and calls stays at 0.
    gone.reset();
    black()->showWnd();
    frames(4, 50);
    EXPECT_EQ(calls, 0);
    black()->fastFinishAlphaChange();
    black()->playAlphaChange(2);
    // Finishing the fade out by hand hides the window at once, with no frame in between.
    black()->fastFinishAlphaChange();
    EXPECT_FALSE(black()->isVisible());
}

// ---- full-screen picture

class FullImageTest : public MovieTest {
protected:
    void SetUp() override {
        MovieTest::SetUp();
        // One picture is narrower than the 640 by 960 screen and one is twice as wide. The narrow
        // one is stretched to 640 and has nothing left over to pan across; the wide one has 640 to
        // spare.
        ui::ImageSet& images = ui::UiSystem::get().images();
        images.registerImage("story_small", "story_small.png", 0, 0, 500, 800);
        images.registerImage("story_wide", "story_wide.png", 0, 0, 1280, 960);
        scene::Scene::get().models().define("effect_1", {{"play", 5000}});
    }
    FullImageFrame* picture() { return window<FullImageFrame>("FullImageFrame"); }
    ui::Point corner() { return posOf(picture(), "moveWindow"); }
};

TEST_F(FullImageTest, ThePictureIsStretchedToTheScreenAndMovesByItsKind) {
    struct Case {
        const char* image;
        const char* type;
        double ms;
        ui::Point start, middle, end;
        bool backdrop;
        float w;
    };
    // For the wide picture, "left" starts at 640 - 1280 = -640 and pans to 0. "leftTop" has two
    // stages: from (-1280, -960) to (-640, 0) in the first half, then across to (0, 0). "sideways"
    // is no known kind, so it stands still without a backdrop.
    const Case cases[] = {
        {"story_small", "normal", 2000, {0, 0}, {0, 0}, {0, 0}, false, 640},
        {"story_small", "left", 2000, {0, 0}, {0, 0}, {0, 0}, true, 640},
        {"story_small", "right", 2000, {0, 0}, {0, 0}, {0, 0}, true, 640},
        {"story_small", "leftTop", 2000, {-640, -960}, {-1, -1}, {0, 0}, true, 640},
        {"story_wide", "left", 2000, {-640, 0}, {-320, 0}, {0, 0}, true, 1280},
        {"story_wide", "leftTop", 2000, {-1280, -960}, {-640, 0}, {0, 0}, true, 1280},
        {"story_wide", "rightDown", 2000, {640, 960}, {0, 0}, {-640, 0}, true, 1280},
        {"story_wide", "sideways", 2000, {0, 0}, {0, 0}, {0, 0}, false, 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " " + c.type);
        picture()->setImageName(c.image, c.type, c.ms);
        picture()->showWnd();
        EXPECT_EQ(picture()->getRootFrame()->layer(), ui::Layer::Bottom);
        EXPECT_EQ(picture()->mElemList["image"]->width(), c.w);
        EXPECT_EQ(picture()->mElemList["image"]->height(), 960);
        EXPECT_EQ(shown(picture(), "blackWindow"), c.backdrop);
        EXPECT_TRUE(shown(picture(), "moveWindow") && shown(picture(), "movieEffectWnd")) << "the picture and its effects";
        EXPECT_EQ(corner().x, c.start.x);
        EXPECT_EQ(corner().y, c.start.y);
        // 20 frames are 1000 of the 2000 ms; the 21 that follow bring it to 2050, just past the
        // end.
        frames(20, 50);
        // The middle of a one-stage pan, or the turn of a two-stage one (-1: not checked).
        if (std::string(c.type) == "left" && c.w == 1280) {
            // The wide tolerance asks merely that the pan is under way: any x from -520 to -120
            // passes.
            EXPECT_NEAR(corner().x, c.middle.x, 200) << "half way";
        } else if (c.middle.x != -1) {
            EXPECT_NEAR(corner().x, c.middle.x, 0.5);
            EXPECT_NEAR(corner().y, c.middle.y, 0.5);
        }
        frames(21, 50);
        EXPECT_NEAR(corner().x, c.end.x, 0.5);
        EXPECT_NEAR(corner().y, c.end.y, 0.5);
        picture()->hideWnd();
    }

    // "change" fades the frame in over the time; a hide mid-motion puts the motion at its end.
    picture()->setImageName("story_wide", "change", 400);
    picture()->showWnd();
    EXPECT_EQ(picture()->getRootFrame()->alpha(), 0);
    frames(9, 50);
    EXPECT_EQ(picture()->getRootFrame()->alpha(), 255);
    picture()->setImageName("story_wide", "right", 2000);
    picture()->showWnd();
    picture()->hideWnd();
    // The second show follows a hide without a new setImageName, so the kind and time must still
    // be in force. After one frame the hide has to put "right" at its end, 640 - 1280 = -640.
    picture()->showWnd();
    frames(1, 50);
    picture()->hideWnd();
    EXPECT_NEAR(corner().x, -640, 0.5);
}

TEST_F(FullImageTest, EffectsPlayInNumberedViewersAndAreReleasedOnTheNextShowAndOnHide) {
    // A missing viewer and a viewer without an actor both give nullptr, so a non-null result
    // proves that both exist.
    auto viewerActor = [this](int n) {
        auto* v = dynamic_cast<ui::ActorViewer*>(picture()->mElemList["effect" + std::to_string(n)]);
        return v ? scene::Scene::get().actorInViewer(v) : nullptr;
    };
    // The id may be a number or a string, and the same id may repeat: each entry gets a viewer of
    // its own. With two entries next time, an actor left in viewer 3 would show that the first set
    // was not released.
    picture()->setImageName("story_small", std::nullopt, std::nullopt, {Value(1), Value("1"), Value(1)});
    picture()->showWnd();
    ASSERT_EQ(picture()->movieEffectList.size(), 3u);
    for (int n : {1, 2, 3}) EXPECT_NE(viewerActor(n), nullptr) << n;
    picture()->hideWnd();
    picture()->setImageName("story_small", std::nullopt, std::nullopt, {Value(1), Value(1)});
    picture()->showWnd();
    ASSERT_EQ(picture()->movieEffectList.size(), 2u);
    EXPECT_NE(viewerActor(1), nullptr);
    EXPECT_NE(viewerActor(2), nullptr);
    EXPECT_EQ(viewerActor(3), nullptr) << "the third viewer stays empty";
    picture()->hideWnd();
    EXPECT_TRUE(picture()->movieEffectList.empty());
    EXPECT_EQ(viewerActor(1), nullptr);
}

}  // namespace
}  // namespace rpg::test
