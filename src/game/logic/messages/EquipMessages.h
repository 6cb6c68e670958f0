#pragma once
#include <cstdint>
#include <vector>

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

// Takes the stone of one place off a piece for diamonds: `equipId` the piece's id, `stonePos` the
// place.
class C2G_EQUIP_OFF_STONE : public Message<C2G_EQUIP_OFF_STONE> {
    RPG_CLASS(C2G_EQUIP_OFF_STONE)
public:
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
        v("stonePos", stonePos);
    }
    int64_t equipId = 0;
    int32_t stonePos = 0;
};

// Takes every stone off a piece for diamonds: `equipId` the piece's id.
class C2G_EQUIP_OFF_STONE_ALL : public Message<C2G_EQUIP_OFF_STONE_ALL> {
    RPG_CLASS(C2G_EQUIP_OFF_STONE_ALL)
public:
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
    }
    int64_t equipId = 0;
};

// Composes stones of one entry into the next level, once (COMPOUNDS) or as often as the server
// allows (COMPOUNDS_ALL): `entryId` the source stone's entry.
class C2G_EQUIP_STONE_COMPOUNDS : public Message<C2G_EQUIP_STONE_COMPOUNDS> {
    RPG_CLASS(C2G_EQUIP_STONE_COMPOUNDS)
public:
    template <class V>
    void fields(V& v) {
        v("entryId", entryId);
    }
    int32_t entryId = 0;
};
class C2G_EQUIP_STONE_COMPOUNDS_ALL : public Message<C2G_EQUIP_STONE_COMPOUNDS_ALL> {
    RPG_CLASS(C2G_EQUIP_STONE_COMPOUNDS_ALL)
public:
    template <class V>
    void fields(V& v) {
        v("entryId", entryId);
    }
    int32_t entryId = 0;
};

// Exchanges legend powder for a legend piece: `destId` the piece's item entry.
class C2G_ITEM_EXCHANGE : public Message<C2G_ITEM_EXCHANGE> {
    RPG_CLASS(C2G_ITEM_EXCHANGE)
public:
    template <class V>
    void fields(V& v) {
        v("destId", destId);
    }
    int32_t destId = 0;
};

// Enhances a piece by one level: `itemUID` the piece's id.
class C2G_ITEM_EQUIP_STRENGTHEN : public Message<C2G_ITEM_EQUIP_STRENGTHEN> {
    RPG_CLASS(C2G_ITEM_EQUIP_STRENGTHEN)
public:
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
    }
    int64_t itemUID = 0;
};

// Washes a piece's random attributes: `itemId` the piece's id, `lockList` the field ids
// (ITEM_FIELD_APPEND_VALUE1 to 3) of the rows kept as they are.
class C2G_EQUIP_XI_LIAN : public Message<C2G_EQUIP_XI_LIAN> {
    RPG_CLASS(C2G_EQUIP_XI_LIAN)
public:
    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
        v("lockList", lockList);
    }
    int64_t itemId = 0;
    std::vector<int32_t> lockList;
};

// Keeps (CHOOSE) or drops (CANCEL) a piece's pending wash roll: `equipUID` the piece's id.
class C2G_EQUIP_XI_LIAN_CHOOSE : public Message<C2G_EQUIP_XI_LIAN_CHOOSE> {
    RPG_CLASS(C2G_EQUIP_XI_LIAN_CHOOSE)
public:
    template <class V>
    void fields(V& v) {
        v("equipUID", equipUID);
    }
    int64_t equipUID = 0;
};
class C2G_EQUIP_XI_LIAN_CANCEL : public Message<C2G_EQUIP_XI_LIAN_CANCEL> {
    RPG_CLASS(C2G_EQUIP_XI_LIAN_CANCEL)
public:
    template <class V>
    void fields(V& v) {
        v("equipUID", equipUID);
    }
    int64_t equipUID = 0;
};

// Rolls a piece's base ratio again (CAST), keeps the pending roll (CHOOSE) or drops it (CANCEL):
// `itemUID` the piece's id.
class C2G_EQUIP_CAST : public Message<C2G_EQUIP_CAST> {
    RPG_CLASS(C2G_EQUIP_CAST)
public:
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
    }
    int64_t itemUID = 0;
};
class C2G_EQUIP_CAST_CHOOSE : public Message<C2G_EQUIP_CAST_CHOOSE> {
    RPG_CLASS(C2G_EQUIP_CAST_CHOOSE)
public:
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
    }
    int64_t itemUID = 0;
};
class C2G_EQUIP_CAST_CANCEL : public Message<C2G_EQUIP_CAST_CANCEL> {
    RPG_CLASS(C2G_EQUIP_CAST_CANCEL)
public:
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
    }
    int64_t itemUID = 0;
};

// Promotes a piece: `equipId` the piece's id, `materialType` 1 paid with legend powder, 2 with
// materials. CHOOSE keeps the pending promotion attribute, CANCEL drops it.
class C2G_EQUIP_PROMATE : public Message<C2G_EQUIP_PROMATE> {
    RPG_CLASS(C2G_EQUIP_PROMATE)
public:
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
        v("materialType", materialType);
    }
    int64_t equipId = 0;
    int32_t materialType = 1;
};
class C2G_EQUIP_PROMATE_CHOOSE : public Message<C2G_EQUIP_PROMATE_CHOOSE> {
    RPG_CLASS(C2G_EQUIP_PROMATE_CHOOSE)
public:
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
    }
    int64_t equipId = 0;
};
class C2G_EQUIP_PROMATE_CANCEL : public Message<C2G_EQUIP_PROMATE_CANCEL> {
    RPG_CLASS(C2G_EQUIP_PROMATE_CANCEL)
public:
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
    }
    int64_t equipId = 0;
};

// One material of a forging as the recipe holds it: the entry, the count needed and the equipment
// quality it asks for (0 for none).
struct EquipMakeMaterial {
    int32_t entry = 0;
    int32_t count = 0;
    int32_t quality = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("count", count);
        v("quality", quality);
    }
};

// Forges a piece from a recipe: `entryId` the product, `list` the recipe's materials (material1 to
// material5, then other), `quality` the product's equipment quality. EQUIP_MAKE_SUCCESS answers it.
class C2G_ITEM_EQUIP_MAKE : public Message<C2G_ITEM_EQUIP_MAKE> {
    RPG_CLASS(C2G_ITEM_EQUIP_MAKE)
public:
    template <class V>
    void fields(V& v) {
        v("entryId", entryId);
        v("list", list);
        v("quality", quality);
    }
    int32_t entryId = 0;
    std::vector<EquipMakeMaterial> list;
    int32_t quality = 0;
};

// Decomposes items: `list` their ids, in the order chosen.
class C2G_ITEM_EQUIP_SPLIT : public Message<C2G_ITEM_EQUIP_SPLIT> {
    RPG_CLASS(C2G_ITEM_EQUIP_SPLIT)
public:
    template <class V>
    void fields(V& v) {
        v("list", list);
    }
    std::vector<int64_t> list;
};

void registerEquipMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendEquipAllEnhance(int64_t itemUID, bool waitAnswer = false);
bool sendEquipItemBaseAbility(int64_t itemUID, bool waitAnswer = false);
bool sendEquipAddStar(int64_t itemId, bool waitAnswer = false);
bool sendEquipSetStone(int64_t equipId, int64_t stoneId, int64_t stonePos, bool waitAnswer = false);
bool sendEquipOffStone(int64_t equipId, int64_t stonePos, bool waitAnswer = false);
bool sendEquipOffStoneAll(int64_t equipId, bool waitAnswer = false);
bool sendEquipStoneCompounds(int64_t entryId, bool waitAnswer = false);
bool sendEquipStoneCompoundsAll(int64_t entryId, bool waitAnswer = false);
bool sendItemExchange(int64_t destId, bool waitAnswer = false);
bool sendItemEquipStrengthen(int64_t itemUID, bool waitAnswer = false);
bool sendEquipXiLian(int64_t itemId, const std::vector<int32_t>& lockList, bool waitAnswer = false);
bool sendEquipXiLianChoose(int64_t equipUID, bool waitAnswer = false);
bool sendEquipXiLianCancel(int64_t equipUID, bool waitAnswer = false);
bool sendEquipPromate(int64_t equipId, int64_t materialType, bool waitAnswer = false);
bool sendEquipPromateChoose(int64_t equipId, bool waitAnswer = false);
bool sendEquipPromateCancel(int64_t equipId, bool waitAnswer = false);
bool sendEquipCast(int64_t itemUID, bool waitAnswer = false);
bool sendEquipCastChoose(int64_t itemUID, bool waitAnswer = false);
bool sendEquipCastCancel(int64_t itemUID, bool waitAnswer = false);
// One material of a forging at the width the recipe row holds it.
struct EquipMakeNeed {
    int64_t entry = 0;
    int64_t count = 0;
    int64_t quality = 0;
};
bool sendItemEquipMake(int64_t entryId, const std::vector<EquipMakeNeed>& materials, int64_t quality, bool waitAnswer = false);
bool sendItemEquipSplit(const std::vector<int64_t>& ids, bool waitAnswer = false);

}  // namespace rpg
