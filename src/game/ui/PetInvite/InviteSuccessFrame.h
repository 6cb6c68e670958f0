#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the got-pet popup, recording the calls it gets until the window itself is built.
class InviteSuccessFrame : public StandInWnd {
    RPG_WINDOW(InviteSuccessFrame)
public:
    // The pet won, and whether it came as pieces (soul notes).
    void setResult(const Value& pet, bool pieces);
    // Where closing leads: 0 the recruit circle, 1 the pet main screen, 2 straight back to it; the
    // reset mark asks for the circle again.
    void setDirectionFrame(int direction, bool reset = false);
    void setCloseType(int type);
    void setCloseToDo(int toDo);
    // The layer's calls: "setResult" {pet, isPieces}, "setDirectionFrame" {direction, reset} and
    // "showGotPet" {pet, isPieces, direction}, which sets both and shows the popup.
    Value layerCall(const std::string& operation, const Value& args) override;

    Value pet;
    bool pieces = false;
    int direction = -1;
    bool reset = false;
    int closeType = 0;
    int closeToDo = 0;
};

}  // namespace rpg
