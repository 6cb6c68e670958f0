/*
 * Works out which soul cards a pet needs for a level and how far they carry it. planFor sums the
 * hero's cards per entry, compares their experience with the need of the target and passes both to
 * greedyPlan; planExp, levelReached, planText and planList then read experience, level, text or a
 * Value list from a plan. Nothing is cached or spent here. The cards must reach greedyPlan in the
 * ascending `exp` order that ownedCards gives them.
 */
#include "game/logic/systems/PetLevelPlan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::pet_level {

int64_t levelNeed(int64_t level, int64_t quality) {
    const Value row = GetDataRow("PlayerExpConfig", level);
    if (!row.isTable()) return 0;
    // Halves round away from zero: a `petExp` of 101 at quality 3 (ratio 1.5) is 151.5 and gives
    // 152.
    return std::llround(row.get("petExp").toNumber() * opPetLevelUpRatio(quality));
}

bool hasLevelRow(int64_t level) { return GetDataRow("PlayerExpConfig", level).isTable(); }

std::vector<SoulCard> ownedCards() {
    std::map<int64_t, SoulCard> byEntry;
    for (Item* item : ItemSystem::getInstance()->getStore(itemRefStore::YingHun)->getItemList()) {
        const int64_t subtype = item->getRefProperty("subtype").toInteger();
        if (subtype < opItemSubType::PET_SOUL_FETE_GRAY || subtype > opItemSubType::PET_SOUL_FETE_GOLD) continue;
        // Stacks of one entry share one card, so `uid` holds the entry id and not the id of a
        // single stack.
        SoulCard& card = byEntry[item->getEntryId()];
        card.uid = item->getEntryId();
        card.name = item->getName();
        card.count += std::max<int64_t>(0, item->getProperty("count").toInteger());
        card.exp = std::max<int64_t>(0, item->getRefProperty("effects").get(1).toInteger());
    }
    std::vector<SoulCard> cards;
    cards.reserve(byEntry.size());
    for (auto& [entry, card] : byEntry) cards.push_back(std::move(card));
    std::ranges::stable_sort(cards, {}, &SoulCard::exp);
    return cards;
}

int64_t needToLevel(const Value& pet, int64_t target) {
    const int64_t level = pet.get("level").toInteger(), quality = pet.get("quality").toInteger();
    int64_t need = std::max<int64_t>(0, pet.get("max_xp").toInteger() - pet.get("xp").toInteger());
    // `max_xp` already covers the step to level + 1, so the loop starts one later: from level 10
    // to 13 it adds the needs of 12 and 13.
    for (int64_t n = level + 2; n <= target; ++n) need += levelNeed(n, quality);
    return need;
}

std::vector<SoulCard> greedyPlan(const std::vector<SoulCard>& cards, int64_t need) {
    const size_t n = cards.size();
    if (n == 0) return {};
    std::vector<std::optional<int64_t>> counts(n);
    size_t pivot = 0;
    for (size_t p = 0; p < n; ++p)
        if (cards[p].exp < need) pivot = p;
    int64_t left = need;
    for (size_t p = pivot + 1; p-- > 0;) {
        // The largest j up to the count with j x exp below what is left; none when nothing is left.
        if (left > 0) {
            // Using left - 1 keeps the count strictly short, so `left` stays at least 1 for the
            // smaller cards. With 5 cards of 10 and 5 of 100 for a need of 250, the 100s take 2
            // and leave 50, then the 10s take 4 and leave 10; the extra card below makes that 5,
            // exactly 250. The assignment also replaces any extra card this position got earlier.
            const int64_t j = cards[p].exp > 0 ? std::min(cards[p].count, (left - 1) / cards[p].exp) : cards[p].count;
            counts[p] = j;
            left -= j * cards[p].exp;
        }
        // One card of the smallest grade with cards to spare; it does not lower what is left.
        for (size_t q = 0; q < n; ++q) {
            const int64_t used = counts[q].value_or(0);
            if (cards[q].count > used) {
                counts[q] = used + 1;
                break;
            }
        }
    }
    std::vector<SoulCard> plan;
    for (size_t p = 0; p < n; ++p)
        if (counts[p]) {
            plan.push_back(cards[p]);
            plan.back().count = *counts[p];
        }
    return plan;
}

int64_t planExp(const std::vector<SoulCard>& plan) {
    int64_t total = 0;
    for (const SoulCard& card : plan) total += card.count * card.exp;
    return total;
}

int64_t levelReached(const Value& pet, int64_t experience) {
    const int64_t level = pet.get("level").toInteger(), quality = pet.get("quality").toInteger();
    const int64_t rest = std::max<int64_t>(0, pet.get("max_xp").toInteger() - pet.get("xp").toInteger());
    // Experience equal to the rest is enough for the next level. At level 10 with a rest of 50,
    // 180 experience pays 50 for level 11 and, if level 12 needs 100, reaches 12 with 30 over.
    if (experience < rest || !hasLevelRow(level + 1)) return level;
    experience -= rest;
    int64_t reached = level + 1;
    while (hasLevelRow(reached + 1)) {
        const int64_t need = levelNeed(reached + 1, quality);
        if (experience < need) break;
        experience -= need;
        ++reached;
    }
    return reached;
}

std::string planText(const std::vector<SoulCard>& plan) {
    std::string text;
    for (const SoulCard& card : plan) {
        if (!text.empty()) text += ",";
        text += format(Localize_cns("USE_ITEM_COUNT"), card.count, card.name);
    }
    return text;
}

std::optional<std::vector<SoulCard>> planFor(const Value& pet, int64_t target) {
    const std::vector<SoulCard> cards = ownedCards();
    const int64_t owned = planExp(cards);
    const int64_t need = needToLevel(pet, target);
    // A need equal to what is owned passes; nullopt means too few cards, which differs from an
    // empty plan.
    if (need > owned) return std::nullopt;
    return greedyPlan(cards, need);
}

Value planList(const std::vector<SoulCard>& plan) {
    Value list = Value::table();
    for (const SoulCard& card : plan)
        list.push(Value::record({{"uid", card.uid}, {"entry", card.uid}, {"name", card.name}, {"count", card.count}}));
    return list;
}

}  // namespace rpg::pet_level
