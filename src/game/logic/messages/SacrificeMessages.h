#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/SacrificeWire.h"

namespace rpg {

// The sacrifice circle's, the slot enchanting's and the sacrifice skills' requests and answers.
// No request has a reply of its own: the server answers with the circle (G2C_SACRIFICE_INFO), the
// raised slot (G2C_SKILL_UPDATE) or the skill list (G2C_SKILL_LIST_INFO), which EquipMakeSystem
// keeps and announces.

class C2G_LEARN_EQUIP_ENCHANT : public Message<C2G_LEARN_EQUIP_ENCHANT>, public LearnEnchantBody {
    RPG_CLASS(C2G_LEARN_EQUIP_ENCHANT)
};

class C2G_UPDATE_SKILLSERIES_INFO : public Message<C2G_UPDATE_SKILLSERIES_INFO>, public EmptyBody {
    RPG_CLASS(C2G_UPDATE_SKILLSERIES_INFO)
};

class C2G_SKILL_SERIES_UPGRADE : public Message<C2G_SKILL_SERIES_UPGRADE>, public EmptyBody {
    RPG_CLASS(C2G_SKILL_SERIES_UPGRADE)
};

class C2G_UNLOCK_SACRIFICE_SKILL : public Message<C2G_UNLOCK_SACRIFICE_SKILL>, public SacrificeSkillIdBody {
    RPG_CLASS(C2G_UNLOCK_SACRIFICE_SKILL)
};

class C2G_BIND_SACRIFICE_SKILL : public Message<C2G_BIND_SACRIFICE_SKILL>, public SacrificeSkillIdBody {
    RPG_CLASS(C2G_BIND_SACRIFICE_SKILL)
};

class C2G_UNBIND_SACRIFICE_SKILL : public Message<C2G_UNBIND_SACRIFICE_SKILL>, public SacrificeSkillIdBody {
    RPG_CLASS(C2G_UNBIND_SACRIFICE_SKILL)
};

class G2C_SACRIFICE_INFO : public Message<G2C_SACRIFICE_INFO>, public SacrificeInfoBody {
    RPG_CLASS(G2C_SACRIFICE_INFO)
};

class G2C_SKILL_UPDATE : public Message<G2C_SKILL_UPDATE>, public SkillUpdateBody {
    RPG_CLASS(G2C_SKILL_UPDATE)
};

class G2C_SKILL_LIST_INFO : public Message<G2C_SKILL_LIST_INFO>, public SacrificeSkillListBody {
    RPG_CLASS(G2C_SKILL_LIST_INFO)
};

void registerSacrificeMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendLearnEquipEnchant(int64_t index, bool waitAnswer = false);
bool sendSkillSeriesUpgrade(bool waitAnswer = false);
bool sendUpdateSkillseriesInfo(bool waitAnswer = false);
bool sendUnlockSacrificeSkill(int64_t skillId, bool waitAnswer = false);
bool sendBindSacrificeSkill(int64_t skillId, bool waitAnswer = false);
bool sendUnbindSacrificeSkill(int64_t skillId, bool waitAnswer = false);

}  // namespace rpg
