/*
 * Registers the two requests and two answers of the countdown bar and wing skills, and sends the
 * requests. A sender that gets no message for its opcode returns without sending or reporting
 * anything.
 */
#include "game/logic/messages/WingFightMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerWingFightMessages() {
    registerMessage<C2G_FIGHT_FAST_END>(opCodes::C2G_FIGHT_FAST_END);
    registerMessage<C2G_FIGHT_SPIRIT_SKILL>(opCodes::C2G_FIGHT_SPIRIT_SKILL);
    registerMessage<G2C_FIGHT_FUNNAL_POINT>(opCodes::G2C_FIGHT_FUNNAL_POINT);
    registerMessage<G2C_FIGHT_SPIRIT_CD>(opCodes::G2C_FIGHT_SPIRIT_CD);
}

void sendFightFastEnd() {
    if (MessageBase* request = GetMessage(opCodes::C2G_FIGHT_FAST_END)) SendGameMessage(request);
}

// The target list is copied over the request's old one, so the request names this cast's targets
// alone.
void sendFightSpiritSkill(int fightSide, int skillId, const std::vector<int32_t>& targetList) {
    auto* request = GetMessageAs<C2G_FIGHT_SPIRIT_SKILL>(opCodes::C2G_FIGHT_SPIRIT_SKILL);
    if (!request) return;
    request->fightSide = fightSide;
    request->skillId = skillId;
    request->targetList = targetList;
    SendGameMessage(request);
}

}  // namespace rpg
