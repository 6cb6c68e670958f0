/*
 * Works out the lowest and highest values an equipment piece's attributes can have, from the
 * configuration tables. Base attributes, for a held item or for a bare template, scale the
 * template's baseRange by 1 + enhancement bonus * attribute ratio. Appended attributes instead
 * multiply the three tiers of the piece's grade by a factor for each word. The small functions at
 * the top supply the table keys and rows these calculations need, and nothing is cached between
 * calls.
 */
#include "game/logic/systems/EquipUpgrade.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg {

// The result serves as a key into the "baseAttrChoice" configuration; a type outside the six gives
// an empty name.
std::string opEquipTypeToName(int64_t type) {
    switch (type) {
        case opItemType::ITEM_TYPE_WEAPON: return "weapon";
        case opItemType::ITEM_TYPE_CLOTH: return "cloth";
        case opItemType::ITEM_TYPE_CAP: return "cap";
        case opItemType::ITEM_TYPE_BELT: return "belt";
        case opItemType::ITEM_TYPE_SHOE: return "shoe";
        case opItemType::ITEM_TYPE_NECK: return "neck";
        default: return "";
    }
}

std::string opWordIndexToWord(const Value& index) {
    static const std::map<int64_t, std::string> words = {
        {1, "attack1"}, {2, "defense1"}, {3, "hp1"}, {4, "critical1"}, {5, "speed1"}, {6, "dodge1"},
    };
    if (!index.isInteger()) return "";
    const auto it = words.find(index.toInteger());
    return it == words.end() ? "" : it->second;
}

// Takes the leading letters only, so "attack1" gives "attack". The cast to unsigned char is needed
// because isalpha is undefined for negative char values.
std::string wordAttributeName(const std::string& word) {
    size_t n = 0;
    while (n < word.size() && std::isalpha(static_cast<unsigned char>(word[n]))) ++n;
    return word.substr(0, n);
}

Value LegendEquipRow(const Value& entry) { return GetDataRow("Legendequip", entry); }

Value EquipEnhanceRow(const Value& grade, const Value& level) { return GetDataRow("EquipEnhance", grade).get(level); }

Value EquipConfigValue(const std::string& group, const std::string& key) {
    return GetDataTable("EquipConfigNew2").get(group).get(key).get("value");
}

// Both ends of a range count as inside and the first match wins: with {1, 5} and {5, 9}, the value
// 5 is tier 1 and 9 is tier 2. A value outside all the ranges also gives tier 1, so that result
// does not prove a match.
int tierOf(const Value& ranges, double value) {
    for (size_t i = 1; i <= ranges.len(); ++i) {
        const Value range = ranges.get(static_cast<int64_t>(i));
        if (range.get(1).isNumber() && range.get(2).isNumber() && range.get(1).toNumber() <= value &&
            value <= range.get(2).toNumber())
            return static_cast<int>(i);
    }
    return 1;
}

std::pair<Value, Value> GetEquipAttributeRangeByKeywork(const Item& item, const std::string& field) {
    Value minima = Value::table(), maxima = Value::table();
    const Value grade = item.getRefProperty("equipStar");
    const Value level = item.getProperty("enhance_level");
    const int64_t enhance = level.isNil() ? 1 : level.toInteger();
    // Enhancement rows lie one below the item's level, so level 1, also assumed when the property
    // is absent, reads row 0.
    const double bonus = EquipEnhanceRow(grade, enhance - 1).get("value").toNumber();
    const Value keys = EquipConfigValue("baseAttrChoice", opEquipTypeToName(item.getType()));
    const Value range = item.getRefProperty("baseRange");
    // Without two numeric bounds there is nothing to scale, and both tables come back empty.
    if (!range.get(1).isNumber() || !range.get(2).isNumber()) return {minima, maxima};
    int64_t k = 0;
    if (const Table* values = item.getProperty(field).tablePtr())
        for (const auto& [index, value] : *values) {
            // The counter pairs values with attribute names by place: the first value visited
            // takes the first name, whatever its own index is. The pairing thus rests on the order
            // in which the table is walked.
            const double ratio = EquipConfigValue("enhanceRatio", keys.get(++k).toString()).get(1).toNumber();
            const double factor = 1 + bonus * ratio;
            // With a bonus of 0.5 and a ratio of 0.8 the factor is 1.4, so a range of 10 to 20
            // becomes 14 to 28. Results keep the value's own index, so they can be matched with
            // the item's field.
            minima.set(index, range.get(1).toNumber() * factor);
            maxima.set(index, range.get(2).toNumber() * factor);
        }
    return {minima, maxima};
}

std::vector<std::pair<std::string, std::pair<double, double>>> GetNoEquipAttributeRangeByKeywork(const Value& entry,
                                                                                                int64_t level) {
    std::vector<std::pair<std::string, std::pair<double, double>>> ranges;
    const Value info = ItemSystem::getInstance()->getItemTemplateInfo(entry);
    const Value range = info.get("baseRange");
    if (!range.get(1).isNumber() || !range.get(2).isNumber()) return ranges;
    const double bonus = EquipEnhanceRow(info.get("equipStar"), level - 1).get("value").toNumber();
    const std::string names = info.get("baseAttr").text();
    size_t at = 0;
    // Splits the comma-separated names. For "hp, speed" the first cut ends at 2 and the next
    // starts at 3; no further comma is found, so the end is the length, 9, and the start moves to
    // 10, which stops the loop. An empty text makes one pass and adds nothing.
    while (at <= names.size()) {
        const size_t end = std::min(names.find(',', at), names.size());
        std::string name = names.substr(at, end - at);
        std::erase(name, ' ');
        // Empty pieces, as between two adjacent commas, are skipped.
        if (!name.empty()) {
            const double factor = 1 + bonus * EquipConfigValue("enhanceRatio", name).get(1).toNumber();
            ranges.push_back({name, {range.get(1).toNumber() * factor, range.get(2).toNumber() * factor}});
        }
        at = end + 1;
    }
    return ranges;
}

std::pair<Value, Value> GetEquipAppend_value1RangeByKeywork(const Item& item, const std::string& field) {
    Value minima = Value::table(), maxima = Value::table();
    const std::string prefix = "append_value";
    // Accepts only the prefix plus one more character, which must then be a digit from 1 to 3:
    // "append_value2" reads row 2. Any other field gives two empty tables.
    if (field.size() != prefix.size() + 1 || field.compare(0, prefix.size(), prefix) != 0) return {minima, maxima};
    const int row = field.back() - '0';
    if (row < 1 || row > 3) return {minima, maxima};
    const Value legend = LegendEquipRow(item.getEntryId());
    const Value grade = legend.get("equipStar");
    const Value tiers = EquipConfigValue("lastStar", grade.toString());
    // The words the row can roll, and the one it holds now, which an older table may no longer list.
    std::vector<std::string> words;
    const Value list = EquipConfigValue("lastWeight", legend.get("subtype").toString()).get(row);
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value names = list.get(static_cast<int64_t>(i)).get(1);
        for (size_t j = 1; j <= names.len(); ++j) words.push_back(names.get(static_cast<int64_t>(j)).toString());
    }
    // The held words are the keys of this table, as word indices; the values beside them are not
    // used.
    if (const Table* held = item.getProperty("equip_build").get(opEquipBuildConfig::wordTable).get(row).tablePtr())
        for (const auto& [index, value] : *held) words.push_back(opWordIndexToWord(index));
    for (const std::string& word : words) {
        const Value factor = GetDataTable("EquipConfigNew2").get("lastFactor").get(word).get("value").get(grade);
        const int index = abilityNameToIndex(wordAttributeName(word));
        // Leaves out a word that has no factor for this grade or names no known attribute, and all
        // words when the grade has fewer than three tiers.
        if (!factor.isNumber() || index == 0 || tiers.len() < 3) continue;
        Value low = Value::table(), high = Value::table();
        for (int64_t t = 1; t <= 3; ++t) {
            // A tier of 1 to 2 with a factor of 3 gives 3 as its low and 6 as its high.
            low.set(t, tiers.get(t).get(1).toNumber() * factor.toNumber());
            high.set(t, tiers.get(t).get(2).toNumber() * factor.toNumber());
        }
        // Words of the same attribute share an index, and the later one overwrites the earlier.
        // Since the held words were added last, theirs is the range that stays.
        minima.set(index, low);
        maxima.set(index, high);
    }
    return {minima, maxima};
}

}  // namespace rpg
