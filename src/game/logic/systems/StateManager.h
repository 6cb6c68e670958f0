#pragma once
#include "game/logic/Defines.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The game-state machine inside the game state: on a map or in a battle, plain, in a story or in
// an activity (`state_type`).
class StateManager : public GameSystem {
    RPG_CLASS(StateManager)
public:
    void clearState() override { current_ = state_type::NONE; }

    int GetCurrentStateType() const { return current_; }
    // Fires STATE_DEACTIVE {stateType, state} for the state that ends while it is still current, then
    // makes the new one current and fires STATE_ACTIVE {stateType, state}; both fields hold the same
    // type. The same type again does nothing.
    void changeState(int type);

private:
    int current_ = state_type::NONE;
};

}  // namespace rpg
