#include "game/ui/Activity/Welfare/ExchangeCodeWindow.h"

namespace rpg {

WindowDesc ExchangeCodeWindow::describe() {
    return {.path = "Activity/Welfare/ExchangeCodeWindow", .group = NO_ENTRY};
}

}  // namespace rpg
