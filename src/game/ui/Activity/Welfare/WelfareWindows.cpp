#include "game/ui/WindowModules.h"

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
#include "game/ui/Activity/Welfare/WarHornWindow.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addWelfareWindows(WindowFragment& f) {
    f.module("Activity/Welfare/WelfareGetFrame", &loadWelfareGetFrameModule);
    f.module("Activity/Welfare/EverydayWindow", &loadEverydayWindowModule);
    f.module("Activity/Welfare/RankWindow", &loadRankWindowModule);
    f.module("Activity/Welfare/ExchangeCodeWindow", &loadExchangeCodeWindowModule);
    f.module("Activity/Welfare/FeedBackWindow", &loadFeedBackWindowModule);
    f.module("Activity/Welfare/WarHornWindow", &loadWarHornWindowModule);
    f.module("Activity/Welfare/PrayWindow", &loadPrayWindowModule);
    f.module("Activity/Welfare/InviteWindow", &loadInviteWindowModule);
    f.module("Activity/Welfare/InvestmentWindow", &loadInvestmentWindowModule);
    f.module("Activity/Welfare/DivinationWindow", &loadDivinationWindowModule);
    f.module("Activity/Welfare/ShareWindow", &loadShareWindowModule);
    f.module("Activity/Welfare/ShopAppraiseWindow", &loadShopAppraiseWindowModule);
    f.module("Activity/Welfare/FBAppraiseWindow", &loadFBAppraiseWindowModule);
    f.module("Activity/Welfare/GradeWindow", &loadGradeWindowModule);
    f.module("Activity/Welfare/SevenDayAimFrame", &loadSevenDayAimFrameModule);

    f.state(PRECEDURE_GAME, {.name = "WelfareGetFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Activity/Welfare/WelfareGetFrame"});
    f.state(PRECEDURE_GAME, {.name = "SevenDayAimFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Activity/Welfare/SevenDayAimFrame"});

    f.delayLoad("WelfareGetFrame", {
        "Activity/Welfare/EverydayWindow",
        "Activity/Welfare/RankWindow",
        "Activity/Welfare/ExchangeCodeWindow",
        "Activity/Welfare/FeedBackWindow",
        "Activity/Welfare/WarHornWindow",
        "Activity/Welfare/PrayWindow",
        "Activity/Welfare/InviteWindow",
        "Activity/Welfare/InvestmentWindow",
        "Activity/Welfare/DivinationWindow",
        "Activity/Welfare/ShareWindow",
        "Activity/Welfare/ShopAppraiseWindow",
        "Activity/Welfare/FBAppraiseWindow",
        "Activity/Welfare/GradeWindow",
    });
}

}  // namespace rpg
