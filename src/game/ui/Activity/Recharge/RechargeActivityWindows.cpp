#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"

namespace rpg {

void addRechargeActivityWindows(WindowFragment& f) {
    f.add(AllActivityFrame::description());
    f.add(ActivityLottoFrame::description());
}

}  // namespace rpg
