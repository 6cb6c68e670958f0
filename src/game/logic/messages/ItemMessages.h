#pragma once
#include "game/logic/GameNet.h"
#include "game/logic/messages/ItemWire.h"

namespace rpg {

// The item store answers, one class per id with the fields of its body (ItemWire.h).

class G2C_ITEM_STORE : public Message<G2C_ITEM_STORE>, public ItemStoreBody {
    RPG_CLASS(G2C_ITEM_STORE)
};

class G2C_ITEM_UPDATE : public Message<G2C_ITEM_UPDATE>, public ItemUpdateBody {
    RPG_CLASS(G2C_ITEM_UPDATE)
};

class G2C_ITEM_DELETE : public Message<G2C_ITEM_DELETE>, public ItemDeleteBody {
    RPG_CLASS(G2C_ITEM_DELETE)
};

// Items of one or more stores changed together: every record is checked before any is applied;
// each update fires ITEM_UPDATE (ITEM_GAIN for a gain) and each removal ITEM_UPDATE, as the single
// answers do, and the answer ends the wait.
class G2C_ITEM_CHANGE : public Message<G2C_ITEM_CHANGE>, public ItemChangeBody {
    RPG_CLASS(G2C_ITEM_CHANGE)
};

// The answer to an identify request: the piece's new fields, which fire ITEM_UPDATE and then
// EQUIP_IDENTIFY_SUCCESS.
class G2C_EQUIP_IDENTIFY : public Message<G2C_EQUIP_IDENTIFY>, public EquipIdentifyBody {
    RPG_CLASS(G2C_EQUIP_IDENTIFY)
};

// The bag's requests. None has an answer of its own: the server changes the stores (G2C_ITEM_*).

// Uses `count` items of the stack `id` (one use, the whole stack, or the items some composes take).
class C2G_ITEM_USE : public Message<C2G_ITEM_USE>, public ItemUseBody {
    RPG_CLASS(C2G_ITEM_USE)
};

// Uses a super item (SuperItemUseConfig): `itemUseType` 2 uses it (`itemUseCount` 1), 1 composes it
// (`itemUseCount` 20).
class C2G_ITEM_USE_EX : public Message<C2G_ITEM_USE_EX>, public ItemUseExBody {
    RPG_CLASS(C2G_ITEM_USE_EX)
};

// Identifies the unidentified piece `itemId`; the answer is G2C_EQUIP_IDENTIFY.
class C2G_EQUIP_IDENTIFY : public Message<C2G_EQUIP_IDENTIFY>, public EquipIdentifyAskBody {
    RPG_CLASS(C2G_EQUIP_IDENTIFY)
};

// Asks for the surprise gift `surprizeId` (the bag's mascot asks for 5001); what it brings arrives as
// item gains.
class C2G_GET_SURPRIZE : public Message<C2G_GET_SURPRIZE> {
    RPG_CLASS(C2G_GET_SURPRIZE)
public:
    template <class V>
    void fields(V& v) {
        v("surprizeId", surprizeId);
    }
    int32_t surprizeId = 0;
};

// Sends C2G_GET_SURPRIZE for that gift.
void SendGetSurprizeMsg(int surprizeId);

}  // namespace rpg
