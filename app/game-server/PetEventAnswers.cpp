// A pet's sudden events and pushed goals. The local server pushes no pet goal nor sudden event, so
// a choice or a goal named by the client is none the server gave and is refused; what a choice would
// pay is the server's, never the arguments sent with it. The outings are PetAnswers.cpp's.
#include "game-server/Features.h"

namespace rpg::tools {

namespace {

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
    s.answer(opCodes::C2G_PET_BURST_EVENT, &burstChoice);
    s.answer(opCodes::C2G_PET_PUSH_EVENT_FINISH, &pushedGoal);
    s.answer(opCodes::C2G_PET_PUSH_EVENT_REMOVE, &pushedGoal);
}

}  // namespace rpg::tools
