/*
 * Hands the descriptions of this feature's windows to the fragment it is given, one add for each
 * window class; it makes and shows no window itself.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/BrokenHistory/AutoFireButtonFrame.h"
#include "game/ui/Activity/BrokenHistory/BHDoubleFrames.h"
#include "game/ui/Activity/BrokenHistory/BHTimeBars.h"
#include "game/ui/Activity/BrokenHistory/BossTipsFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenDieTiemFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyActivityListFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyExplainFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyHintFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyLayer.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"
#include "game/ui/Activity/BrokenHistory/DebrisExChangeFrame.h"
#include "game/ui/Activity/BrokenHistory/FieldBanners.h"
#include "game/ui/Activity/BrokenHistory/PlayerListFrame.h"
#include "game/ui/Activity/BrokenHistory/RevengeListFrame.h"
#include "game/ui/Activity/BrokenHistory/StateFrame.h"
#include "game/ui/Activity/BrokenHistory/TimeBoxEquipLotto.h"

namespace rpg {

// The fragment belongs to the caller and is only added to. A new window of this feature needs its
// header above and its own add here. The classes are found elsewhere by a name string, as in
// getWindow("BrokenDieTiemFrame"), so a renamed class must be followed there too.
void addBrokenHistoryWindows(WindowFragment& f) {
    f.add(BrokenHistroyFrame::description());
    f.add(BrokenHistroyMenuFrame::description());
    f.add(BrokenHistroyExplainFrame::description());
    f.add(BrokenHistroyHintFrame::description());
    f.add(BrokenHistroyActivityListFrame::description());
    f.add(RevengeListFrame::description());
    f.add(BrokenDieTiemFrame::description());
    f.add(BossTipsFrame::description());
    f.add(PlayerListFrame::description());
    f.add(BrokenHistroyLayer::description());
    f.add(AutoFireButtonFrame::description());
    f.add(StateFrame::description());
    f.add(StateExplain::description());
    // Declared in BossTipsFrame.h beside BossTipsFrame, so one header stands for two adds.
    f.add(BrokeyHistroyBossRefreshTimeFrame::description());
    f.add(TestPalyRobberTipsFrame::description());
    f.add(LeaveButtonFrame::description());
    f.add(BrokenHistroyTipsFrame::description());
    // earnings potions, countdown bars, debris exchange and debris box
    f.add(BHDoubleUseFrame::description());
    // Buying has a window and an add of its own, apart from the one for use above it.
    f.add(BHDoubleBuyFrame::description());
    f.add(BHDoubleTimeFrame::description());
    f.add(BrokeyHistroyBuffTimeFrame::description());
    f.add(DebrisExChangeFrame::description());
    f.add(TimeBoxEquipLottoFrame::description());
    f.add(TimeBoxShowTipsFrame::description());
}

}  // namespace rpg
