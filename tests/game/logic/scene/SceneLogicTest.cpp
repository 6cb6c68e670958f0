/*
 * Runs the scene layer against simulated time: the tests place effects, the hero, other actors, a
 * pet and the camera, then step the clock with frames(count, milliseconds) and read back where
 * things stand. The managers are singletons reached through getInstance, and the hero comes from
 * GetHero, so a test changes state that other calls see at once. The expected positions rest on
 * two figures, cells of 32 points and a walking speed of 160 points a second, so five cells take
 * one second. Map tests call enterMap before they give walking orders.
 */
#include <gtest/gtest.h>

#include <functional>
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

// Adds one model of known length to the game fixture, so that the effect test can count frames up
// to its end.
class SceneLogicTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The play action lasts 500 ms. The effect test relies on this figure: four frames of 100
        // ms fall short of the end and the fifth reaches it.
        scene::Scene::get().models().define("effect_1", {{"play", 500}});
    }
};

TEST_F(SceneLogicTest, AnEffectByIdNotifiesItsListenersAndMayBeDeletedFromItsOwnEnd) {
    // These two objects serve only as listener owners: one outlives the effect, the other is
    // destroyed before the first frame.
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
                                 // Deleting the effect inside its own notice means the code that
                                 // sends notices must cope with the effect going away during the
                                 // call.
                                 Delete(effect);
                             }});
    gone.reset();
    frames(4, 100);
    EXPECT_TRUE(heard.empty());
    frames(1, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"end"})) << "a listener whose owner is gone hears nothing";
    // Three more frames after the deletion show that no second notice arrives and that the frame
    // loop no longer needs the effect.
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
    // The handler is kept in a variable because unregistering takes the same handler again. It
    // captures a local vector by reference, so it must not stay registered past this test.
    EventHandler onEnter = makeEventHandler([&](Object*, const Value& args) { entered.push_back(args["mapId"].toInteger()); });
    RegisterEvent(EventDefine::HERO_ENTER_MAP, onEnter, nullptr);
    MapSystem::getInstance()->enterMap(50014, 30, 30, 2, 3);
    UnRegisterEvent(EventDefine::HERO_ENTER_MAP, onEnter, nullptr);
    // The handler is already unregistered here, so the event must have been sent during enterMap
    // itself, and exactly once.
    EXPECT_EQ(entered, (std::vector<int64_t>{50014}));
    EXPECT_EQ(MapSystem::getInstance()->getMapId(), 50014);
    HeroActor* hero = GetHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->actor().onMap());

    Command_Move(2, 8, MOVE_DELAY_TIME);  // 160 points: one second after the delay
    frames(2, 100);
    // After 200 ms the hero is still in row 3. The order's delay holds the walk back at first.
    EXPECT_EQ(hero->getCell().y, 3);
    frames(10, 100);
    EXPECT_EQ(hero->getCell().y, 8);
    hero->moveStop();
    EXPECT_EQ(hero->orders(), (std::vector<std::string>{"Command_Move 2 8", "moveStop"}));

    // The point is the centre of cell (2, 8): 2 * 32 + 16 = 80 and 8 * 32 + 16 = 272. With the
    // camera unmoved, map and screen coordinates agree.
    auto [sx, sy] = SceneManager::getInstance()->mapXYtoSceenXY(80, 272);
    EXPECT_FLOAT_EQ(sx, 80);
    EXPECT_FLOAT_EQ(sy, 272);
    SceneManager::getInstance()->setActorsPause(true);
    // This order has no delay, so only the pause can keep the hero in row 8 through the next 500
    // ms.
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
    // 120 against 100 counts as full, so fullness is not a test for equality.
    f->setRP(120, 100);
    f->setProperty("roleId", 7);
    actors->addFightActor(f);
    // The same fighter is added twice on purpose. The lookup after Delete must still find nothing,
    // so a repeated add may not leave a stale entry behind.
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
    // The switch acts on players already on the map, not just on those added later.
    actors->setShowPlayerStatus(false);
    EXPECT_FALSE(rival->actor().isShownOnMap());
    actors->setShowPlayerStatus(true);
    Delete(rival);
    EXPECT_TRUE(actors->getPlayerList().empty());

    EXPECT_EQ(actors->getNpcRefWithEntryId(2001)["talkInTeam"].toInteger(), 1);
    // An unknown entry id gives a nil value, which callers can test for.
    EXPECT_TRUE(actors->getNpcRefWithEntryId(9999).isNil());
}

TEST_F(SceneLogicTest, PlayersAnswerTheirRecordAndTheHeroTheRolesRecord) {
    Player* rival = Player::New();
    EXPECT_TRUE(rival->getPropertyInfo().isNil());
    Value record = Value::record(
        {{"id", 301}, {"name", "Rival"}, {"level", 40}, {"body", 18010}, {"VipLevel", 3}, {"status", 2}});
    rival->setPropertyInfo(record);
    record.set("level", 99);  // the actor keeps its own copy
    EXPECT_EQ(rival->getProperty("level"), Value(40));
    EXPECT_EQ(rival->getProperty("body"), Value(18010));
    EXPECT_TRUE(rival->getProperty("JJCPoint").isNil());
    EXPECT_EQ(rival->getPropertyInfo()["VipLevel"], Value(3));
    // No setId call was made: the id comes from the record, which is why addPlayer below can file
    // the actor under 301.
    EXPECT_EQ(rival->getId(), 301) << "the record's id and name are the actor's";
    EXPECT_EQ(rival->getName(), "Rival");
    ActorManager::getInstance()->addPlayer(rival);
    EXPECT_EQ(ActorManager::getInstance()->getPlayer(301), rival);
    // A value that is not a record clears the stored one, so the properties do not linger.
    rival->setPropertyInfo(Value("no record"));
    EXPECT_TRUE(rival->getPropertyInfo().isNil());
    Delete(rival);

    HeroActor* hero = GetHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getProperty("level"), Value(30));
    // The hero reads the role's record, so the pointer fetched earlier shows level 31 without
    // being fetched again.
    setUpHero(Value::record({{"level", 31}, {"JJCPoint", 120}}));
    EXPECT_EQ(hero->getProperty("level"), Value(31));
    EXPECT_EQ(hero->getPropertyInfo()["JJCPoint"], Value(120));
}

TEST_F(SceneLogicTest, AModelActorWearsAWingByNameOrId) {
    Player* model = Player::New();
    model->loadModel("hero_body");
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string wing;
    };
    // The order matters: id 0 comes last, while wing_blue is still worn, so it proves that 0 takes
    // a wing off. A numeric id is kept as its decimal text.
    const Case cases[] = {
        {"a wing model id", [&] { model->setWing(90060); }, "90060"},
        {"a model name", [&] { model->setWing(std::string("wing_blue")); }, "wing_blue"},
        {"id 0 is no wing", [&] { model->setWing(0); }, ""},
    };
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(model->getWing(), c.wing) << c.what;
        EXPECT_EQ(model->actor().wing(), c.wing) << c.what;
        EXPECT_EQ(model->actor().model(), "hero_body") << "the body stays";
    }
    model->setPositionXY(0, -80);
    EXPECT_FLOAT_EQ(model->actor().viewerPos().y, -80);
    Delete(model);
}

TEST_F(SceneLogicTest, TheFollowPetStandsBesideTheHeroAndWalksWhereTheHeroWalks) {
    HeroActor* hero = GetHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getFollowPet(), nullptr);
    MapSystem::getInstance()->enterMap(50014, 30, 30, 10, 10);
    Pet* pet = hero->setFollowPet("pet_18010");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(hero->getFollowPet(), pet);
    EXPECT_EQ(pet->actor().model(), "pet_18010");
    EXPECT_TRUE(pet->actor().onMap());
    // The pet's place is one cell to the left of the hero, here 9 beside 10.
    EXPECT_EQ(pet->actor().cell(), (scene::Cell{9, 10}));

    // An order with the walk delay: both start after it and end side by side.
    Command_Move(15, 10, MOVE_DELAY_TIME);
    frames(2, 100);
    EXPECT_EQ(pet->actor().cell(), (scene::Cell{9, 10}));
    frames(11, 100);  // 160 points in the first second
    EXPECT_EQ(hero->getCell().x, 15);
    EXPECT_EQ(pet->actor().cell(), (scene::Cell{14, 10}));

    // A cell walk starts at once; a stop stops both where they stand.
    hero->wantToGoByCell(15, 20);
    frames(4, 100);  // 64 points down
    hero->moveStop();
    frames(5, 100);
    // 400 ms at 160 points a second is 64 points, two cells, so row 10 becomes row 12.
    EXPECT_EQ(hero->getCell().y, 12);
    EXPECT_EQ(pet->actor().cell(), (scene::Cell{14, 12}));
    EXPECT_FALSE(pet->actor().isMoving());
    EXPECT_EQ(hero->orders(), (std::vector<std::string>{"Command_Move 15 10", "wantToGoByCell 15 20", "moveStop"}));

    // Each is placed, turned and shown on its own (the forest's layer change does so).
    hero->setVisible(false);
    EXPECT_TRUE(pet->isVisible());
    pet->setCellXY(4, 24);
    pet->setDir(4);
    // The hero is moved after the pet, which shows that placing him does not pull the pet back to
    // his side.
    hero->setCellXY(10, 24);
    EXPECT_EQ(pet->actor().cell(), (scene::Cell{4, 24}));
    EXPECT_EQ(pet->actor().direction(), 4);

    // A cell off the map ends the walk at its edge; at the edge the pet stays on the map.
    hero->wantToGoByCell(-5, 24);
    // The ten cells to the edge are 320 points, or two seconds; three seconds leave time to spare.
    frames(30, 100);
    EXPECT_EQ(hero->getCell().x, 0);
    EXPECT_EQ(pet->actor().cell().x, 0);
    MapSystem::getInstance()->enterMap(50015, 20, 20, 0, 3);
    // The usual place would be column -1, so the pet shares the hero's cell instead.
    EXPECT_EQ(pet->actor().cell(), (scene::Cell{0, 3})) << "a new map places the pet beside the hero again";
    EXPECT_TRUE(pet->actor().onMap());

    // A new pet replaces the old one; no model removes it.
    ObjectRef first(pet);
    Pet* second = hero->setFollowPet("pet_18012");
    EXPECT_TRUE(!first.get() || first.get()->isRetired()) << "the old pet is deleted";
    EXPECT_EQ(hero->getFollowPet(), second);
    EXPECT_EQ(hero->setFollowPet(""), nullptr);
    EXPECT_EQ(hero->getFollowPet(), nullptr);
}

TEST_F(SceneLogicTest, TheCameraFollowsALinkedActorUntilItIsUnlinked) {
    MapSystem::getInstance()->enterMap(50014, 60, 60, 30, 30);
    HeroActor* hero = GetHero();
    ASSERT_NE(hero, nullptr);
    scene::Scene& map = scene::Scene::get();
    EXPECT_FLOAT_EQ(map.camera().x, 0) << "the camera follows nobody at first";
    SceneManager::getInstance()->cameraLinkActor(hero);
    // The linked position is stored and later checks are relative to it, so the test does not
    // depend on the view's size.
    const float linked = map.camera().x;
    EXPECT_GT(linked, 0);
    hero->wantToGoByCell(35, 30);
    frames(1, 500);
    // Half a second of walking is 80 points, and the camera moves by the same amount.
    EXPECT_FLOAT_EQ(map.camera().x, linked + 80);
    SceneManager::getInstance()->cameraUnLinkActor();
    frames(5, 500);
    EXPECT_FLOAT_EQ(map.camera().x, linked + 80) << "unlinked, the camera stays";
    EXPECT_EQ(hero->getCell().x, 35);
    // Screen x is map x less the camera's x, so the point at the camera's own x lands on 0.
    auto [sx, sy] = SceneManager::getInstance()->mapXYtoSceenXY(linked + 80, 0);
    EXPECT_FLOAT_EQ(sx, 0);
}

}  // namespace
}  // namespace rpg
