#pragma once
#include "launch/framework/Precedure.h"

namespace rpg {

// The base of the game's application states: entering one fires PRECEDURE_ACTIVE and leaving it
// PRECEDURE_DEACTIVE, each with a record whose `state` is the state's id (and `lastState` or
// `nextState` the other side of the change, -1 for none), which the window manager follows.
class GameLogicPrecedure : public BasePrecedure {
    RPG_CLASS(GameLogicPrecedure)
public:
    void onActive(int lastId) override;
    void onDeactive(int currentId) override;
};

// Loading (20): the first state of the game; it hands over to the login state on the next frame.
class LoadingPrecedure : public GameLogicPrecedure {
    RPG_CLASS(LoadingPrecedure)
public:
    void init(Args&) { timerId_ = 0; }
    void destory();
    void onActive(int lastId) override;
    void onDeactive(int currentId) override;
    void onLoadingDone(double elapsedMs);

private:
    void stopTimer();
    int timerId_ = 0;
};

// Login (22): the login windows lead from the account to a role.
class LoginPrecedure : public GameLogicPrecedure {
    RPG_CLASS(LoginPrecedure)
public:
    void onActive(int lastId) override;
    void onDeactive(int currentId) override;
};

// Game (25): the hero is in the game. Its activity objects are made before the state's start is
// announced and dropped after its end is (ActivitySystem), so every window that hears either
// finds them still there.
class GamePrecedure : public GameLogicPrecedure {
    RPG_CLASS(GamePrecedure)
public:
    void onActive(int lastId) override;
    void onDeactive(int currentId) override;
};

void defineGamePrecedures();
// Registers the three states with the state manager.
void registerGamePrecedures();
// Enters a state of the game (20, 22 or 25).
void enterPrecedure(int precedureId);

}  // namespace rpg
