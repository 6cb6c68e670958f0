/*
 * Adds the descriptions of the nine gem windows to the caller's fragment in one call; each window
 * class supplies its own description, so a further gem window needs its header included here and
 * its own add line below.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Gem/GemAddPowerFrame.h"
#include "game/ui/Gem/GemInlayFrame.h"
#include "game/ui/Gem/GemListFrame.h"
#include "game/ui/Gem/GemMenuFrame.h"
#include "game/ui/Gem/GemMetallurgyFrame.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "game/ui/Gem/GemPowerFrame.h"
#include "game/ui/Gem/GemStoveFrame.h"
#include "game/ui/Gem/GemUpdateFrame.h"

namespace rpg {

void addGemWindows(WindowFragment& f) {
    f.add(GemMenuFrame::description());
    f.add(GemPetArrayFrame::description());
    f.add(GemInlayFrame::description());
    f.add(GemListFrame::description());
    f.add(GemUpdateFrame::description());
    f.add(GemMetallurgyFrame::description());
    f.add(GemStoveFrame::description());
    f.add(GemPowerFrame::description());
    f.add(GemAddPowerFrame::description());
}

}  // namespace rpg
