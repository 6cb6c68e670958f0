#include "game/ui/WindowModules.h"

#include "game/ui/Guide/GuideFuncTipsFrame.h"

namespace rpg {

void addGuideWindows(WindowFragment& f) {
    f.add(GuideFuncTipsFrame::description());
}

}  // namespace rpg
