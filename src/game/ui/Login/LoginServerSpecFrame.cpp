#include "game/ui/Login/LoginServerSpecFrame.h"

namespace rpg {

WindowDesc LoginServerSpecFrame::describe() {
    return {.path = "Login/LoginServerSpecFrame", .group = PRECEDURE_LOGIN, .mode = LOAD_RECYCLE};
}

}  // namespace rpg
