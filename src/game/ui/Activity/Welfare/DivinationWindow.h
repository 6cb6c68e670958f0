#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of a page of the welfare hub, recording the calls it gets until the window itself is built.
class DivinationWindow : public StandInWnd {
    RPG_CLASS(DivinationWindow)
};

// The module "Activity/Welfare/DivinationWindow": defines DivinationWindow.
void loadDivinationWindowModule();

}  // namespace rpg
