#include "game/ui/WindowModules.h"

#include "game/ui/Wing/UnLockWingFrame.h"
#include "game/ui/Wing/WingsFrame.h"

namespace rpg {

void addWingWindows(WindowFragment& f) {
    f.add(UnLockWingFrame::description());
    f.add(WingsFrame::description());
}

}  // namespace rpg
