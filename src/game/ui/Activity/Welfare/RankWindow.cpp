#include "game/ui/Activity/Welfare/RankWindow.h"

namespace rpg {

WindowDesc RankWindow::describe() {
    return {.path = "Activity/Welfare/RankWindow", .group = NO_ENTRY};
}

}  // namespace rpg
