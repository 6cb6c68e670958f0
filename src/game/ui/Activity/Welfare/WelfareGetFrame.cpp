#include "game/ui/Activity/Welfare/WelfareGetFrame.h"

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
#include "game/ui/Activity/Welfare/ShareWindow.h"
#include "game/ui/Activity/Welfare/ShopAppraiseWindow.h"
#include "game/ui/Activity/Welfare/WarHornWindow.h"

namespace rpg {

WindowDesc WelfareGetFrame::describe() {
    return {
        .path = "Activity/Welfare/WelfareGetFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .delayed = {
            &EverydayWindow::description(),
            &RankWindow::description(),
            &ExchangeCodeWindow::description(),
            &FeedBackWindow::description(),
            &WarHornWindow::description(),
            &PrayWindow::description(),
            &InviteWindow::description(),
            &InvestmentWindow::description(),
            &DivinationWindow::description(),
            &ShareWindow::description(),
            &ShopAppraiseWindow::description(),
            &FBAppraiseWindow::description(),
            &GradeWindow::description(),
        },
    };
}

void WelfareGetFrame::PushOpenFrame(const std::string& name) { recordCall("PushOpenFrame", Value::list({name})); }

}  // namespace rpg
