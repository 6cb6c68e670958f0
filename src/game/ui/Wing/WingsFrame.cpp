#include "game/ui/Wing/WingsFrame.h"

namespace rpg {

WindowDesc WingsFrame::describe() {
    return {.path = "Wing/WingsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void WingsFrame::SHOW_Action() {
    recordCall("SHOW_Action");
    showWnd();
}

}  // namespace rpg
