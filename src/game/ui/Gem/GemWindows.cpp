#include "game/ui/WindowModules.h"

#include "game/ui/Gem/GemMenuFrame.h"

namespace rpg {

void addGemWindows(WindowFragment& f) {
    f.add(GemMenuFrame::description());
}

}  // namespace rpg
