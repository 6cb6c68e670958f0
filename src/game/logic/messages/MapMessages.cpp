#include "game/logic/messages/MapMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerMapMessages() {
    registerMessage<C2G_MAP_ENTER>(opCodes::C2G_MAP_ENTER);
}

}  // namespace rpg
