#include "game/ui/MainMenu/ChangeCharacterFrame.h"

namespace rpg {

WindowDesc ChangeCharacterFrame::describe() {
    return {.path = "MainMenu/ChangeCharacterFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
