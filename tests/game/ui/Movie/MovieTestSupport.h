/*
 * Gives the movie tests a shared fixture that sets a known run mode, clears the movie system
 * afterwards and offers helpers to write scripts and read controls. Tests build elements with
 * speak() and black(), pass them to movie()->playMovie, then read the windows through textOf,
 * shown and posOf.
 */
#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/systems/MovieSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The cut-scene windows' fixture: the movie system and the run mode back to their start values
// around each test, and the few readings the tests make of a window's controls.
class MovieTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        savedMode_ = GAME_MODE, savedFresh_ = GAME_FRESH;
        GAME_MODE = GAME_NORMAL, GAME_FRESH = false;
    }
    // Undoes SetUp in reverse: the saved mode goes back and the singleton movie system is cleared
    // before the base fixture goes down.
    void TearDown() override {
        GAME_MODE = savedMode_, GAME_FRESH = savedFresh_;
        MovieSystem::getInstance()->clearState();
        WindowTest::TearDown();
    }

    static MovieSystem* movie() { return MovieSystem::getInstance(); }
    static Value speak(const std::string& name, const std::string& text, const Value& model, int dir = 4,
                       bool hideBust = false) {
        return Value::record({{"kind", "speak"}, {"name", name}, {"text", text}, {"npcModelId", model},
                              {"dir", dir}, {"hideBust", hideBust}});
    }
    static Value black(double ms) { return Value::record({{"kind", "black"}, {"time", ms}}); }

    // A missing control or one of another type gives a marker text, so the comparison fails
    // readably instead of crashing.
    static std::string textOf(BaseWnd* w, const std::string& name) {
        auto* d = dynamic_cast<ui::RichDisplayer*>(w->mElemList[name]);
        return d ? d->plainText() : std::string("<no displayer>");
    }
    static bool shown(BaseWnd* w, const std::string& name) {
        ui::Control* c = w->mElemList[name];
        return c && c->isVisible();
    }
    // Unlike shown(), this needs the control to exist.
    static ui::Point posOf(BaseWnd* w, const std::string& name) { return w->mElemList[name]->pos(); }

private:
    int savedMode_ = GAME_NORMAL;
    bool savedFresh_ = false;
};

}  // namespace rpg::test
