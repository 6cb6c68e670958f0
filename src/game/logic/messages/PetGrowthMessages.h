#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/messages/PetWire.h"

namespace rpg {

// The requests and answers of a pet's growth: soul cards fed to a pet, the pet's changed fields,
// and the break-through.

// Feeds soul cards to a pet. No answer of its own: the pet answer and the bag answer tell the
// changes.
class C2G_PET_SOUL_FETE : public Message<C2G_PET_SOUL_FETE>, public PetSoulFeteBody {
    RPG_CLASS(C2G_PET_SOUL_FETE)
};

// Raises a pet (named by its entry) one break-through level; the answer is G2C_PET_BREAK_THROUGH.
class C2G_PET_BREAK_THROUGH : public Message<C2G_PET_BREAK_THROUGH>, public PetEntryBody {
    RPG_CLASS(C2G_PET_BREAK_THROUGH)
};

// Some fields of one held pet changed (`level`, `xp`, `max_xp`, `combateForce`, a worn piece ...):
// the record carries only those. PetSystem checks it whole (a pet it does not hold, another entry,
// a malformed field drop the answer with an error line), merges the fields into the pet's record,
// fires PET_UPDATE {petId} and PET_LIST_UPDATE, and ends the wait.
class G2C_PET_UPDATE : public Message<G2C_PET_UPDATE>, public PetUpdateBody {
    RPG_CLASS(G2C_PET_UPDATE)
};

// A pet broke through: its entry and new level. A pet not held, or a level that is not the next
// one, drops the answer with an error line; else the record's `breakThroughLevel` is set and
// BREAK_THROUGH_SUCCESS {petEntry} and PET_LIST_UPDATE fire. The wait ends either way.
class G2C_PET_BREAK_THROUGH : public Message<G2C_PET_BREAK_THROUGH>, public PetBreakThroughBody {
    RPG_CLASS(G2C_PET_BREAK_THROUGH)
};

void registerPetGrowthMessages();

// Breaks the pet `petEntry` through to its next stage; refuses a value its field cannot hold with
// an Error line (false).
bool sendPetBreakThrough(int64_t petEntry, bool waitAnswer = false);

// Sends C2G_PET_SOUL_FETE for the pet with one pair per record of `list` ({entry or uid, count}),
// records of 0 cards included. Nothing is sent for a list without a valid record.
void SendPetSoulFete(const Value& petId, const Value& list);

}  // namespace rpg
