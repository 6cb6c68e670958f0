#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/messages/PetWire.h"

namespace rpg {

// The argument record of PET_ACTIVE_INFO: a linkage map as `petActiveInfo`. The map is a list by
// linkage level (1 to n); each level a list of friend records {friend entry, owned flag (1 owned),
// the friend's awakening stage (0 when not owned), the stage the level needs}.
struct PetActiveInfo {
    static Value New(const Value& linkageMap) { return Value::record({{"petActiveInfo", linkageMap}}); }
};

// Asks the server for another player's linkage map of one pet; G2C_PET_ACTIVE_INFO answers.
class C2G_PET_ACTIVE_INFO : public Message<C2G_PET_ACTIVE_INFO>, public PetActiveAskBody {
    RPG_CLASS(C2G_PET_ACTIVE_INFO)
};

// The other player's linkage map of a pet, its levels in order from level 1. PetSystem checks it
// (petActiveInfoMap) and fires PET_ACTIVE_INFO with what stands.
class G2C_PET_ACTIVE_INFO : public Message<G2C_PET_ACTIVE_INFO>, public PetActiveInfoBody {
    RPG_CLASS(G2C_PET_ACTIVE_INFO)
};

// The number of linkage levels of a pet: the consecutive levels from 1 of its PetLinkAwakeConfig row.
int PetLinkageLevelCount(int64_t petEntry);

// The linkage map of an answer, checked whole before anything is kept: no more levels than the
// pet's linkage rows hold, at most five friend records a level; a record whose friend entry is no
// pet, whose stages are negative or whose needed stage lies outside 1 to 10 is skipped. Each cut and
// each skipped record writes an error line.
Value petActiveInfoMap(const G2C_PET_ACTIVE_INFO& answer);

void registerPetActiveMessages();

// Asks for the linkage levels of the pet `petEntry` of the player `roleId`; refuses a value its
// field cannot hold with an Error line (false).
bool sendPetActiveInfo(int64_t roleId, int64_t petEntry, bool waitAnswer = false);

}  // namespace rpg
