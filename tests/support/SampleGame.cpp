/*
 * Brings the game-logic layer up in a known state and takes it down again. startGame runs the init
 * module, sets the network and login switches, fills in the sample data and only then enters the
 * requested state. stopGame unloads the layer and then clears the import record.
 */
#include "support/SampleGame.h"

#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/GamePrecedures.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/StateManager.h"
#include "launch/Boot.h"

namespace rpg::sample {

Value hero() {
    return Value::record({{"id", 10001},
                          {"name", "Hero"},
                          {"level", 30},
                          {"experience", 1200},
                          {"store_cash", 500},
                          {"gold", 10000},
                          {"power", 80},
                          {"status", 0},
                          {"faction", 0},
                          {"VIP_level", 0},
                          {"body", 18000},
                          {"saveRecord", Value::table()}});
}

void startGame(int state, bool withSampleState, bool liveLogin) {
    import_setWorkPath(kGameLogicWorkPath);
    import(kGameLogicInitModule);
    // The switches are set before a state is entered below, so that entering it already finds them
    // as liveLogin asks.
    GameNetDispatcher::getInstance()->setEnable(liveLogin);
    LoginNetDispatcher::getInstance()->setEnable(liveLogin);
    LoginSystem::getInstance()->setFlowEnabled(liveLogin);
    if (withSampleState) {
        RoleSystem::getInstance()->setHeroInfo(hero());
        ServerClock::getInstance()->setServerTime(kServerTime);
        Config::getInstance()->setUser("tester");
        // The same number as the id in hero(), here as text.
        Config::getInstance()->setRole("10001");
    }
    if (state != PRECEDURE_LOADING) enterPrecedure(state);
    // Runs after enterPrecedure and needs the sample data too: startGame(PRECEDURE_GAME, false)
    // enters the game state but makes no changeState call here.
    if (withSampleState && state == PRECEDURE_GAME) StateManager::getInstance()->changeState(state_type::LIVE_BASE_STATE);
}

void stopGame() {
    unloadGameLogic();
    import_reset();
}

}  // namespace rpg::sample
