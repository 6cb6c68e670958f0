#pragma once
#include "game/ui/PetInvite/GotPetPopup.h"

namespace rpg {

// The got-pet popup of the fate invite and of the quick-recruit sweep: the pet won (or turned into
// soul items), the store SDK told of a new pet, and on its close the collection map with the pet's
// arrival (directions 0 and 1), the pet main screen (2), or the recruit circle for a circle special
// pet or a sweep that ended on pieces (the reset flag).
class InviteSuccessFrame : public GotPetPopup {
    RPG_WINDOW(InviteSuccessFrame)
public:
    static constexpr int kToPetScreen = 2;

    // Where closing leads (0 the recruit circle after the map, 1 the pet main screen after the map,
    // 2 the pet main screen at once); the reset flag shows CHANGE_TO_SUI_HUN and leads to the circle.
    void setDirectionFrame(int dir, bool reset = false);
    Value showInviteSuccessFrame(const Value& entry) { return showWithEntry(entry); }

    void onClickClose(const Value& args);

    bool resetFaZhen = false;

protected:
    void refreshPet() override;
    void setDirection(int direction, bool reset) override { setDirectionFrame(direction, reset); }
    void onEnterHoop(const Value& args) override;
};

}  // namespace rpg
