#pragma once
#include "game/logic/GameNet.h"
#include "game/logic/messages/PetWire.h"

namespace rpg {

// The roster answer: every owned pet; it replaces the records of PetSystem and fires PET_LIST_UPDATE.
class G2C_PET_LIST : public Message<G2C_PET_LIST>, public PetListBody {
    RPG_CLASS(G2C_PET_LIST)
};

// A stored formation of one battle queue type; it replaces that queue in CampaignSystem and fires
// CAMPAIGN_ARRAY_UPDATE.
class G2C_CAMPAIGN_ARRAY : public Message<G2C_CAMPAIGN_ARRAY>, public CampaignArrayBody {
    RPG_CLASS(G2C_CAMPAIGN_ARRAY)
};

// The first clearer of a stage; CampaignSystem keeps it and fires CAMPAIGN_FIRST_PASS_UPDATE.
class G2C_CAMPAIGN_FIRST_PASS : public Message<G2C_CAMPAIGN_FIRST_PASS>, public CampaignFirstPassBody {
    RPG_CLASS(G2C_CAMPAIGN_FIRST_PASS)
};

void registerPetMessages();

}  // namespace rpg
