/*
 * Hands out random numbers from one engine shared by all callers, or from a queue of fixed values
 * while that queue holds any.
 */
#include "game/logic/GameRandom.h"

#include <algorithm>
#include <deque>
#include <random>

namespace rpg {

namespace {
struct Source {
    std::mt19937 engine{std::random_device{}()};
    std::deque<int> fixed;
};
Source& source() {
    static Source s;
    return s;
}
}  // namespace

int GameRandom(int lo, int hi) {
    // A range without a choice returns before the queue is looked at, so such a draw uses up no
    // fixed value.
    if (hi <= lo) return lo;
    Source& s = source();
    if (!s.fixed.empty()) {
        // A queued 9 drawn over 1..5 gives 5, and a queued 0 gives 1. The engine does not advance
        // on these draws.
        const int value = std::clamp(s.fixed.front(), lo, hi);
        s.fixed.pop_front();
        return value;
    }
    return std::uniform_int_distribution<int>(lo, hi)(s.engine);
}

// The new values replace those still pending; an empty list therefore acts like resetGameRandom.
void setGameRandomSequence(std::vector<int> values) { source().fixed.assign(values.begin(), values.end()); }

void resetGameRandom() { source().fixed.clear(); }

// Only the engine starts over: a pending fixed sequence is still served first.
void seedGameRandom(unsigned seed) { source().engine.seed(seed); }

}  // namespace rpg
