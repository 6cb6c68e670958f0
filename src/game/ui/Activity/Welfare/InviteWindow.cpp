#include "game/ui/Activity/Welfare/InviteWindow.h"

namespace rpg {

WindowDesc InviteWindow::describe() {
    return {.path = "Activity/Welfare/InviteWindow", .group = NO_ENTRY};
}

}  // namespace rpg
