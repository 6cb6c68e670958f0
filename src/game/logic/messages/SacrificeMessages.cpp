/*
 * Registers the skill and enchant messages in both directions, requests (C2G) and answers (G2C),
 * and provides the send functions for the requests. The three requests that carry just a skill id
 * go through the sendSkill template, while the others build their Request directly. The answers
 * are only registered here, not handled.
 */
#include "game/logic/messages/SacrificeMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerSacrificeMessages() {
    registerMessage<C2G_LEARN_EQUIP_ENCHANT>(opCodes::C2G_LEARN_EQUIP_ENCHANT);
    registerMessage<C2G_UPDATE_SKILLSERIES_INFO>(opCodes::C2G_UPDATE_SKILLSERIES_INFO);
    registerMessage<C2G_SKILL_SERIES_UPGRADE>(opCodes::C2G_SKILL_SERIES_UPGRADE);
    registerMessage<C2G_UNLOCK_SACRIFICE_SKILL>(opCodes::C2G_UNLOCK_SACRIFICE_SKILL);
    registerMessage<C2G_BIND_SACRIFICE_SKILL>(opCodes::C2G_BIND_SACRIFICE_SKILL);
    registerMessage<C2G_UNBIND_SACRIFICE_SKILL>(opCodes::C2G_UNBIND_SACRIFICE_SKILL);
    registerMessage<G2C_SACRIFICE_INFO>(opCodes::G2C_SACRIFICE_INFO);
    registerMessage<G2C_SKILL_UPDATE>(opCodes::G2C_SKILL_UPDATE);
    registerMessage<G2C_SKILL_LIST_INFO>(opCodes::G2C_SKILL_LIST_INFO);
}

namespace {
// T must have a skillId member, and id must be the opcode of that same T. The compiler does not
// tie the two together, so a mismatched pair would build and send the body under another message's
// code.
template <class T>
bool sendSkill(int id, int64_t skillId, bool waitAnswer) {
    return Request<T>(id).set("skillId", &T::skillId, skillId).send(waitAnswer);
}
}  // namespace

bool sendLearnEquipEnchant(int64_t index, bool waitAnswer) {
    return Request<C2G_LEARN_EQUIP_ENCHANT>(opCodes::C2G_LEARN_EQUIP_ENCHANT)
        .set("index", &C2G_LEARN_EQUIP_ENCHANT::index, index)
        .send(waitAnswer);
}

bool sendSkillSeriesUpgrade(bool waitAnswer) {
    return Request<C2G_SKILL_SERIES_UPGRADE>(opCodes::C2G_SKILL_SERIES_UPGRADE).send(waitAnswer);
}

bool sendUpdateSkillseriesInfo(bool waitAnswer) {
    return Request<C2G_UPDATE_SKILLSERIES_INFO>(opCodes::C2G_UPDATE_SKILLSERIES_INFO).send(waitAnswer);
}

// Unlock, bind and unbind differ only in message class and opcode, so a change to how the skill id
// is filled belongs in sendSkill.
bool sendUnlockSacrificeSkill(int64_t skillId, bool waitAnswer) {
    return sendSkill<C2G_UNLOCK_SACRIFICE_SKILL>(opCodes::C2G_UNLOCK_SACRIFICE_SKILL, skillId, waitAnswer);
}

bool sendBindSacrificeSkill(int64_t skillId, bool waitAnswer) {
    return sendSkill<C2G_BIND_SACRIFICE_SKILL>(opCodes::C2G_BIND_SACRIFICE_SKILL, skillId, waitAnswer);
}

bool sendUnbindSacrificeSkill(int64_t skillId, bool waitAnswer) {
    return sendSkill<C2G_UNBIND_SACRIFICE_SKILL>(opCodes::C2G_UNBIND_SACRIFICE_SKILL, skillId, waitAnswer);
}

}  // namespace rpg
