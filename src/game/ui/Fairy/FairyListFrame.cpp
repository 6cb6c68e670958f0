#include "game/ui/Fairy/FairyListFrame.h"

namespace rpg {

WindowDesc FairyListFrame::describe() {
    return {.path = "Fairy/FairyListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
