#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/MagicStoneWire.h"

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

// The stone rooms, the stone energy and the god-stone furnace. The room query and every upgrade are
// answered with the room levels (G2C_MAGIC_STONE_LEVEL, MAGIC_STONE_LEVEL_UPDATE), an upgrade also
// with its outcome (G2C_MAGIC_STONE_FORGE, the upgrade window's GemUpdataReturn); the energy query
// with the energy (G2C_MAGIC_STONE_ENERGY, GEM_POWER_VALUE_UPDATE); an injection with the generic
// event GEM_ENTER_VALUE_UPDATA {falg} and the energy.

class C2G_MAGIC_STONE_INSTRUCT : public Message<C2G_MAGIC_STONE_INSTRUCT>, public EmptyBody {
    RPG_CLASS(C2G_MAGIC_STONE_INSTRUCT)
};

class C2G_MAGIC_STONE_FORGE : public Message<C2G_MAGIC_STONE_FORGE>, public StoneForgeBody {
    RPG_CLASS(C2G_MAGIC_STONE_FORGE)
};

class C2G_MAGIC_STONE_ENERGY : public Message<C2G_MAGIC_STONE_ENERGY>, public EmptyBody {
    RPG_CLASS(C2G_MAGIC_STONE_ENERGY)
};

class C2G_MAGIC_STONE_ADD_ENERGY : public Message<C2G_MAGIC_STONE_ADD_ENERGY>, public StoneAddEnergyBody {
    RPG_CLASS(C2G_MAGIC_STONE_ADD_ENERGY)
};

class C2G_MAGIC_STONE_SMELT : public Message<C2G_MAGIC_STONE_SMELT>, public StoneSmeltBody {
    RPG_CLASS(C2G_MAGIC_STONE_SMELT)
};

class G2C_MAGIC_STONE_LEVEL : public Message<G2C_MAGIC_STONE_LEVEL>, public StoneRoomLevelsBody {
    RPG_CLASS(G2C_MAGIC_STONE_LEVEL)
};

class G2C_MAGIC_STONE_ENERGY : public Message<G2C_MAGIC_STONE_ENERGY>, public StoneEnergyBody {
    RPG_CLASS(G2C_MAGIC_STONE_ENERGY)
};

class G2C_MAGIC_STONE_FORGE : public Message<G2C_MAGIC_STONE_FORGE>, public StoneForgeResultBody {
    RPG_CLASS(G2C_MAGIC_STONE_FORGE)
};

void registerMagicStoneMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendMagicStoneActive(int64_t stoneId, int64_t petId, bool waitAnswer = false);
bool sendEquipAllEquipsOn(int64_t petUID, const std::vector<int64_t>& equipList, bool waitAnswer = false);
bool sendEquipAllEquipsOff(int64_t petUID, bool waitAnswer = false);
bool sendMagicStoneInstruct(bool waitAnswer = false);
bool sendMagicStoneForge(int64_t roomToUpdate, bool waitAnswer = false);
bool sendMagicStoneEnergy(bool waitAnswer = false);
bool sendMagicStoneAddEnergy(const std::vector<int64_t>& itemList, bool waitAnswer = false);
bool sendMagicStoneSmelt(int64_t godGemEntry, bool waitAnswer = false);

}  // namespace rpg
