#include "game/ui/Activity/Welfare/ShareWindow.h"

namespace rpg {

WindowDesc ShareWindow::describe() {
    return {.path = "Activity/Welfare/ShareWindow", .group = NO_ENTRY};
}

}  // namespace rpg
