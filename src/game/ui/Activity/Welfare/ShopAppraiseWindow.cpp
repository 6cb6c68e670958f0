#include "game/ui/Activity/Welfare/ShopAppraiseWindow.h"

namespace rpg {

WindowDesc ShopAppraiseWindow::describe() {
    return {.path = "Activity/Welfare/ShopAppraiseWindow", .group = NO_ENTRY};
}

}  // namespace rpg
