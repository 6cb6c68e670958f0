#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

// What the hero's soul cards can do for a pet: the level a plan takes the pet to (none when the
// cards cannot reach the level asked), its cards as a list of {uid, entry, name, count} in card
// order (counts may be 0), and the cards as one text ("" when there are none).
struct PetLevelPlan {
    std::optional<int64_t> reached;
    Value list;
    std::string text;
};

namespace pet_level {

// The pet card entries: grade 1 (gray) to 5 (gold) is entry 30000 + grade.
inline constexpr int64_t kFirstCardEntry = 30001;
inline constexpr int kGrades = 5;

// One entry of pet soul card the hero holds: its name, entry, the cards of every stack and the
// experience of one card (the first value of its template's `effects`).
struct SoulCard {
    std::string name;
    int64_t uid = 0;
    int64_t count = 0;
    int64_t exp = 0;
};

// The experience that takes a pet of that quality from level n - 1 to level n: PlayerExpConfig
// `petExp` at n times the quality's ratio, rounded; 0 for a level without a row.
int64_t levelNeed(int64_t level, int64_t quality);
// Whether the experience table has a row for the level.
bool hasLevelRow(int64_t level);

// The pet soul cards of the soul-card store (subtypes PET_SOUL_FETE_GRAY to PET_SOUL_FETE_GOLD), one
// record per entry with every stack added, sorted by `exp` ascending (equal `exp` by entry).
std::vector<SoulCard> ownedCards();

// The experience a pet record needs to reach `target`: the rest of its level, then the need of
// every level from its level + 2 to the target.
int64_t needToLevel(const Value& pet, int64_t target);

// The greedy plan over `cards` (sorted by `exp` ascending) for `need`: per position from the
// largest card below the need down to the first, the largest count whose experience stays below
// what is left, and after each position one card of the smallest grade with cards to spare. Each
// count is found in one step, so a stack of any size plans at once; an `exp` of 0 never divides.
// The result holds the planned positions in card order.
std::vector<SoulCard> greedyPlan(const std::vector<SoulCard>& cards, int64_t need);

// The experience of a plan: the sum of count x exp.
int64_t planExp(const std::vector<SoulCard>& plan);

// The level that `experience` takes the pet record to: the rest of the level first, then every next
// level's need in turn while the table has rows.
int64_t levelReached(const Value& pet, int64_t experience);

// The plan's cards as one text: "USE_ITEM_COUNT" with each count and name, joined by ",".
std::string planText(const std::vector<SoulCard>& plan);

// A plan that takes the pet record to `target`, or none when all the hero's pet soul cards fall
// short. No cards and no need give an empty plan.
std::optional<std::vector<SoulCard>> planFor(const Value& pet, int64_t target);

// The plan as a Value list of {uid, entry, name, count} records.
Value planList(const std::vector<SoulCard>& plan);

}  // namespace pet_level

}  // namespace rpg
