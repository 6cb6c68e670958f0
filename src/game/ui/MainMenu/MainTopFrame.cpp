#include "game/ui/MainMenu/MainTopFrame.h"

namespace rpg {

WindowDesc MainTopFrame::describe() {
    return {.path = "MainMenu/MainTopFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .autoshow = true};
}

}  // namespace rpg
