#pragma once
#include <cstdint>

#include "core/Value.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg::sample {

// The sample state that tests and benchmarks start the game from: a level-30 hero with gold and
// cash, the server clock at a fixed time, a user and a role for the role settings.
inline constexpr int64_t kServerTime = 1700000000;  // 2023-11-14 22:13:20 UTC
Value hero();

// Starts the game-logic layer over an engine whose modules are registered: its init module under the
// game's work path, with both connections' dispatchers off so nothing dials out and the login
// state's flow off (unless `liveLogin`: then both stay on, for tests against a real server); with
// the sample state, the hero, the clock, the user and the role are set; then `state` is entered
// (nothing for the loading state), in the live base state type for the game state.
void startGame(int state = PRECEDURE_GAME, bool withSampleState = true, bool liveLogin = false);
// Unloads the game-logic layer and forgets every module it ran.
void stopGame();

}  // namespace rpg::sample
