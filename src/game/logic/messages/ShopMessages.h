#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"

namespace rpg {

// A purchase in a point shop: `count` pieces of the goods item `id` of shop `npc_id`, paid in the
// currency `priceType`. No answer of its own: the goods arrive as an item gain.
class C2G_ITEM_BUY : public Message<C2G_ITEM_BUY> {
    RPG_CLASS(C2G_ITEM_BUY)
public:
    template <class V>
    void fields(V& v) {
        v("npc_id", npc_id);
        v("id", id);
        v("count", count);
        v("priceType", priceType);
    }
    int32_t npc_id = 0;
    int32_t id = 0;
    int32_t count = 0;
    int32_t priceType = 0;
};

void registerShopMessages();

// Buys `count` of the goods `id` from the shop `npcId`, paid in `priceType`; refuses a value its
// field cannot hold with an Error line (false).
bool sendItemBuy(int64_t npcId, int64_t id, int64_t count, int64_t priceType, bool waitAnswer = false);

}  // namespace rpg
