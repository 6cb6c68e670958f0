/*
 * Builds pet records for display and judges linkage levels, each of which asks for friend pets at
 * given stages. requirements reads the pairs from the config, judged sets each beside the owned
 * pet, and IsLinkageActivated reduces the list to yes or no. BuildLinkageMap writes its judgements
 * as plain lists, and LinkageFriendsOfMap reads lists of that same field order.
 */
#include "game/ui/Common/PetRecords.h"

#include "game/logic/DataTables.h"
#include "game/logic/messages/PetActiveMessages.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::pet_records {

namespace {
constexpr size_t kFriendsPerLevel = 5;

// An owner that is no table counts as not owned and gets stage 0.
LinkageFriend judged(int64_t entry, int64_t need, const Value& owner) {
    return {entry, owner.isTable(), owner.isTable() ? owner.get("activeLevel").toInteger() : 0, need};
}

// The (friend entry, needed stage) pairs of a level, at most five.
std::vector<std::pair<int64_t, int64_t>> requirements(int64_t petEntry, int64_t level) {
    std::vector<std::pair<int64_t, int64_t>> pairs;
    if (const Table* list = LinkageRow(petEntry, level).get("PetList").tablePtr())
        for (const auto& [unused, pair] : *list) {
            // Pairs past the fifth are ignored and so never count as a requirement.
            if (pairs.size() == kFriendsPerLevel) break;
            pairs.emplace_back(pair.get(1).toInteger(), pair.get(2).toInteger());
        }
    return pairs;
}
}  // namespace

// Unknown figures hold the text "?" and not a number, so a reader must not calculate with them;
// the two intimacy fields are real zeros.
Value PetPlaceholderRecord(int64_t entry) {
    Value normal = Value::table();
    if (const Table* skills = GetDataRow("PetConfig", entry).get("SkillList").tablePtr())
        for (const auto& [unused, skill] : *skills) normal.set(skill, 0);
    Value skillTable = Value::table();
    skillTable.set(petSkillType::NORMAL, normal);
    skillTable.set(petSkillType::EQUIP, Value::table());
    skillTable.set(petSkillType::SOULP, Value::table());
    return Value::record({{"entry", entry},
                          {"level", "?"},
                          {"combateForce", "?"},
                          {"lover", "?"},
                          {"max_hp", "?"},
                          {"attack", "?"},
                          {"defence", "?"},
                          {"intimate", 0},
                          {"maxIntimateRecord", 0},
                          {"skill_table", skillTable}});
}

Value OwnedPetStandingFor(int64_t entry) {
    const PetSystem* pets = PetSystem::getInstance();
    if (pets->isPetExitsInEntry(entry)) return pets->getPetInfoEntry(entry);
    // Works one way only: owning kStandingEntry serves for kStoodForEntry, not the reverse, and
    // the pet itself is preferred when owned.
    if (entry == kStoodForEntry && pets->isPetExitsInEntry(kStandingEntry)) return pets->getPetInfoEntry(kStandingEntry);
    return Value();
}

Value PetCardRecord(int64_t entry, bool standIn) {
    // With standIn the record may be that of kStandingEntry and not of the entry asked for.
    const Value owned = standIn ? OwnedPetStandingFor(entry) : PetSystem::getInstance()->getPetInfoEntry(entry);
    return owned.isTable() ? owned : PetPlaceholderRecord(entry);
}

Value LinkageRow(int64_t petEntry, int64_t level) { return GetDataRow("PetLinkAwakeConfig", petEntry).get(level); }

int LinkageLevelCount(int64_t petEntry) { return PetLinkageLevelCount(petEntry); }

std::vector<LinkageFriend> LinkageFriendsOwned(int64_t petEntry, int64_t level) {
    std::vector<LinkageFriend> friends;
    for (const auto& [entry, need] : requirements(petEntry, level))
        friends.push_back(judged(entry, need, OwnedPetStandingFor(entry)));
    return friends;
}

std::vector<LinkageFriend> LinkageFriendsOfMap(const Value& levelRecords) {
    std::vector<LinkageFriend> friends;
    if (const Table* records = levelRecords.tablePtr())
        for (const auto& [unused, r] : *records) {
            if (friends.size() == kFriendsPerLevel) break;
            // Fields are entry, owned flag, stage and needed stage: {12, 1, 3, 2} is pet 12,
            // owned, at stage 3 where 2 is needed.
            const bool owned = r.get(2).toInteger() == 1;
            friends.push_back({r.get(1).toInteger(), owned, r.get(3).toInteger(), r.get(4).toInteger()});
        }
    return friends;
}

// An empty list counts as activated, so a caller with no requirements to pass gets true.
bool IsLinkageActivated(const std::vector<LinkageFriend>& friends) {
    for (const LinkageFriend& f : friends)
        if (!f.met()) return false;
    return true;
}

Value BuildLinkageMap(int64_t petEntry) {
    Value map = Value::table();
    const PetSystem* pets = PetSystem::getInstance();
    for (int level = 1; level <= LinkageLevelCount(petEntry); ++level) {
        Value records = Value::table();
        for (const auto& [entry, need] : requirements(petEntry, level)) {
            const LinkageFriend f = judged(entry, need, pets->getPetInfoEntry(entry));
            records.push(Value::list({f.entry, f.owned ? 1 : 0, f.stage, f.need}));
        }
        // A level without requirements still adds its empty table, so that position n in the map
        // stays level n.
        map.push(records);
    }
    return map;
}

std::string LinkageEffectLine(int64_t petEntry, int64_t level) {
    const Value pet = GetDataRow("PetConfig", petEntry), row = LinkageRow(petEntry, level);
    if (!pet.isTable() || !row.isTable()) return {};
    return pet.get("Name").toString() + Localize_cns("GO_INTO_BATTLE") + row.get("tips").toString();
}

std::string StageNumeral(int64_t stage) {
    static const char* const kKeys[] = {"YI", "ER", "SAN", "SI", "WU", "LIU", "QI", "BA", "JIU", "SHI"};
    // The range test guards the array index: stage 3 reads the third key, "SAN", while 0 or 11 is
    // written in digits.
    if (stage < 1 || stage > 10) return std::to_string(stage);
    return Localize_cns(kKeys[stage - 1]);
}

}  // namespace rpg::pet_records
