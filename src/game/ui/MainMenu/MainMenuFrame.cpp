#include "game/ui/MainMenu/MainMenuFrame.h"

namespace rpg {

WindowDesc MainMenuFrame::describe() {
    return {.path = "MainMenu/MainMenuFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .autoshow = true};
}

}  // namespace rpg
