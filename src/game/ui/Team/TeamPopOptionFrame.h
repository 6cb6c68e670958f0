#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the pop-up of team-member options, recording the calls it gets until the window itself is
// built.
class TeamPopOptionFrame : public StandInWnd {
    RPG_WINDOW(TeamPopOptionFrame)
public:
    // Type 1 a captain's options on a member, 2 a member's; `id` is the player's role id;
    // `windowAlign` "top" or "center". The caller then shows the window.
    void showWithSpaceXY(int windowType, float x, float y, const Value& id, const std::string& windowAlign = "center");

    int windowType = 0;
    Value roleId;
    std::string windowAlign = "center";
};

}  // namespace rpg
