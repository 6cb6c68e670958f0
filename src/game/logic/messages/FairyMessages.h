#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/GameNet.h"
#include "game/logic/messages/FairyWire.h"

namespace rpg {

// The fairies' requests and their list answer. None of the requests has a reply of its own: the
// server sends the fairy list again (G2C_FAIRY_LIST), which FairySystem keeps, firing FAIRY_UPDATE.

class C2G_FAIRY_REFORM : public Message<C2G_FAIRY_REFORM>, public FairyReformBody {
    RPG_CLASS(C2G_FAIRY_REFORM)
};

class C2G_FAIRY_REFORM_SURE : public Message<C2G_FAIRY_REFORM_SURE>, public FairyEntryBody {
    RPG_CLASS(C2G_FAIRY_REFORM_SURE)
};

class C2G_FAIRY_REFORM_CANCEL : public Message<C2G_FAIRY_REFORM_CANCEL>, public FairyEntryBody {
    RPG_CLASS(C2G_FAIRY_REFORM_CANCEL)
};

class C2G_FAIRY_SET_SKILL : public Message<C2G_FAIRY_SET_SKILL>, public FairySetSkillBody {
    RPG_CLASS(C2G_FAIRY_SET_SKILL)
};

class C2G_FAIRY_SET_STATE : public Message<C2G_FAIRY_SET_STATE>, public FairySetStateBody {
    RPG_CLASS(C2G_FAIRY_SET_STATE)
};

class C2G_FAIRY_DEVELOP : public Message<C2G_FAIRY_DEVELOP>, public FairyDevelopBody {
    RPG_CLASS(C2G_FAIRY_DEVELOP)
};

class C2G_FAIRY_ON_EQUIP : public Message<C2G_FAIRY_ON_EQUIP>, public FairyEquipBody {
    RPG_CLASS(C2G_FAIRY_ON_EQUIP)
};

class C2G_FAIRY_OFF_EQUIP : public Message<C2G_FAIRY_OFF_EQUIP>, public FairyEquipBody {
    RPG_CLASS(C2G_FAIRY_OFF_EQUIP)
};

class C2G_FAIRY_EQUIP_EXCHANGE : public Message<C2G_FAIRY_EQUIP_EXCHANGE>, public FairyExchangeBody {
    RPG_CLASS(C2G_FAIRY_EQUIP_EXCHANGE)
};

class G2C_FAIRY_LIST : public Message<G2C_FAIRY_LIST>, public FairyListBody {
    RPG_CLASS(G2C_FAIRY_LIST)
};

void registerFairyMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false). `fairyEntryId` names the fairy by its entry.
bool sendFairyReform(int64_t fairyEntryId, const std::vector<int32_t>& lockList, bool waitAnswer = false);
bool sendFairyReformSure(int64_t fairyEntryId, bool waitAnswer = false);
bool sendFairyReformCancel(int64_t fairyEntryId, bool waitAnswer = false);
bool sendFairySetSkill(int64_t fairyEntryId, int64_t pos, int64_t skillId, bool waitAnswer = false);
bool sendFairySetState(int64_t goalState, int64_t fairyEntryId, bool waitAnswer = false);
// One stack spent on a develop: the stack's id and the count taken from it.
struct FairyDevelopStack {
    int64_t id = 0;
    int64_t count = 0;
};
bool sendFairyDevelop(int64_t fairyEntryId, const std::vector<FairyDevelopStack>& stacks, bool waitAnswer = false);
bool sendFairyOnEquip(int64_t fairyEntryId, int64_t equipId, bool waitAnswer = false);
bool sendFairyOffEquip(int64_t fairyEntryId, int64_t equipId, bool waitAnswer = false);
bool sendFairyEquipExchange(int64_t index, bool waitAnswer = false);

}  // namespace rpg
