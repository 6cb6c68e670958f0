#include "game/logic/messages/QuestMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerQuestMessages() {
    registerMessage<C2G_ROLE_NEWBIE_SETTING_RECORD>(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD);
    registerMessage<C2G_TASK_GUIDE_JUMP>(opCodes::C2G_TASK_GUIDE_JUMP);
}

}  // namespace rpg
