#include "game/ui/WindowModules.h"

#include "game/ui/Gem/GemMenuFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addGemWindows(WindowFragment& f) {
    f.module("Gem/GemMenuFrame", &loadGemMenuFrameModule);

    f.state(PRECEDURE_GAME, {.name = "GemMenuFrame", .mode = LOAD_RECYCLE_STATE, .path = "Gem/GemMenuFrame"});
}

}  // namespace rpg
