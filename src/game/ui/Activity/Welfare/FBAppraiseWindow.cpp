#include "game/ui/Activity/Welfare/FBAppraiseWindow.h"

namespace rpg {

WindowDesc FBAppraiseWindow::describe() {
    return {.path = "Activity/Welfare/FBAppraiseWindow", .group = NO_ENTRY};
}

}  // namespace rpg
