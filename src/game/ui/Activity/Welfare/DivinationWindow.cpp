#include "game/ui/Activity/Welfare/DivinationWindow.h"

namespace rpg {

WindowDesc DivinationWindow::describe() {
    return {.path = "Activity/Welfare/DivinationWindow", .group = NO_ENTRY};
}

}  // namespace rpg
