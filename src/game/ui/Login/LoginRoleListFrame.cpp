#include "game/ui/Login/LoginRoleListFrame.h"

namespace rpg {

WindowDesc LoginRoleListFrame::describe() {
    return {.path = "Login/LoginRoleListFrame", .group = PRECEDURE_LOGIN, .mode = LOAD_RECYCLE};
}

}  // namespace rpg
