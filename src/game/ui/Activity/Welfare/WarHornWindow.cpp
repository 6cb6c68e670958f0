#include "game/ui/Activity/Welfare/WarHornWindow.h"

namespace rpg {

WindowDesc WarHornWindow::describe() {
    return {.path = "Activity/Welfare/WarHornWindow", .group = NO_ENTRY};
}

}  // namespace rpg
