/*
 * Registers the top-up activity windows by adding each one's description to the fragment it is
 * given.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Activity/Recharge/EquipLottoFrames.h"
#include "game/ui/Activity/Recharge/FestivalFrames.h"
#include "game/ui/Activity/Recharge/RechargeRankWindows.h"

namespace rpg {

// Only windows with a description of their own belong here. The hub's panels, such as
// RechargeRankWindow, have none in this list because they draw into the hub's frame and element
// list.
void addRechargeActivityWindows(WindowFragment& f) {
    f.add(AllActivityFrame::description());
    f.add(ActivityLottoFrame::description());
    f.add(RechargeRankFrame::description());
    f.add(MidAutumnFestivalFrame::description());
    f.add(NationalDayFrame::description());
    f.add(ActivityLottoPetFrame::description());
    f.add(ActivityLottoShowTipsFrame::description());
    f.add(ActivityLottoTenFrame::description());
    f.add(EquipLottoFrame::description());
    f.add(EquipLottoShowEquipTipsFrame::description());
    f.add(EquipLottoTipsFrame::description());
    f.add(LottoTenTimesPriceFrame::description());
}

}  // namespace rpg
