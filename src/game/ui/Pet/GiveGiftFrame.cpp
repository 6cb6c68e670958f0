#include "game/ui/Pet/GiveGiftFrame.h"

namespace rpg {

WindowDesc GiveGiftFrame::describe() {
    return {.path = "Pet/GiveGiftFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void GiveGiftFrame::showWidthPetUId(const Value& uid) {
    recordCall("showWidthPetUId", Value::list({uid}));
    petUid = uid;
    showWnd();
}

}  // namespace rpg
