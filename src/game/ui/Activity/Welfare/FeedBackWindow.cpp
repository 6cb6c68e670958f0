#include "game/ui/Activity/Welfare/FeedBackWindow.h"

namespace rpg {

WindowDesc FeedBackWindow::describe() {
    return {.path = "Activity/Welfare/FeedBackWindow", .group = NO_ENTRY};
}

}  // namespace rpg
