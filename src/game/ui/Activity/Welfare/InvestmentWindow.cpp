#include "game/ui/Activity/Welfare/InvestmentWindow.h"

namespace rpg {

WindowDesc InvestmentWindow::describe() {
    return {.path = "Activity/Welfare/InvestmentWindow", .group = NO_ENTRY};
}

}  // namespace rpg
