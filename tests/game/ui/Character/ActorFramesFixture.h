#pragma once
#include <vector>

#include "engine/scene/Scene.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/ui/Character/ActorFrames.h"
#include "support/WindowTest.h"

namespace rpg::test {

// Actors on a map whose windows the tests reach through the actor commands. Every window an actor
// makes is handed to the teardown's checks; the actors are deleted before them.
class ActorFramesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        MapSystem::getInstance()->enterMap(50001, 20, 20, 1, 1);
    }
    void TearDown() override {
        for (const ObjectRef& a : actors_)
            if (Object* live = a.get()) Delete(live);
        actors_.clear();
        WindowTest::TearDown();
    }

    template <class A = Player>
    A* actorAt(int cellX, int cellY) {
        A* a = A::New();
        a->actor().setCell(cellX, cellY);
        a->enterMap();
        actors_.emplace_back(a);
        return a;
    }
    // The actor's window of class W, handed to the teardown's checks.
    template <class W>
    W* frameOf(SceneActor& actor) {
        W* w = actorFrameIfAny<W>(actor);
        if (w) track(w);
        return w;
    }

private:
    std::vector<ObjectRef> actors_;  // a test may delete one itself
};

}  // namespace rpg::test
