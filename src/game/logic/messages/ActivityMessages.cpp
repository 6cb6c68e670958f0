#include "game/logic/messages/ActivityMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerActivityMessages() { registerMessage<G2C_ACTIVITY_LIST>(opCodes::G2C_ACTIVITY_LIST); }

}  // namespace rpg
