/*
 * Registers the point shop purchase and sends it through one Request chain that fills its four
 * fields.
 */
#include "game/logic/messages/ShopMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerShopMessages() { registerMessage<C2G_ITEM_BUY>(opCodes::C2G_ITEM_BUY); }

// All four values are int64_t, so the compiler accepts any order; callers must keep shop, goods,
// count, currency.
bool sendItemBuy(int64_t npcId, int64_t id, int64_t count, int64_t priceType, bool waitAnswer) {
    return Request<C2G_ITEM_BUY>(opCodes::C2G_ITEM_BUY)
        .set("npc_id", &C2G_ITEM_BUY::npc_id, npcId)
        .set("id", &C2G_ITEM_BUY::id, id)
        .set("count", &C2G_ITEM_BUY::count, count)
        .set("priceType", &C2G_ITEM_BUY::priceType, priceType)
        .send(waitAnswer);
}

}  // namespace rpg
