#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/StateManager.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

// Every fire of the named events, as "EVENT key=value" with the record's one field the battle sends.
class EventTape {
public:
    explicit EventTape(std::vector<std::string> events) {
        for (const std::string& event : events) {
            EventHandler h = makeEventHandler([this, event](Object*, const Value& args) {
                std::string line = event;
                for (const char* key : {"stateType", "combatId", "id", "actorId"})
                    if (!args[key].isNil()) line += std::string(" ") + key + "=" + args[key].toString();
                lines.push_back(line);
            });
            RegisterEvent(event, h, nullptr);
            handlers_.emplace_back(event, h);
        }
    }
    ~EventTape() {
        for (const auto& [event, h] : handlers_) UnRegisterEvent(event, h, nullptr);
    }
    std::vector<std::string> lines;

private:
    std::vector<std::pair<std::string, EventHandler>> handlers_;
};

using Lines = std::vector<std::string>;

class FightSystemTest : public test::GameTest {
protected:
    FightSystem* fs() { return FightSystem::getInstance(); }
    FightActor* place(int side, int pos, int64_t id) {
        return fs()->placeFighter({.side = side, .pos = pos, .combatId = id, .roleId = 5, .entry = 301,
                                   .typeId = objectType::OBJECT_TYPE_PET, .hp = {80, 100}, .rp = {10, 100}});
    }
};

TEST_F(FightSystemTest, AScriptedBattleRunsFromItsStateToItsEndOnTheFightClock) {
    EventTape tape({EventDefine::STATE_ACTIVE, EventDefine::STATE_DEACTIVE, EventDefine::COMBAT_BEGIN,
                    EventDefine::COMBAT_END, EventDefine::COMBAT_FIGHTER_ADD});
    setGameStateType(state_type::LIVE_BASE_STATE);
    tape.lines.clear();
    ASSERT_NE(place(fightSide::FIGHT_LEFT, 1, 11), nullptr);
    ASSERT_NE(place(fightSide::FIGHT_LEFT, 7, 17), nullptr) << "the wing fighter's place";
    ASSERT_NE(place(fightSide::FIGHT_RIGHT, 6, 26), nullptr);
    std::vector<std::string> ended;
    fs()->startFight({.fightType = opFightType::FIGHT_TYPE_CHAMPION, .stageId = 0, .video = true});
    fs()->addEndFightHandler([&](Object*, const Value& p) { ended.push_back(p.toString()); }, nullptr, "left");
    EXPECT_EQ(tape.lines, (Lines{"COMBAT_FIGHTER_ADD", "COMBAT_FIGHTER_ADD", "COMBAT_FIGHTER_ADD", "COMBAT_BEGIN",
                                 "STATE_DEACTIVE stateType=1", "STATE_ACTIVE stateType=11"}));
    EXPECT_TRUE(fs()->isFight());
    EXPECT_TRUE(fs()->isFightVideo());
    EXPECT_EQ(fs()->getCurFightType(), (std::pair{opFightType::FIGHT_TYPE_CHAMPION, 0}));
    EXPECT_EQ(fs()->getSelfFightSide(), fightSide::FIGHT_LEFT);
    EXPECT_EQ(GetFightActorByPos(fightSide::FIGHT_LEFT, 7)->getCombatId(), 17);
    EXPECT_EQ(GetFightActor(26)->getSide(), fightSide::FIGHT_RIGHT);
    EXPECT_EQ(GetFightActorByPos(fightSide::FIGHT_RIGHT, 1), nullptr);

    // The clock follows the frames; the second value stands while the show is suspended or ending.
    frames(10, 50);
    EXPECT_EQ(fs()->getCurFightTime(), (std::pair<int64_t, int64_t>{500, 500}));
    fs()->suspendFightShow(true);
    frames(4, 50);
    fs()->advanceFightTime(100);
    EXPECT_EQ(fs()->getCurFightTime(), (std::pair<int64_t, int64_t>{800, 500}));
    fs()->suspendFightShow(false);
    frames(3, 33.5);
    EXPECT_EQ(fs()->getCurFightTime(), (std::pair<int64_t, int64_t>{900, 600})) << "parts of a millisecond add up";
    fs()->setFightEnding(true);
    frames(2, 50);
    EXPECT_EQ(fs()->getCurFightTime().second, 600);

    tape.lines.clear();
    fs()->leaveFight(state_type::LIVE_BASE_STATE);
    EXPECT_EQ(tape.lines, (Lines{"STATE_DEACTIVE stateType=11", "STATE_ACTIVE stateType=1", "COMBAT_END"}));
    EXPECT_EQ(ended, (Lines{"left"}));
    EXPECT_FALSE(fs()->isFight());
    EXPECT_EQ(GetFightActor(11), nullptr) << "the fighters go with the battle";
    frames(2, 50);
    EXPECT_EQ(fs()->getCurFightTime().first, 1000) << "no clock between battles";

    // The next battle starts on a fresh clock, neither ending nor suspended.
    fs()->suspendFightShow(true);
    fs()->startFight({});
    EXPECT_FALSE(fs()->isFightVideo());
    EXPECT_FALSE(fs()->isFightEnding());
    EXPECT_FALSE(fs()->isFightSuspending());
    EXPECT_EQ(fs()->getCurFightTime(), (std::pair<int64_t, int64_t>{0, 0}));
}

TEST_F(FightSystemTest, APlaceOutsideTheSidesAndRowsIsRefusedWithAnErrorLine) {
    struct Case {
        int side, pos;
    };
    for (Case c : {Case{0, 1}, Case{3, 1}, Case{fightSide::FIGHT_LEFT, 0}, Case{fightSide::FIGHT_LEFT, 8},
                   Case{fightSide::FIGHT_RIGHT, 7}, Case{fightSide::FIGHT_RIGHT, -1}}) {
        SCOPED_TRACE(std::to_string(c.side) + "/" + std::to_string(c.pos));
        expectErrorLine("no such place");
        EXPECT_EQ(place(c.side, c.pos, 40), nullptr);
        EXPECT_EQ(GetFightActor(40), nullptr);
        checkErrorLines();
    }
    ASSERT_NE(place(fightSide::FIGHT_RIGHT, 6, 40), nullptr);
    expectErrorLine("fighter 40 placed twice");
    EXPECT_EQ(place(fightSide::FIGHT_LEFT, 2, 40), nullptr);
    EXPECT_EQ(GetFightActorByPos(fightSide::FIGHT_LEFT, 2), nullptr);
}

TEST_F(FightSystemTest, AnswersChangeTheirFighterAndThenFireTheirEvent) {
    EventTape tape({EventDefine::COMBAT_FIGHTER_ADD, EventDefine::COMBAT_HP_MP_UPDATE, EventDefine::COMBAT_FIGHTER_DEAD,
                    EventDefine::COMBAT_FIGHTER_DIEING, EventDefine::COMBAT_FIGHTER_BUFF_UPDATE});
    deliverAnswer<G2C_FIGHT_FIGHTER_ADD>(opCodes::G2C_FIGHT_FIGHTER_ADD, [](auto& m) {
        m.combatId = 12, m.side = fightSide::FIGHT_LEFT, m.pos = 2, m.roleId = 99, m.entry = 301;
        m.typeId = objectType::OBJECT_TYPE_PET, m.points = {50, 60, 0, 100};
    });
    FightActor* f = GetFightActorByPos(fightSide::FIGHT_LEFT, 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getProperty("roleId").toInteger(), 99);
    EXPECT_EQ(f->getProperty("type_id").toInteger(), objectType::OBJECT_TYPE_PET);
    EXPECT_EQ(f->getHP(), (std::pair<int64_t, int64_t>{50, 60}));

    deliverAnswer<G2C_FIGHT_FIGHTER_UPDATE>(opCodes::G2C_FIGHT_FIGHTER_UPDATE, [](auto& m) {
        m.combatId = 12, m.points = {6, 60, 100, 100};
    });
    EXPECT_EQ(f->getHP(), (std::pair<int64_t, int64_t>{6, 60}));
    EXPECT_TRUE(f->isRpFull());
    deliverAnswer<G2C_FIGHT_BUFF_UPDATE>(opCodes::G2C_FIGHT_BUFF_UPDATE, [](auto& m) {
        m.combatId = 12;
        m.buffs = {{3, ""}, {4, "Stun"}};
    });
    const auto* buffs = BuffSystem::getInstance()->getActorBuffList(12);
    ASSERT_NE(buffs, nullptr);
    ASSERT_EQ(buffs->size(), 2u);
    EXPECT_EQ((*buffs)[1].getRefProperty("marked"), "Stun");
    deliverAnswer<G2C_FIGHT_FIGHTER_DEAD>(opCodes::G2C_FIGHT_FIGHTER_DEAD, [](auto& m) { m.combatId = 12, m.dying = true; });
    EXPECT_FALSE(f->isDeadState()) << "dying is not dead yet";
    deliverAnswer<G2C_FIGHT_FIGHTER_DEAD>(opCodes::G2C_FIGHT_FIGHTER_DEAD, [](auto& m) { m.combatId = 12; });
    EXPECT_TRUE(f->isDeadState());
    EXPECT_EQ(f->getHP().first, 0);
    EXPECT_EQ(tape.lines, (Lines{"COMBAT_FIGHTER_ADD", "COMBAT_HP_MP_UPDATE combatId=12",
                                 "COMBAT_FIGHTER_BUFF_UPDATE actorId=12", "COMBAT_FIGHTER_DIEING id=12",
                                 "COMBAT_FIGHTER_DEAD id=12"}));

    // Malformed answers change nothing and fire nothing.
    tape.lines.clear();
    expectErrorLine("health update for fighter 77, who is not in the battle");
    deliverAnswer<G2C_FIGHT_FIGHTER_UPDATE>(opCodes::G2C_FIGHT_FIGHTER_UPDATE, [](auto& m) { m.combatId = 77; });
    expectErrorLine("health update for fighter 12 with a negative total");
    deliverAnswer<G2C_FIGHT_FIGHTER_UPDATE>(opCodes::G2C_FIGHT_FIGHTER_UPDATE, [](auto& m) {
        m.combatId = 12, m.points = {5, -1, 0, 0};
    });
    expectErrorLine("death for fighter 78");
    deliverAnswer<G2C_FIGHT_FIGHTER_DEAD>(opCodes::G2C_FIGHT_FIGHTER_DEAD, [](auto& m) { m.combatId = 78; });
    expectErrorLine("buff update for fighter 79");
    deliverAnswer<G2C_FIGHT_BUFF_UPDATE>(opCodes::G2C_FIGHT_BUFF_UPDATE, [](auto& m) { m.combatId = 79; });
    expectErrorLine("fighter 13 placed at side 1 position 9");
    deliverAnswer<G2C_FIGHT_FIGHTER_ADD>(opCodes::G2C_FIGHT_FIGHTER_ADD, [](auto& m) {
        m.combatId = 13, m.side = fightSide::FIGHT_LEFT, m.pos = 9;
    });
    EXPECT_EQ(f->getHP(), (std::pair<int64_t, int64_t>{0, 60}));
    EXPECT_TRUE(tape.lines.empty());
}

TEST_F(FightSystemTest, TheReplaysSkipEndsTheShowOnceAndAutoCastingFollowsThePlayersChoice) {
    EventTape tape({EventDefine::COMBAT_SHOW_END});
    fs()->forceEndFight();
    EXPECT_TRUE(tape.lines.empty()) << "no battle runs";
    fs()->startFight({.video = true});
    fs()->forceEndFight();
    fs()->forceEndFight();
    EXPECT_EQ(tape.lines, (Lines{"COMBAT_SHOW_END"}));
    EXPECT_TRUE(fs()->isFightEnding());
    EXPECT_EQ(fs()->forceEndCount(), 1);

    CampaignSystem::getInstance()->setAutoFight(true);
    EXPECT_FALSE(fs()->isAutoShowSkill()) << "never in a replay";
    fs()->setFightVideo(false);
    EXPECT_TRUE(fs()->isAutoShowSkill());
    CampaignSystem::getInstance()->setAutoFight(false);
    EXPECT_FALSE(fs()->isAutoShowSkill());
}

TEST_F(FightSystemTest, AChapterIsOpenWithItsFirstOpenStageAndPassedWithAllItsStagesWon) {
    CampaignSystem* c = CampaignSystem::getInstance();
    struct Case {
        int curOpen;
        int chapter;
        std::pair<bool, bool> expected;
    };
    // Chapter 1 holds stages 1000 to 1005, chapter 2 stages 1010 to 1012.
    for (Case k : {Case{0, 2, {false, false}}, Case{1005, 2, {false, false}}, Case{1010, 2, {false, true}},
                   Case{1012, 2, {false, true}}, Case{1013, 2, {true, true}}, Case{1010, 1, {true, true}},
                   Case{1013, 9, {false, false}}, Case{1013, 0, {false, false}}}) {
        SCOPED_TRACE(std::to_string(k.curOpen) + " chapter " + std::to_string(k.chapter));
        c->setCurOpenCampaign(k.curOpen);
        EXPECT_EQ(c->isChapterPass(k.chapter), k.expected);
    }
}

}  // namespace
}  // namespace rpg
