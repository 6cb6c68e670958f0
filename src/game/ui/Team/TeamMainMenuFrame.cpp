#include "game/ui/Team/TeamMainMenuFrame.h"

namespace rpg {

WindowDesc TeamMainMenuFrame::describe() {
    return {.path = "Team/TeamMainMenuFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true};
}

}  // namespace rpg
