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

}  // namespace rpg
