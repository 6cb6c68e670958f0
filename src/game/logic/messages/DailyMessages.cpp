#include "game/logic/messages/DailyMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerDailyMessages() {
    registerMessage<C2G_DAILY_ENTER_NOTICE_RET>(opCodes::C2G_DAILY_ENTER_NOTICE_RET);
}

}  // namespace rpg
