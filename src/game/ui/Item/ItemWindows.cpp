#include "game/ui/WindowModules.h"

#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addItemWindows(WindowFragment& f) {
    f.module("Item/ItemBeiBaoFrame", &loadItemBeiBaoFrameModule);

    f.state(PRECEDURE_GAME, {.name = "ItemBeiBaoFrame", .mode = LOAD_ALWAYS, .path = "Item/ItemBeiBaoFrame"});
}

}  // namespace rpg
