#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the weapon forge. It knows no recipe yet, so a jump to one leaves it shown: it records the
// calls it gets until the window itself is built.
class WeaponMakeFrame : public StandInWnd {
    RPG_CLASS(WeaponMakeFrame)
public:
    // Looks the recipe of the entry and quality up; the third argument is not used.
    void shoutcut(const Value& entry, const Value& quality, const Value& unused = Value());
};

// The module "Item/EquipMake/WeaponMakeFrame": defines WeaponMakeFrame.
void loadWeaponMakeFrameModule();

}  // namespace rpg
