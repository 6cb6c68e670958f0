#include "game/ui/Login/LoginRegisterFrame.h"

namespace rpg {

WindowDesc LoginRegisterFrame::describe() {
    return {.path = "Login/LoginRegisterFrame", .group = PRECEDURE_LOGIN, .mode = LOAD_RECYCLE};
}

}  // namespace rpg
