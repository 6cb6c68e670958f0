#include "game/ui/WindowModules.h"

#include "game/ui/Pay/FirstPayFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/Pay/RechargeActivityFrame.h"
#include "game/ui/Pay/TimeLimitRecharge.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addPayWindows(WindowFragment& f) {
    f.module("Pay/PayFrame", &loadPayFrameModule);
    f.module("Pay/FirstPayFrame", &loadFirstPayFrameModule);
    f.module("Pay/RechargeActivityFrame", &loadRechargeActivityFrameModule);
    f.module("Pay/TimeLimitRecharge", &loadTimeLimitRechargeModule);

    f.state(PRECEDURE_GAME, {.name = "PayFrame", .mode = LOAD_RECYCLE_STATE, .path = "Pay/PayFrame"});
    f.state(PRECEDURE_GAME, {.name = "FirstPayFrame", .mode = LOAD_RECYCLE_STATE, .path = "Pay/FirstPayFrame"});
    f.state(PRECEDURE_GAME, {.name = "RechargeActivityFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Pay/RechargeActivityFrame"});
    f.state(PRECEDURE_GAME, {.name = "TimeLimitRecharge",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Pay/TimeLimitRecharge"});
}

}  // namespace rpg
