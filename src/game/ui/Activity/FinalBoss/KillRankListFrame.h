#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the world boss's damage board: it records its shows and asks the server for the board
// (C2G_WORLDBOSS_DAMAGE_RANK) at each show, until the board itself is built.
class KillRankListFrame : public StandInWnd {
    RPG_WINDOW(KillRankListFrame)
public:
    void onShow() override;
};

}  // namespace rpg
