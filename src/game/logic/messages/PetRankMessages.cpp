/*
 * Fetches another player's pets for the rank boards and asks for the daily ranking. The pets'
 * answer is read and checked first, then the worn pieces are turned into items, and only then does
 * the event hand the records out.
 */
#include "game/logic/messages/PetRankMessages.h"

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/logic/systems/Item.h"
#include "launch/framework/Event.h"

namespace rpg {

void registerPetRankMessages() {
    registerMessage<C2G_ROLE_PET_LIST_INFO>(opCodes::C2G_ROLE_PET_LIST_INFO);
    registerMessage<C2G_GET_DAILY_RANK>(opCodes::C2G_GET_DAILY_RANK);
    registerMessage<G2C_ROLE_PET_LIST_INFO>(opCodes::G2C_ROLE_PET_LIST_INFO);
}

void PetRankAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_ROLE_PET_LIST_INFO, &PetRankAnswers::onOtherPets, this);
}

void PetRankAnswers::onOtherPets(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ROLE_PET_LIST_INFO>(message);
    if (!m) return;
    std::optional<WornPets> read = readWornPets(m->pets, m->pieces, kMaxPets, "G2C_ROLE_PET_LIST_INFO");
    // Returning before dressPets leaves pieces_ as it was, so records handed out by an earlier
    // answer still have their items.
    if (!read) return;
    // Must run before the event, whose records refer to the items that pieces_ keeps alive.
    dressPets(*read, pieces_);
    FireEvent(EventDefine::OTHER_PET_INFO, Value::record({{"otherPetInfo", read->pets}}));
}

bool sendRolePetListInfo(int64_t rankRoleId, const std::vector<int64_t>& entryIds, bool waitAnswer) {
    return Request<C2G_ROLE_PET_LIST_INFO>(opCodes::C2G_ROLE_PET_LIST_INFO)
        .set("rankRoleId", &C2G_ROLE_PET_LIST_INFO::rankRoleId, rankRoleId)
        .setEach("entryIdList", &C2G_ROLE_PET_LIST_INFO::entryIdList, entryIds)
        .send(waitAnswer);
}

bool sendGetDailyRank(int64_t rankType, bool waitAnswer) {
    return Request<C2G_GET_DAILY_RANK>(opCodes::C2G_GET_DAILY_RANK)
        .set("rankType", &C2G_GET_DAILY_RANK::rankType, rankType)
        .send(waitAnswer);
}

}  // namespace rpg
