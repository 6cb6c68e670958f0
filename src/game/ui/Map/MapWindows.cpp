#include "game/ui/WindowModules.h"

#include "game/ui/Map/WorldMapFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addMapWindows(WindowFragment& f) {
    f.module("Map/WorldMapFrame", &loadWorldMapFrameModule);

    f.state(PRECEDURE_GAME, {.name = "WorldMapFrame", .mode = LOAD_RECYCLE_STATE, .path = "Map/WorldMapFrame"});
}

}  // namespace rpg
