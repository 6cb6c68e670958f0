#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

class FrameExplodeAction;

// Stand-in of the pet equipment window, recording the calls it gets until the window itself is
// built. The pet main screen sets the slot, the pet and its level, starts the grow-out and shows it
// with pushShowWnd; the close shrinks it back into the screen's weapon slot and then shows the
// screen again.
class ChangeEquipmentFrame : public StandInWnd {
    RPG_WINDOW(ChangeEquipmentFrame)
public:
    // Where the grow-out starts and the shrink-back ends.
    static constexpr const char* kOriginPath = "SubordinateInfoFrame/rootWnd/equipInfoWnd/equip_wuQi_icon";

    void onLoad() override;
    void onUnLoad() override;
    void onClickClose(const Value& args) override;

    void setEquipType(int itemType);
    void setSubordinateId(const Value& petId);
    void setPetLevel(int64_t level);
    // Starts the grow-out from the weapon slot; the caller shows the window right after.
    void ShwoAction();
    void resetTimer();
    void onStratTimer();
    // Puts the bag's item of that uid on the pet: sends C2G_PET_SET_EQUIP, then asks the pet screen
    // for the resonance flash.
    void putOnEquip(int64_t itemId);

    int equipType = 0;
    Value subordinateId;
    int64_t petLevel = 0;

private:
    void releaseAction();
    FrameExplodeAction* showAction_ = nullptr;
};

}  // namespace rpg
