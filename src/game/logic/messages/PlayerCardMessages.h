#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/PlayerCardWire.h"

namespace rpg {

class Item;

// One step of the player card's detail requests.
class C2G_ROLE_DETAILED_INFO : public Message<C2G_ROLE_DETAILED_INFO>, public RoleDetailAskBody {
    RPG_CLASS(C2G_ROLE_DETAILED_INFO)
};

// Invites another player into the hero's combat team.
class C2G_COMBATTEAM_INVITE : public Message<C2G_COMBATTEAM_INVITE>, public CombatTeamInviteBody {
    RPG_CLASS(C2G_COMBATTEAM_INVITE)
};

// Another player's card, the answer to C2G_PLAYER_GET_CARD.
class G2C_PLAYER_CARD : public Message<G2C_PLAYER_CARD>, public PlayerCardBody {
    RPG_CLASS(G2C_PLAYER_CARD)
};

// The answers to the three detail steps: each fills its cache and fires CHECK_PLAYER_INFO_UPDATE.
class G2C_ROLE_DETAILED_PETS : public Message<G2C_ROLE_DETAILED_PETS>, public RoleDetailPetsBody {
    RPG_CLASS(G2C_ROLE_DETAILED_PETS)
};
class G2C_ROLE_DETAILED_FAIRY : public Message<G2C_ROLE_DETAILED_FAIRY>, public RoleDetailFairyBody {
    RPG_CLASS(G2C_ROLE_DETAILED_FAIRY)
};
class G2C_ROLE_DETAILED_WING : public Message<G2C_ROLE_DETAILED_WING>, public RoleDetailWingBody {
    RPG_CLASS(G2C_ROLE_DETAILED_WING)
};

// The player card's side of the layer: the opener's card requests waiting for their answers, and the
// answers that fill the player details (ActorManager's line-up, FriendSystem's fairy and wing).
// Every answer is checked whole first; a malformed one is dropped with an error line naming the
// field, and nothing changes.
class PlayerCardAnswers : public GameSystem {
    RPG_CLASS(PlayerCardAnswers)
public:
    // The most card requests waiting at once; the oldest is forgotten past it.
    static constexpr size_t kMaxWaitingCards = 16;
    // Bounds of the detail answers: a battle queue's pets, a wing's two skill rows, a fairy's skills.
    static constexpr size_t kMaxQueuePets = 6;
    static constexpr size_t kMaxWingSkills = 4;
    static constexpr size_t kMaxAdvancedWingSkills = 6;
    static constexpr size_t kMaxFairySkills = 8;
    static constexpr int kMaxFazhenLevel = 10;

    void registerAnswers() override;
    void clearState() override {
        waiting_.clear();
        petPieces_.clear();
        fairyPieces_.clear();
    }

    // Sends C2G_PLAYER_GET_CARD for the player named by a role name or a role id and keeps the
    // `sendType` for its answer.
    void askCard(const Value& nameOrId, int sendType);

    // The player card record of a card answer, or nil with an error line when the answer is
    // malformed.
    static Value cardRecord(const PlayerCardBody& card);

    void onPlayerCard(NetDispatcher* dispatch, MessageBase* message);
    void onDetailPets(NetDispatcher* dispatch, MessageBase* message);
    void onDetailFairy(NetDispatcher* dispatch, MessageBase* message);
    void onDetailWing(NetDispatcher* dispatch, MessageBase* message);

private:
    // The card requests sent and not answered yet: what was asked (the name, or the id as text) and
    // the sendType.
    std::deque<std::pair<std::string, int>> waiting_;
    // The pieces the last detail answers put on the pets and the fairy (the records hold them by
    // reference).
    std::vector<std::shared_ptr<Item>> petPieces_;
    std::vector<std::shared_ptr<Item>> fairyPieces_;
};

void registerPlayerCardMessages();

// The worn pieces of an answer, checked whole: each names an owner of `owners`, a slot of `slots`
// that it alone fills, and a well-formed item. Fills `out` with {owner, slot, fields}; false with an
// error line otherwise.
struct WornPiece {
    int32_t owner;
    std::string slot;
    Value fields;
};
bool wornPieces(const std::vector<DetailWornField>& pieces, const std::set<int32_t>& owners,
                const std::vector<std::string>& slots, int store, const char* answer, std::vector<WornPiece>& out);

// The pet records of an answer and the pieces they wear, checked whole: at most `most` pets, each a
// well-formed record standing once, each piece in a slot of one of them (the pet slots). Nothing
// (with an error line) when any of it does not hold.
struct WornPets {
    Value pets;
    std::vector<WornPiece> worn;
};
std::optional<WornPets> readWornPets(const std::vector<PetRecordField>& pets, const std::vector<DetailWornField>& pieces,
                                     size_t most, const char* answer);
// Makes the worn pieces' items into `keep` (emptied first) and puts each in its pet's slot field.
void dressPets(WornPets& read, std::vector<std::shared_ptr<Item>>& keep);

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendRoleDetailedInfo(int64_t id, int64_t checkType, int64_t index, bool waitAnswer = false);
bool sendCombatTeamInvite(int64_t playerId, bool waitAnswer = false);

}  // namespace rpg
