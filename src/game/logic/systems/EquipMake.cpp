/*
 * Turns the forge's recipe table into an ordered list for a hero and totals what decomposing a set
 * of items gives back. gatherRecipes joins each record with its product's template, and
 * sortRecipes then orders those results, asking allHeld which of the usable ones can be made now.
 * That question runs down through materialHeld, which picks a store with materialStore and adds up
 * its stacks with storeCount. The topGrade flag travels the whole way, because it changes where a
 * material is looked for. No result is kept between calls, so a list must be sorted again after
 * the stores change.
 */
#include "game/logic/systems/EquipMake.h"

#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Log.h"

namespace rpg {

int64_t opEquipStarToStoneCount(int64_t grade) {
    switch (grade) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        default: return 0;
    }
}

namespace equip_make {

namespace {
const char* const kMaterialFields[] = {"material1", "material2", "material3", "material4", "material5"};
// The last row of EquipAddStarConfig that splitReturn reads. Its loop includes this row, so at
// most ten rows, 0 to 9, are added.
constexpr int64_t kLastStarRow = 9;

// Adds a list of {entry, count} pairs to the totals. An entry met again is summed, not replaced,
// which lets splitReturn pour many table rows into one map.
void addPairs(std::map<int64_t, int64_t>& into, const Value& list) {
    if (const Table* pairs = list.tablePtr())
        for (const auto& [k, pair] : *pairs)
            if (pair.isTable()) into[pair.get(1).toInteger()] += pair.get(2).toInteger();
}
}  // namespace

QualityLook qualityLook(const Value& quality) {
    // A quality that is no number becomes -1, which matches no case and so gets the default look.
    switch (quality.isNumber() ? quality.toInteger() : -1) {
        case opEquipQuality::White: return {"kuang_1", "navajowhite"};
        case opEquipQuality::Bule: return {"kuang_2", "lime"};
        case opEquipQuality::Gold: return {"kuang_3", "cyan"};
        case opEquipQuality::Orange: return {"kuang_5", "orange"};
        case opEquipQuality::Green: return {"kuang_4", "magenta"};
        default: return {"kuang_1", "white"};
    }
}

std::vector<Recipe> gatherRecipes(const std::function<bool(const Value& record)>& keep) {
    std::vector<Recipe> out;
    const Value table = GetDataTable("EquipmakeConfig");
    const Table* rows = table.tablePtr();
    if (!rows) return out;
    for (const auto& [key, row] : *rows)
        for (int64_t quality = opEquipQuality::Green; quality >= opEquipQuality::White; --quality) {
            // A row is indexed by quality code, so a quality the row lacks is no table and is
            // skipped before `keep` sees it.
            const Value record = row.get(quality);
            if (!record.isTable() || !keep(record)) continue;
            // The template is fetched once here, so that sorting can compare use levels without
            // further lookups.
            Recipe r{.record = record, .product = ItemSystem::getInstance()->getItemTemplateInfo(record.get("Id"))};
            r.id = record.get("Id").toInteger();
            r.quality = record.get("quality").toInteger();
            r.level = record.get("level").toInteger();
            r.useLevel = r.product.get("uselevel").toInteger();
            out.push_back(std::move(r));
        }
    return out;
}

int materialStore(int64_t type, bool topGrade) {
    if (type == opItemType::ITEM_TYPE_HERO) return itemRefStore::YingHun;
    if (type == opItemType::ITEM_TYPE_MATERIAL) return itemRefStore::Material;
    if (type >= opItemType::PLAYER_EQUIP_START && type <= opItemType::PLAYER_EQUIP_END) return itemRefStore::Equip;
    // The flag matters only from here on: hero souls, materials and equipment have already
    // returned the same store for both kinds of list.
    if (!topGrade) return itemRefStore::DaoJu;
    if (type == opItemType::ITEM_TYPE_GOODS) return itemRefStore::DaoJu;
    if (type == opItemType::ITEM_TYPE_ACTIVE_ITEM) return itemRefStore::JinPin;
    // Zero is no store; materialHeld reads it as nothing held.
    return 0;
}

bool isPresent(const Value& material) { return material.isTable() && material.len() > 0; }

int64_t storeCount(int store, int64_t entry) {
    ItemStore* items = ItemSystem::getInstance()->getStore(store);
    // A missing store counts as an empty one.
    if (!items) return 0;
    int64_t sum = 0;
    for (Item* item : items->getItemList())
        if (item->getEntryId() == entry) sum += item->getProperty("count").toInteger();
    return sum;
}

// The material is a pair {entry, needed count}. Stacks are added together and the comparison
// includes equality, so a need of 7 is met by stacks of 3 and 4.
bool materialHeld(const Value& material, bool topGrade) {
    if (!isPresent(material)) return false;
    const Value entry = material.get(1);
    const Value tpl = ItemSystem::getInstance()->getItemTemplateInfo(entry);
    const int store = materialStore(tpl.get("type").toInteger(), topGrade);
    const int64_t held = store ? storeCount(store, entry.toInteger()) : 0;
    return material.get(2).toInteger() <= held;
}

bool allHeld(const Value& record, bool topGrade) {
    // Stays false for a recipe that names no material, so such a recipe is reported as not held
    // and sorts among the lacking ones.
    bool any = false;
    for (const char* field : kMaterialFields) {
        const Value m = record.get(field);
        if (!isPresent(m)) continue;
        any = true;
        if (!materialHeld(m, topGrade)) return false;
    }
    const Value other = record.get("other");
    if (isPresent(other)) {
        any = true;
        if (!materialHeld(other, topGrade)) return false;
    }
    return any;
}

// This can disagree with allHeld. A recipe with five held numbered materials and a lacking `other`
// gets no mark, yet allHeld is false for it; the same goes for a recipe without materials.
bool showsShortMark(const Value& record, bool topGrade) {
    int present = 0;
    bool short_ = false;
    for (const char* field : kMaterialFields) {
        const Value m = record.get(field);
        if (!isPresent(m)) continue;
        ++present;
        if (!materialHeld(m, topGrade)) short_ = true;
    }
    const Value other = record.get("other");
    if (present < 5 && isPresent(other) && !materialHeld(other, topGrade)) short_ = true;
    return short_;
}

// Example for hero level 30: products of use level 50, 20 (held), 30 (lacking), 40 and 30 (held)
// come out as 30 held, 20 held, 30 lacking, 40, 50.
std::vector<Recipe> sortRecipes(const std::vector<Recipe>& recipes, int64_t heroLevel, bool topGrade) {
    std::vector<Recipe> usable, later;
    for (const Recipe& r : recipes) (r.useLevel <= heroLevel ? usable : later).push_back(r);
    std::stable_sort(usable.begin(), usable.end(), [](const Recipe& a, const Recipe& b) {
        if (a.useLevel != b.useLevel) return a.useLevel > b.useLevel;
        if (a.quality != b.quality) return a.quality > b.quality;
        return a.id > b.id;
    });
    // Use level runs the other way here, so the recipe the hero will reach soonest comes first.
    std::stable_sort(later.begin(), later.end(), [](const Recipe& a, const Recipe& b) {
        if (a.useLevel != b.useLevel) return a.useLevel < b.useLevel;
        if (a.quality != b.quality) return a.quality > b.quality;
        return a.id > b.id;
    });
    std::vector<Recipe> out;
    out.reserve(recipes.size());
    std::vector<Recipe> lacking;
    // Walking the sorted list once keeps its order within both halves, so neither needs sorting
    // again. The stores are searched once per usable recipe here, not at each comparison, and not
    // at all for the later ones.
    for (Recipe& r : usable) (allHeld(r.record, topGrade) ? out : lacking).push_back(std::move(r));
    for (Recipe& r : lacking) out.push_back(std::move(r));
    for (Recipe& r : later) out.push_back(std::move(r));
    return out;
}

bool isSpecialItem(const Item& item) { return item.getType() == opItemType::ITEM_TYPE_ACTIVE_ITEM; }

// A piece's grade is its Legendequip row's, else its template's (the two agree where both stand). A
// stack of special items, and a fairy piece whatever its level, returns its own count times the
// powder of one.
SplitReturn splitReturn(const std::vector<Item*>& items) {
    SplitReturn r;
    for (const Item* item : items) {
        if (!item) continue;
        // These items give powder only: the `continue` passes over the coins, materials and stone
        // check below. A stack of 3 with a splitPowder of 5 adds 15.
        if (isSpecialItem(*item) || item->isFairyEquip()) {
            r.powder += item->getRefProperty("splitPowder").toNumber() * item->getProperty("count").toNumber();
            continue;
        }
        Value grade = LegendEquipRow(item->getEntryId()).get("equipStar");
        if (grade.isNil()) grade = item->getRefProperty("equipStar");
        // An item without a positive grade is logged and adds nothing; the rest of the list is
        // still counted.
        if (grade.toInteger() <= 0) {
            Log::Error("equip_make.splitReturn: item %d (entry %d) has no grade", item->getId(), item->getEntryId());
            continue;
        }
        const Value enhance = item->getProperty("enhance_level");
        const int64_t level = enhance.isNil() ? 1 : enhance.toInteger();
        // The table rows lie one below the stored level: level 4 takes rows up to 3, and level 1,
        // also assumed when the property is absent, takes rows up to 0. A level of 0 or less is
        // used as it stands.
        const int64_t upTo = level > 0 ? level - 1 : level;
        if (const Table* rows = GetDataRow("EquipEnhance", grade).tablePtr())
            for (const auto& [lv, row] : *rows) {
                // Coins and materials add up over all the rows up to the limit, so the return
                // covers each enhancement step and not just the last.
                if (lv.toInteger() > upTo || !row.isTable()) continue;
                r.coins += row.get("needFunds").toInteger();
                addPairs(r.materials, row.get("materialList"));
            }
        // Unlike the coins, powder comes from the single row at the limit and is not summed over
        // the rows below it.
        r.powder += EquipEnhanceRow(grade, upTo).get("powder").toNumber();
        const int64_t stars = item->getProperty("equip_star").toInteger();
        // A piece with 3 stars adds rows 0, 1 and 2.
        for (int64_t s = 0; s < stars && s <= kLastStarRow; ++s)
            addPairs(r.materials, GetDataRow("EquipAddStarConfig", s).get("material"));
        const Value gems = item->getProperty("equip_gems");
        // Only the slots the grade has are looked at, and a 0 in a slot means it is empty.
        for (int64_t slot = 1; slot <= opEquipStarToStoneCount(grade.toInteger()); ++slot)
            if (gems.isTable() && gems.get(slot).toInteger() != 0) r.hasStone = true;
    }
    // Drops entries whose total is zero, so readers of the map meet only materials with a count.
    std::erase_if(r.materials, [](const auto& m) { return m.second == 0; });
    return r;
}

}  // namespace equip_make

}  // namespace rpg
