#include "game/ui/Login/LoginLogoFrame.h"

namespace rpg {

WindowDesc LoginLogoFrame::describe() {
    return {
        .path = "Login/LoginLogoFrame",
        .group = COMMON_GROUP,
        .mode = LOAD_RECYCLE,
        .init = true,
        .common = true,
    };
}

}  // namespace rpg
