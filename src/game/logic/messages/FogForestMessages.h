#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/messages/FogForestWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The misty forest's requests and answers (the answers' handlers are FogForestAnswers, FogForest.h).

#define RPG_FOG_FOREST_MESSAGE(name, body)           \
    class name : public Message<name>, public body { \
        RPG_CLASS(name)                              \
    };

RPG_FOG_FOREST_MESSAGE(C2G_FOG_FOREST_START, EmptyBody)
RPG_FOG_FOREST_MESSAGE(C2G_FOG_FOREST_GET_PRIZE, FogForestPrizeBody)
RPG_FOG_FOREST_MESSAGE(C2G_FOG_FOREST_USE_SKILL, FogForestSkillBody)
RPG_FOG_FOREST_MESSAGE(C2G_FOG_FOREST_FIGHT, EmptyBody)
RPG_FOG_FOREST_MESSAGE(C2G_FOG_FOREST_POINT, EmptyBody)
RPG_FOG_FOREST_MESSAGE(C2G_FOG_FOREST_STOP, EmptyBody)
RPG_FOG_FOREST_MESSAGE(G2C_FOG_FOREST_INFO, FogForestInfoBody)
RPG_FOG_FOREST_MESSAGE(G2C_FOG_FOREST_PRIZE, FogForestTableBody)
RPG_FOG_FOREST_MESSAGE(G2C_FOG_FOREST_POINT, FogForestPointBody)
RPG_FOG_FOREST_MESSAGE(G2C_FOG_FOREST_PET_HP, FogForestTableBody)

#undef RPG_FOG_FOREST_MESSAGE

void registerFogForestMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendFogForestGetPrize(int64_t layer, bool waitAnswer = false);
bool sendFogForestUseSkill(int64_t skillIndex, bool waitAnswer = false);

}  // namespace rpg
