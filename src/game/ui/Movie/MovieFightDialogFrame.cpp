#include "game/ui/Movie/MovieFightDialogFrame.h"

namespace rpg {

WindowDesc MovieFightDialogFrame::describe() {
    return {.path = "Movie/MovieFightDialogFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
