/*
 * Keeps the hero's pets as the server tells them and hands them out in sorted lists. The roster
 * answer and the single-pet update both pass through petFields, and a nil from it leaves `pets_`
 * as it was. Accepted data is written first and announced by events afterwards, so listeners that
 * read back find the new values. The sorted lists start from uid order, which settles ties the
 * same way each time. The queue of got-pet popups runs apart from this, one popup per showGotPetEx
 * call.
 */
#include "game/logic/systems/PetSystem.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/PetActiveMessages.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

Value petFields(const PetRecordField& pet, const char* answer) {
    if (pet.id <= 0 || pet.entry <= 0) {
        Log::Error("%s: pet %d of entry %d is malformed, answer dropped", answer, pet.id, pet.entry);
        return Value();
    }
    // `id` and `entry` go in first, so a later field that reuses either name counts as repeated
    // and cannot overwrite them.
    Value fields = Value::record({{"id", pet.id}, {"entry", pet.entry}});
    // Numbers, texts and tables share one record, so a name used in two of the lists is refused
    // just like one used twice in the same list. A nil value is how the loops below report content
    // they could not accept.
    auto take = [&](const std::string& name, const Value& value, const char* why) {
        if (name.empty() || !fields.get(name).isNil() || value.isNil()) {
            Log::Error("%s: pet %d field \"%s\" %s, answer dropped", answer, pet.id, name, why);
            return false;
        }
        fields.set(name, value);
        return true;
    };
    // A number that is not finite is turned into nil so that `take` refuses it. A NaN in
    // `combateForce` would otherwise break the comparisons in getPetInfoListByStrength.
    for (const auto& f : pet.numbers)
        if (!take(f.name, std::isfinite(f.value) ? table_util::numberValue(f.value) : Value(), "is repeated, unnamed or not finite"))
            return Value();
    for (const auto& f : pet.texts)
        if (!take(f.name, Value(f.text), "is repeated or unnamed")) return Value();
    for (const auto& f : pet.tables) {
        Value table;
        std::string error;
        // Text that loads but is no table ends as nil too, so both failures take the same refusal
        // path.
        if (!table_util::tryLoad(f.text, table, error) || !table.isTable()) table = Value();
        if (!take(f.name, table, "is repeated, unnamed or no table")) return Value();
    }
    return fields;
}

void PetSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_PET_LIST, &PetSystem::onPetList, this);
    onGameAnswer(opCodes::G2C_PET_ACTIVE_INFO, &PetSystem::onPetActiveInfo, this);
    onGameAnswer(opCodes::G2C_PET_ACTIVE_ADVANCE, &PetSystem::onPetAwake, this);
    onGameAnswer(opCodes::G2C_PET_UPDATE, &PetSystem::onPetUpdate, this);
    onGameAnswer(opCodes::G2C_PET_BREAK_THROUGH, &PetSystem::onPetBreakThrough, this);
}

void PetSystem::onPetActiveInfo(NetDispatcher*, MessageBase* message) {
    if (auto* m = answerAs<G2C_PET_ACTIVE_INFO>(message))
        FireEvent(EventDefine::PET_ACTIVE_INFO, PetActiveInfo::New(petActiveInfoMap(*m)));
}

void PetSystem::onPetList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_PET_LIST>(message);
    if (!m) return;
    // The new roster is built aside and handed over only after the last pet passed; if the third
    // of five pets is malformed, the two before it are not applied either.
    Value records = Value::table();
    for (const auto& pet : m->pets) {
        Value fields = petFields(pet, "G2C_PET_LIST");
        if (fields.isNil()) return;
        if (!records.get(pet.id).isNil()) {
            Log::Error("G2C_PET_LIST: pet %d stands twice, answer dropped", pet.id);
            return;
        }
        records.set(pet.id, fields);
    }
    setPetList(records);
}

void PetSystem::setPetList(const Value& recordsByUid) {
    // Starting from an empty table drops pets that the new list no longer names. A value that is
    // no table empties the roster, and the event still fires.
    pets_ = Value::table();
    if (const Table* pets = recordsByUid.tablePtr())
        for (const auto& [uid, record] : *pets) pets_.set(uid, record);
    FireEvent(EventDefine::PET_LIST_UPDATE);
}

std::vector<Value> PetSystem::getPetInfoListBySort(const std::function<bool(const Value&, const Value&)>& less) const {
    std::vector<std::pair<int64_t, Value>> byUid;
    if (const Table* pets = pets_.tablePtr())
        for (const auto& [uid, record] : *pets) byUid.emplace_back(uid.toInteger(), record);
    // The table's own iteration order is not relied on; sorting by uid first gives the stable sort
    // below a fixed order for pets that `less` holds equal.
    std::ranges::sort(byUid, {}, &std::pair<int64_t, Value>::first);
    std::vector<Value> list;
    list.reserve(byUid.size());
    for (auto& [uid, record] : byUid) list.push_back(std::move(record));
    if (less) std::stable_sort(list.begin(), list.end(), less);
    return list;
}

std::vector<int64_t> PetSystem::getNormalSkillsByIntimate(const Value& record) {
    struct Skill {
        int64_t id;
        bool known;
        int64_t intimate;
    };
    std::vector<Skill> skills;
    if (const Table* normal = record.get("skill_table").get(petSkillType::NORMAL).tablePtr())
        for (const auto& [id, unused] : *normal) {
            // The row is looked up once per skill here, so the comparisons below work on plain
            // numbers.
            const Value row = GetDataRow("SkillInfoConfig", id);
            skills.push_back({id.toInteger(), row.isTable(), row.get("intimate").toInteger()});
        }
    // `intimate` counts only between two skills with a row. Skill 5 at 20, skill 9 at 10 and skill
    // 1 without a row come out as 9, 5, 1.
    std::ranges::sort(skills, [](const Skill& a, const Skill& b) {
        if (a.known != b.known) return a.known;
        if (a.known && a.intimate != b.intimate) return a.intimate < b.intimate;
        return a.id < b.id;
    });
    std::vector<int64_t> ids;
    ids.reserve(skills.size());
    for (const Skill& s : skills) ids.push_back(s.id);
    return ids;
}

std::string PetSystem::getName(int attributeIndex) const { return ItemSystem::getInstance()->getName(attributeIndex); }

int64_t PetSystem::getRecruitFreeFights() const {
    const Value record = getSaveRecord(opSaveRecordKey::RecruitBateFreeCount);
    // A saved 0 is a number and stands; only a record that is no number falls back to the default.
    // A record of 3 with a VIP `param` of 2 gives 5.
    const int64_t base = record.isNumber() ? record.toInteger() : opQuickRecruitConfig::RecruitBateFreeCount;
    const Value vip = GetDataRow("VipPrivilege", GetHeroPropertyInfo().get("VIP_level"));
    return base + vip.get("recruitBateCount").get("param").get(1).toInteger();
}

void PetSystem::showGotPetEx() {
    if (recruit_.gotPets.empty()) return;
    Value record = recruit_.gotPets.front();
    // The record leaves the queue before its window is called, so gotPetPrizeEx asked from that
    // window speaks only of the popups still waiting.
    recruit_.gotPets.pop_front();
    if (!record.get("variant").truthy()) {
        windowHooks().callWindow("InviteSuccessFrame", "showGotPet", record);
        return;
    }
    // The variant knows only the map's two directions.
    record = table_util::shallowCopy(record);
    // Written to the shallow copy, so the queued record's own `direction` is left alone; a 3
    // becomes 1, a 0 stays 0.
    record.set("direction", record.get("direction").toInteger() == 0 ? 0 : 1);
    windowHooks().callWindow("InviteSuccessExFrame", "showGotPet", record);
}

// One pet's changed fields, checked whole before the record changes; the wait ends whatever the
// answer holds.
void PetSystem::onPetUpdate(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_PET_UPDATE>(message);
    if (!m) return;
    FireEvent(EventDefine::MSG_WAIT_END);
    const Value fields = petFields(m->pet, "G2C_PET_UPDATE");
    if (fields.isNil()) return;
    Value pet = getPetInfo(m->pet.id);
    // The entry must match as well as the uid, so fields meant for another kind of pet are never
    // merged into this record.
    if (!pet.isTable() || pet.get("entry").toInteger() != m->pet.entry) {
        Log::Error("G2C_PET_UPDATE: pet %d of entry %d is not held, answer dropped", m->pet.id, m->pet.entry);
        return;
    }
    // Has to be read before the loop below, which may overwrite `combateForce`; read later, the
    // difference would come out as 0 and no change would be shown. Going from 1200 to 1250 gives a
    // `delta` of 50.
    const double forceBefore = pet.get("combateForce").toNumber();
    // Only the fields named in the answer are written; the pet's other fields keep their values.
    if (const Table* changed = fields.tablePtr())
        for (const auto& [name, value] : *changed) pet.set(name, value);
    FireEvent(EventDefine::PET_UPDATE, Value::record({{"petId", m->pet.id}}));
    FireEvent(EventDefine::PET_LIST_UPDATE);
    // A pet whose combat force changed shows the change floating up the screen.
    if (const Value force = fields.get("combateForce"); force.isNumber() && force.toNumber() != forceBefore)
        FireEvent(EventDefine::SHOW_COMBATFORCE_CHANGED,
                  Value::record({{"petEntry", m->pet.entry},
                                 {"delta", static_cast<int64_t>(std::llround(force.toNumber() - forceBefore))}}));
}

std::vector<Value> PetSystem::getPetInfoListByStrength() const {
    struct Keyed {
        std::array<double, 4> keys;
        Value pet;
    };
    std::vector<Keyed> keyed;
    // The keys are read before the pet is moved, since a braced list is evaluated from left to
    // right; keep the pet last.
    for (Value& pet : getPetInfoListBySort(nullptr))
        keyed.push_back({{pet.get("quality").toNumber(), pet.get("combateForce").toNumber(),
                          pet.get("level").toNumber(), pet.get("entry").toNumber()},
                         std::move(pet)});
    // Arrays compare key by key, so a pet of quality 4 with force 900 stands before one of quality
    // 3 with force 5000. Stability keeps full ties in uid order.
    std::ranges::stable_sort(keyed, std::greater<>(), &Keyed::keys);
    std::vector<Value> out;
    out.reserve(keyed.size());
    for (Keyed& k : keyed) out.push_back(std::move(k.pet));
    return out;
}

}  // namespace rpg
