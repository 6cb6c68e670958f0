/*
 * Registers the map entry request and sends it with a `MapEnterList` id, which is not the map's
 * own id.
 */
#include "game/logic/messages/MapMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerMapMessages() {
    registerMessage<C2G_MAP_ENTER>(opCodes::C2G_MAP_ENTER);
}

bool sendMapEnter(int64_t index, bool waitAnswer) {
    return Request<C2G_MAP_ENTER>(opCodes::C2G_MAP_ENTER).set("index", &C2G_MAP_ENTER::index, index).send(waitAnswer);
}

}  // namespace rpg
