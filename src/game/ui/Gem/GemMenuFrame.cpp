#include "game/ui/Gem/GemMenuFrame.h"

namespace rpg {

void loadGemMenuFrameModule() { defineStandIn<GemMenuFrame>("Gem/GemMenuFrame"); }

}  // namespace rpg
