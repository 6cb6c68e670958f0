/*
 * Hands the descriptions of the top-up, VIP and related reward windows to the caller's window
 * fragment.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Pay/EquipAdolesceFrame.h"
#include "game/ui/Pay/FeedBackFrame.h"
#include "game/ui/Pay/FirstPayFrame.h"
#include "game/ui/Pay/PayAWeekFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/Pay/RechargeActivityFrame.h"
#include "game/ui/Pay/RechargeReturnDoubleFrame.h"
#include "game/ui/Pay/SecondPayFrame.h"
#include "game/ui/Pay/TimeLimitFeedBackFrame.h"
#include "game/ui/Pay/TimeLimitRecharge.h"
#include "game/ui/Pay/VipGiftFrame.h"

namespace rpg {

// Each description comes from a call on the class itself, so no window object has to exist yet. A
// further window needs its header included above and its own add line here.
void addPayWindows(WindowFragment& f) {
    f.add(PayFrame::description());
    f.add(FirstPayFrame::description());
    f.add(RechargeActivityFrame::description());
    f.add(TimeLimitRecharge::description());
    f.add(VipGiftFrame::description());
    f.add(FeedBackFrame::description());
    f.add(SecondPayFrame::description());
    f.add(PayAWeekFrame::description());
    f.add(RechargeReturnDoubleFrame::description());
    f.add(EquipAdolesceFrame::description());
    f.add(TimeLimitFeedBackFrame::description());
}

}  // namespace rpg
