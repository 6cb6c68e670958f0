#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneManagers.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

class SceneLogicTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene::Scene::get().models().define("effect_1", {{"play", 500}});
    }
};

TEST_F(SceneLogicTest, AnEffectByIdNotifiesItsListenersAndMayBeDeletedFromItsOwnEnd) {
    auto window = std::make_unique<Object>();
    auto gone = std::make_unique<Object>();
    std::vector<std::string> heard;
    Effect* effect = EffectManager::getInstance()->createEffect(effectIndex::FightStart);
    EXPECT_EQ(effect->actor().model(), "effect_1");
    effect->addAnimListener({gone.get(), [&](Object*, const std::string&) { heard.push_back("gone"); }});
    // The window that owns the effect hides at its end and deletes it there, as the start effect does.
    effect->addAnimListener({window.get(), [&](Object* self, const std::string& notice) {
                                 heard.push_back(notice);
                                 EXPECT_EQ(self, window.get());
                                 Delete(effect);
                             }});
    gone.reset();
    frames(4, 100);
    EXPECT_TRUE(heard.empty());
    frames(1, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"end"})) << "a listener whose owner is gone hears nothing";
    frames(3, 100);
    EXPECT_EQ(heard.size(), 1u);

    // An effect made by hand loops its first action and never ends.
    Effect* click = Effect::New(effectIndex::ClickMap);
    click->loadModel("ring");
    click->changeActionWithIndex(0, 1, true);
    frames(3, 100);
    EXPECT_TRUE(click->actor().isActionPlaying());
    Delete(click);
}

TEST_F(SceneLogicTest, TheHeroEntersAMapAndWalksToACellAfterTheWalkDelay) {
    std::vector<int64_t> entered;
    EventHandler onEnter = makeEventHandler([&](Object*, const Value& args) { entered.push_back(args["mapId"].toInteger()); });
    RegisterEvent(EventDefine::HERO_ENTER_MAP, onEnter, nullptr);
    MapSystem::getInstance()->enterMap(50014, 30, 30, 2, 3);
    UnRegisterEvent(EventDefine::HERO_ENTER_MAP, onEnter, nullptr);
    EXPECT_EQ(entered, (std::vector<int64_t>{50014}));
    EXPECT_EQ(MapSystem::getInstance()->getMapId(), 50014);
    HeroActor* hero = GetHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->actor().onMap());

    Command_Move(2, 8, MOVE_DELAY_TIME);  // 160 points: one second after the delay
    frames(2, 100);
    EXPECT_EQ(hero->getCell().y, 3);
    frames(10, 100);
    EXPECT_EQ(hero->getCell().y, 8);
    hero->moveStop();
    EXPECT_EQ(hero->orders(), (std::vector<std::string>{"Command_Move 2 8", "moveStop"}));

    auto [sx, sy] = SceneManager::getInstance()->mapXYtoSceenXY(80, 272);
    EXPECT_FLOAT_EQ(sx, 80);
    EXPECT_FLOAT_EQ(sy, 272);
    SceneManager::getInstance()->setActorsPause(true);
    Command_Move(2, 3);
    frames(5, 100);
    EXPECT_EQ(hero->getCell().y, 8) << "paused";
    SceneManager::getInstance()->setActorsPause(false);
}

TEST_F(SceneLogicTest, FightersAndPlayersAreFoundWhileTheyLive) {
    ActorManager* actors = ActorManager::getInstance();
    FightActor* f = FightActor::New();
    f->setCombatId(12);
    f->setPlace(1, 4);
    f->setName("Fox");
    f->setRP(120, 100);
    f->setProperty("roleId", 7);
    actors->addFightActor(f);
    actors->addFightActor(f);
    EXPECT_EQ(GetFightActor(12), f);
    EXPECT_EQ(GetFightActorByPos(1, 4), f);
    EXPECT_EQ(GetFightActorByPos(2, 4), nullptr);
    EXPECT_TRUE(f->isRpFull());
    EXPECT_EQ(f->getProperty("roleId").toInteger(), 7);
    EXPECT_TRUE(f->getProperty("entry").isNil());
    actors->setActorBlackList({12});
    EXPECT_TRUE(IsActorInBlackList(12));
    EXPECT_FALSE(IsActorInBlackList(13));
    Delete(f);
    EXPECT_EQ(GetFightActor(12), nullptr) << "a deleted fighter is found no more";

    Player* rival = Player::New();
    rival->actor().setId(301);
    rival->enterMap();
    actors->addPlayer(rival);
    EXPECT_EQ(actors->getPlayer(301), rival);
    EXPECT_EQ(actors->getPlayerList().size(), 1u);
    EXPECT_TRUE(actors->getShowPlayerStatus());
    actors->setShowPlayerStatus(false);
    EXPECT_FALSE(rival->actor().isShownOnMap());
    actors->setShowPlayerStatus(true);
    Delete(rival);
    EXPECT_TRUE(actors->getPlayerList().empty());

    EXPECT_EQ(actors->getNpcRefWithEntryId(2001)["talkInTeam"].toInteger(), 1);
    EXPECT_TRUE(actors->getNpcRefWithEntryId(9999).isNil());
}

}  // namespace
}  // namespace rpg
