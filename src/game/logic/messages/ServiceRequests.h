#pragma once
#include <cstdint>
#include <string>

#include "game/logic/GameNet.h"
#include "game/logic/messages/PetWire.h"
#include "game/logic/messages/PlayerCardWire.h"

namespace rpg {

// Requests that the windows of this layer's neighbours send (the services they use).
// A feature moves its requests to its own file when it builds them out.

// The pet recruit circle's entry; the reply arrives as PET_ENTER_HOOP.
class C2G_ENTER_PET_RECRUIT_HOOP : public Message<C2G_ENTER_PET_RECRUIT_HOOP>, public EmptyBody {
    RPG_CLASS(C2G_ENTER_PET_RECRUIT_HOOP)
};

// One turn of the recruit circle; the new circle arrives as PET_HOOP_UPDATE.
class C2G_PET_RECRUIT_HOOP : public Message<C2G_PET_RECRUIT_HOOP>, public EmptyBody {
    RPG_CLASS(C2G_PET_RECRUIT_HOOP)
};

// The legion dungeon map's state.
class C2G_FACTIONMAP_QUERY : public Message<C2G_FACTIONMAP_QUERY> {
    RPG_CLASS(C2G_FACTIONMAP_QUERY)
public:
    template <class V>
    void fields(V&) {}
};

// The day's remaining diamond exchanges: `index` 1 for coins, 3 for stamina.
class C2G_ACTIVE_DUIHUAN_SELECT : public Message<C2G_ACTIVE_DUIHUAN_SELECT> {
    RPG_CLASS(C2G_ACTIVE_DUIHUAN_SELECT)
public:
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

// A player's card; the hero card asks for the hero's own with its id as text.
class C2G_PLAYER_GET_CARD : public Message<C2G_PLAYER_GET_CARD>, public PlayerCardAskBody {
    RPG_CLASS(C2G_PLAYER_GET_CARD)
};

// Puts an item of the bag on a pet: `petId` the pet's uid, `itemId` the item's uid.
class C2G_PET_SET_EQUIP : public Message<C2G_PET_SET_EQUIP>, public PetEquipAskBody {
    RPG_CLASS(C2G_PET_SET_EQUIP)
};

// Asks for the story stage that nobody on the server has cleared yet; no field. The answer comes as
// the event CAMPAIGN_NOTPASS_SERVER {campaignId}.
class C2G_EXCITE_NOT_SERVER_FIRST_CAMP : public Message<C2G_EXCITE_NOT_SERVER_FIRST_CAMP> {
    RPG_CLASS(C2G_EXCITE_NOT_SERVER_FIRST_CAMP)
public:
    template <class V>
    void fields(V&) {}
};

void registerServiceRequests();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendEnterPetRecruitHoop(bool waitAnswer = false);
bool sendPetRecruitHoop(bool waitAnswer = false);
bool sendFactionMapQuery(bool waitAnswer = false);
bool sendActiveDuihuanSelect(int64_t index, bool waitAnswer = false);
bool sendPlayerGetCard(const std::string& playerName, bool waitAnswer = false);
bool sendPetSetEquip(int64_t petId, int64_t itemId, bool waitAnswer = false);
bool sendExciteNotServerFirstCamp(bool waitAnswer = false);

}  // namespace rpg
