/*
 * Joins an item's own fields, which differ from piece to piece, with the template row its `entry`
 * selects, and derives from the two the texts, colours and image names that describe it. An Item
 * copies its fields and looks its row up when it is built, and again when new fields bring another
 * `entry`; later reads rely on that pairing. Attributes pass from a template name through the
 * index in AbilityConfig to a formatted text, with index 0 for no attribute. The functions taking
 * an entry need no Item and read the template alone.
 */
#include "game/logic/systems/Item.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TableUtil.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kBaseFont = "ht_20_lc";

// Whether `table` has the keys of `shape`, in the same order.
bool sameKeys(const Table& shape, const Table& table) {
    if (shape.size() != table.size()) return false;
    // The equal sizes checked above let `b` advance with `a` without running past its end.
    for (auto a = shape.begin(), b = table.begin(); a != shape.end(); ++a, ++b)
        if (!(a->first == b->first)) return false;
    return true;
}

// A copy one level deep, so an item never shares its field table with its maker. The items of one
// layout (the same fields in the same order, as a store's answer gives them) share one key storage,
// so that reading a field of any of them looks in one index, which stays in the cache; an item that
// changes its keys takes a storage of its own first. The layouts seen last are kept, their keys
// only.
Value copyFields(const Value& record) {
    // Bounds the number of layouts kept. A hit does not move a layout forward, so the one added
    // longest ago is dropped first, even if it is still in use; the next item of that layout then
    // adds it again.
    constexpr size_t kLayouts = 16;
    static std::vector<Value> layouts;  // the latest first
    const Table* source = record.tablePtr();
    // A value that is no table, or a table without fields, has no keys to share.
    if (!source || source->empty()) return table_util::shallowCopy(record);
    auto layout = std::find_if(layouts.begin(), layouts.end(),
                               [&](const Value& shape) { return sameKeys(*shape.tablePtr(), *source); });
    if (layout == layouts.end()) {
        Value shape = Value::table();
        // The value `true` only fills the place, so a kept layout does not hold on to the values
        // of the item it was made from.
        for (const auto& [key, value] : *source) shape.set(key, true);
        if (layouts.size() == kLayouts) layouts.pop_back();
        layout = layouts.insert(layouts.begin(), std::move(shape));
    }
    // The values are handed over without their keys, so their positions alone tie them to the
    // layout. This is why sameKeys insists on equal order: {a, b} and {b, a} must count as two
    // layouts, or the values would change places.
    std::vector<Value> values;
    values.reserve(source->size());
    for (const auto& [key, value] : *source) values.push_back(value);
    Value copy = Value::table();
    copy.tablePtr()->setLike(*layout->tablePtr(), std::move(values));
    return copy;
}

bool typeIn(int64_t type, int64_t first, int64_t last) { return type >= first && type <= last; }

// The template's `baseRange` as {low, high}; both 0 when the template has none.
std::pair<double, double> baseRange(const Item& item) {
    const Value range = item.getRefProperty("baseRange");
    return {range.get(1).toNumber(), range.get(2).toNumber()};
}

// "Attack+120": an attribute's display name and its value as the tips write it.
std::string attributeText(int index, double value) {
    return ItemSystem::getInstance()->getName(index) + "+" + formatAbilityValue(index, value);
}
}  // namespace

// `properties_` must be filled before the body runs, because bindTemplate reads `entry` from it.
Item::Item(const Value& properties, bool owned) : properties_(copyFields(properties)), owned_(owned) { bindTemplate(); }

// The item starts as not owned, so getOwnerId gives 0 for it unless the fields carry an
// `owner_id`.
ItemPtr Item::New(const Value& propertyInfo) { return std::make_shared<Item>(propertyInfo, false); }

// Gives null when the value's object is not an Item. The pointer does not keep the item alive.
Item* Item::from(const Value& value) { return dynamic_cast<Item*>(value.object()); }

// Replaces the whole set of fields rather than merging: a field the new table lacks is gone
// afterwards. The old entry has to be read before the assignment, as it decides whether the
// template row must be looked up again.
void Item::setPropertyInfo(const Value& properties) {
    const int64_t entry = getEntryId();
    properties_ = copyFields(properties);
    if (getEntryId() != entry) bindTemplate();
}

void Item::bindTemplate() {
    const Value row = ItemSystem::getInstance()->getItemTemplateInfo(properties_.get("entry"));
    hasTemplate_ = row.isTable();
    // Without a row an empty table stands in, so the getters can read `template_` without testing
    // for it; `hasTemplate_` keeps the difference.
    template_ = hasTemplate_ ? row : Value::table();
    if (!hasTemplate_) Log::Error("item %d: entry %d has no template row", getId(), getEntryId());
}

std::string Item::getName() const { return template_.get("name").text(); }

int64_t Item::getOwnerId() const {
    // A numeric `owner_id` wins over the ownership flag, even when it is 0. Only without one does
    // an owned item count as the hero's.
    if (const Value owner = properties_.get("owner_id"); owner.isNumber()) return owner.toInteger();
    return owned_ ? GetHeroProperty("id").toInteger() : 0;
}

int Item::getQuality() const {
    // This is the quality of the single piece. The functions that take an entry use the template's
    // `quality` instead, so the two can differ for one item.
    const Value quality = properties_.get("equip_quality");
    return quality.isNumber() ? static_cast<int>(quality.toInteger()) : opEquipQuality::White;
}

bool Item::isEquip() const {
    const int64_t type = getType();
    return typeIn(type, opItemType::PLAYER_EQUIP_START, opItemType::PLAYER_EQUIP_END) || isFairyEquip();
}

bool Item::isActiveItem() const { return getType() == opItemType::ITEM_TYPE_ACTIVE_ITEM; }

bool Item::isFairyEquip() const {
    return typeIn(getType(), opItemType::ITEM_TYPE_FAIRY_START, opItemType::ITEM_TYPE_FAIRY_END);
}

std::pair<int, double> Item::GetBaseAttribute() const {
    const int index = abilityNameToIndex(template_.get("baseAttr").text());
    if (index == 0) return {0, 0};
    const Value own = properties_.get("base_value");
    // A piece without a `base_value` of its own counts as the lowest of its range: with a range of
    // 100 to 200 it reports 100.
    return {index, own.isNumber() ? own.toNumber() : baseRange(*this).first};
}

std::string Item::GetShortTips() const {
    // Must come before the isEquip test, which is true for fairy pieces too; otherwise they would
    // show a single value instead of their range.
    if (isFairyEquip()) return GetFairyEquipAttrRange();
    if (getType() == opItemType::ITEM_TYPE_MAGIC_STONE) {
        std::string text;
        const Value effect = GetDataRow("StoneEffectConfig", getEntryId()).get("effect");
        for (size_t i = 1; i <= effect.len(); ++i) {
            const Value pair = effect.get(static_cast<int64_t>(i));
            const int index = abilityNameToIndex(pair.get(1).text());
            // An effect whose name AbilityConfig does not know is left out, and the separator is
            // added only once there is text, so the line never begins with a space.
            if (index == 0) continue;
            if (!text.empty()) text += " ";
            text += attributeText(index, pair.get(2).toNumber());
        }
        return text;
    }
    if (isEquip()) {
        const auto [index, value] = GetBaseAttribute();
        // Equipment without a known attribute gives an empty text; it does not go on to the
        // `readme`.
        return index == 0 ? "" : attributeText(index, value);
    }
    return template_.get("readme").text();
}

Value Item::GetEquipPreviewInfo() const {
    const auto [low, high] = baseRange(*this);
    // An unknown attribute only leaves the text empty; the low and high values are still passed
    // on.
    const int index = abilityNameToIndex(template_.get("baseAttr").text());
    std::string text;
    if (index != 0)
        text = ItemSystem::getInstance()->getName(index) + "+" + formatAbilityValue(index, low) + "~" +
               formatAbilityValue(index, high);
    // One list serves both readers: the tips take its text (element 1, also under `name`), the
    // trading post its lowest and highest value (elements 2 and 3).
    Value base = Value::list({text, low, high});
    base.set("name", text);
    Value append = Value::table();
    const Value words = template_.get("appendWords");
    for (size_t i = 1; i <= words.len(); ++i) append.push(words.get(static_cast<int64_t>(i)).text());
    return Value::record({{"base", base}, {"append", append}});
}

std::string Item::GetFairyEquipAttrRange() const {
    if (!isFairyEquip()) return "";
    const int index = abilityNameToIndex(template_.get("baseAttr").text());
    if (index == 0) return "";
    const auto [low, high] = baseRange(*this);
    return ItemSystem::getInstance()->getName(index) + " " + formatAbilityValue(index, low) + "-" +
           formatAbilityValue(index, high);
}

int Item::getGrade() const {
    const int64_t grade = properties_.get("promote_grade").toInteger();
    // A `promote_grade` outside 1 to 5 is ignored rather than clamped: 6 gives grade 1 if
    // `finalPromote` has two or more elements, and 0 if not.
    if (grade >= 1 && grade <= 5) return static_cast<int>(grade);
    const Value promote = properties_.get("finalPromote");
    return promote.isTable() && promote.len() >= 2 ? 1 : 0;
}

EquipBaseValue GetEquipBaseValueAndColor(const Item& item) {
    const double value = item.GetBaseAttribute().second;
    const auto [low, high] = baseRange(item);
    EquipBaseValue result{value, "", kBaseFont};
    // Where the value lies within the template's range; a range without width has no colour, and
    // the caller falls back to the quality colour.
    if (high > low) {
        const double share = (value - low) / (high - low);
        // For a range of 100 to 200, 190 has a share of 0.9 and is orange, 150 is cyan and 149 is
        // lime. A value below the range has a negative share and is lime as well.
        result.color = share >= 0.9 ? "orange" : share >= 0.5 ? "cyan" : "lime";
    }
    return result;
}

// Walks the rows on each call and returns the key of the first match. 0 means an empty or unknown
// name, and callers test for it before they format anything.
int abilityNameToIndex(const std::string& name) {
    if (name.empty()) return 0;
    const Table* rows = GetDataTable("AbilityConfig").tablePtr();
    if (!rows) return 0;
    for (const auto& [key, row] : *rows)
        if (row.get("ability").text() == name) return static_cast<int>(key.toInteger());
    return 0;
}

std::string IndexToabilityName(int index) { return GetDataRow("AbilityConfig", index).get("ability").text(); }

bool isPercentAttribute(int index) {
    using namespace objectField;
    // The fields listed here hold fractions, where 1 stands for 100%; the others are shown as
    // whole numbers.
    switch (index) {
        case UNIT_FIELD_CRITICAL:
        case UNIT_FIELD_CRI_ATT:
        case UNIT_FIELD_HITRATE:
        case UNIT_FIELD_DODGE:
        case UNIT_FIELD_TENACITY:
        case UNIT_FIELD_STATUS_SUB:
        case UNIT_FIELD_SPEED: return true;
        default: return false;
    }
}

std::string formatAbilityValue(int index, double value) {
    // Infinity and NaN have no integer value, so converting them below would be undefined.
    if (!std::isfinite(value)) return "0";
    if (isPercentAttribute(index)) {
        // Three decimals kept, then shown as a percentage without trailing zeros: 0.125 -> 12.5%.
        const double percent = std::round(value * 1000.0) / 10.0;
        std::string text = format("%.1f", percent);
        if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
        return text + "%";
    }
    // Halves round upwards for either sign: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return format("%d", static_cast<int64_t>(std::floor(value + 0.5)));
}

EntryImageName GetItemImageNameByEntryId(const Value& entry) {
    const Value row = ItemSystem::getInstance()->getItemTemplateInfo(entry);
    if (!row.isTable()) return {};
    EntryImageName result;
    if (const std::string icon = row.get("Icon").text(); !icon.empty()) result.image = "item_" + icon;
    // Only a material with a positive `sucaitype` gets a caption, its template name; for the rest
    // the field keeps its default.
    if (row.get("type").toInteger() == opItemType::ITEM_TYPE_MATERIAL && row.get("sucaitype").toInteger() > 0)
        result.caption = row.get("name");
    if (const int64_t quality = row.get("quality").toInteger(); quality != 0) result.quality = quality;
    return result;
}

std::string GetItemImageName(const Item& item) {
    const std::string icon = item.getRefProperty("Icon").text();
    return icon.empty() ? "" : "item_" + icon;
}

ItemQualityFrame GetItemQualityImageNameByEntryId(const Value& entry) {
    const Value row = ItemSystem::getInstance()->getItemTemplateInfo(entry);
    if (!row.isTable()) {
        Log::Error("GetItemQualityImageNameByEntryId: no item template for entry %s", entry.toString());
        return {};
    }
    const int quality = static_cast<int>(row.get("quality").toInteger());
    std::string color = qualityColor(quality);
    ItemQualityFrame result{.image = {}, .color = color.empty() ? "white" : std::move(color)};
    // A fairy piece has frames of its own; a quality they leave out takes the equipment frame.
    if (typeIn(row.get("type").toInteger(), opItemType::ITEM_TYPE_FAIRY_START, opItemType::ITEM_TYPE_FAIRY_END))
        result.image = GetDataRow("FairyQualityImage", quality).get("image").text();
    // An orange piece's frame follows its star class where that class has one.
    if (result.image.empty() && quality == opEquipQuality::Orange && !row.get("equipStar").isNil())
        result.image = GetDataRow("LegendQualityImage", row.get("equipStar")).get("image").text();
    // The first table to name an image wins. An orange fairy piece missing from FairyQualityImage
    // thus tries LegendQualityImage if its row has an `equipStar`, and only then the plain
    // equipment frame.
    if (result.image.empty()) result.image = EquipQualityImage(quality);
    return result;
}

ItemNameColor GetItemNameColorByEntryId(const Value& entry) {
    const Value row = ItemSystem::getInstance()->getItemTemplateInfo(entry);
    if (!row.isTable()) {
        Log::Error("GetItemNameColorByEntryId: no item template for entry %s", entry.toString());
        // The entry itself serves as the name, so a label built from this still shows which item
        // lacks its row.
        return {.color = "white", .name = entry.toString()};
    }
    std::string color = qualityColor(static_cast<int>(row.get("quality").toInteger()));
    return {.color = color.empty() ? "white" : std::move(color), .name = row.get("name").toString()};
}

std::string qualityColor(int quality) {
    switch (quality) {
        case opEquipQuality::White: return "navajowhite";
        case opEquipQuality::Bule: return "lime";
        case opEquipQuality::Gold: return "cyan";
        case opEquipQuality::Orange:
        case opEquipQuality::Green: return "orange";
        // An empty text marks a quality without a colour; the functions above that use it put
        // white in its place.
        default: return "";
    }
}

std::string EquipQualityImage(int quality) { return GetDataRow("EquipQualityImage", quality).get("image").text(); }

}  // namespace rpg

namespace rpg {

int64_t GetComposeNeed(const Item& item, ComposeRule rule) {
    const Value effects = item.getRefProperty("effects");
    // The count is the second element of `effects`, or under the nested rule the second element of
    // that element: {7, 5} and {7, {8, 5}} both give 5.
    const Value need = rule == ComposeRule::Nested ? effects.get(2).get(2) : effects.get(2);
    // Refuses zero, negative counts and fractions below 1 as well as values that are no number. A
    // result of 0 therefore means that no compose is possible, and a caller must test for it
    // before dividing by the count.
    if (need.isNumber() && need.toNumber() >= 1) return need.toInteger();
    Log::Error("item %d of entry %d: a compose takes %s items, no compose offered", item.getId(), item.getEntryId(),
               need.toString());
    return 0;
}

}  // namespace rpg
