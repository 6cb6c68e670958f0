#include "game/ui/Login/LoginRoleSpecFrame.h"

namespace rpg {

WindowDesc LoginRoleSpecFrame::describe() {
    return {.path = "Login/LoginRoleSpecFrame", .group = PRECEDURE_LOGIN, .mode = LOAD_RECYCLE};
}

}  // namespace rpg
