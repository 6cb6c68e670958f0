#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameSystem.h"
#include "game/logic/systems/PetLevelPlan.h"

namespace rpg {

// The groups of a pet record's `skill_table`: the keys of a group are the pet's skill ids.
namespace petSkillType {
inline constexpr int NORMAL = 1;
inline constexpr int EQUIP = 2;
inline constexpr int SOULP = 3;
}  // namespace petSkillType

// A pet's `quality`, 1 gray to 5 gold (`no`, the non-pet fighter, stands in FightSystem.h).
namespace opPetQuality {
inline constexpr int gray = 1;
inline constexpr int green = 2;
inline constexpr int blue = 3;
inline constexpr int purple = 4;
inline constexpr int gold = 5;
}  // namespace opPetQuality

// The factor of an intimacy outing's coin cost by the pet's quality (1 gray to 5 gold); 1 for any
// other quality.
inline int64_t opInteractQualityRate(int64_t quality) {
    constexpr int64_t kRates[] = {1, 1, 2, 3, 4};
    return quality >= opPetQuality::gray && quality <= opPetQuality::gold ? kRates[quality - 1] : 1;
}

// The experience factor of a pet's quality (1 gray to 5 gold) over PlayerExpConfig `petExp`; 1 for
// any other quality.
inline double opPetLevelUpRatio(int64_t quality) {
    constexpr double ratio[] = {1, 1, 1.2, 1.5, 2, 3};
    return quality >= 1 && quality <= 5 ? ratio[quality] : 1;
}

// A pet's `Type` in PetConfig: strength, intellect or agility.
namespace opPetType {
inline constexpr int strength = 1;
inline constexpr int intellect = 2;
inline constexpr int agility = 3;
}  // namespace opPetType

// The primary attributes of a pet, the keys of PetConfig `BaseAbilityGrowValue` (the unit fields of
// items stand in Item.h).
namespace objectField {
inline constexpr int UNIT_FIELD_STRENGTH = 17;
inline constexpr int UNIT_FIELD_INTELLECT = 18;
inline constexpr int UNIT_FIELD_AGILITY = 19;
inline constexpr int UNIT_FIELD_POWER = 20;
}  // namespace objectField

// The quality frame of a pet's head by its `Quality` (1 to 5); any other quality gets the plain
// frame of quality 1.
inline std::string PetQualityImage(int64_t quality) {
    return "kuang_" + std::to_string(quality >= 1 && quality <= 5 ? quality : 1);
}

// The colour of a pet's name by its quality (1 gray to 5 gold); "" for any other quality.
inline const char* PetQualityColor(int64_t quality) {
    static const char* const kColors[] = {"navajowhite", "lime", "cyan", "magenta", "orange"};
    return quality >= 1 && quality <= 5 ? kColors[quality - 1] : "";
}

struct PetRecordField;
// A pet's record from its wire record, or nil with an error line naming the answer when a field is
// malformed: no uid, no entry, an unnamed or repeated field, a number that is not finite, a table
// text that is no data literal.
Value petFields(const PetRecordField& pet, const char* answer);

// The hero's pets.
class PetSystem : public GameSystem {
    RPG_CLASS(PetSystem)
public:
    void clearState() override {
        pushEventProgress_ = Value::table(), pets_ = Value::table(), activatedList_ = Value::table();
        cannotInteract_.clear(), invitedOneMore_.clear();
        recruit_ = {};
        // Another role's pet screen picks its pet afresh.
        needToChangePet_ = true;
    }
    // The roster answer G2C_PET_LIST (PetSystem.cpp).
    void registerAnswers() override;
    // The progress of the pending pet event: condition index to {done, target}; empty when none.
    Value getPushEvenFinishProgress() const { return pushEventProgress_; }
    void setPushEvenFinishProgress(const Value& progress) { pushEventProgress_ = progress; }
    // Forgets the progress of a goal that was handed in.
    void resetPushEvenFinishProgress() { pushEventProgress_ = Value::table(); }

    // The head image ("pet_" and the row's `Icon`) and the quality frame of a pet or look entry of
    // PetConfig; two empty names when the table has no such row.
    std::pair<std::string, std::string> getPetIconImage(int64_t entry) const {
        Value row = GetDataRow("PetConfig", entry);
        if (!row.isTable()) return {};
        return {"pet_" + row.get("Icon").toString(), PetQualityImage(row.get("Quality").toInteger())};
    }
    // The quality frame of a pet entry's head (its PetConfig `Quality`), "" without a row.
    std::string getPetQualityCase(int64_t entry) const { return getPetIconImage(entry).second; }
    // A pet's full-body picture of a kind ("attack": the ultimate's cut-in), "petFull_" and the row's
    // `Icon` and the kind; the empty name when PetConfig has no such row.
    std::string getPetFullImage(int64_t entry, const std::string& kind) const {
        Value row = GetDataRow("PetConfig", entry);
        if (!row.isTable()) return {};
        return "petFull_" + row.get("Icon").toString() + "_" + kind;
    }
    // The display name of an attribute by its index (AbilityConfig), "" for an unknown index.
    std::string getName(int attributeIndex) const;
    // The head image of a fighter that is no pet.
    std::string getMonsterIconImage(int64_t entry) const { return "monster_" + std::to_string(entry); }

    // The record of a pet of the hero by its uid (`level` ...), or nil when the hero has no such pet.
    Value getPetInfo(const Value& petUid) const { return pets_.get(petUid); }
    // A pet's record as the server tells it (tests set it directly); nil forgets the pet.
    void setPetInfo(const Value& petUid, const Value& record) const { pets_.set(petUid, record); }
    // The hero's pet records keyed by uid (empty when the hero has none).
    Value getPetInfoList() const { return pets_; }
    // Whether the hero owns a pet of that entry.
    bool isPetExitsInEntry(int64_t entry) const {
        if (const Table* pets = pets_.tablePtr())
            for (const auto& [uid, record] : *pets)
                if (record.get("entry").toInteger() == entry) return true;
        return false;
    }
    // The model of a pet or look entry (PetConfig `Model`), "" when the table has no such row.
    std::string getPetModel(int64_t entry) const {
        const Value model = GetDataRow("PetConfig", entry).get("Model");
        return model.isNil() ? std::string() : model.toString();
    }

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

    // The hero's own pet record of a pet entry (its `entry` field), or nil when the hero has no such pet.
    Value getPetInfoEntry(int64_t entry) const {
        if (const Table* pets = pets_.tablePtr())
            for (const auto& [uid, record] : *pets)
                if (record.get("entry").toInteger() == entry) return record;
        return Value();
    }
    // A field of the hero's own pet of an entry ("combateForce", ...), nil when the hero has no
    // such pet.
    Value getPetProperty(int64_t entry, const std::string& field) const { return getPetInfoEntry(entry).get(field); }
    // The experience that fills a pet's level (PlayerExpConfig `petExp` of the next level) and whether
    // the level is below the top one; {0, false} at the top level. The sample table has one column for
    // every quality.
    std::pair<int64_t, bool> getPetMaxExpByLevel(int64_t level, int64_t /*quality*/) const {
        const Value next = GetDataRow("PlayerExpConfig", level + 1);
        if (!next.isTable()) return {0, false};
        return {next.get("petExp").toInteger(), true};
    }

    // The owned pet records ordered by `less` (stably, from the order of their uids); a null `less`
    // keeps the uid order.
    std::vector<Value> getPetInfoListBySort(const std::function<bool(const Value&, const Value&)>& less) const;
    // The owned pets strongest first: higher quality, then combat force, then level, then entry; pets
    // equal in all four keep the uid order. The keys are read once per pet, not per comparison.
    std::vector<Value> getPetInfoListByStrength() const;
    // The owned pets in the roster's order (strongest first); one per pet of getPetInfoList.
    std::vector<Value> getPetSortList() const { return getPetInfoListByStrength(); }
    // Replaces every record by those of `recordsByUid` (uid to record) and fires PET_LIST_UPDATE.
    void setPetList(const Value& recordsByUid);
    // A pet record's normal skills (the keys of its `skill_table` group petSkillType::NORMAL) in the
    // order every pet window shows them: ascending by SkillInfoConfig `intimate`, skills of equal
    // intimacy by skill id, skills without a SkillInfoConfig row last (by id).
    static std::vector<int64_t> getNormalSkillsByIntimate(const Value& record);

    // The pet main screen's need-to-change flag: true makes its next refresh choose the pet to show
    // afresh (the one the hero last played with), false keeps the pet it shows. True until set.
    void setNeedToChangePet(bool flag) { needToChangePet_ = flag; }
    bool isNeedToChangePet() const { return needToChangePet_; }
    // The recruiting results by pet entry (tests set them).
    Value getInviteResult() const { return inviteResult_; }
    void setInviteResult(const Value& result) { inviteResult_ = result; }
    // Whether a pet of that entry may take part in interaction now, and whether the recruit logic
    // holds one more invite for it (tests set them). Every pet may
    // interact and none has an invite left until set.
    bool checkPetIsCanInteract(int64_t entry) const { return !cannotInteract_.count(entry); }
    void setPetCanInteract(int64_t entry, bool can) { can ? (void)cannotInteract_.erase(entry) : (void)cannotInteract_.insert(entry); }
    bool hasInvitedOneMore(int64_t entry) const { return invitedOneMore_.count(entry) != 0; }
    void setInvitedOneMore(int64_t entry, bool more) { more ? (void)invitedOneMore_.insert(entry) : (void)invitedOneMore_.erase(entry); }

    // The records ({pet entry, ...}) of owned pets whose linkage an awakening activated and whose
    // linkage window has not been shown yet; the linkage window's chain takes them one by one.
    Value getActivatedList() const { return activatedList_; }
    void setActivatedList(const Value& list) { activatedList_ = list.isTable() ? list : Value::table(); }
    // The awakening answer G2C_PET_ACTIVE_ADVANCE (PetSystemAwake.cpp).
    void onPetAwake(NetDispatcher* dispatch, MessageBase* message);

    // ---- growth: levelling and break-through (PetSystemGrowth.cpp)
    // The soul cards that take the pet of that uid to `level` (game/logic/systems/PetLevelPlan.h):
    // the level reached (at least `level`), the cards and their text; no level when the pet is not
    // held or the cards fall short.
    PetLevelPlan checkPetToLevelUseList(const Value& petUid, int64_t level) const;
    // The pet answer G2C_PET_UPDATE (PetSystem.cpp: it reads the roster's record fields).
    void onPetUpdate(NetDispatcher* dispatch, MessageBase* message);
    // The break-through answer G2C_PET_BREAK_THROUGH.
    void onPetBreakThrough(NetDispatcher* dispatch, MessageBase* message);

    // ---- recruiting: what the circle and quick recruit hand to the layer and read back.
    // The kind of recruit answer that comes next (opQuickRecruitType: 1 a fight, 2 a sweep).
    void setRecvType(int type) { recruit_.recvType = type; }
    int getRecvType() const { return recruit_.recvType; }
    // The pet entry of the sweep under way, or nil for none.
    void setCurrentRecruitPet(const Value& entry) { recruit_.currentPet = entry.isNumber() ? entry : Value(); }
    Value getCurrentRecruitPet() const { return recruit_.currentPet; }
    // The limited-time offer: its pets (entry to a record whose `discount` is the price factor; an
    // empty table when none) and its start and end in server seconds.
    struct LimitTimeOffer {
        Value pets = Value::table();
        int64_t startTime = 0;
        int64_t endTime = 0;
    };
    LimitTimeOffer getPetListToCallInLimitTime() const { return recruit_.limitTimeOffer; }
    void setPetListToCallInLimitTime(const Value& pets, int64_t startTime = 0, int64_t endTime = 0) {
        recruit_.limitTimeOffer = {pets.isTable() ? pets : Value::table(), startTime, endTime};
    }
    // The got-pet popups a recruit produced and that have not been shown: `gotPetPrizeEx` is true while
    // one waits, `showGotPetEx` shows the oldest through the window hooks (the operation "showGotPet"
    // with the record {pet, isPieces, direction, closeType}) and drops it. A record with `variant`
    // true goes to InviteSuccessExFrame with direction 0 or 1 (any other becomes 1), else to
    // InviteSuccessFrame.
    void addGotPetEx(const Value& record) { recruit_.gotPets.push_back(record); }
    bool gotPetPrizeEx() const { return !recruit_.gotPets.empty(); }
    void showGotPetEx();
    // The free quick-recruit fights left, one pool for every circle pet: the save record
    // RecruitBateFreeCount (opQuickRecruitConfig's default while the record is absent) plus the first
    // `param` of `recruitBateCount` in the VipPrivilege row of the hero's VIP level (0 when empty).
    int64_t getRecruitFreeFights() const;

private:
    struct RecruitState {
        int recvType = 0;
        Value currentPet;
        LimitTimeOffer limitTimeOffer;
        std::deque<Value> gotPets;
    };
    RecruitState recruit_;
    void onPetList(NetDispatcher* dispatch, MessageBase* message);
    // Another player's linkage map of a pet (G2C_PET_ACTIVE_INFO), checked, fired as PET_ACTIVE_INFO.
    void onPetActiveInfo(NetDispatcher* dispatch, MessageBase* message);
    Value activatedList_ = Value::table();

    Value pushEventProgress_ = Value::table();
    Value pets_ = Value::table();
    bool needToChangePet_ = true;
    Value inviteResult_ = Value::table();
    std::set<int64_t> cannotInteract_, invitedOneMore_;
};

}  // namespace rpg
