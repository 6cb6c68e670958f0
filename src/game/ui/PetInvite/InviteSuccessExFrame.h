#pragma once
#include "game/ui/PetInvite/GotPetPopup.h"

namespace rpg {

// The got-pet popup that only the game-logic layer shows: like InviteSuccessFrame, without the
// reset flag and the SDK call; a pet in soul form or a circle special pet leads to the recruit
// circle, any other to the collection map with the popup's direction (0 or 1).
class InviteSuccessExFrame : public GotPetPopup {
    RPG_WINDOW(InviteSuccessExFrame)
public:
    void setDirectionFrame(int dir) { directionFrame = dir; }
    Value showInviteSuccessExFrame(const Value& entry) { return showWithEntry(entry); }

    void onClickClose(const Value& args);

protected:
    void refreshPet() override {}
    void setDirection(int direction, bool) override { setDirectionFrame(direction); }
    void onEnterHoop(const Value& args) override;
};

}  // namespace rpg
