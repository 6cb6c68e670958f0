#include "game/ui/Gem/GemPetArrayFrame.h"

namespace rpg {

WindowDesc GemPetArrayFrame::describe() {
    return {.path = "Gem/GemPetArrayFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
