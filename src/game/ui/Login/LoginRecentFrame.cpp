#include "game/ui/Login/LoginRecentFrame.h"

namespace rpg {

WindowDesc LoginRecentFrame::describe() {
    return {.path = "Login/LoginRecentFrame", .group = PRECEDURE_LOGIN, .mode = LOAD_RECYCLE};
}

}  // namespace rpg
