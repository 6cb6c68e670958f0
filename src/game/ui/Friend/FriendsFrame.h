#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the social hub, recording the calls it gets until the window itself is built.
class FriendsFrame : public StandInWnd {
    RPG_WINDOW(FriendsFrame)
public:
    // The hook through which the game-logic layer opens another player's card: args {playerInfo (the
    // player card record), sendType}. The card fetches the player details exactly when sendType is
    // 1, 2, 3 or 4.
    void showPlayerInfo(const Value& args);
    Value layerCall(const std::string& operation, const Value& args) override;
};

}  // namespace rpg
