#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"

namespace rpg {

// The pets' magic stone requests.

// Activates a stone of the bag on a pet: `ItemId` the stone's uid, `PetId` the pet's entry.
class C2G_MAGIC_STONE_ACTIVE : public Message<C2G_MAGIC_STONE_ACTIVE> {
    RPG_CLASS(C2G_MAGIC_STONE_ACTIVE)
public:
    template <class V>
    void fields(V& v) {
        v("ItemId", ItemId);
        v("PetId", PetId);
    }
    int64_t ItemId = 0;
    int64_t PetId = 0;
};

void registerMagicStoneMessages();

}  // namespace rpg
