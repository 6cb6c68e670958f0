// The equipment tip check of the pet screens.
#include <array>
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

// A bag piece that fits a slot, with what the check compares read once for every pet.
struct Piece {
    const Item* item;
    std::tuple<int, int64_t, int64_t> worth;
    int64_t useLevel;
};

// The tip of one slot: the best piece of the bag for it that beats what the slot wears (anything
// beats an empty slot); a piece the pet can wear now before one it cannot. `pieces` are the bag's
// pieces of the slot's type.
std::optional<Value> slotTip(const Item* worn, int64_t level, const std::vector<Piece>& pieces, int64_t heroLevel) {
    const std::optional<std::tuple<int, int64_t, int64_t>> wornWorth =
        worn ? std::optional(worth(*worn)) : std::nullopt;
    const Piece* wearable = nullptr;
    const Piece* tooHigh = nullptr;
    for (const Piece& piece : pieces) {
        if (wornWorth && !(*wornWorth < piece.worth)) continue;
        const Piece*& best = piece.useLevel <= level ? wearable : tooHigh;
        if (!best || best->worth < piece.worth) best = &piece;
    }
    if (wearable) return tipRecord(worn ? 4 : 2, 1, wearable->item->getEntryId());
    if (!tooHigh) return std::nullopt;
    return tipRecord(5, tooHigh->useLevel <= heroLevel ? 2 : 3, tooHigh->item->getEntryId());
}

}  // namespace

std::pair<bool, Value> GuideSystem::checkEquipment() {
    Value result = Value::table();
    bool any = false;
    // The bag is read once: its pieces by the slot they fit, and the stones when the function is open.
    std::array<std::vector<Piece>, kPetEquipSlots.size()> bySlot;
    for (const Item* piece : ItemSystem::getInstance()->getStore(itemRefStore::Equip)->getItemList()) {
        if (!piece) continue;
        for (size_t s = 0; s < kPetEquipSlots.size(); ++s)
            if (piece->getType() == kPetEquipSlots[s].itemType)
                bySlot[s].push_back({piece, worth(*piece), piece->getRefProperty("uselevel").toInteger()});
    }
    const bool stonesOpen = isFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI);
    const std::vector<Item*> stones =
        stonesOpen ? ItemSystem::getInstance()->getStore(itemRefStore::Gem)->getItemList() : std::vector<Item*>{};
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
        std::optional<int64_t> level;
        for (size_t s = 0; s < kPetEquipSlots.size(); ++s) {
            if (bySlot[s].empty()) continue;
            if (!level) level = pet.get("level").toInteger();
            if (auto tip = slotTip(Item::from(pet.get(kPetEquipSlots[s].field)), *level, bySlot[s], heroLevel))
                put(kPetEquipSlots[s].prefix, *tip);
        }
        if (!stones.empty() && usableStones(pet.get("magicStoneActiveList"), stones).first)
            put("pet_gem", tipRecord(1, 1, 0));
        const std::string key = "petWindow" + std::to_string(pet.get("entry").toInteger());
        // A pet without tips keeps no red dot from an earlier check.
        if (has) result.set(key, tips);
        else clearBtnTips(key);
    }
    return {any, result};
}

}  // namespace rpg
