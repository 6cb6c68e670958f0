#pragma once
#include <vector>

namespace rpg {

// The game logic's one source of random whole numbers (the formation bubbles draw their slot from
// it). Uniform over lo..hi inclusive; lo when hi is not above lo.
int GameRandom(int lo, int hi);

// For tests: the next draws give these values in order (each clamped into its draw's range), then
// the source draws freely again.
void setGameRandomSequence(std::vector<int> values);
// Drops a sequence still pending.
void resetGameRandom();
// Starts the free draws over from `seed`, so that a run that must show the same on every start (a
// picture of the screen) draws the same numbers; they are seeded from the system's entropy otherwise.
void seedGameRandom(unsigned seed);

}  // namespace rpg
