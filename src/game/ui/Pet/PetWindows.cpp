#include "game/ui/WindowModules.h"

#include "game/ui/Pet/AbilityInfoFrame.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "game/ui/Pet/BreakOutEventSelectorFrame.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "game/ui/Pet/EventPlayerFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/Pet/SelectEquipmentFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/Pet/SubordinateIntroductionFrame.h"

namespace rpg {

void addPetWindows(WindowFragment& f) {
    f.add(SubordinateInfoFrame::description());
    f.add(EventPlayerFrame::description());
    f.add(BreakOutEventSelectorFrame::description());
    f.add(SelectEquipmentFrame::description());
    f.add(ImmolationFrame::description());
    f.add(BreakThroughFrame::description());
    f.add(AwakeSkillHintFrame::description());
    f.add(SubordinateIntroductionFrame::description());
    f.add(AbilityInfoFrame::description());
}

}  // namespace rpg
