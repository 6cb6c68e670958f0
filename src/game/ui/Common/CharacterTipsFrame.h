#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the character tips strip: it records the calls it gets until the window itself is built.
class CharacterTipsFrame : public StandInWnd {
    RPG_CLASS(CharacterTipsFrame)
};

// The module "Common/CharacterTipsFrame": defines CharacterTipsFrame.
void loadCharacterTipsFrameModule();

}  // namespace rpg
