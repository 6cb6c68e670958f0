#pragma once
// The running game the targets over server messages start from: the engine over the shipped data,
// the game-logic layer (and, when asked, the window layer) started in the game state with the
// sample hero and clock, both connections' sends switched off.
#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "game/logic/GameLogic.h"
#include "support/SampleGame.h"

namespace rpg::fuzz {

template <class RegisterMore>
void startFuzzGame(const char* tag, RegisterMore registerMore) {
    startFuzzEngine(tag, true, RPG_DATA_DIR);
    registerGameLogicModules(engine::engine().modules());
    registerMore(engine::engine().modules());
    sample::startGame();
    engine::engine().log().clearLines();
}

inline void startFuzzGame(const char* tag) {
    startFuzzGame(tag, [](engine::ModuleTable&) {});
}

}  // namespace rpg::fuzz
