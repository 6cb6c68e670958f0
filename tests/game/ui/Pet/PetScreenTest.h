#pragma once
#include <string>

#include "engine/ui/Control.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The pet main screen's tests: the screen, its controls by name, and its opening out of the main
// menu's button.
class PetScreenTest : public WindowTest {
protected:
    static PetSystem* pets() { return PetSystem::getInstance(); }
    SubordinateInfoFrame* screen() { return window<SubordinateInfoFrame>("SubordinateInfoFrame"); }
    ui::Control* part(const std::string& name) { return screen()->mElemList[name]; }
    bool shown(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isShown();
    }
    // Opened as the main menu (index 1) or the chaos-world menu opens it, and grown out in full.
    void open(int index = 1) {
        screen()->loadWnd();
        screen()->SHOW_Action(index);
        frames(12, 20);
    }
};

}  // namespace rpg::test
