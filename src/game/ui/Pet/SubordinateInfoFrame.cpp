#include "game/ui/Pet/SubordinateInfoFrame.h"

namespace rpg {

WindowDesc SubordinateInfoFrame::describe() {
    return {.path = "Pet/SubordinateInfoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void SubordinateInfoFrame::SHOW_Action(int index) {
    recordCall("SHOW_Action", Value::list({index}));
    showWnd();
}

}  // namespace rpg
