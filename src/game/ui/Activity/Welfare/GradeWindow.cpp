#include "game/ui/Activity/Welfare/GradeWindow.h"

namespace rpg {

WindowDesc GradeWindow::describe() {
    return {.path = "Activity/Welfare/GradeWindow", .group = NO_ENTRY};
}

}  // namespace rpg
