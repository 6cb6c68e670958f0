#pragma once
#include <cstdint>
#include <vector>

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

// Puts the listed bag pieces (item uids) on the pet of uid `petUID` in one request.
class C2G_EQUIP_ALL_EQUIPS_ON : public Message<C2G_EQUIP_ALL_EQUIPS_ON> {
    RPG_CLASS(C2G_EQUIP_ALL_EQUIPS_ON)
public:
    template <class V>
    void fields(V& v) {
        v("petUID", petUID);
        v("equipList", equipList);
    }
    int64_t petUID = 0;
    std::vector<int64_t> equipList;
};

// Takes every piece off the pet of uid `petUID`.
class C2G_EQUIP_ALL_EQUIPS_OFF : public Message<C2G_EQUIP_ALL_EQUIPS_OFF> {
    RPG_CLASS(C2G_EQUIP_ALL_EQUIPS_OFF)
public:
    template <class V>
    void fields(V& v) {
        v("petUID", petUID);
    }
    int64_t petUID = 0;
};

void registerMagicStoneMessages();

}  // namespace rpg
