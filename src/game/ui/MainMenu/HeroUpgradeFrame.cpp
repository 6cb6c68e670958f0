#include "game/ui/MainMenu/HeroUpgradeFrame.h"

namespace rpg {

WindowDesc HeroUpgradeFrame::describe() {
    return {.path = "MainMenu/HeroUpgradeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
