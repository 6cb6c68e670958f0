#include "game/ui/WindowModules.h"

#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"

namespace rpg {

void addPlayerInfoWindows(WindowFragment& f) {
    f.add(PlayerAllInfoFrame::description());
}

}  // namespace rpg
