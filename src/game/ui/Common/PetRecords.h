#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

// The pet records the pet windows hand to the pet card, and the rules of a pet's linkage that the
// linkage window, the linkage list and the pet screen's link circle share.
namespace pet_records {

// The friend entry that another owned pet may stand for, and the pet that stands for it.
inline constexpr int64_t kStoodForEntry = 18006;
inline constexpr int64_t kStandingEntry = 18034;

// The record of a pet the hero does not own, for the pet card: `entry`; "?" for `level`,
// `combateForce`, `lover`, `max_hp`, `attack`, `defence`; `intimate` and `maxIntimateRecord` 0; and
// `skill_table` with the NORMAL group mapping each skill of PetConfig `SkillList` to 0 and the EQUIP
// and SOULP groups empty.
Value PetPlaceholderRecord(int64_t entry);

// The hero's record of a pet entry under the presence rule: the pet of that entry, or for entry 18006
// the pet of entry 18034 when the hero owns that one and not 18006 itself; nil when neither.
Value OwnedPetStandingFor(int64_t entry);

// What a pet list shows on the card for an entry: the hero's own record (with the presence rule
// when `standIn`), else the placeholder.
Value PetCardRecord(int64_t entry, bool standIn);

// ---- linkage

// One friend requirement of a linkage level as a window shows it.
struct LinkageFriend {
    int64_t entry = 0;
    bool owned = false;
    int64_t stage = 0;  // the owned friend's awakening stage, 0 when not owned
    int64_t need = 0;   // the stage the level needs
    bool met() const { return owned && stage >= need; }
};

// The PetLinkAwakeConfig row of a level of the pet (nil when none) and the pet's number of levels.
Value LinkageRow(int64_t petEntry, int64_t level);
int LinkageLevelCount(int64_t petEntry);
// The level's requirements judged against the hero's pets, with the presence rule; at most five.
std::vector<LinkageFriend> LinkageFriendsOwned(int64_t petEntry, int64_t level);
// A level's friend records of a linkage map ({entry, owned flag, stage, needed stage}); a friend
// counts as owned only when its flag is 1.
std::vector<LinkageFriend> LinkageFriendsOfMap(const Value& levelRecords);
// Every requirement met; a level without requirements counts as activated.
bool IsLinkageActivated(const std::vector<LinkageFriend>& friends);
// The linkage map of the hero's own pet, built from its rows and the hero's pets (without the
// presence rule): level by level, {friend entry, 1 and its `activeLevel` or 0 and 0, needed stage}.
// Empty when the pet has no rows.
Value BuildLinkageMap(int64_t petEntry);

// The effect line of a level: the pet's PetConfig `Name`, "GO_INTO_BATTLE", the row's `tips`; empty
// when the pet or the level has no row.
std::string LinkageEffectLine(int64_t petEntry, int64_t level);
// The numeral text of an awakening stage 1 to 10 ("YI" ... "SHI"); the number itself outside.
std::string StageNumeral(int64_t stage);

}  // namespace pet_records

}  // namespace rpg
