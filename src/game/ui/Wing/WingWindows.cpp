/*
 * Adds the descriptions of the twelve wing windows to the fragment it is given, one line for each
 * window.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Wing/AddSkillToSlotFrame.h"
#include "game/ui/Wing/AdvancedSkillListFrame.h"
#include "game/ui/Wing/SkillAddSlotFrame.h"
#include "game/ui/Wing/ServerReturnSkillBookFrame.h"
#include "game/ui/Wing/SkillBookFactoryFrame.h"
#include "game/ui/Wing/SpecialPrizeFrame.h"
#include "game/ui/Wing/UnLockWingFrame.h"
#include "game/ui/Wing/WingPropertyFrame.h"
#include "game/ui/Wing/WingSkillBatchConvertFrame.h"
#include "game/ui/Wing/WingSkillListFrame.h"
#include "game/ui/Wing/WingsFrame.h"
#include "game/ui/Wing/WingsPreviewFrame.h"

namespace rpg {

// A new wing window needs both its include above and a line here. `WingsFrame` opens several of
// these by name, among them `WingPropertyFrame` and `SkillBookFactoryFrame`.
void addWingWindows(WindowFragment& f) {
    f.add(UnLockWingFrame::description());
    f.add(WingsFrame::description());
    f.add(WingPropertyFrame::description());
    f.add(WingsPreviewFrame::description());
    f.add(SpecialPrizeFrame::description());
    f.add(WingSkillListFrame::description());
    f.add(SkillAddSlotFrame::description());
    f.add(AdvancedSkillListFrame::description());
    f.add(SkillBookFactoryFrame::description());
    f.add(AddSkillToSlotFrame::description());
    f.add(ServerReturnSkillBookFrame::description());
    f.add(WingSkillBatchConvertFrame::description());
}

}  // namespace rpg
