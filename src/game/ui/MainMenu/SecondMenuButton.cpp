#include "game/ui/MainMenu/SecondMenuButton.h"

namespace rpg {

WindowDesc SecondMenuButton::describe() {
    return {.path = "MainMenu/SecondMenuButton", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .autoshow = true};
}

}  // namespace rpg
