// The equipment tip check of the pet screens.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetEquipSlots.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

namespace {

// How good a piece is: its quality, then its star, then its enhance level.
std::tuple<int, int64_t, int64_t> worth(const Item& item) {
    return {item.getQuality(), item.getRefProperty("equipStar").toInteger(),
            item.getProperty("enhance_level").toInteger()};
}

Value tipRecord(int kind, int usability, int64_t entry) {
    Value record = Value::list({kind, usability});
    record.set("entry", entry);
    return record;
}

// The tip of one slot: the best piece of the bag for it that beats what the slot wears (anything
// beats an empty slot); a piece the pet can wear now before one it cannot.
std::optional<Value> slotTip(const PetEquipSlot& slot, const Value& pet, const std::vector<Item*>& bag,
                             int64_t heroLevel) {
    const Item* worn = Item::from(pet.get(slot.field));
    const int64_t level = pet.get("level").toInteger();
    const Item* wearable = nullptr;
    const Item* tooHigh = nullptr;
    for (const Item* piece : bag) {
        if (!piece || piece->getType() != slot.itemType) continue;
        if (worn && !(worth(*worn) < worth(*piece))) continue;
        const bool fits = piece->getRefProperty("uselevel").toInteger() <= level;
        const Item*& best = fits ? wearable : tooHigh;
        if (!best || worth(*best) < worth(*piece)) best = piece;
    }
    if (wearable) return tipRecord(worn ? 4 : 2, 1, wearable->getEntryId());
    if (!tooHigh) return std::nullopt;
    const bool heroReaches = tooHigh->getRefProperty("uselevel").toInteger() <= heroLevel;
    return tipRecord(5, heroReaches ? 2 : 3, tooHigh->getEntryId());
}

}  // namespace

std::pair<bool, Value> GuideSystem::checkEquipment() {
    Value result = Value::table();
    bool any = false;
    const std::vector<Item*> bag = ItemSystem::getInstance()->getStore(itemRefStore::Equip)->getItemList();
    const int64_t heroLevel = GetHeroPropertyInfo().get("level").toInteger();
    const Value pets = PetSystem::getInstance()->getPetInfoList();
    const Table* all = pets.tablePtr();
    if (!all) return {false, result};
    for (const auto& [uid, pet] : *all) {
        Value tips = Value::table();
        bool has = false;
        auto put = [&](const char* key, const Value& record) {
            tips.set(key, record);
            has = true;
            any = any || record.get(2).toInteger() <= 2;
        };
        for (const PetEquipSlot& slot : kPetEquipSlots)
            if (auto tip = slotTip(slot, pet, bag, heroLevel)) put(slot.prefix, *tip);
        if (checkPetCanUseGem(pet.get("entry").toInteger()).first) put("pet_gem", tipRecord(1, 1, 0));
        const std::string key = "petWindow" + std::to_string(pet.get("entry").toInteger());
        // A pet without tips keeps no red dot from an earlier check.
        if (has) result.set(key, tips);
        else clearBtnTips(key);
    }
    return {any, result};
}

}  // namespace rpg
