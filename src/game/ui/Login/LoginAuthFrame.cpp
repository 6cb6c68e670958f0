#include "game/ui/Login/LoginAuthFrame.h"

namespace rpg {

WindowDesc LoginAuthFrame::describe() {
    return {.path = "Login/LoginAuthFrame", .group = PRECEDURE_LOGIN, .mode = LOAD_RECYCLE};
}

}  // namespace rpg
