#include "game/ui/WindowModules.h"

#include "game/ui/Gem/GemInlayFrame.h"
#include "game/ui/Gem/GemListFrame.h"
#include "game/ui/Gem/GemMenuFrame.h"
#include "game/ui/Gem/GemPetArrayFrame.h"

namespace rpg {

void addGemWindows(WindowFragment& f) {
    f.add(GemMenuFrame::description());
    f.add(GemPetArrayFrame::description());
    f.add(GemInlayFrame::description());
    f.add(GemListFrame::description());
}

}  // namespace rpg
