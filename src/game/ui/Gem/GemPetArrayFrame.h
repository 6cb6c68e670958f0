#pragma once
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the formation overview of the pets' stones and equipment, recording the calls it gets
// until the window itself is built. The item tips ask the window manager whether it shows; the
// formation editor hands it its list and shows it above itself, modal, until its close hides it.
class GemPetArrayFrame : public StandInWnd {
    RPG_WINDOW(GemPetArrayFrame)
public:
    void onShow() override;
    void onHide() override;

    // Keeps a copy of the list to show; a list without any entry above 0 takes the stored formation
    // of the current array type instead (none stored: an empty list). Shows nothing by itself.
    void setArray(const PetArray& list);
    const PetArray& getArray() const { return array_; }

private:
    PetArray array_;
};

}  // namespace rpg
