/*
 * Adds the descriptions of the welfare hub and the windows that go with it to the fragment the
 * caller passes in. It makes no window and keeps no state.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Welfare/AchievementFrame.h"
#include "game/ui/Activity/Welfare/DivinationWindow.h"
#include "game/ui/Activity/Welfare/EverydayWindow.h"
#include "game/ui/Activity/Welfare/ExchangeCodeWindow.h"
#include "game/ui/Activity/Welfare/FBAppraiseWindow.h"
#include "game/ui/Activity/Welfare/FeedBackWindow.h"
#include "game/ui/Activity/Welfare/GradeWindow.h"
#include "game/ui/Activity/Welfare/InvestmentWindow.h"
#include "game/ui/Activity/Welfare/InviteWindow.h"
#include "game/ui/Activity/Welfare/PrayWindow.h"
#include "game/ui/Activity/Welfare/RankWindow.h"
#include "game/ui/Activity/Welfare/SevenDayAimFrame.h"
#include "game/ui/Activity/Welfare/ShareWindow.h"
#include "game/ui/Activity/Welfare/ShopAppraiseWindow.h"
#include "game/ui/Activity/Welfare/WarHornBuyFrame.h"
#include "game/ui/Activity/Welfare/WarHornWindow.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"

namespace rpg {

// Each description() is static, so no window has to exist when this runs. A new welfare window
// needs two things here: its header among the includes above and an add line of its own. A window
// without its line is missing from what this function hands to the fragment, though the file still
// compiles.
void addWelfareWindows(WindowFragment& f) {
    f.add(WelfareGetFrame::description());
    f.add(EverydayWindow::description());
    f.add(RankWindow::description());
    f.add(ExchangeCodeWindow::description());
    f.add(FeedBackWindow::description());
    f.add(WarHornWindow::description());
    f.add(PrayWindow::description());
    f.add(InviteWindow::description());
    f.add(InvestmentWindow::description());
    f.add(DivinationWindow::description());
    f.add(ShareWindow::description());
    f.add(ShopAppraiseWindow::description());
    f.add(FBAppraiseWindow::description());
    f.add(GradeWindow::description());
    f.add(SevenDayAimFrame::description());
    f.add(AchievementFrame::description());
    f.add(WarHornBuyFrame::description());
}

}  // namespace rpg
