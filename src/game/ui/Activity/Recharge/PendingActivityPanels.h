#pragma once
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"

namespace rpg {

// The hub's panels that show nothing yet: the cross-server top-up ranking, the timed pet summon, the
// top-up multiplier and the discount packs. Their tabs open an empty panel area.
class RechargeRankWindow : public AllActivityBaseWnd {
public:
    using AllActivityBaseWnd::AllActivityBaseWnd;
};
class LimitCallPetWindow : public AllActivityBaseWnd {
public:
    using AllActivityBaseWnd::AllActivityBaseWnd;
};
class RechargeMultiplexWindow : public AllActivityBaseWnd {
public:
    using AllActivityBaseWnd::AllActivityBaseWnd;
};
class MallGiftWindow : public AllActivityBaseWnd {
public:
    using AllActivityBaseWnd::AllActivityBaseWnd;
};

}  // namespace rpg
