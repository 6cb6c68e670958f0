#include "game/ui/Wing/WingsFrame.h"

namespace rpg {

void WingsFrame::SHOW_Action() {
    recordCall("SHOW_Action");
    showWnd();
}

WindowDesc WingsFrame::describe() {
    return {.path = "Wing/WingsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
