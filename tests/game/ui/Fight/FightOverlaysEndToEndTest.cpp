#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/Fight/FightAttackFrame.h"
#include "game/ui/Fight/FightAwardFrame.h"
#include "game/ui/Fight/FightDoubleHitFrame.h"
#include "game/ui/Fight/FightSkillBoardFrame.h"
#include "game/ui/Fight/FightStartFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// A scripted battle drives every overlay through the battle logic's own calls. When the battle is over, nothing of the overlays is left running.
class FightOverlaysEndToEndTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* model : {"effect_1", "effect_2", "effect_11", "effect_12", "effect_21"})
            scene::Scene::get().models().define(model, {{"play", 800}});
    }
    // Actors alive in the scene: the fighters, and any effect an overlay made.
    static size_t actors() { return scene::Scene::get().actorCount(); }
};

TEST_F(FightOverlaysEndToEndTest, ABattleWithABoardAComboAndTwoUltimatesLeavesNothingRunning) {
    FightSystem* fs = FightSystem::getInstance();
    FightActor* ours = fs->placeFighter({.side = fightSide::FIGHT_LEFT, .pos = 1, .combatId = 11, .entry = 18001,
                                         .typeId = objectType::OBJECT_TYPE_PET});
    FightActor* theirs = fs->placeFighter({.side = fightSide::FIGHT_RIGHT, .pos = 1, .combatId = 21, .entry = 301,
                                           .typeId = objectType::OBJECT_TYPE_PET});
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    ours->setMapXY(200, 500);
    fs->startFight({.fightType = opFightType::FIGHT_TYPE_COMMON, .stageId = 1001});
    const size_t actorsBefore = actors();

    fs->playStartEffect();
    frames(5, 50);
    fs->castSkill(1001, 18001);
    // A combo of three hits, 30 ms apart, totalling 600, and what the hit won.
    for (int point : {100, 200, 300}) {
        fs->showDoubleHit(point, 600);
        frames(3, 10);
    }
    fs->showAwardInfo("combo!", "gold", ours);
    // Two ultimates one after the other, the battle held while they show.
    fs->setPauseSkill(true);
    for (int64_t skill : {3001, 3002}) fs->castSkill(skill, 18001);
    EXPECT_TRUE(wm().isVisible("FightAttackFrame"));
    EXPECT_TRUE(wm().isVisible("FightDoubleHitFrame"));
    frames(60, 20);  // 1200 ms: the second cut-in plays
    EXPECT_TRUE(wm().isVisible("FightAttackFrame"));
    EXPECT_EQ(window<FightAttackFrame>("FightAttackFrame")->getRootFrame()->isVisible(), true);
    fs->setPauseSkill(false);
    frames(200, 20);  // four seconds: everything has played out

    for (const char* name : {"FightStartFrame", "FightSkillBoardFrame", "FightDoubleHitFrame", "FightAwardFrame",
                             "FightAttackFrame"}) {
        SCOPED_TRACE(name);
        BaseWnd* w = wm().findMadeWindow(name);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(timersOf(w), 0);
        if (ui::Control* root = w->getRootFrame()) {
            EXPECT_EQ(ui::UiSystem::get().controllers().countOn(root), 0u);
        }
    }
    EXPECT_EQ(strayControllers(), 0u);
    EXPECT_EQ(actors(), actorsBefore);  // every effect deleted
    fs->leaveFight(state_type::LIVE_BASE_STATE);
}

}  // namespace
}  // namespace rpg::test
