#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"

namespace rpg {

// The equipment upgrading requests: a piece enhanced as far as the server allows, its base ability
// drawn again, a star added, a stone set in one of its places. The item updates answer them.

// Enhances a piece as far as the coins and materials go: `itemUID` the piece's id.
class C2G_EQUIP_ALL_ENHANCE : public Message<C2G_EQUIP_ALL_ENHANCE> {
    RPG_CLASS(C2G_EQUIP_ALL_ENHANCE)
public:
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
    }
    int64_t itemUID = 0;
};

// Draws a piece's base ability again: `itemUID` the piece's id.
class C2G_EQUIP_ITEM_BASE_ABILITY : public Message<C2G_EQUIP_ITEM_BASE_ABILITY> {
    RPG_CLASS(C2G_EQUIP_ITEM_BASE_ABILITY)
public:
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
    }
    int64_t itemUID = 0;
};

// Adds one star to a piece of legend equipment: `itemId` the piece's id.
class C2G_EQUIP_ADD_STAR : public Message<C2G_EQUIP_ADD_STAR> {
    RPG_CLASS(C2G_EQUIP_ADD_STAR)
public:
    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
    }
    int64_t itemId = 0;
};

// Sets a stone of the bag in a place of a piece (the place's stone, if any, comes off): `equipId`
// the piece's id, `stoneId` the stone item's id, `stonePos` the place.
class C2G_EQUIP_SET_STONE : public Message<C2G_EQUIP_SET_STONE> {
    RPG_CLASS(C2G_EQUIP_SET_STONE)
public:
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
        v("stoneId", stoneId);
        v("stonePos", stonePos);
    }
    int64_t equipId = 0;
    int64_t stoneId = 0;
    int32_t stonePos = 0;
};

void registerEquipMessages();

}  // namespace rpg
