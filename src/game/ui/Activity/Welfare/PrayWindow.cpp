#include "game/ui/Activity/Welfare/PrayWindow.h"

namespace rpg {

WindowDesc PrayWindow::describe() {
    return {.path = "Activity/Welfare/PrayWindow", .group = NO_ENTRY};
}

}  // namespace rpg
