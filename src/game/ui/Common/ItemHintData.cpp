/*
 * Builds the content record of an item tip from the item's own properties, its reference row and
 * the data tables, keeping nothing between calls. makeData writes the common fields first, then
 * hands equipment and active items to addEquipFields, which adds the quality look, the base line,
 * the attribute lines, the resonance text and the legend set. That order matters, because
 * addEquipFields recolours the itemName record that makeData has put into the data. A field that
 * does not apply is mostly left out instead of being written empty.
 */
#include "game/ui/Common/ItemHintData.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Log.h"

namespace rpg::ItemHintData {

namespace {
// Bounds the word positions, the append_value properties and the attr3_ fields alike, and is also
// the number of words the resonance needs, so these change together.
constexpr int kAttrLines = 3;
constexpr int kLegendPieces = 6;
constexpr int kLegendEffects = 6;
constexpr const char* kWornFont = "HT_20_lc_stroke_ublack";
constexpr const char* kPlainFont = "ht_20_lc";
// The pet record's six worn pieces.
constexpr std::array<const char*, 6> kPetEquipFields{"weapon_item", "cap_item", "cloth_item", "belt_item", "shoe_item", "neck_item"};
// The four resistances the legend effects name as one.
constexpr std::array<const char*, 4> kResistances{"firesub", "icesub", "holysub", "darklysub"};

Value field(std::initializer_list<std::pair<std::string_view, Value>> fields) { return Value::record(fields); }

// The slot title image of orange and legend pieces by slot type, "" for other types.
std::string slotTitle(int64_t type) {
    switch (type) {
        case opItemType::PLAYER_EQUIP_CAP: return "_touKui";
        case opItemType::PLAYER_EQUIP_WEAPON: return "_wuQi";
        case opItemType::PLAYER_EQUIP_CLOTH: return "_huJia";
        case opItemType::PLAYER_EQUIP_BELT: return "_jieZhi";
        case opItemType::PLAYER_EQUIP_SHOE: return "_xieZi";
        case opItemType::PLAYER_EQUIP_NECK: return "_xiangLian";
        default: return "";
    }
}

// Whether the first run of digits in the text is a number above 0 (a run of zeros is not); the run
// is never converted, so no length of digits can overflow.
bool firstNumberAboveZero(const std::string& text) {
    // Plain comparisons keep the test independent of the locale and valid for negative char
    // values, which occur in UTF-8 text.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto it = std::find_if(text.begin(), text.end(), digit);
    for (; it != text.end() && digit(*it); ++it)
        if (*it != '0') return true;
    return false;
}

// The positions of a table that are whole numbers 1..last, each with its value; any other key is
// left out with an error line naming what it belongs to.
std::vector<std::pair<int, Value>> positions(const Value& table, int last, const char* what, const Item& item) {
    std::vector<std::pair<int, Value>> result;
    const Table* t = table.tablePtr();
    if (!t) return result;
    for (const auto& [key, value] : *t) {
        // A key that is no integer becomes 0, so the range check below rejects it together with
        // the numbers out of range.
        const int64_t at = key.isInteger() ? key.toInteger() : 0;
        if (at < 1 || at > last) {
            Log::Error("item %d: %s position %s is out of range, skipped", item.getId(), what, key.toString());
            continue;
        }
        result.emplace_back(static_cast<int>(at), value);
    }
    return result;
}

// The last numeric value of a word table (the order of several words is the table's own).
Value lastNumber(const Value& table) {
    Value last;
    if (const Table* t = table.tablePtr())
        for (const auto& [key, value] : *t)
            if (value.isNumber()) last = value;
    return last;
}

// The tier of each position that has a word: the position (1-based) of the first range of the
// star class holding the word's value, 1 when none does or the class has no ranges.
std::map<int, int> tiers(const Item& item) {
    std::map<int, int> result;
    const Value words = item.getProperty("equip_build").get(opEquipBuildConfig::wordTable);
    // The ranges are looked up by the star's text form, not by its number.
    const Value ranges = GetDataTable("EquipConfigNew2").get("lastStar").get(item.getRefProperty("equipStar").toString()).get("value");
    for (const auto& [position, wordTable] : positions(words, kAttrLines, "word", item)) {
        const Value value = lastNumber(wordTable);
        // A word that falls in no range still gets tier 1, so a position absent from the result
        // means that it has no word at all; addEquipFields colours the two cases differently.
        int tier = 1;
        for (size_t i = 1; value.isNumber() && i <= ranges.len(); ++i) {
            const Value range = ranges.get(static_cast<int64_t>(i));
            // Both ends belong to a range and the first match wins: with ranges {1, 5} and {5, 9},
            // a value of 5 gives tier 1 and a value of 6 gives tier 2.
            if (range.get(1).isNumber() && range.get(2).isNumber() && range.get(1).toNumber() <= value.toNumber() &&
                value.toNumber() <= range.get(2).toNumber()) {
                tier = static_cast<int>(i);
                break;
            }
        }
        result[position] = tier;
    }
    return result;
}

// The display names of attribute indexes joined by the list comma, with the last value: "Attack、HP(+35)".
std::string attributeLine(const Value& map, const Item& item) {
    std::string names;
    Value lastIndex, lastValue;
    const std::string comma = Localize_cns("DUNHAO");
    if (const Table* t = map.tablePtr()) {
        for (const auto& [key, value] : *t) {
            const int64_t index = key.isInteger() ? key.toInteger() : 0;
            // The index is checked against the int range before the cast, since a larger key would
            // be narrowed to some other attribute's index. A rejected key gets an empty name and
            // so ends in the error branch.
            const std::string name = index > 0 && index <= 0x7fffffff ? ItemSystem::getInstance()->getName(static_cast<int>(index)) : "";
            if (name.empty() || !value.isNumber()) {
                Log::Error("item %d: additional attribute %s is unknown or has no value, skipped", item.getId(), key.toString());
                continue;
            }
            names += (names.empty() ? "" : comma) + name;
            lastIndex = key;
            lastValue = value;
        }
    }
    // With no usable attribute lastIndex and lastValue are still nil, so the line has to end here
    // before they are formatted.
    if (names.empty()) return "";
    return names + "(+" + formatAbilityValue(static_cast<int>(lastIndex.toInteger()), lastValue.toNumber()) + ")";
}

// The names of an effect list's attributes joined by the list comma, then "+" and the last value.
std::string resonanceRow(const Value& effect) {
    std::string names;
    Value last;
    const std::string comma = Localize_cns("DUNHAO");
    for (size_t i = 1; i <= effect.len(); ++i) {
        const Value pair = effect.get(static_cast<int64_t>(i));
        const std::string name = ItemSystem::getInstance()->getName(abilityNameToIndex(pair.get(1).text()));
        // An unknown attribute is skipped before last is updated, so its value cannot end up
        // behind the names of the others. The pairs {a, 10} and {b, 20} give both names followed
        // by "+20".
        if (name.empty()) continue;
        names += (names.empty() ? "" : comma) + name;
        last = pair.get(2);
    }
    return names.empty() ? "" : names + "+" + last.toString();
}

Value resonance(const std::map<int, int>& tierOf) {
    // positions() lets through just the keys 1 to 3, so a size of three means that each line has a
    // word. Tiers 3, 3, 3 reach the resonance; 3, 3, 1 or only two words do not.
    bool reached = tierOf.size() >= kAttrLines;
    for (const auto& [position, tier] : tierOf) reached = reached && tier == 3;
    std::vector<Value> rows;
    if (const Table* t = GetDataTable("EquipResonateEffectConfig").get(opEquipResonateType::resonateRefine).tablePtr())
        for (const auto& [key, row] : *t) rows.push_back(row);
    // The rows are collected and sorted because their order in the text must follow resonateIndex
    // and not the table's iteration order.
    std::ranges::stable_sort(rows, {}, [](const Value& row) { return row.get("resonateIndex").toNumber(); });
    std::string text;
    for (const Value& row : rows) text += resonanceRow(row.get("effect"));
    const std::string title = Localize_cns("RESONANCE_WHEN_APPEND_VALUE");
    // Both outcomes show the same title and effects; they differ in the colour code and in the
    // completion mark at the end.
    return field({{"content", reached ? "#lime" + title + text + "#rf#MU_BIAO_WAN_CHENG" : "#navajowhite" + title + text + "#rf"}});
}

bool listHolds(const Value& list, int64_t entry) {
    for (size_t i = 1; i <= list.len(); ++i)
        if (list.get(static_cast<int64_t>(i)).toInteger() == entry) return true;
    return false;
}

// The entries the pet record wears; none for no record or one that holds only a count.
std::vector<int64_t> wornEntries(const Value& petInfo) {
    std::vector<int64_t> entries;
    for (const char* name : kPetEquipFields)
        if (const Item* worn = Item::from(petInfo.get(name))) entries.push_back(worn->getEntryId());
    return entries;
}

void addLegendSet(Value& data, const Item& item, const Value& petInfo) {
    Value group;
    // The scan does not stop at a match, so an entry listed in several legend groups takes the
    // last one iterated. An entry in no group adds no legend field at all.
    if (const Table* t = GetDataTable("SpecialEquip").tablePtr())
        for (const auto& [key, row] : *t)
            if (listHolds(row.get("legend"), item.getEntryId())) group = row;
    if (!group.isTable()) return;
    const std::string legendName = group.get("legendName").text();
    data.set("equiplimit", field({{"name", legendName + Localize_cns("EXCLUSIVE")}, {"color", "white"}}));
    data.set("equipsuit", field({{"name", legendName}, {"color", "oldlace"}}));
    const std::vector<int64_t> worn = wornEntries(petInfo);
    const Value pieces = group.get("legend");
    // Pieces beyond the sixth are dropped, as the record has fields for equipsuit_suit1 to
    // equipsuit_suit6 only.
    for (size_t i = 1; i <= std::min<size_t>(pieces.len(), kLegendPieces); ++i) {
        const int64_t piece = pieces.get(static_cast<int64_t>(i)).toInteger();
        // Pieces are compared by entry id with what the pet record wears. The item being shown
        // does not light up its own line unless the pet wears a piece of that entry.
        const bool wears = std::ranges::find(worn, piece) != worn.end();
        const Value row = ItemSystem::getInstance()->getItemTemplateInfo(piece);
        data.set("equipsuit_suit" + std::to_string(i), field({{"name", row.get("name").text()},
                                                              {"color", wears ? "lime" : "ublack"},
                                                              {"font", wears ? kWornFont : kPlainFont}}));
    }
    for (int n = 1; n <= kLegendEffects; ++n) {
        const Value effect = group.get("effect" + std::to_string(n));
        // A missing or empty effect leaves a gap in the numbering: with effect1 and effect3
        // present, the record gets suit_effect1 and suit_effect3.
        if (!effect.isTable() || effect.len() == 0) continue;
        Value names = Value::table(), values = Value::table();
        bool resistanceNamed = false;
        for (size_t i = 1; i <= effect.len(); ++i) {
            const Value entry = effect.get(static_cast<int64_t>(i));
            const std::string attribute = entry.get(2).text();
            if (std::ranges::find(kResistances, attribute) != kResistances.end()) {
                // Later resistances skip both pushes, which keeps names and values parallel. The
                // entries firesub 10, icesub 10 and another attribute 5 give two names and the
                // values 10 and 5; the first resistance's value stands for the group.
                if (resistanceNamed) continue;
                resistanceNamed = true;
                names.push(Localize_cns("JINENGDIKANGGONGJI"));
            } else {
                names.push(ItemSystem::getInstance()->getName(abilityNameToIndex(attribute)));
            }
            values.push(entry.get(3));
        }
        data.set("suit_effect" + std::to_string(n), field({{"name", names}, {"value", values}}));
    }
}

void addEquipFields(Value& data, const Item& item, const Value& petInfo) {
    const QualityLook look = qualityLook(item);
    Value itemType = Value::table();
    if (!look.slotTitle.empty()) itemType.set("name", look.slotTitle);
    if (!look.kuang.empty()) itemType.set("kuang", look.kuang);
    data.set("itemType", itemType);
    // Relies on makeData having set itemName. Its default yellow gives way to the quality colour,
    // or to nil when the quality has none.
    Value itemName = data.get("itemName");
    itemName.set("color", look.color.empty() ? Value() : Value(look.color));

    if (item.isActiveItem()) {
        const Value level = item.getRefProperty("uselevel");
        if (level.isNumber() && level.toInteger() >= 0)
            data.set("useLevel", field({{"name", Localize_cns("USE_LEVEL1") + ":" + level.toString()}}));
    }
    // This writes the same useLevel field as the branch above, so for an item that passes both
    // tests the strengthen level stands. An item without a numeric enhance_level shows 1.
    if (item.isEquip()) {
        const Value enhance = item.getProperty("enhance_level");
        data.set("useLevel", field({{"name", Localize_cns("Strengthen_Level") + ":" +
                                                 (enhance.isNumber() ? enhance.toString() : std::string("1"))}}));
    }

    const std::string tips = item.GetShortTips();
    // Fairy pieces get their base line whatever the text holds. For the others the first number
    // decides: a tip reading "+10" gives a base field, while "+0" gives none.
    if (item.isFairyEquip()) {
        data.set("base", field({{"name", tips}, {"color", "ublack"}, {"font", kPlainFont}}));
        if (Value suit = fairySuitEffect(item); !suit.isNil()) data.set("fairyEquipSuitEffect", suit);
    } else if (firstNumberAboveZero(tips)) {
        if (item.isActiveItem()) {
            // An active item gets a base record with an empty name, so the field is present
            // without repeating the short tips.
            data.set("base", field({{"name", ""}, {"color", "chartreuse"}}));
        } else {
            const EquipBaseValue base = GetEquipBaseValueAndColor(item);
            // The colour from GetEquipBaseValueAndColor goes first; the quality colour fills in
            // when that one is empty.
            data.set("base", field({{"name", tips}, {"color", base.color.empty() ? look.color : base.color}, {"font", base.font}}));
        }
    }

    if (item.isEquip() && !item.isFairyEquip()) {
        const std::map<int, int> tierOf = tiers(item);
        for (int position = 1; position <= kAttrLines; ++position) {
            const Value map = item.getProperty("append_value" + std::to_string(position));
            if (map.isNil()) continue;
            auto tier = tierOf.find(position);
            // Tier 0 stands for a line that has an append value but no word, and tierColor turns
            // it into navajowhite.
            data.set("attr3_" + std::to_string(position),
                     field({{"name", attributeLine(map, item)}, {"value", ""}, {"color", tierColor(tier == tierOf.end() ? 0 : tier->second)}}));
        }
        // Resonance is shown for star 3 alone, reached or not; resonance() marks which of the two
        // it is.
        if (item.getRefProperty("equipStar").toInteger() == 3) data.set("activeEquipResonance", resonance(tierOf));
    }
    if (item.getQuality() == opEquipQuality::Green) addLegendSet(data, item, petInfo);
}
}  // namespace

QualityLook qualityLook(const Item& item) {
    const int quality = item.getQuality();
    // The colour is taken for any quality, while frame and slot title stay empty unless a case
    // below sets them.
    QualityLook look{qualityColor(quality), "", ""};
    switch (quality) {
        case opEquipQuality::White: look.kuang = "kuang_1"; break;
        case opEquipQuality::Bule: look.kuang = "kuang_2"; break;
        case opEquipQuality::Gold: look.kuang = "kuang_3"; break;
        // Orange takes its frame from the LegendQualityImage row of the item's star and falls back
        // to kuang_5, the frame of green pieces, when that gives no image name.
        case opEquipQuality::Orange: {
            const std::string image =
                GetDataRow("LegendQualityImage", item.getRefProperty("equipStar")).get("image").text();
            look.kuang = image.empty() ? "kuang_5" : image;
            look.slotTitle = slotTitle(item.getType());
            break;
        }
        case opEquipQuality::Green:
            look.kuang = "kuang_5";
            look.slotTitle = slotTitle(item.getType());
            break;
        default: break;
    }
    return look;
}

Value fairySuitEffect(const Item& item) {
    Value group;
    // The config holds groups of rows. One row listing the entry selects its whole group, so the
    // text covers the other steps of the set too; the last matching group wins.
    if (const Table* t = GetDataTable("FairySuitConfig").tablePtr())
        for (const auto& [key, rows] : *t)
            if (const Table* r = rows.tablePtr())
                for (const auto& [rowKey, row] : *r)
                    if (listHolds(row.get("suit"), item.getEntryId())) group = rows;
    if (!group.isTable()) return Value();
    std::vector<Value> rows;
    for (const auto& [key, row] : *group.tablePtr()) rows.push_back(row);
    std::ranges::stable_sort(rows, {}, [](const Value& row) { return row.get("count").toNumber(); });
    const std::vector<Item*> worn = FairySystem::getInstance()->getAllFairyEquipList();
    std::string content;
    for (const Value& row : rows) {
        const Value suit = row.get("suit");
        // Counts worn pieces, not distinct entries, so two pieces of the same entry count as two.
        // Each row is measured against its own suit list: with three matching pieces worn, a row
        // with count 2 is lime and marked complete, and one with count 4 stays navajowhite.
        const auto have = std::ranges::count_if(worn, [&](const Item* piece) { return listHolds(suit, piece->getEntryId()); });
        const std::string text = row.get("shuoming").text();
        content += have >= row.get("count").toInteger() ? "#lime" + text + "#rf#MU_BIAO_WAN_CHENG#br" : "#navajowhite" + text + "#rf#br";
    }
    return field({{"content", content}});
}

std::string formatAttributeValue(int attributeIndex, double value) { return formatAbilityValue(attributeIndex, value); }

std::string tierColor(int tier) {
    switch (tier) {
        case 1: return "lime";
        case 2: return "cyan";
        case 3: return "orange";
        default: return "navajowhite";
    }
}

Value makeData(const Item* logicItem, const Value& petInfo) {
    Value data = Value::table();
    if (!logicItem) return data;
    const Item& item = *logicItem;
    data.set("itemName", field({{"name", item.getName()}, {"color", "yellow"}}));
    data.set("image", field({{"name", "item_" + item.getRefProperty("Icon").text()}}));
    const std::string description = item.getRefProperty("description").text();
    // The readme text steps in when the description is empty; with both empty the txt field is
    // left out.
    const std::string text = description.empty() ? item.getRefProperty("readme").text() : description;
    if (!text.empty()) data.set("txt", field({{"name", "#ublack" + text + "#rf"}, {"color", "ublack"}}));
    if (item.getProperty("statue").toInteger() == 1) data.set("statue", opItemStatus::BIND);
    if (item.getProperty("take_effect").toInteger() == 1) data.set("take_effect", true);
    // The field carries the sell price, not a flag, so its presence is what tells that the item
    // can be sold; a price of 0 is still written.
    if (item.getRefProperty("cansell").toInteger() == 1) data.set("cansell", item.getRefProperty("sellprice").toInteger());
    if (ItemSystem::getInstance()->isSell(item.getEntryId())) data.set("sell", "sell");
    if (item.isEquip() || item.isActiveItem()) addEquipFields(data, item, petInfo);
    return data;
}

}  // namespace rpg::ItemHintData
