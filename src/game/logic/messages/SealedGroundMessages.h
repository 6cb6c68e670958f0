/*
 * Ties the legion dungeon's message names to field layouts: the macro gives a class its identity
 * through Message<name> and its data through the wire body it inherits. Messages with the same
 * layout share one body, and the macro is undefined again once the list is done.
 */
#pragma once
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/SealedGroundWire.h"

namespace rpg {

// The legion dungeon's requests and answers. ActivitySystem keeps what the answers tell on the
// sealed-ground activity and fires its events.

#define RPG_SEALED_GROUND_MESSAGE(name, body)              \
    class name : public Message<name>, public body {       \
        RPG_CLASS(name)                                    \
    };

// SealedGroundIndexBody also serves G2C_FACTIONMAP_OPEN, so a field added to it for one request
// changes the other request and that answer too.
RPG_SEALED_GROUND_MESSAGE(C2G_FACTIONMAP_OPEN, SealedGroundIndexBody)
RPG_SEALED_GROUND_MESSAGE(C2G_FACTIONMAP_ENTER, SealedGroundIndexBody)
RPG_SEALED_GROUND_MESSAGE(C2G_FACTIONMAP_LEAVE, EmptyBody)
RPG_SEALED_GROUND_MESSAGE(C2G_FACTIONMAP_REVIVE, EmptyBody)
RPG_SEALED_GROUND_MESSAGE(C2G_FACTIONMAP_RANKDATA, EmptyBody)
RPG_SEALED_GROUND_MESSAGE(G2C_FACTIONMAP_INFO, SealedGroundInfoBody)
RPG_SEALED_GROUND_MESSAGE(G2C_FACTIONMAP_OPEN, SealedGroundIndexBody)
RPG_SEALED_GROUND_MESSAGE(G2C_FACTIONMAP_RANK, SealedGroundRankBody)
RPG_SEALED_GROUND_MESSAGE(G2C_FACTIONMAP_ENTER, SealedGroundMapBody)
RPG_SEALED_GROUND_MESSAGE(G2C_FACTIONMAP_LEAVE, SealedGroundMapBody)
RPG_SEALED_GROUND_MESSAGE(G2C_FACTIONMAP_DIE, EmptyBody)

#undef RPG_SEALED_GROUND_MESSAGE

void registerSealedGroundMessages();

}  // namespace rpg
