/*
 * Sends the three sky tower requests that carry a value, each through a Request chain with one
 * field. Entering a floor and resetting the record share the DailyIndexBody layout, so the class
 * and opcode alone tell them apart; both must change together.
 */
#include "game/logic/messages/SkyTowerMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

bool sendDailyEnterFloor(int64_t index, bool waitAnswer) {
    return Request<C2G_DAILY_ENTER_FLOOR>(opCodes::C2G_DAILY_ENTER_FLOOR)
        .set("index", &C2G_DAILY_ENTER_FLOOR::index, index)
        .send(waitAnswer);
}

bool sendDailyResetRecord(int64_t index, bool waitAnswer) {
    return Request<C2G_DAILY_RESET_RECORD>(opCodes::C2G_DAILY_RESET_RECORD)
        .set("index", &C2G_DAILY_RESET_RECORD::index, index)
        .send(waitAnswer);
}

bool sendSkyTowerRewardChoose(int64_t saveChooseType, bool waitAnswer) {
    return Request<C2G_SKYTOWER_REWARD_CHOOSE>(opCodes::C2G_SKYTOWER_REWARD_CHOOSE)
        .set("saveChooseType", &C2G_SKYTOWER_REWARD_CHOOSE::saveChooseType, saveChooseType)
        .send(waitAnswer);
}

}  // namespace rpg
