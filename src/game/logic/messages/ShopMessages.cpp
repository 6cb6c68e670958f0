#include "game/logic/messages/ShopMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerShopMessages() { registerMessage<C2G_ITEM_BUY>(opCodes::C2G_ITEM_BUY); }

}  // namespace rpg
