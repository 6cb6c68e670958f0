/*
 * Registers the reply to a daily activity's entry notice and sends it; this is a different message
 * from C2G_DAILY_ENTER_NOTICE, with its own opcode.
 */
#include "game/logic/messages/DailyMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerDailyMessages() {
    registerMessage<C2G_DAILY_ENTER_NOTICE_RET>(opCodes::C2G_DAILY_ENTER_NOTICE_RET);
}

bool sendDailyEnterNoticeRet(int64_t index, bool waitAnswer) {
    return Request<C2G_DAILY_ENTER_NOTICE_RET>(opCodes::C2G_DAILY_ENTER_NOTICE_RET)
        .set("index", &C2G_DAILY_ENTER_NOTICE_RET::index, index)
        .send(waitAnswer);
}

}  // namespace rpg
