#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"
#include "core/Value.h"

namespace rpg {

// The item stores of the hero, as the server numbers them in an item's `store` property. Pet
// equipment has a store of its own (4); fairy equipment two: the pieces worn by a fairy (`FairyWorn`,
// 7) and the pieces lying in the bag (`FairyEquip`, 11); the point shops' goods live in `NpcShop`.
namespace itemRefStore {
inline constexpr int DaoJu = 1;
inline constexpr int Equip = 2;
inline constexpr int YingHun = 3;
inline constexpr int PetEquip = 4;
inline constexpr int Material = 5;
inline constexpr int JinPin = 6;
inline constexpr int FairyWorn = 7;
inline constexpr int NpcShop = 8;
// The hero's magic stones.
inline constexpr int Gem = 9;
// The bag by places, as the chat inserter reads it: each item stands at the place its `pos` field
// names (1 on).
inline constexpr int MiniPacket = 10;
inline constexpr int FairyEquip = 11;
// The equipment stones held, which the workshop sets into pieces and composes.
inline constexpr int EquipStone = 12;
// The pet materials, sold to the trading post on its hidden pet-material page.
inline constexpr int SuCai = 13;
// Every store, in number order.
inline constexpr int all[] = {DaoJu,     Equip,   YingHun, PetEquip,   Material,   JinPin,     FairyWorn,
                              NpcShop,   Gem,     MiniPacket, FairyEquip, EquipStone, SuCai};
}  // namespace itemRefStore

// The stores an item is looked up in by id.
namespace storeOptions {
inline constexpr int PACKET = itemRefStore::MiniPacket;
}  // namespace storeOptions

// An item's `statue` property: 1 and 2 both mean bound.
namespace opItemStatus {
inline constexpr int BIND = 1;
inline constexpr int BIND_ON_USE = 2;
}  // namespace opItemStatus

// An item's `source` property.
namespace opItemSource {
inline constexpr int normal = 0;
// Bought on the trading post.
inline constexpr int trade = 1;
}  // namespace opItemSource

// Keys inside an item's `equip_build` property.
namespace opEquipBuildConfig {
// The additional-attribute words by line position (1 to 3): each a table word -> rolled value.
inline constexpr const char* wordTable = "wordTable";
// The list position of a piece's base factor.
inline constexpr int baseFactorValue = 1;
}  // namespace opEquipBuildConfig

// Groups of `EquipResonateEffectConfig`.
namespace opEquipResonateType {
inline constexpr int resonateRefine = 1;
// The star resonance of a pet's four worn pieces (rows keyed by the star they share).
inline constexpr int resonateEquipStar = 2;
// The enhance-level and promotion-grade resonance of a pet's four worn pieces (rows keyed by tier;
// each row holds the total the tier grants).
inline constexpr int resonateEnhanceLevel = 3;
inline constexpr int resonatePromote = 4;
}  // namespace opEquipResonateType

// Star grades of a legend set piece (the template's `equipStar`): 1 purple, 2 gold, 3 multicolour.
namespace opLegendEquipStar {
inline constexpr int Normal = 1;
inline constexpr int Gold = 2;
inline constexpr int Precious = 3;
}  // namespace opLegendEquipStar

// Attribute indexes of a unit (the keys of `append_value1` to `append_value3`, `finalPromote`).
// The names of `AbilityConfig` map to them (abilityNameToIndex / IndexToabilityName).
namespace objectField {
inline constexpr int UNIT_FIELD_HP = 1;
inline constexpr int UNIT_FIELD_ATTACK = 2;
inline constexpr int UNIT_FIELD_DEFENSE = 3;
inline constexpr int UNIT_FIELD_MAGIC_ATTACK = 4;
inline constexpr int UNIT_FIELD_MAGIC_DEFENSE = 5;
inline constexpr int UNIT_FIELD_CRITICAL = 6;
inline constexpr int UNIT_FIELD_CRI_ATT = 7;
inline constexpr int UNIT_FIELD_HITRATE = 8;
inline constexpr int UNIT_FIELD_DODGE = 9;
inline constexpr int UNIT_FIELD_TENACITY = 10;
inline constexpr int UNIT_FIELD_STATUS_SUB = 11;
inline constexpr int UNIT_FIELD_SPEED = 12;
inline constexpr int UNIT_FIELD_FIRE_SUB = 13;
inline constexpr int UNIT_FIELD_ICE_SUB = 14;
inline constexpr int UNIT_FIELD_HOLY_SUB = 15;
inline constexpr int UNIT_FIELD_DARKLY_SUB = 16;
// The item fields of a piece's three random attribute rows, as the wash request names its locks.
inline constexpr int ITEM_FIELD_APPEND_VALUE1 = 101;
inline constexpr int ITEM_FIELD_APPEND_VALUE2 = 102;
inline constexpr int ITEM_FIELD_APPEND_VALUE3 = 103;
}  // namespace objectField

class Item;
using ItemPtr = std::shared_ptr<Item>;

// One item: its own fields (`getProperty`: id, entry, count, statue, source, store, equip_quality,
// equip_star, enhance_level, take_effect, equip_preview, append_value1..3, equip_build, equip_gems,
// finalPromote, owner_id ...) and its template's (`getRefProperty`: the ItemConfig row). Stores own
// their items; a window holds one as a Value (an object reference that turns nil once the item is
// gone). An item whose template row is missing answers every template field with nil and logs one
// error line when it is made.
class Item : public Object, public std::enable_shared_from_this<Item> {
public:
    // An item of the given fields; `owned` marks one kept in a store of the hero.
    explicit Item(const Value& properties, bool owned = false);

    // `Item.new`: a not-owned item from {entry, count, equip_quality, equip_preview = 1, ...}; with
    // `equip_preview` 1 it is a preview (no id).
    static ItemPtr New(const Value& propertyInfo);
    // The item a Value refers to, or null (nil, another kind of object, an item already freed).
    static Item* from(const Value& value);

    Value getProperty(const std::string& key) const { return properties_.get(key); }
    // All own fields (a table; read only).
    const Value& getPropertyInfo() const { return properties_; }
    void setProperty(const std::string& key, const Value& value) { properties_.set(key, value); }
    // Replaces the own fields (a store's update of the same id).
    void setPropertyInfo(const Value& properties);

    // The template's field, or nil (no such field, or no template row).
    Value getRefProperty(const std::string& key) const { return template_.get(key); }
    // The template row, or an empty table when the entry has none.
    const Value& getRefPropertyInfo() const { return template_; }
    bool hasTemplate() const { return hasTemplate_; }

    std::string getName() const;
    int64_t getId() const { return properties_.get("id").toInteger(); }
    int64_t getEntryId() const { return properties_.get("entry").toInteger(); }
    // The player the item belongs to: its `owner_id` field, else the hero for an item of the hero's
    // stores, else 0 (previews, prize items).
    int64_t getOwnerId() const;
    bool isOwned() const { return owned_; }
    bool isPreview() const { return properties_.get("equip_preview").toInteger() == 1; }

    int64_t getType() const { return template_.get("type").toInteger(); }
    // The item's `equip_quality`, White (100) when absent.
    int getQuality() const;
    bool isEquip() const;
    bool isActiveItem() const;
    bool isFairyEquip() const;

    // A one-line summary: for equipment its base attribute and value ("Attack 120"), for a magic
    // stone its effect ("Attack+30"), for a fairy piece its attribute range; otherwise the
    // template's `readme` or "".
    std::string GetShortTips() const;
    // The base attribute of a piece: its index and value (the item's `base_value`, else the lower
    // end of the template's `baseRange`); {0, 0} when it has none.
    std::pair<int, double> GetBaseAttribute() const;
    // A preview's content: {base, append}. `base` is a list {text, lowest, highest}: element 1 is
    // the base line's text (also its `name` field reads it), elements 2 and 3 the lowest and highest
    // base value of the template's `baseRange`; `append` is the list of the additional attribute
    // texts the template may roll (`appendWords`), in order.
    Value GetEquipPreviewInfo() const;
    // A fairy piece's attribute range text ("Attack 20-40"), "" for other items.
    std::string GetFairyEquipAttrRange() const;
    // The promotion grade 1-5 of a promoted piece (the item's `promote_grade`, else from the value of
    // its `finalPromote` pair), 0 when the piece is not promoted.
    int getGrade() const;

private:
    void bindTemplate();

    Value properties_;
    Value template_;
    bool hasTemplate_ = false;
    bool owned_ = false;
};

// `table_copy` of an item: a not-owned item of the same fields (uid included) that answers the same
// calls; it outlives the original, and windows match it to the original by uid.
ItemPtr table_copy(const Item& item);

// Where a template's `effects` keep the number of items one compose consumes: `effects[2]` for a
// compose-able prop or material (action "exchangeItem"), `effects[2][2]` for a hero soul
// ("exchangeItemEx").
enum class ComposeRule { Plain, Nested };
// The number of items one compose of the item consumes under that rule; 0, with an error line, when
// the template names none above 0 (such an item offers no compose).
int64_t GetComposeNeed(const Item& item, ComposeRule rule);

// The base line of a piece: its value, the colour of the line (by how far the value lies within the
// template's `baseRange`) and its font.
struct EquipBaseValue {
    double value = 0;
    std::string color;
    std::string font;
};
EquipBaseValue GetEquipBaseValueAndColor(const Item& item);

// Attribute names and indexes (`AbilityConfig`): abilityNameToIndex gives 0 for an unknown name,
// IndexToabilityName "" for an unknown index.
int abilityNameToIndex(const std::string& name);
std::string IndexToabilityName(int index);
// Whether the attribute holds a fraction shown as a percentage.
bool isPercentAttribute(int index);
// An attribute value as the game writes it: a percentage attribute rounded to three decimals, times
// 100, with "%" (0.05 -> "5%", 0.125 -> "12.5%"); any other value rounded half up to a whole number.
std::string formatAbilityValue(int index, double value);

// An entry's icon image ("item_" + Icon; "" without a template row or an icon), its material caption (the template's `name`
// for a material of a grade, `sucaitype` above 0, else nil) and its fixed quality (the template's `quality`, nil when 0 or no template).
struct EntryImageName {
    std::string image;
    Value caption;
    Value quality;
};
EntryImageName GetItemImageNameByEntryId(const Value& entry);
// The icon image of an item: "item_" + its template's `Icon`, "" without one.
std::string GetItemImageName(const Item& item);
// The quality frame of an item entry and the colour its name takes, from the template's `quality`:
// a fairy piece's frame is its `FairyQualityImage`; an orange piece's the `LegendQualityImage` of its
// `equipStar`; any other (and a fairy or orange piece those tables leave out) the `EquipQualityImage`
// of the quality. The image is "" for a quality without a frame (magic stones), the colour that of
// `qualityColor`, white for a quality without one. An entry without a template gives an error line
// and two empty names.
struct ItemQualityFrame {
    std::string image;
    std::string color;
};
ItemQualityFrame GetItemQualityImageNameByEntryId(const Value& entry);
// The colour and the name of an item entry: the colour of its template's `quality` (white for a
// quality without one) and the template's name; an entry without a template gives an error line,
// white and the entry's number as its name.
struct ItemNameColor {
    std::string color;
    std::string name;
};
ItemNameColor GetItemNameColorByEntryId(const Value& entry);
// The name colour of a quality code (`opEquipQuality`): navajowhite, lime, cyan, orange, orange; ""
// for any other code.
std::string qualityColor(int quality);
// The frame image of an equipment quality (`EquipQualityImage`), "" for an unknown quality.
std::string EquipQualityImage(int quality);

}  // namespace rpg
