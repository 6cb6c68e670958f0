/*
 * Adds the description of each fairy window to the fragment it is handed, and creates no window
 * itself.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Fairy/FairyEquipDecomposeFrame.h"
#include "game/ui/Fairy/FairyEquipFrame.h"
#include "game/ui/Fairy/FairyEquipIntensifyFrame.h"
#include "game/ui/Fairy/FairyEquipOperateFrame.h"
#include "game/ui/Fairy/FairyEquipResonanceFrame.h"
#include "game/ui/Fairy/FairyListFrame.h"
#include "game/ui/Fairy/FairyPropertyFrame.h"
#include "game/ui/Fairy/FairyRemakeFrame.h"
#include "game/ui/Fairy/FairySkillListFrame.h"
#include "game/ui/Fairy/MagicEquipExchangeFrame.h"

namespace rpg {

void addFairyWindows(WindowFragment& f) {
    f.add(FairyListFrame::description());
    f.add(FairyRemakeFrame::description());
    f.add(FairyEquipIntensifyFrame::description());
    f.add(FairyEquipOperateFrame::description());
    f.add(FairySkillListFrame::description());
    f.add(FairyPropertyFrame::description());
    f.add(FairyEquipFrame::description());
    f.add(FairyEquipResonanceFrame::description());
    f.add(FairyEquipDecomposeFrame::description());
    // This class has no include under its own name; one of the headers above declares it, so
    // removing an include that looks unrelated can break this line.
    f.add(FairyEquipDecomposeConfirmFrame::description());
    f.add(MagicEquipExchangeFrame::description());
}

}  // namespace rpg
