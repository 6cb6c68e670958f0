/*
 * Registers the magic stone and whole-set equipment messages by op code, and builds the requests
 * from the caller's values. Each send function fills a Request field by field and returns what its
 * send gives. The outcome is not in that return value: it comes later as a separate message or
 * event.
 */
#include "game/logic/messages/MagicStoneMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// Ties eight requests and three answers to their classes; no handler is bound to the answers here.
void registerMagicStoneMessages() {
    registerMessage<C2G_MAGIC_STONE_ACTIVE>(opCodes::C2G_MAGIC_STONE_ACTIVE);
    registerMessage<C2G_EQUIP_ALL_EQUIPS_ON>(opCodes::C2G_EQUIP_ALL_EQUIPS_ON);
    registerMessage<C2G_EQUIP_ALL_EQUIPS_OFF>(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF);
    registerMessage<C2G_MAGIC_STONE_INSTRUCT>(opCodes::C2G_MAGIC_STONE_INSTRUCT);
    registerMessage<C2G_MAGIC_STONE_FORGE>(opCodes::C2G_MAGIC_STONE_FORGE);
    registerMessage<C2G_MAGIC_STONE_ENERGY>(opCodes::C2G_MAGIC_STONE_ENERGY);
    registerMessage<C2G_MAGIC_STONE_ADD_ENERGY>(opCodes::C2G_MAGIC_STONE_ADD_ENERGY);
    registerMessage<C2G_MAGIC_STONE_SMELT>(opCodes::C2G_MAGIC_STONE_SMELT);
    registerMessage<G2C_MAGIC_STONE_LEVEL>(opCodes::G2C_MAGIC_STONE_LEVEL);
    registerMessage<G2C_MAGIC_STONE_ENERGY>(opCodes::G2C_MAGIC_STONE_ENERGY);
    registerMessage<G2C_MAGIC_STONE_FORGE>(opCodes::G2C_MAGIC_STONE_FORGE);
}

// The pet is named by its entry here, while the two equipment requests below name it by uid, so
// the two ids must not be swapped.
bool sendMagicStoneActive(int64_t stoneId, int64_t petId, bool waitAnswer) {
    return Request<C2G_MAGIC_STONE_ACTIVE>(opCodes::C2G_MAGIC_STONE_ACTIVE)
        .set("ItemId", &C2G_MAGIC_STONE_ACTIVE::ItemId, stoneId)
        .set("PetId", &C2G_MAGIC_STONE_ACTIVE::PetId, petId)
        .send(waitAnswer);
}

bool sendEquipAllEquipsOn(int64_t petUID, const std::vector<int64_t>& equipList, bool waitAnswer) {
    return Request<C2G_EQUIP_ALL_EQUIPS_ON>(opCodes::C2G_EQUIP_ALL_EQUIPS_ON)
        .set("petUID", &C2G_EQUIP_ALL_EQUIPS_ON::petUID, petUID)
        .set("equipList", &C2G_EQUIP_ALL_EQUIPS_ON::equipList, equipList)
        .send(waitAnswer);
}

bool sendEquipAllEquipsOff(int64_t petUID, bool waitAnswer) {
    return Request<C2G_EQUIP_ALL_EQUIPS_OFF>(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF)
        .set("petUID", &C2G_EQUIP_ALL_EQUIPS_OFF::petUID, petUID)
        .send(waitAnswer);
}

// The body is empty, so there is no field to set and no value to refuse.
bool sendMagicStoneInstruct(bool waitAnswer) {
    return Request<C2G_MAGIC_STONE_INSTRUCT>(opCodes::C2G_MAGIC_STONE_INSTRUCT).send(waitAnswer);
}

// Takes the room's colour subtype, 1100 to 1103, not a position in the list of rooms; the number
// is passed on as given.
bool sendMagicStoneForge(int64_t roomToUpdate, bool waitAnswer) {
    return Request<C2G_MAGIC_STONE_FORGE>(opCodes::C2G_MAGIC_STONE_FORGE)
        .set("roomToUpdate", &C2G_MAGIC_STONE_FORGE::roomToUpdate, roomToUpdate)
        .send(waitAnswer);
}

bool sendMagicStoneEnergy(bool waitAnswer) {
    return Request<C2G_MAGIC_STONE_ENERGY>(opCodes::C2G_MAGIC_STONE_ENERGY).send(waitAnswer);
}

bool sendMagicStoneAddEnergy(const std::vector<int64_t>& itemList, bool waitAnswer) {
    return Request<C2G_MAGIC_STONE_ADD_ENERGY>(opCodes::C2G_MAGIC_STONE_ADD_ENERGY)
        .set("ItemList", &C2G_MAGIC_STONE_ADD_ENERGY::ItemList, itemList)
        .send(waitAnswer);
}

// Takes the stone's item entry, unlike sendMagicStoneAddEnergy, whose list holds item uids.
bool sendMagicStoneSmelt(int64_t godGemEntry, bool waitAnswer) {
    return Request<C2G_MAGIC_STONE_SMELT>(opCodes::C2G_MAGIC_STONE_SMELT)
        .set("godGemEntry", &C2G_MAGIC_STONE_SMELT::godGemEntry, godGemEntry)
        .send(waitAnswer);
}

}  // namespace rpg
