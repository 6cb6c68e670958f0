#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of a page of the welfare hub, recording the calls it gets until the window itself is built.
class EverydayWindow : public StandInWnd {
    RPG_CLASS(EverydayWindow)
};

// The module "Activity/Welfare/EverydayWindow": defines EverydayWindow.
void loadEverydayWindowModule();

}  // namespace rpg
