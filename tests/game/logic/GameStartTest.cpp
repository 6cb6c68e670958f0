/*
 * Runs the start of the game logic and follows the states it registers, from loading through login
 * to the game, with StateEventLog noting each change. The start is repeated in several tests by
 * clearing the PrecedureManager, calling import_reset_path and importing the init module again.
 * The later tests need no particular start state: they check the event and message catalogues for
 * order and unique ids, then the calls held until a battle ends, the server clock and the events
 * of a state type change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ModuleTable.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/LayerClass.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/StateManager.h"
#include "launch/Boot.h"
#include "launch/LaunchInit.h"
#include "launch/framework/Event.h"
#include "launch/framework/Precedure.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

// Records the state events in order as "active 20 (last -1)" and "deactive 20 (next 22)".
class StateEventLog : public Object {
    RPG_CLASS(StateEventLog)
public:
    void onActive(const Value& args) {
        lines.push_back("active " + args["state"].toString() + " (last " + args["lastState"].toString() + ")");
    }
    // nextState is -1 when no state follows, as happens when the manager is cleared.
    void onDeactive(const Value& args) {
        lines.push_back("deactive " + args["state"].toString() + " (next " + args["nextState"].toString() + ")");
    }
    std::vector<std::string> lines;
};

class GameStartTest : public test::GameTest {
protected:
    // startState has to be set before the base SetUp, which performs the start; the tests find the
    // loading state current as soon as it returns.
    void SetUp() override {
        startState = PRECEDURE_LOADING;
        GameTest::SetUp();
    }
    // Called by a test after the start is over, so entering loading is not in the log and the
    // first line is the one for leaving it.
    void listen() {
        redefine<StateEventLog>(nullptr);
        states = StateEventLog::New();
        RegisterEvent(EventDefine::PRECEDURE_ACTIVE, &StateEventLog::onActive, states);
        RegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &StateEventLog::onDeactive, states);
    }
    void TearDown() override {
        // states stays null in tests that never call listen.
        if (states) Delete(states);
        GameTest::TearDown();
    }
    StateEventLog* states = nullptr;
};

TEST_F(GameStartTest, StartRegistersTheThreeStatesStartsTheWindowManagerOnceAndEntersLoading) {
    std::vector<int> ids;
    for (auto* p : PrecedureManager::getInstance()->precedureList()) ids.push_back(p->getPrecedureId());
    EXPECT_EQ(ids, (std::vector<int>{PRECEDURE_LOADING, PRECEDURE_LOGIN, PRECEDURE_GAME}));
    EXPECT_EQ(windowManagerStarts, 1);
    EXPECT_EQ(currentState(), PRECEDURE_LOADING);
    EXPECT_EQ(eng().modules().runCount("script/init"), 1);
}

TEST_F(GameStartTest, LoadingHandsOverToLoginOnTheNextFrameThenTheGameStateFollows) {
    listen();
    frames(1, 16);
    EXPECT_EQ(currentState(), PRECEDURE_LOGIN);
    // Three more frames give a repeating loading timer the chance to fire again and disturb the
    // login state.
    frames(3, 16);
    EXPECT_EQ(currentState(), PRECEDURE_LOGIN) << "the loading timer runs once";
    enterState(PRECEDURE_GAME);
    // Clearing leaves the current state without entering another, which gives the last line,
    // "deactive 25 (next -1)", with no active line after it.
    PrecedureManager::getInstance()->clear();
    EXPECT_EQ(states->lines, (std::vector<std::string>{"deactive 20 (next 22)", "active 22 (last 20)",
                                                       "deactive 22 (next 25)", "active 25 (last 22)",
                                                       "deactive 25 (next -1)"}));
}

TEST_F(GameStartTest, TheGameStateStartsOnTheNormalMapAndLeavesNoMapStateBehind) {
    // Empties the map state first, so the LIVE_BASE_STATE seen next can come from nothing but
    // entering the game state.
    StateManager::getInstance()->clearState();
    enterState(PRECEDURE_GAME);
    EXPECT_EQ(StateManager::getInstance()->GetCurrentStateType(), state_type::LIVE_BASE_STATE);
    // Leaves a battle state standing, so that the following lines can show it dropped on leaving
    // the game state and not restored on the next entry.
    StateManager::getInstance()->changeState(state_type::COMBAT_BASE_STATE);
    enterState(PRECEDURE_LOGIN);
    EXPECT_EQ(StateManager::getInstance()->GetCurrentStateType(), state_type::NONE);
    enterState(PRECEDURE_GAME);
    EXPECT_EQ(StateManager::getInstance()->GetCurrentStateType(), state_type::LIVE_BASE_STATE)
        << "a later entry starts on the map, not in the battle that was left";
}

TEST_F(GameStartTest, LeavingLoadingEarlyStopsItsTimer) {
    enterState(PRECEDURE_GAME);
    // One 16 ms frame is enough for loading to hand over to login, so a timer that was still
    // running would have moved the state within these two.
    frames(2, 16);
    EXPECT_EQ(currentState(), PRECEDURE_GAME);
}

TEST_F(GameStartTest, WindowManagerHookFailsLoudlyWhenNoWindowLayerFilledIt) {
    // The launcher's restart runs the start again; without a window layer the default hook says so.
    PrecedureManager::getInstance()->clear();
    unloadGameLogic();
    // Puts the default hooks back in place of those the fixture filled; they report the missing
    // window layer.
    resetWindowHooks();
    // The init module was already imported during SetUp, so its path must be reset for the import
    // below to run it again.
    import_reset_path(kGameLogicInitModule);
    expectErrorLine("window manager is not loaded: cannot start it");
    import(kGameLogicInitModule);
    // The failed window manager start is reported but does not stop the rest: the loading state is
    // entered all the same.
    EXPECT_EQ(currentState(), PRECEDURE_LOADING);
    EXPECT_FALSE(Icon_OpenLoadedWindows("TaskFrame"));
    expectErrorLine("window manager is not loaded: cannot open TaskFrame");
}

TEST_F(GameStartTest, StartImportsTheWindowManagerModuleBeforeStartingIt) {
    std::vector<std::string> calls;
    // The module fills the start hook when it is imported, as a window layer would. If the start
    // were called before the import, the hook would not be this one yet and "start" would not
    // follow "module".
    eng().modules().add(std::string(kGameLogicWorkPath) + kWindowManagerModule, [&] {
        calls.push_back("module");
        windowHooks().startWindowManager = [&] { calls.push_back("start"); };
    });
    PrecedureManager::getInstance()->clear();
    import_reset_path(kGameLogicInitModule);
    import(kGameLogicInitModule);
    EXPECT_EQ(calls, (std::vector<std::string>{"module", "start"}));
}

TEST_F(GameStartTest, LaunchersStartGameHandsOverFromTheVersionUpdateState) {
    // As the launcher leaves it: only its version-update state, current.
    PrecedureManager* manager = PrecedureManager::getInstance();
    manager->clear();
    // A plain BasePrecedure is enough here, because just the id and being current matter for the
    // handover.
    manager->registerPrecedure(PRECEDURE_VERSION_UPDATE, BasePrecedure::New());
    manager->changePrecedure(PRECEDURE_VERSION_UPDATE);
    import_reset_path(kGameLogicInitModule);
    StartGame();
    // Must come before the next frame, which moves loading on to login.
    LoginSystem::getInstance()->setFlowEnabled(false);  // the handover, without the login's servers
    std::vector<int> ids;
    for (auto* p : manager->precedureList()) ids.push_back(p->getPrecedureId());
    // The version update state is no longer in the list: the start replaces what the launcher
    // registered and does not add to it.
    EXPECT_EQ(ids, (std::vector<int>{PRECEDURE_LOADING, PRECEDURE_LOGIN, PRECEDURE_GAME}));
    EXPECT_EQ(currentState(), PRECEDURE_LOADING);
    EXPECT_EQ(windowManagerStarts, 2) << "once per start";
    frames(1, 16);
    EXPECT_EQ(currentState(), PRECEDURE_LOGIN);
}

TEST_F(GameStartTest, IconOpenLoadedWindowsGoesThroughTheWindowHook) {
    EXPECT_TRUE(Icon_OpenLoadedWindows("DealFrame"));
    EXPECT_EQ(openedWindows, std::vector<std::string>{"DealFrame"});
}

TEST(CatalogueTest, EventNamesAreSortedUniqueAndValuedByTheirOwnName) {
    const auto& list = eventDefineList();
    // Starting at 1 lets an empty or one-entry list pass. The strict comparison catches a
    // duplicate name as well as a wrong order.
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(std::string(list[i - 1].name), std::string(list[i].name)) << "keep EventDefine sorted";
    for (const auto& e : list) EXPECT_TRUE(e.subsystem >= 1 && e.subsystem <= 34) << e.name;
    EXPECT_STREQ(EventDefine::HERO_INFO_UPDATE, "HERO_INFO_UPDATE");
    EXPECT_TRUE(isEventDefined("PRECEDURE_ACTIVE"));
    EXPECT_FALSE(isEventDefined("NOT_AN_EVENT"));
}

TEST(CatalogueTest, MessageIdsAreUniqueAndInsideTheirSubsystemsBlock) {
    std::vector<int> ids;
    for (const auto& e : opcodeList()) {
        int base = e.login ? opcode_block::kLoginBase : 0;
        // A subsystem's block runs from first up to, but not including, first + kBlockSize. Login
        // ids are shifted by kLoginBase, which keeps them apart from the game ids.
        int first = base + e.subsystem * opcode_block::kBlockSize;
        EXPECT_GE(e.id, first) << e.name;
        EXPECT_LT(e.id, first + opcode_block::kBlockSize) << e.name;
        ids.push_back(e.id);
    }
    // adjacent_find compares neighbours, so equal ids have to be brought together first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an id stands twice";
    EXPECT_EQ(opCodes::C2G_FACTIONMAP_QUERY, 2200);
    EXPECT_EQ(LoginOpcodes::C2L_ROLE_CREATE, 30300);
}

class GameSystemsTest : public test::GameTest {};

TEST_F(GameSystemsTest, EndOfBattleRunsTheWaitingCallsOnceInOrderSkippingGoneOwners) {
    std::vector<std::string> calls;
    auto* keep = StateManager::getInstance();
    setFight(true);
    auto* fight = FightSystem::getInstance();
    EXPECT_TRUE(fight->isFight());
    // The trailing number is handed to the call as its argument, so this one notes "a1" and the
    // third "b2".
    fight->addEndFightHandler([&](Object*, const Value& p) { calls.push_back("a" + p.toString()); }, keep, 1);
    Object* gone = ActivityBase::New("temp");
    fight->addEndFightHandler([&](Object*, const Value&) { calls.push_back("gone"); }, gone);
    fight->addEndFightHandler([&](Object*, const Value& p) { calls.push_back("b" + p.toString()); }, nullptr, 2);
    // The owner goes away before the battle ends, so its call must be dropped. A null owner, as in
    // the call above, is not treated as gone.
    Delete(gone);
    frames(1, 16);
    setFight(false);
    // A second battle is begun and ended to show that the held calls were used up by the first
    // end.
    setFight(true);
    setFight(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b2"}));
    // Outside a battle the call runs at once.
    fight->addEndFightHandler([&](Object*, const Value&) { calls.push_back("now"); }, nullptr);
    EXPECT_EQ(calls.back(), "now");
}

TEST_F(GameSystemsTest, ServerTimeRunsOnWithTheEngineClockBetweenAnswers) {
    setServerTime(1000);
    // Three frames of 500 ms make 1500 ms, of which one whole second counts: 1000 becomes 1001.
    frames(3, 500);
    EXPECT_EQ(GetServerTime(), 1001);
    deliverAnswer<G2C_SERVER_TIME>(opCodes::G2C_SERVER_TIME, [](G2C_SERVER_TIME& m) { m.serverTime = 5000; });
    // The 500 ms left over from before are not carried past a new answer. If they were, 999 ms
    // more would already give 5001; instead it takes the further 1 ms to complete the second.
    frames(1, 999);
    EXPECT_EQ(GetServerTime(), 5000);
    frames(1, 1);
    EXPECT_EQ(GetServerTime(), 5001);
}

TEST_F(GameSystemsTest, StateTypeChangesAnnounceTheEndingStateBeforeTheNewOne) {
    std::vector<std::string> seen;
    auto note = [&](const char* what) {
        return makeEventHandler([&, what](Object*, const Value& a) {
            // Both fields name the state; the current one is the new state only from STATE_ACTIVE on.
            seen.push_back(std::string(what) + a["stateType"].toString() + "," + a["state"].toString() + "/" +
                           std::to_string(StateManager::getInstance()->GetCurrentStateType()));
        });
    };
    // The handlers are kept in variables because unregistering needs the same ones again.
    EventHandler de = note("de"), ac = note("ac");
    RegisterEvent(EventDefine::STATE_DEACTIVE, de, nullptr);
    RegisterEvent(EventDefine::STATE_ACTIVE, ac, nullptr);
    setGameStateType(state_type::COMBAT_BASE_STATE);
    // Setting the state that is already current fires nothing, so seen holds a single pair of
    // events.
    setGameStateType(state_type::COMBAT_BASE_STATE);
    // In "de1,1/1" the ending state 1 is still current while it is announced; in "ac11,11/11" the
    // change to 11 has been made.
    EXPECT_EQ(seen, (std::vector<std::string>{"de1,1/1", "ac11,11/11"}));
    // Both handlers write into the local seen, so they must be off before the test returns.
    UnRegisterEvent(EventDefine::STATE_DEACTIVE, de, nullptr);
    UnRegisterEvent(EventDefine::STATE_ACTIVE, ac, nullptr);
}

}  // namespace
}  // namespace rpg
