/*
 * Drives the application through its loading, login and game states. A state change goes through
 * enterPrecedure to the manager, and the handlers here answer it: the base handlers fire the event
 * of the change, and the derived ones place their own work before or after that call. That order
 * decides what a listener of the event finds already done. Loading moves itself on through a
 * timer, while login and game pass control to their systems.
 */
#include "game/logic/GamePrecedures.h"

#include "game/logic/EventDefine.h"
#include "game/logic/LayerClass.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/StateManager.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

void GameLogicPrecedure::onActive(int lastId) {
    FireEvent(EventDefine::PRECEDURE_ACTIVE, Value::record({{"state", id}, {"lastState", lastId}}));
}

void GameLogicPrecedure::onDeactive(int currentId) {
    FireEvent(EventDefine::PRECEDURE_DEACTIVE, Value::record({{"state", id}, {"nextState", currentId}}));
}

void LoadingPrecedure::destory() { stopTimer(); }

void LoadingPrecedure::onActive(int lastId) {
    GameLogicPrecedure::onActive(lastId);
    // A timer left from an earlier entry is dropped first, because timerId_ holds just one id and
    // the older timer could no longer be stopped.
    stopTimer();
    timerId_ = Timer::getInstance()->setTimer(&LoadingPrecedure::onLoadingDone, this, 0);
}

void LoadingPrecedure::onDeactive(int currentId) {
    // Leaving the state by another way than onLoadingDone must also cancel the timer, or it would
    // still force the change to login later.
    stopTimer();
    GameLogicPrecedure::onDeactive(currentId);
}

void LoadingPrecedure::onLoadingDone(double) {
    // The timer is stopped before the change, so the callback acts once per entry. The stopTimer
    // that runs on leaving then finds timerId_ at 0 and does nothing.
    stopTimer();
    enterPrecedure(PRECEDURE_LOGIN);
}

void LoadingPrecedure::stopTimer() {
    // The checks run from left to right: without an id, or without a defined Timer class, the
    // instance is never asked for, and a timer that has already ended is not killed again. The id
    // is cleared in each of these cases, which makes repeated calls harmless.
    if (timerId_ && Timer::Class() && Timer::getInstance()->isRunning(timerId_)) Timer::getInstance()->killTimer(timerId_);
    timerId_ = 0;
}

void LoginPrecedure::onActive(int lastId) {
    GameLogicPrecedure::onActive(lastId);
    LoginSystem::getInstance()->onLoginStateActive();
}

void LoginPrecedure::onDeactive(int currentId) {
    // Leaving mirrors entering: the login system is told after the event on the way in and before
    // it on the way out.
    LoginSystem::getInstance()->onLoginStateDeactive();
    GameLogicPrecedure::onDeactive(currentId);
}

void GamePrecedure::onActive(int lastId) {
    ActivitySystem::getInstance()->onGameStateStart();
    GameLogicPrecedure::onActive(lastId);
    // The hero comes into the game on the normal map: the windows of the map screen that follow the
    // game-state machine show from here.
    if (StateManager::getInstance()->GetCurrentStateType() == state_type::NONE)
        StateManager::getInstance()->changeState(state_type::LIVE_BASE_STATE);
}

void GamePrecedure::onDeactive(int currentId) {
    // Out of the game no state of the map or of a battle goes on; a later entry starts on the map again.
    StateManager::getInstance()->changeState(state_type::NONE);
    // The event goes out after the change to NONE, so its listeners already read NONE from
    // StateManager.
    GameLogicPrecedure::onDeactive(currentId);
    ActivitySystem::getInstance()->onGameStateEnd();
}

void defineGamePrecedures() {
    // The shared base comes first because the three lines after it pass its class record as their
    // parent.
    redefine<GameLogicPrecedure>(BasePrecedure::Class());
    redefine<LoadingPrecedure>(GameLogicPrecedure::Class());
    redefine<LoginPrecedure>(GameLogicPrecedure::Class());
    redefine<GamePrecedure>(GameLogicPrecedure::Class());
}

void registerGamePrecedures() {
    PrecedureManager* manager = PrecedureManager::getInstance();
    manager->registerPrecedure(PRECEDURE_LOADING, LoadingPrecedure::New());
    manager->registerPrecedure(PRECEDURE_LOGIN, LoginPrecedure::New());
    manager->registerPrecedure(PRECEDURE_GAME, GamePrecedure::New());
}

void enterPrecedure(int precedureId) { PrecedureManager::getInstance()->changePrecedure(precedureId); }

}  // namespace rpg
