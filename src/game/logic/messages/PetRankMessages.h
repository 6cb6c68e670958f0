#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/PetRankWire.h"

namespace rpg {

class Item;

// The pet boards' pet request and the daily ranking request.
class C2G_ROLE_PET_LIST_INFO : public Message<C2G_ROLE_PET_LIST_INFO>, public RolePetListAskBody {
    RPG_CLASS(C2G_ROLE_PET_LIST_INFO)
};
class C2G_GET_DAILY_RANK : public Message<C2G_GET_DAILY_RANK>, public DailyRankAskBody {
    RPG_CLASS(C2G_GET_DAILY_RANK)
};

// Another player's pets, the answer to C2G_ROLE_PET_LIST_INFO.
class G2C_ROLE_PET_LIST_INFO : public Message<G2C_ROLE_PET_LIST_INFO>, public RolePetListBody {
    RPG_CLASS(G2C_ROLE_PET_LIST_INFO)
};

// The layer's side of another player's pets: the answer is checked whole (every pet record, every
// piece on a pet of the answer in a slot of its own), then fires OTHER_PET_INFO with `otherPetInfo`,
// the pet records in the answer's order, each worn piece an item object in its slot field. A
// malformed answer is dropped with an error line and fires nothing. The pieces of the last answer
// are kept alive here, since the records hold them by reference.
class PetRankAnswers : public GameSystem {
    RPG_CLASS(PetRankAnswers)
public:
    // The most pets one answer may hold.
    static constexpr size_t kMaxPets = 6;

    void registerAnswers() override;
    void clearState() override { pieces_.clear(); }

    void onOtherPets(NetDispatcher* dispatch, MessageBase* message);

private:
    std::vector<std::shared_ptr<Item>> pieces_;
};

void registerPetRankMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
// The pets `entryIds` of the ranked player `rankRoleId`.
bool sendRolePetListInfo(int64_t rankRoleId, const std::vector<int64_t>& entryIds, bool waitAnswer = false);
bool sendGetDailyRank(int64_t rankType, bool waitAnswer = false);

}  // namespace rpg
