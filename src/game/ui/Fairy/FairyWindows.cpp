#include "game/ui/WindowModules.h"

#include "game/ui/Fairy/FairyEquipIntensifyFrame.h"
#include "game/ui/Fairy/FairyEquipOperateFrame.h"
#include "game/ui/Fairy/FairyListFrame.h"
#include "game/ui/Fairy/FairyPropertyFrame.h"
#include "game/ui/Fairy/FairyRemakeFrame.h"
#include "game/ui/Fairy/FairySkillListFrame.h"

namespace rpg {

void addFairyWindows(WindowFragment& f) {
    f.add(FairyListFrame::description());
    f.add(FairyRemakeFrame::description());
    f.add(FairyEquipIntensifyFrame::description());
    f.add(FairyEquipOperateFrame::description());
    f.add(FairySkillListFrame::description());
    f.add(FairyPropertyFrame::description());
}

}  // namespace rpg
