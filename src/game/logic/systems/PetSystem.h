#pragma once
#include <string>
#include <utility>

#include "core/Value.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The quality frame of a pet's head by its `Quality` (1 to 5); any other quality gets the plain
// frame of quality 1.
inline std::string PetQualityImage(int64_t quality) {
    return "kuang_" + std::to_string(quality >= 1 && quality <= 5 ? quality : 1);
}

// The hero's pets. The pet issues fill it in.
class PetSystem : public GameSystem {
    RPG_CLASS(PetSystem)
public:
    void clearState() override { pushEventProgress_ = Value::table(), pets_ = Value::table(); }
    // The progress of the pending pet event: condition index to {done, target}; empty when none.
    Value getPushEvenFinishProgress() const { return pushEventProgress_; }
    void setPushEvenFinishProgress(const Value& progress) { pushEventProgress_ = progress; }

    // The head image ("pet_" and the row's `Icon`) and the quality frame of a pet or look entry of
    // PetConfig; two empty names when the table has no such row.
    std::pair<std::string, std::string> getPetIconImage(int64_t entry) const {
        Value row = GetDataRow("PetConfig", entry);
        if (!row.isTable()) return {};
        return {"pet_" + row.get("Icon").toString(), PetQualityImage(row.get("Quality").toInteger())};
    }
    // A pet's full-body picture of a kind ("attack": the ultimate's cut-in), "petFull_" and the row's
    // `Icon` and the kind; the empty name when PetConfig has no such row.
    std::string getPetFullImage(int64_t entry, const std::string& kind) const {
        Value row = GetDataRow("PetConfig", entry);
        if (!row.isTable()) return {};
        return "petFull_" + row.get("Icon").toString() + "_" + kind;
    }
    // The head image of a fighter that is no pet.
    std::string getMonsterIconImage(int64_t entry) const { return "monster_" + std::to_string(entry); }

    // The record of a pet of the hero by its uid (`level` ...), or nil when the hero has no such pet.
    Value getPetInfo(const Value& petUid) const { return pets_.get(petUid); }
    // A pet's record as the server tells it (tests set it directly); nil forgets the pet.
    void setPetInfo(const Value& petUid, const Value& record) const { pets_.set(petUid, record); }

    // Whether the item entry is a pet's break-through item (`PetBreakThroughItemConfig`).
    bool isPetBreakThroughItem(const Value& itemEntry) const {
        return GetDataRow("PetBreakThroughItemConfig", itemEntry).isTable();
    }
    // The entry of the hero's pet that the break-through item belongs to, or nil when the entry is no
    // such item or the hero has no pet of that entry.
    Value getPetOfBreakThroughItem(const Value& itemEntry) const {
        const Value petEntry = GetDataRow("PetBreakThroughItemConfig", itemEntry).get("petEntry");
        if (!petEntry.isNumber()) return Value();
        if (const Table* pets = pets_.tablePtr())
            for (const auto& [uid, record] : *pets)
                if (record.get("entry").toInteger() == petEntry.toInteger()) return petEntry;
        return Value();
    }

private:
    Value pushEventProgress_ = Value::table();
    Value pets_ = Value::table();
};

}  // namespace rpg
