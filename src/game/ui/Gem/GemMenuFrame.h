#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the magic-stone menu, recording the calls it gets until the window itself is built.
class GemMenuFrame : public StandInWnd {
    RPG_CLASS(GemMenuFrame)
};

// The module "Gem/GemMenuFrame": defines GemMenuFrame.
void loadGemMenuFrameModule();

}  // namespace rpg
