#pragma once
#include "game/ui/Common/StandInWnd.h"
#include "launch/framework/Event.h"

namespace rpg {

// Stand-in of the player information card, recording the calls it gets until the window itself is built.
class PlayerAllInfoFrame : public StandInWnd {
    RPG_WINDOW(PlayerAllInfoFrame)
public:
    // Sets up the card's team button: `callback(obj, args)` replaces the card's own invitation.
    // All three are cleared when the card hides.
    void setMakeGroupBtn(int status = 0, const EventHandler& callback = {}, Object* obj = nullptr);
    void onHide() override;

    int makeGroupStatus = 0;
    EventHandler makeGroupCallback;
    ObjectRef makeGroupOwner;
};

}  // namespace rpg
