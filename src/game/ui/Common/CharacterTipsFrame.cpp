#include "game/ui/Common/CharacterTipsFrame.h"

namespace rpg {

void loadCharacterTipsFrameModule() { defineStandIn<CharacterTipsFrame>("Common/CharacterTipsFrame"); }

}  // namespace rpg
