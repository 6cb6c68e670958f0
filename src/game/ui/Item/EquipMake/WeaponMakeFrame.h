#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the weapon forge, recording the calls it gets until the window itself is built. It knows no
// recipe yet, so a jump to one leaves it shown.
class WeaponMakeFrame : public StandInWnd {
    RPG_WINDOW(WeaponMakeFrame)
public:
    // Looks the recipe of the entry and quality up; the third argument is not used.
    void shoutcut(const Value& entry, const Value& quality, const Value& unused = Value());
};

}  // namespace rpg
