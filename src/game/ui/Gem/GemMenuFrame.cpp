#include "game/ui/Gem/GemMenuFrame.h"

namespace rpg {

WindowDesc GemMenuFrame::describe() {
    return {.path = "Gem/GemMenuFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
