#pragma once
#include <vector>

#include "game/logic/GameNet.h"
#include "launch/framework/Class.h"

namespace rpg {

// The base of the game's systems: singletons reached by getInstance() at each use, holding the
// game state their getters answer at once. Windows only read them; answers from the servers (and
// tests, through the setters meant for that) change them.
class GameSystem : public Object {
    RPG_CLASS(GameSystem)
public:
    // Called once at the layer's start, after every message class is registered: a system sets the
    // handlers of the answers that change its state here (onGameAnswer, onLoginAnswer).
    virtual void registerAnswers() {}
    // Forgets the game state of the player (a new login, a test's reset).
    virtual void clearState() {}
};

// One line of the systems table: how to define the class, reach its instance and release it.
struct GameSystemEntry {
    ClassRecord* (*define)();
    GameSystem* (*instance)();
    void (*release)();
};

template <class T>
GameSystemEntry systemEntry() {
    return {[] { return redefine<T>(GameSystem::Class()); }, [] { return static_cast<GameSystem*>(T::getInstance()); },
            [] { T::releaseInstance(); }};
}

// Every system of the layer, in start order (GameRegistry.cpp).
const std::vector<GameSystemEntry>& gameSystems();

}  // namespace rpg
