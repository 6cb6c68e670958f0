#pragma once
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

class G2C_FAIRY_LIST : public Message<G2C_FAIRY_LIST>, public FairyListBody {
    RPG_CLASS(G2C_FAIRY_LIST)
};

void registerFairyMessages();

}  // namespace rpg
