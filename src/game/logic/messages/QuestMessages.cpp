/*
 * Registers the tutorial record and the guide jump under their op codes and sends the former. Its
 * `errantry` is 64 bits wide in parameter and field alike, so no bit is lost.
 */
#include "game/logic/messages/QuestMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerQuestMessages() {
    registerMessage<C2G_ROLE_NEWBIE_SETTING_RECORD>(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD);
    registerMessage<C2G_TASK_GUIDE_JUMP>(opCodes::C2G_TASK_GUIDE_JUMP);
}

bool sendRoleNewbieSettingRecord(int64_t errantry, bool waitAnswer) {
    return Request<C2G_ROLE_NEWBIE_SETTING_RECORD>(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD)
        .set("errantry", &C2G_ROLE_NEWBIE_SETTING_RECORD::errantry, errantry)
        .send(waitAnswer);
}

}  // namespace rpg
