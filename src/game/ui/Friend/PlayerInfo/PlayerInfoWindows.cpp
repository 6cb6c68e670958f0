/*
 * Adds the descriptions of the player card and its two resonance popups to the window fragment
 * passed in.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Friend/PlayerInfo/PlayerResonanceFrames.h"

namespace rpg {

void addPlayerInfoWindows(WindowFragment& f) {
    f.add(PlayerAllInfoFrame::description());
    f.add(PetInfo_EquipResonanceFrame::description());
    f.add(FairyInfo_EquipResonanceFrame::description());
}

}  // namespace rpg
