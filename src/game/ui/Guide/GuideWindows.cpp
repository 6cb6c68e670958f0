/*
 * Adds the descriptions of the seven guide windows to the caller's fragment. ErrorDoTipsFrame has
 * no include of its own name here: its declaration arrives through one of the others, which must
 * therefore stay.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Guide/ActivateButtonFrame.h"
#include "game/ui/Guide/AnimTipsFrame.h"
#include "game/ui/Guide/DramaTipsFrame.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "game/ui/Guide/GuideMaskFrame.h"
#include "game/ui/Guide/GuideTipsFrame.h"

namespace rpg {

void addGuideWindows(WindowFragment& f) {
    f.add(GuideFuncTipsFrame::description());
    f.add(GuideMaskFrame::description());
    f.add(ErrorDoTipsFrame::description());
    f.add(GuideTipsFrame::description());
    f.add(AnimTipsFrame::description());
    f.add(DramaTipsFrame::description());
    f.add(ActivateButtonFrame::description());
}

}  // namespace rpg
