#include "game/ui/Login/LoginSdkAuthFrame.h"

namespace rpg {

WindowDesc LoginSdkAuthFrame::describe() {
    return {.path = "Login/LoginSdkAuthFrame", .group = PRECEDURE_LOGIN, .mode = LOAD_RECYCLE};
}

}  // namespace rpg
