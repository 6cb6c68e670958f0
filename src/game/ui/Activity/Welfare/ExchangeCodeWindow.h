#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of a page of the welfare hub, recording the calls it gets until the window itself is built.
class ExchangeCodeWindow : public StandInWnd {
    RPG_CLASS(ExchangeCodeWindow)
};

// The module "Activity/Welfare/ExchangeCodeWindow": defines ExchangeCodeWindow.
void loadExchangeCodeWindowModule();

}  // namespace rpg
