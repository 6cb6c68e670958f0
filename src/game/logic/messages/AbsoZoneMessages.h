#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/messages/AbsoZoneWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The abso zone's requests and answers (the answers' handlers are AbsoZoneAnswers, AbsoZone.h).

#define RPG_ABSO_MESSAGE(name, body)                 \
    class name : public Message<name>, public body { \
        RPG_CLASS(name)                              \
    };

RPG_ABSO_MESSAGE(C2G_DEAD_FIELD_LAYER_INFO, EmptyBody)
RPG_ABSO_MESSAGE(C2G_ENTER_DEAD_FIELD, EmptyBody)
RPG_ABSO_MESSAGE(C2G_RESET_DEAD_FIELD, EmptyBody)
RPG_ABSO_MESSAGE(C2G_DEAD_FIELD_INFO, EmptyBody)
RPG_ABSO_MESSAGE(C2G_USE_SKILL_DEAD_FIELD, AbsoZoneSkillBody)
RPG_ABSO_MESSAGE(C2G_CREATE_FIGHT_DEAD_FIELD, EmptyBody)
RPG_ABSO_MESSAGE(C2G_TIME_OVER_DEAD_FIELD, EmptyBody)
RPG_ABSO_MESSAGE(C2G_EXIT_DEAD_FIELD, EmptyBody)
RPG_ABSO_MESSAGE(G2C_DEAD_FIELD_LAYER_INFO, AbsoZoneLayerBody)
RPG_ABSO_MESSAGE(G2C_DEAD_FIELD_INFO, AbsoZoneFieldBody)
RPG_ABSO_MESSAGE(G2C_DEAD_FIELD_TIME, AbsoZoneTimeBody)
RPG_ABSO_MESSAGE(G2C_DEAD_FIELD_PASS, AbsoZonePassBody)

#undef RPG_ABSO_MESSAGE

void registerAbsoZoneMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendUseSkillDeadField(int64_t skillIndex, bool waitAnswer = false);

}  // namespace rpg
