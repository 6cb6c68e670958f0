/*
 * Checks when the level-up popup appears and how it goes away. A rise in the hero's level triggers
 * it; the level, a running battle and the flag set by the result screen decide whether it shows.
 * Once shown, the effect's end closes it, and a hide deletes the effect early.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/MainMenu/MainLevelUpFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class LevelUpTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Gives the effect's model a play animation of 1000 ms, the length that the frame counts
        // below are built on.
        scene::Scene::get().models().define("effect_3", {{"play", 1000}});
    }
    MainLevelUpFrame* popup() { return window<MainLevelUpFrame>("MainLevelUpFrame"); }
    // A level gained from an answer, one above the level the hero is set to first: the layer fires
    // the level-up.
    void levelUp(int level) {
        setUpHero(Value::record({{"level", level - 1}}));
        updateHero(Value::record({{"level", level}}));
    }
    RoleSystem* role() { return RoleSystem::getInstance(); }
    scene::Actor* inViewer() {
        return scene::Scene::get().actorInViewer(popup()->mElemList["actorview"]);
    }
};

TEST_F(LevelUpTest, TheEffectPlaysFromLevelTenOutsideBattleAndClosesAtItsEnd) {
    struct Case {
        const char* what;
        int level;
        bool fight, showedByResult, shown;
    };
    const Case cases[] = {
        {"level 9", 9, false, false, false},
        {"level 10", 10, false, false, true},
        {"in a battle", 12, true, false, false},
        {"after the result screen showed it", 12, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setFight(c.fight);
        role()->changeShowLevelUp(c.showedByResult);
        // Read after the flag has been set up, so that the setup's own change is not counted.
        const int changes = role()->showLevelUpChanges();
        levelUp(c.level);
        EXPECT_EQ(popup()->isVisible(), c.shown);
        EXPECT_FALSE(role()->hasShowedLevelUp());
        // A skipped level-up writes the flag once even where it was already false, as at level 9;
        // a shown one does not touch it.
        EXPECT_EQ(role()->showLevelUpChanges() - changes, c.shown ? 0 : 1) << "the flag is cleared when skipped";
        if (!c.shown) continue;
        EXPECT_EQ(popup()->getRootFrame()->layer(), ui::Layer::Modal);
        ASSERT_NE(inViewer(), nullptr);
        EXPECT_EQ(inViewer()->model(), "effect_3");
        snapshotIfRequested("MainLevelUpFrame");
        // 1100 ms, one frame past the end of the effect.
        frames(11, 100);
        EXPECT_FALSE(popup()->isVisible()) << "closed at the effect's end";
        EXPECT_EQ(popup()->effect, nullptr);
    }
    setFight(false);
    levelUp(13);
    EXPECT_TRUE(popup()->isVisible()) << "the next level-up outside battle shows";
    frames(11, 100);
}

TEST_F(LevelUpTest, ASecondLevelUpWhilePlayingChangesNothingAndAHideMidEffectDeletesIt) {
    levelUp(20);
    ASSERT_TRUE(popup()->isVisible());
    Effect* first = popup()->effect;
    frames(5, 100);
    levelUp(21);
    EXPECT_EQ(popup()->effect, first);
    // The two runs add up to the first effect's 1000 ms. Had the second level-up restarted it, the
    // popup would still be open here.
    frames(5, 100);
    EXPECT_FALSE(popup()->isVisible()) << "the first effect's end still closes it";

    levelUp(22);
    // The popup clears its own pointer on hide, so a separate reference is needed to see that the
    // object itself is deleted.
    ObjectRef playing(static_cast<Object*>(popup()->effect));
    frames(3, 100);
    popup()->hideWnd();
    EXPECT_EQ(popup()->effect, nullptr);
    EXPECT_EQ(inViewer(), nullptr);
    // The deletion is checked after some frames, not right after the hide, where just the popup's
    // pointer and the viewer must be empty.
    frames(10, 100);
    EXPECT_EQ(playing.get(), nullptr) << "deleted";
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(LevelUpTest, WithoutTheEffectRowThePopupClosesAtOnceWithAnErrorLine) {
    expectErrorLine("no effectIndex row LevelUp");
    // Emptying the row stands for a table without it. The popup must then close by itself, as no
    // effect exists whose end could close it.
    popup()->levelUpEffect.reset();
    levelUp(30);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(popup()->effect, nullptr);
    EXPECT_FALSE(popup()->getRootFrame()->isVisible());
}

}  // namespace
}  // namespace rpg::test
