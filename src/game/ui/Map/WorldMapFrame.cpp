#include "game/ui/Map/WorldMapFrame.h"

namespace rpg {

WindowDesc WorldMapFrame::describe() {
    return {.path = "Map/WorldMapFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
