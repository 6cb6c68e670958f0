#include "game/logic/messages/MagicStoneMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerMagicStoneMessages() { registerMessage<C2G_MAGIC_STONE_ACTIVE>(opCodes::C2G_MAGIC_STONE_ACTIVE); }

}  // namespace rpg
