// A pet's outing and its events. The local server opens outings with no pending event
// (PetAnswers.cpp's C2G_PET_ENTER_INTERACT answers an empty event list) and pushes no pet goal nor
// sudden event, so an event, a choice or a goal named by the client is none the server gave and is
// refused; what a choice would pay is the server's, never the arguments sent with it. Leaving an
// outing of one of the role's pets is taken.
#include "game-server/Features.h"

namespace rpg::tools {

namespace {

bool ownPet(Answer& a, int32_t id) {
    if (petRecord(a, id)) return true;
    a.refuse("no pet " + std::to_string(id));
    return false;
}

// C2G_PET_EXIT_INTERACT
void exitOuting(Answer& a) {
    PetIdBody in;
    if (!a.read(in)) return;
    if (ownPet(a, in.petId)) a.note("outing left");
}

// C2G_PET_INTERACT_EVENT
void outingEvent(Answer& a) {
    PetInteractEventBody in;
    if (!a.read(in)) return;
    if (ownPet(a, in.petId)) a.refuse("no event " + std::to_string(in.eventId) + " pending");
}

// C2G_PET_INTERACT_CHOOSE
void outingChoice(Answer& a) {
    PetInteractChooseBody in;
    if (!a.read(in)) return;
    if (ownPet(a, in.petId)) a.refuse("no dialogue event running");
}

// C2G_PET_BURST_EVENT
void burstChoice(Answer& a) {
    PetBurstEventBody in;
    if (!a.read(in)) return;
    if (in.args.size() > 8) return a.refuse("at most 8 arguments");
    if (!petRecordOfEntry(a, in.petEntry)) return a.refuse("no pet of entry " + std::to_string(in.petEntry));
    a.refuse("no sudden event running");
}

// C2G_PET_PUSH_EVENT_FINISH, C2G_PET_PUSH_EVENT_REMOVE
void pushedGoal(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.refuse("no pet goal pushed");
}

}  // namespace

void petEventAnswers(FeatureSetup& s) {
    s.answer(opCodes::C2G_PET_EXIT_INTERACT, &exitOuting);
    s.answer(opCodes::C2G_PET_INTERACT_EVENT, &outingEvent);
    s.answer(opCodes::C2G_PET_INTERACT_CHOOSE, &outingChoice);
    s.answer(opCodes::C2G_PET_BURST_EVENT, &burstChoice);
    s.answer(opCodes::C2G_PET_PUSH_EVENT_FINISH, &pushedGoal);
    s.answer(opCodes::C2G_PET_PUSH_EVENT_REMOVE, &pushedGoal);
}

}  // namespace rpg::tools
