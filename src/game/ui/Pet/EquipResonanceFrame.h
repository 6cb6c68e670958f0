#pragma once
#include "core/Value.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the pet's equipment resonance window, recording the calls it gets until the window
// itself is built. It keeps the pet record it was shown with, and at each show and each PET_UPDATE
// while shown reads that pet again by its `id` (the call "redraw" with the record read).
class EquipResonanceFrame : public StandInWnd {
    RPG_WINDOW(EquipResonanceFrame)
public:
    void onLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the record and shows the window.
    void showWithPetInfo(const Value& petInfo);

    Value petInfo;

private:
    void onPetUpdate(const Value& args);
    void redraw();
};

}  // namespace rpg
