#include "game/ui/MainMenu/SecondMenuFrame.h"

namespace rpg {

WindowDesc SecondMenuFrame::describe() {
    return {.path = "MainMenu/SecondMenuFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

}  // namespace rpg
