#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"
#include "game/logic/messages/PetWire.h"

namespace rpg {

// The kinds of a quick recruit: one fight, or a sweep of ten fights settled by the server.
namespace opQuickRecruitType {
inline constexpr int Combate = 1;
inline constexpr int Wipe = 2;
}  // namespace opQuickRecruitType

// A one-key run of circle turns: the server turns the circle until it stands at `hoopToTurn` (a pet
// quality) or the next turn would spend more than `stopWhenCost` diamonds in all. The report comes
// as the event ONE_KEY_TURN_RESULT {result}.
class C2G_PET_RECRUIT_HOOP_EX : public Message<C2G_PET_RECRUIT_HOOP_EX>, public RecruitHoopExBody {
    RPG_CLASS(C2G_PET_RECRUIT_HOOP_EX)
};

// A quick recruit of the circle pet `entryId`: `rtype` one of opQuickRecruitType. A sweep's prizes
// come as the event PET_QUICK_RECRUIT_PRIZE {result}.
class C2G_PET_QUICK_RECRUIT : public Message<C2G_PET_QUICK_RECRUIT>, public QuickRecruitBody {
    RPG_CLASS(C2G_PET_QUICK_RECRUIT)
};

void registerPetRecruitRunMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendPetRecruitHoopEx(int64_t hoopToTurn, int64_t stopWhenCost, bool waitAnswer = false);
bool sendPetQuickRecruit(int64_t entryId, int64_t rtype, bool waitAnswer = false);

}  // namespace rpg
