/*
 * Drives FightSystem by direct calls and by delivered server answers, and checks the events it
 * fires, its clock, its fighters and the requests it sends. EventTape writes the fires down in
 * order, so the tests fix the sequence as well as the number. FightSystemTest places fighters and
 * starts battles by hand, while ServerFightTest lets a start answer, round answers and a result
 * carry the battle. Time moves through frames, given a frame count and the milliseconds of each,
 * so the expected clock values can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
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
    // One handler is registered for each event and they all append to the same list, which keeps
    // the order across different events. The handlers hold the tape's address, so a tape must stay
    // where it was built.
    explicit EventTape(std::vector<std::string> events) {
        for (const std::string& event : events) {
            EventHandler h = makeEventHandler([this, event](Object*, const Value& args) {
                std::string line = event;
                // Fields that are nil are left out, so an event without any of these four shows as
                // its bare name, as COMBAT_FIGHTER_ADD does in the tests below.
                for (const char* key : {"stateType", "combatId", "id", "actorId"})
                    if (!args[key].isNil()) line += std::string(" ") + key + "=" + args[key].toString();
                lines.push_back(line);
            });
            RegisterEvent(event, h, nullptr);
            handlers_.emplace_back(event, h);
        }
    }
    // Runs before lines is destroyed, so no handler can write to a list that is gone. The handlers
    // were kept for this, as unregistering takes the same handler that was registered.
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
    // Gives nullptr when the place or the id is refused. Only side, position and id vary; the
    // fighter always starts with 80 of 100 hp and 10 of 100 rp.
    FightActor* place(int side, int pos, int64_t id) {
        return fs()->placeFighter({.side = side, .pos = pos, .combatId = id, .roleId = 5, .entry = 301,
                                   .typeId = objectType::OBJECT_TYPE_PET, .hp = {80, 100}, .rp = {10, 100}});
    }
};

TEST_F(FightSystemTest, AScriptedBattleRunsFromItsStateToItsEndOnTheFightClock) {
    EventTape tape({EventDefine::STATE_ACTIVE, EventDefine::STATE_DEACTIVE, EventDefine::COMBAT_BEGIN,
                    EventDefine::COMBAT_END, EventDefine::COMBAT_FIGHTER_ADD});
    // Gives the battle a state to replace and later return to. The tape is cleared afterwards so
    // that entering this state is not recorded.
    setGameStateType(state_type::LIVE_BASE_STATE);
    tape.lines.clear();
    ASSERT_NE(place(fightSide::FIGHT_LEFT, 1, 11), nullptr);
    ASSERT_NE(place(fightSide::FIGHT_LEFT, 7, 17), nullptr) << "the wing fighter's place";
    ASSERT_NE(place(fightSide::FIGHT_RIGHT, 6, 26), nullptr);
    std::vector<std::string> ended;
    fs()->startFight({.fightType = opFightType::FIGHT_TYPE_CHAMPION, .stageId = 0, .video = true});
    // The last argument is handed back to the handler as its value, which is why "left" turns up
    // in ended once the battle is left.
    fs()->addEndFightHandler([&](Object*, const Value& p) { ended.push_back(p.toString()); }, nullptr, "left");
    // The fighters were placed before the start, so their events come first. COMBAT_BEGIN fires
    // while the old state is still active, and only then does the state change.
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
    // Ten frames of 50 ms give 500 on both values: the first is the battle's time, the second the
    // time of the show.
    EXPECT_EQ(fs()->getCurFightTime(), (std::pair<int64_t, int64_t>{500, 500}));
    fs()->suspendFightShow(true);
    frames(4, 50);
    fs()->advanceFightTime(100);
    // The first value gains 4 * 50 from the frames and 100 from the direct advance, 500 to 800.
    // The second stays at 500.
    EXPECT_EQ(fs()->getCurFightTime(), (std::pair<int64_t, int64_t>{800, 500}));
    fs()->suspendFightShow(false);
    frames(3, 33.5);
    // Three frames of 33.5 ms make 100.5, shown as 100. Dropping the half in each frame would give
    // 99, and so 899 and 599.
    EXPECT_EQ(fs()->getCurFightTime(), (std::pair<int64_t, int64_t>{900, 600})) << "parts of a millisecond add up";
    fs()->setFightEnding(true);
    frames(2, 50);
    EXPECT_EQ(fs()->getCurFightTime().second, 600);

    tape.lines.clear();
    fs()->leaveFight(state_type::LIVE_BASE_STATE);
    // The old state is left and the new one entered before COMBAT_END fires, so its handlers
    // already run in the base state.
    EXPECT_EQ(tape.lines, (Lines{"STATE_DEACTIVE stateType=11", "STATE_ACTIVE stateType=1", "COMBAT_END"}));
    EXPECT_EQ(ended, (Lines{"left"}));
    EXPECT_FALSE(fs()->isFight());
    EXPECT_EQ(GetFightActor(11), nullptr) << "the fighters go with the battle";
    frames(2, 50);
    // The two frames before leaving brought the first value from 900 to 1000. The two after it add
    // nothing, and the value can still be read.
    EXPECT_EQ(fs()->getCurFightTime().first, 1000) << "no clock between battles";

    // The next battle starts on a fresh clock, neither ending nor suspended.
    fs()->suspendFightShow(true);
    // An empty record is enough to start a battle: no fighter has to be placed first, and video is
    // off by default.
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
    // The cases lie just outside the bounds: sides 1 and 2 exist, the left has positions 1 to 7
    // and the right only 1 to 6.
    for (Case c : {Case{0, 1}, Case{3, 1}, Case{fightSide::FIGHT_LEFT, 0}, Case{fightSide::FIGHT_LEFT, 8},
                   Case{fightSide::FIGHT_RIGHT, 7}, Case{fightSide::FIGHT_RIGHT, -1}}) {
        SCOPED_TRACE(std::to_string(c.side) + "/" + std::to_string(c.pos));
        expectErrorLine("no such place");
        EXPECT_EQ(place(c.side, c.pos, 40), nullptr);
        EXPECT_EQ(GetFightActor(40), nullptr);
        // Called while the trace is in scope, so a failure reported here names the place that was
        // tried.
        checkErrorLines();
    }
    // Id 40 was refused six times above and can still be placed, so a refusal does not use up the
    // id.
    ASSERT_NE(place(fightSide::FIGHT_RIGHT, 6, 40), nullptr);
    expectErrorLine("fighter 40 placed twice");
    // Left 2 is free, so it is the repeated id that is refused, and the place must stay empty.
    EXPECT_EQ(place(fightSide::FIGHT_LEFT, 2, 40), nullptr);
    EXPECT_EQ(GetFightActorByPos(fightSide::FIGHT_LEFT, 2), nullptr);
}

TEST_F(FightSystemTest, AnswersChangeTheirFighterAndThenFireTheirEvent) {
    EventTape tape({EventDefine::COMBAT_FIGHTER_ADD, EventDefine::COMBAT_HP_MP_UPDATE, EventDefine::COMBAT_FIGHTER_DEAD,
                    EventDefine::COMBAT_FIGHTER_DIEING, EventDefine::COMBAT_FIGHTER_BUFF_UPDATE});
    deliverAnswer<G2C_FIGHT_FIGHTER_ADD>(opCodes::G2C_FIGHT_FIGHTER_ADD, [](auto& m) {
        m.combatId = 12, m.side = fightSide::FIGHT_LEFT, m.pos = 2, m.roleId = 99, m.entry = 301;
        // The four points are hp, its total, rp and its total. Here that is 50 of 60 hp; the later
        // {6, 60, 100, 100} makes rp full.
        m.typeId = objectType::OBJECT_TYPE_PET, m.points = {50, 60, 0, 100};
    });
    // This pointer is used through all the answers below, which works because an update changes
    // the placed fighter instead of replacing it.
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
    // The list keeps the order of the answer, so index 1 is the second buff sent.
    EXPECT_EQ((*buffs)[1].getRefProperty("marked"), "Stun");
    // The same message serves two steps. With dying set it only fires COMBAT_FIGHTER_DIEING;
    // without it the fighter becomes dead, its hp drops to 0 and COMBAT_FIGHTER_DEAD fires.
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
        // The 5 in front of the bad total is sound by itself, but the answer is refused as a
        // whole. The check at the end still finds 0 of 60, as the death left it.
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
    // Without a running battle the call does nothing, and the later count of 1 shows that it was
    // not counted either.
    fs()->forceEndFight();
    EXPECT_TRUE(tape.lines.empty()) << "no battle runs";
    fs()->startFight({.video = true});
    fs()->forceEndFight();
    // The show is already ending, so the second call neither fires nor counts again.
    fs()->forceEndFight();
    EXPECT_EQ(tape.lines, (Lines{"COMBAT_SHOW_END"}));
    EXPECT_TRUE(fs()->isFightEnding());
    EXPECT_EQ(fs()->forceEndCount(), 1);

    CampaignSystem::getInstance()->setAutoFight(true);
    // Auto fight is on, yet the replay overrides it. Skills are cast automatically only when the
    // player's choice is on and the battle is no video, and the next lines switch each condition
    // in turn.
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
        // The first value says whether the chapter is passed, the second whether it is open.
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

namespace rpg {
namespace {

// Inherits the helpers of FightSystemTest, but not its tests, which gtest runs for their own
// fixture only.
class ServerFightTest : public FightSystemTest {
protected:
    // Delivers a sound start with one fighter on each side, 1 on the left and 101 on the right.
    // The fight id matters, because later rounds and results count only if they carry the same
    // one.
    void start(uint32_t fightId, bool video = false) {
        deliverAnswer<G2C_FIGHT_START>(opCodes::G2C_FIGHT_START, [&](auto& m) {
            m.fightId = fightId, m.fightType = opFightType::FIGHT_TYPE_COMMON, m.stageId = 1001, m.video = video;
            m.selfSide = fightSide::FIGHT_LEFT, m.funnalPoint = 3;
            m.fighters = {{1, 1, 1, 5, 18000, objectType::OBJECT_TYPE_PET, {5200, 5200, 0, 100}},
                          {101, 2, 1, 0, 18001, objectType::OBJECT_TYPE_MONSTER, {2400, 2400, 0, 100}}};
        });
    }
    // Answers the request for round n. With over set it is the last round, and no further one is
    // asked for.
    void round(uint32_t fightId, int32_t n, bool over) {
        deliverAnswer<G2C_FIGHT_ROUND>(opCodes::G2C_FIGHT_ROUND, [&](auto& m) { m.fightId = fightId, m.round = n, m.over = over; });
    }
};

TEST_F(ServerFightTest, TheServersBattleIsShownRoundByRoundAndItsResultLeavesItOnce) {
    EventTape tape({EventDefine::STATE_ACTIVE, EventDefine::COMBAT_BEGIN_BEFORE, EventDefine::COMBAT_BEGIN,
                    EventDefine::COMBAT_END, EventDefine::MSG_WAIT_END});
    // Stays nil until COMBAT_FIGHT_WIN fires, which lets the test show that the result of another
    // battle announces nothing.
    Value win;
    EventHandler h = makeEventHandler([&](Object*, const Value& a) { win = a; });
    RegisterEvent(EventDefine::COMBAT_FIGHT_WIN, h, nullptr);
    setGameStateType(state_type::LIVE_BASE_STATE);
    tape.lines.clear();
    start(7);
    // The waiting ends first. COMBAT_BEGIN_BEFORE and COMBAT_BEGIN both come ahead of the change
    // to the battle state.
    EXPECT_EQ(tape.lines, (Lines{"MSG_WAIT_END", "COMBAT_BEGIN_BEFORE", "COMBAT_BEGIN", "STATE_ACTIVE stateType=11"}));
    EXPECT_TRUE(fs()->isFight());
    EXPECT_EQ(fs()->getCurFightType(), (std::pair{opFightType::FIGHT_TYPE_COMMON, 1001}));
    EXPECT_EQ(fs()->getFunnalPoint(), 3);
    ASSERT_NE(GetFightActor(101), nullptr);
    EXPECT_EQ(GetFightActor(101)->getHP(), (std::pair<int64_t, int64_t>{2400, 2400}));

    // The first round is asked for once it has been shown for its time on the fight clock.
    frames(23, 50);
    // 23 frames make 1150 ms, which is too early; the 24th reaches 1200 and the request goes out.
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_ROUND), 0);
    frames(1, 50);
    ASSERT_EQ(sentCount(opCodes::C2G_FIGHT_ROUND), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_ROUND).get("fightId").toInteger(), 7);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_ROUND).get("round").toInteger(), 1);
    // Another 1500 ms pass without an answer, more than a whole round's showing, and the request
    // is still not repeated.
    frames(30, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_ROUND), 1) << "one ask a round";
    deliverAnswer<G2C_FIGHT_FIGHTER_UPDATE>(opCodes::G2C_FIGHT_FIGHTER_UPDATE,
                                            [](auto& m) { m.combatId = 101, m.points = {1790, 2400, 10, 100}; });
    // Answers the request for round 1, after which the wait before asking for round 2 can begin.
    round(7, 1, false);
    // A suspended show holds the next ask.
    fs()->suspendFightShow(true);
    // These 2000 ms would be more than enough for the next request, but the show's time stands
    // still. After resuming, 24 frames bring it.
    frames(40, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_ROUND), 1);
    fs()->suspendFightShow(false);
    frames(24, 50);
    ASSERT_EQ(sentCount(opCodes::C2G_FIGHT_ROUND), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_ROUND).get("round").toInteger(), 2);

    // Answers of another battle are dropped; the result ends the show and announces the win.
    round(8, 2, false);
    deliverAnswer<G2C_FIGHT_RESULT>(opCodes::G2C_FIGHT_RESULT, [](auto& m) { m.fightId = 8, m.win = true; });
    EXPECT_TRUE(win.isNil());
    round(7, 2, true);
    deliverAnswer<G2C_FIGHT_RESULT>(opCodes::G2C_FIGHT_RESULT, [](auto& m) {
        m.fightId = 7, m.fightType = opFightType::FIGHT_TYPE_COMMON, m.stageId = 1001, m.win = true, m.star = 3;
        m.starItem = 6001, m.funds = 240, m.plrExp = 120;
        m.petExp = {{18000, 50, 180}};
        m.items = {{5001, 1, 102}};
        // An activity's own fields join the record; they replace none of the common ones.
        m.record = table_util::save(Value::record({{"relicFightInfo", Value::record({{"leftWin", true}})}, {"win", false}}));
    });
    ASSERT_TRUE(win.isTable());
    const Value param = win.get("param");
    EXPECT_TRUE(param.get("relicFightInfo").get("leftWin").truthy());
    // The activity's record said false for win, while the answer's own field said true, and the
    // answer's field is the one kept.
    EXPECT_TRUE(param.get("win").truthy());
    EXPECT_EQ(param.get("fightType").toInteger(), opFightType::FIGHT_TYPE_COMMON);
    EXPECT_EQ(param.get("commonList").get("star").toInteger(), 3);
    EXPECT_EQ(param.get("commonList").get("starItem").toInteger(), 6001);
    EXPECT_EQ(param.get("commonList").get("funds").toInteger(), 240);
    // petExp is keyed by the row's first number, and the rest count from 1: of {18000, 50, 180}
    // the 180 is number 2. itemList is keyed by position and its rows stay whole, so 102 is number
    // 3 of row 1.
    EXPECT_EQ(param.get("commonList").get("petExp").get(18000).get(2).toInteger(), 180);
    EXPECT_EQ(param.get("commonList").get("itemList").get(1).get(3).toInteger(), 102);
    EXPECT_TRUE(fs()->isFightEnding());
    // The result also reaches CampaignSystem, which records the 3 stars for stage 1001.
    EXPECT_EQ(CampaignSystem::getInstance()->getCampaignStarLevel(1001).first, 3);
    frames(40, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_ROUND), 2) << "nothing asked after the last round";

    // The continuation leaves the battle once.
    tape.lines.clear();
    // The announcement does not leave the battle by itself; that waits until its callBack is
    // called with the obj sent along. A second call must not fire COMBAT_END or change the state
    // again.
    const Value callBack = win.get("callBack");
    callBack({win.get("obj")});
    callBack({win.get("obj")});
    EXPECT_EQ(tape.lines, (Lines{"STATE_ACTIVE stateType=1", "COMBAT_END"}));
    EXPECT_FALSE(fs()->isFight());
    EXPECT_EQ(GetFightActor(101), nullptr);
    // The handler writes to the local win, so it has to be removed before the test returns.
    UnRegisterEvent(EventDefine::COMBAT_FIGHT_WIN, h, nullptr);
}

TEST_F(ServerFightTest, ABadStartIsDroppedAndAReplayAskedForComesAsAVideo) {
    expectErrorLine("G2C_FIGHT_START of fight 9");
    deliverAnswer<G2C_FIGHT_START>(opCodes::G2C_FIGHT_START, [](auto& m) {
        m.fightId = 9;
        // Both fighters carry id 1. The whole start is dropped, so no battle runs with just the
        // first of them.
        m.fighters = {{1, 1, 1, 5, 18000, 2, {10, 10, 0, 100}}, {1, 2, 1, 0, 18001, 3, {10, 10, 0, 100}}};
    });
    EXPECT_FALSE(fs()->isFight());
    // This only sends a request. The replay begins when the server answers with an ordinary start
    // that has video set.
    fs()->showClientFight(4);
    ASSERT_EQ(sentCount(opCodes::C2G_FIGHT_VIDEO), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_VIDEO).get("videoId").toInteger(), 4);
    start(4, true);
    EXPECT_TRUE(fs()->isFightVideo());
    EXPECT_FALSE(fs()->isAutoShowSkill());
    // A refusal ends the wait.
    int waits = 0;
    // Registered after the start, which fires MSG_WAIT_END itself, so the single count belongs to
    // the refusal.
    EventHandler h = makeEventHandler([&](Object*, const Value&) { ++waits; });
    RegisterEvent(EventDefine::MSG_WAIT_END, h, nullptr);
    deliverAnswer<G2C_FIGHT_REFUSED>(opCodes::G2C_FIGHT_REFUSED, [](auto& m) { m.request = 1, m.reason = 2; });
    EXPECT_EQ(waits, 1);
    UnRegisterEvent(EventDefine::MSG_WAIT_END, h, nullptr);
}

}  // namespace
}  // namespace rpg
