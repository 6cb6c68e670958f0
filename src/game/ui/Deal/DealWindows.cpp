#include "game/ui/WindowModules.h"

#include "game/ui/Deal/DealFrame.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addDealWindows(WindowFragment& f) {
    f.module("Deal/DealFrame", &loadDealFrameModule);
    f.module("Deal/GoodBuyFrame", &loadGoodBuyFrameModule);
    f.module("Deal/DealItemFrame", &loadDealItemFrameModule);

    f.state(PRECEDURE_GAME, {.name = "DealFrame", .mode = LOAD_RECYCLE_STATE, .path = "Deal/DealFrame"});
    f.state(PRECEDURE_GAME, {.name = "GoodBuyFrame", .mode = LOAD_RECYCLE_STATE, .path = "Deal/GoodBuyFrame"});
    f.state(PRECEDURE_GAME, {.name = "DealItemFrame", .mode = LOAD_RECYCLE_STATE, .path = "Deal/DealItemFrame"});
}

}  // namespace rpg
