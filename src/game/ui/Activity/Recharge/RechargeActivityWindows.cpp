#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addRechargeActivityWindows(WindowFragment& f) {
    f.module("Activity/Recharge/AllActivityFrame", &loadAllActivityFrameModule);
    f.module("Activity/Recharge/ActivityLottoFrame", &loadActivityLottoFrameModule);

    f.state(PRECEDURE_GAME, {.name = "AllActivityFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Activity/Recharge/AllActivityFrame"});
    f.state(PRECEDURE_GAME, {.name = "ActivityLottoFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Activity/Recharge/ActivityLottoFrame"});
}

}  // namespace rpg
