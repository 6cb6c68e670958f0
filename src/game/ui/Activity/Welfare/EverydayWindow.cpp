#include "game/ui/Activity/Welfare/EverydayWindow.h"

namespace rpg {

WindowDesc EverydayWindow::describe() {
    return {.path = "Activity/Welfare/EverydayWindow", .group = NO_ENTRY};
}

}  // namespace rpg
