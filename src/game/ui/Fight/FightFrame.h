#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the fighter panel of a battle, recording the calls it gets until the window itself is built.
// From its load to its unload it follows COMBAT_GUIDE_FREEZE and keeps the record's isFreeze and
// windowIndex.
class FightFrame : public StandInWnd {
    RPG_WINDOW(FightFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onCombatGuideFreeze(const Value& args);

    bool isFreeze = false;
    Value windowIndex;
};

}  // namespace rpg
