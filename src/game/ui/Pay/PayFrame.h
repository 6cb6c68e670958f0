#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the top-up screen, recording the calls it gets until the window itself is built.
class PayFrame : public StandInWnd {
    RPG_WINDOW(PayFrame)
public:
    // Page 1 gifts, 2 top-up amounts, 3 VIP privileges; any other index does nothing.
    void showPayFrame(int index);

    int page = 0;
};

}  // namespace rpg
