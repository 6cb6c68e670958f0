#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/messages/PetWire.h"

namespace rpg {

// The argument record of PET_GOT_A_AWAKE_EQUIP: the pet (by entry) that now wears a piece it did
// not wear when its equipment window opened.
struct PetEquipChangedEvent {
    static Value New(int64_t petEntry) { return Value::record({{"petEntry", petEntry}}); }
};

// Taking a worn piece off a pet (C2G_PET_OFF_EQUIP) carries the fields of the wear,
// C2G_PET_SET_EQUIP {petId, itemId} (ServiceRequests.h), whose class serves both ids; the item
// update answers either.

// Awakens a pet to its next stage; the awakening answer, or the server's refusal, ends the wait.
class C2G_PET_ACTIVE_ADVANCE : public Message<C2G_PET_ACTIVE_ADVANCE>, public PetIdBody {
    RPG_CLASS(C2G_PET_ACTIVE_ADVANCE)
};

// A pet awakened: its uid, entry and new stage, and the pet entries of the linkages the awakening
// activated. PetSystem checks it whole (a pet it does not hold, another entry than the pet's, or a
// stage that is not the next one drops the answer with an error line), then sets the pet's
// `activeLevel`, keeps the linkages as the activated list, fires PET_AWAKE_SUCCESS {petEntry} and
// PET_LIST_UPDATE, and ends the wait.
class G2C_PET_ACTIVE_ADVANCE : public Message<G2C_PET_ACTIVE_ADVANCE>, public PetActiveAdvanceBody {
    RPG_CLASS(G2C_PET_ACTIVE_ADVANCE)
};

void registerPetEquipMessages();

// Takes the item `itemId` off the pet `petId` (C2G_PET_OFF_EQUIP, sent with the class of
// C2G_PET_SET_EQUIP); refuses an id its field cannot hold with an Error line (false).
bool sendPetOffEquip(int64_t petId, int64_t itemId, bool waitAnswer = false);
// Awakens the pet `petId` (C2G_PET_ACTIVE_ADVANCE).
bool sendPetActiveAdvance(int64_t petId, bool waitAnswer = false);

}  // namespace rpg
