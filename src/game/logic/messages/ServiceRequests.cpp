/*
 * Binds seven requests to their opcodes and gives each a sender. A sender builds a Request for one
 * class and opcode, chains one set per field and ends with send, whose bool goes back to the
 * caller unchanged. Each set takes a text name, the member to fill and the caller's value. The
 * class and opcode in a sender have to pair as they do in the registration.
 */
#include "game/logic/messages/ServiceRequests.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerServiceRequests() {
    registerMessage<C2G_ENTER_PET_RECRUIT_HOOP>(opCodes::C2G_ENTER_PET_RECRUIT_HOOP);
    registerMessage<C2G_PET_RECRUIT_HOOP>(opCodes::C2G_PET_RECRUIT_HOOP);
    registerMessage<C2G_FACTIONMAP_QUERY>(opCodes::C2G_FACTIONMAP_QUERY);
    registerMessage<C2G_ACTIVE_DUIHUAN_SELECT>(opCodes::C2G_ACTIVE_DUIHUAN_SELECT);
    registerMessage<C2G_PLAYER_GET_CARD>(opCodes::C2G_PLAYER_GET_CARD);
    registerMessage<C2G_PET_SET_EQUIP>(opCodes::C2G_PET_SET_EQUIP);
    registerMessage<C2G_EXCITE_NOT_SERVER_FIRST_CAMP>(opCodes::C2G_EXCITE_NOT_SERVER_FIRST_CAMP);
}

bool sendEnterPetRecruitHoop(bool waitAnswer) {
    return Request<C2G_ENTER_PET_RECRUIT_HOOP>(opCodes::C2G_ENTER_PET_RECRUIT_HOOP).send(waitAnswer);
}

bool sendPetRecruitHoop(bool waitAnswer) {
    return Request<C2G_PET_RECRUIT_HOOP>(opCodes::C2G_PET_RECRUIT_HOOP).send(waitAnswer);
}

bool sendFactionMapQuery(bool waitAnswer) {
    return Request<C2G_FACTIONMAP_QUERY>(opCodes::C2G_FACTIONMAP_QUERY).send(waitAnswer);
}

// The parameter is wider than the int32_t field, so the range check has something to catch: 3 goes
// out, while 2147483648 is one above the field's maximum and gives false.
bool sendActiveDuihuanSelect(int64_t index, bool waitAnswer) {
    return Request<C2G_ACTIVE_DUIHUAN_SELECT>(opCodes::C2G_ACTIVE_DUIHUAN_SELECT)
        .set("index", &C2G_ACTIVE_DUIHUAN_SELECT::index, index)
        .send(waitAnswer);
}

bool sendPlayerGetCard(const std::string& playerName, bool waitAnswer) {
    return Request<C2G_PLAYER_GET_CARD>(opCodes::C2G_PLAYER_GET_CARD)
        .set("playerName", &C2G_PLAYER_GET_CARD::playerName, playerName)
        .send(waitAnswer);
}

// Both ids are int64_t, so swapped arguments would still compile; the pet comes first, then the
// item.
bool sendPetSetEquip(int64_t petId, int64_t itemId, bool waitAnswer) {
    return Request<C2G_PET_SET_EQUIP>(opCodes::C2G_PET_SET_EQUIP)
        .set("petId", &C2G_PET_SET_EQUIP::petId, petId)
        .set("itemId", &C2G_PET_SET_EQUIP::itemId, itemId)
        .send(waitAnswer);
}

bool sendExciteNotServerFirstCamp(bool waitAnswer) {
    return Request<C2G_EXCITE_NOT_SERVER_FIRST_CAMP>(opCodes::C2G_EXCITE_NOT_SERVER_FIRST_CAMP).send(waitAnswer);
}

}  // namespace rpg
