/*
 * Checks the record that `ItemHintData::makeData` builds for an item's tip. A test describes an
 * item by template entry, number fields, table fields and store; the fixture delivers it as a
 * server answer, fetches it from `ItemSystem` and passes it on. The expectations then read single
 * fields of the result, where nil means that the tip leaves that part out. Most tests run a list
 * of cases, and the items of earlier cases stay in the stores while later ones run, so a test that
 * counts worn pieces has to clear its store itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/ItemHintData.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

// The content record of the tips, built from items that arrive as store answers.
class ItemHintDataTest : public test::GameTest {
protected:
    // The defaults describe a plain piece in the Equip store. A call such as `{.store =
    // itemRefStore::DaoJu}` names just what differs and leaves the lists empty.
    struct Fields {
        std::vector<ItemNumberField> numbers{};
        std::vector<ItemTableField> tables{};
        int store = itemRefStore::Equip;
    };
    // This is an overload because a default argument `Fields{}` would need the member initializers
    // of `Fields` before the enclosing class is complete, which compilers reject.
    Item* owned(int entry) { return owned(entry, Fields{}); }
    Item* owned(int entry, const Fields& f) {
        // Ids start at 101 and are not reused within a test, so an item does not replace one
        // delivered earlier.
        const int id = ++lastId;
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = f.store;
            m.item = {id, entry, 1, f.numbers, f.tables};
        });
        return ItemSystem::getInstance()->getItemById(id);
    }
    Value data(int entry) { return data(entry, Fields{}); }
    // A nil `petInfo` stands for a tip opened without a wearing pet.
    Value data(int entry, const Fields& f, const Value& petInfo = Value()) {
        return ItemHintData::makeData(owned(entry, f), petInfo);
    }
    // equip_build with one word per position: {wordTable = {[1] = {w = v1}, ...}}.
    static ItemTableField words(const std::vector<std::pair<int, double>>& byPosition) {
        // `words({{1, 35}, {2, 70}})` puts 35 at position 1 and 70 at position 2. The comma after
        // the last entry stays in the text, and the table reader accepts it.
        std::string text = "{wordTable={";
        for (const auto& [position, value] : byPosition)
            text += "[" + std::to_string(position) + "]={w=" + Value(value).toString() + "},";
        return {"equip_build", text + "}}"};
    }
    // Expected texts go through the same localisation table as the code under test, so a changed
    // translation does not break the tests.
    static std::string text(const char* key) { return Localize_cns(key); }

    int lastId = 100;
};

TEST_F(ItemHintDataTest, QualityGivesColourFrameAndSlotTitle) {
    struct Case {
        int entry;
        Value quality;
        Value color;
        Value kuang;
        Value slotTitle;
    };
    // The quality code alone gives the colour, and 103 and 104 share orange. The frame of 103 also
    // depends on the star class: 5201 gets kuang_4 but 5002 gets kuang_5, the frame of 104. A slot
    // title comes just with the two orange codes.
    const std::vector<Case> cases{
        {5003, Value(), "navajowhite", "kuang_1", Value()},  // no quality: white
        {5003, 100, "navajowhite", "kuang_1", Value()},
        {5001, 101, "lime", "kuang_2", Value()},
        {5004, 102, "cyan", "kuang_3", Value()},
        {5201, 103, "orange", "kuang_4", "_huJia"},  // its star class has a legend frame
        {5002, 103, "orange", "kuang_5", "_wuQi"},   // star class 3 has none
        {5101, 104, "orange", "kuang_5", "_touKui"},
        {5103, 104, "orange", "kuang_5", "_xieZi"},
        {5001, 105, Value(), Value(), Value()},  // any other code: none of the three
        {6201, 102, "cyan", "kuang_3", Value()},  // an active item takes its quality too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry * 1000 + c.quality.toInteger());
        Fields f;
        // A nil quality leaves the field out of the answer, which is a different input from
        // sending a number such as 100.
        if (!c.quality.isNil()) f.numbers.push_back({"equip_quality", c.quality.toNumber()});
        const Value d = data(c.entry, f);
        EXPECT_EQ(d["itemName"]["color"], c.color);
        EXPECT_EQ(d["itemType"]["kuang"], c.kuang);
        EXPECT_EQ(d["itemType"]["name"], c.slotTitle);
    }
    // Goods keep the yellow name and have no frame field.
    const Value potion = data(6001, {.store = itemRefStore::DaoJu});
    EXPECT_EQ(potion["itemName"]["color"].text(), "yellow");
    EXPECT_EQ(potion["itemName"]["name"].text(), "Red Potion");
    EXPECT_TRUE(potion["itemType"].isNil());
}

TEST_F(ItemHintDataTest, CommonFieldsAndFlags) {
    const Value sword = data(5001, {.numbers = {{"statue", 1}}});
    EXPECT_EQ(sword["image"]["name"].text(), "item_5001");
    EXPECT_EQ(sword["txt"]["name"].text(), "#ublackA plain blade.#rf");
    EXPECT_EQ(sword["txt"]["color"].text(), "ublack");
    // A `statue` of 1 comes out as BIND. The potion below sends 2 and gets no field, so the record
    // does not simply copy the number.
    EXPECT_EQ(sword["statue"].toInteger(), opItemStatus::BIND);
    // The price and the "sell" mark go together: the sword has both. The relic, with no price in
    // the record, is the opposite case.
    EXPECT_EQ(sword["cansell"].toInteger(), 120);
    EXPECT_EQ(sword["sell"].text(), "sell");
    EXPECT_TRUE(sword["take_effect"].isNil());

    // Only a readme: the readme; neither: no text. Bound on use (2) is no `statue` field.
    const Value potion = data(6001, {.numbers = {{"statue", 2}}, .store = itemRefStore::DaoJu});
    EXPECT_EQ(potion["txt"]["name"].text(), "#ublackRestores 200 HP.#rf");
    EXPECT_TRUE(potion["statue"].isNil());
    EXPECT_TRUE(potion["sell"].isNil());
    const Value relic = data(8001, {.store = itemRefStore::DaoJu});
    EXPECT_TRUE(relic["txt"].isNil());
    EXPECT_TRUE(relic["cansell"].isNil());

    // The sword above did not send `take_effect` and has no such field; here the sent 1 makes it
    // appear.
    EXPECT_FALSE(data(5004, {.numbers = {{"take_effect", 1}}})["take_effect"].isNil());
}

TEST_F(ItemHintDataTest, LevelLineAndBaseLine) {
    const std::string strengthen = text("Strengthen_Level") + ":";
    // Without an `enhance_level` field the line reads level 1, not an empty or zero level.
    EXPECT_EQ(data(5001)["useLevel"]["name"].text(), strengthen + "1");
    EXPECT_EQ(data(5001, {.numbers = {{"enhance_level", 5}}})["useLevel"]["name"].text(), strengthen + "5");
    // An active item shows the level needed to use it in place of the strengthening level, under
    // the same `useLevel` field.
    EXPECT_EQ(data(6201)["useLevel"]["name"].text(), text("USE_LEVEL1") + ":20");
    EXPECT_TRUE(data(6202)["useLevel"].isNil());  // a use level below 0

    struct Case {
        const char* what;
        int entry;
        std::vector<ItemNumberField> numbers;
        Value name, color, font;
    };
    // An expected `Value()` is nil and means that the field must be absent. That differs from the
    // active item with a number, whose name is present but empty and still has a colour.
    const std::vector<Case> cases{
        {"equipment, colour by its value", 5002, {{"equip_quality", 103}, {"base_value", 390}}, "Attack+390", "orange", "ht_20_lc"},
        {"equipment, low value", 5001, {{"equip_quality", 101}, {"base_value", 85}}, "Attack+85", "lime", "ht_20_lc"},
        {"no range: the quality colour", 5005, {{"equip_quality", 101}, {"base_value", 50}}, "Attack+50", "lime", "ht_20_lc"},
        {"no number above 0", 5001, {{"base_value", 0}}, Value(), Value(), Value()},
        {"fairy piece", 9001, {}, "Attack 20-40", "ublack", "ht_20_lc"},
        {"active item with a number", 6201, {}, "", "chartreuse", Value()},
        {"active item without one", 6202, {}, Value(), Value(), Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Value base = data(c.entry, {.numbers = c.numbers})["base"];
        EXPECT_EQ(base["name"], c.name);
        EXPECT_EQ(base["color"], c.color);
        EXPECT_EQ(base["font"], c.font);
    }
}

// An `append_valueN` table maps an attribute index to its amount, here 2 for Attack and 1 for HP.
// The colour does not come from that table but from the word at position N of `equip_build`: its
// `w` is looked up in the ranges of the item's star class. Tiers 1, 2 and 3 are lime, cyan and
// orange, and a position without a word is navajowhite. For 5002, 35 falls in tier 2 and 70 in
// tier 3.
TEST_F(ItemHintDataTest, AdditionalAttributesByTierAndValue) {
    struct Case {
        const char* what;
        int entry;  // its star class chooses the tier ranges
        std::vector<ItemTableField> tables;
        Value line1, color1, line2, color2;
    };
    const std::string comma = text("DUNHAO");
    // Fractions are rounded to three decimals before they become a percentage: 0.1234 turns into
    // 0.123 and prints as 12.3%. Whole amounts round half up, so 34.5 gives 35 and 34.49 gives 34.
    // A table with several attributes keeps their written order and joins the names, but prints
    // one amount: `{[2]=20, [1]=35}` shows 35 and drops the 20.
    const std::vector<Case> cases{
        {"tier of each word's range", 5002, {{"append_value1", "{[2]=35}"}, {"append_value2", "{[1]=70}"}, words({{1, 35}, {2, 70}})},
         "Attack(+35)", "cyan", "HP(+70)", "orange"},
        {"a value in no range is tier 1", 5002, {{"append_value1", "{[2]=500}"}, words({{1, 500}})}, "Attack(+500)", "lime", Value(), Value()},
        {"no word at its position: no tier", 5002, {{"append_value1", "{[2]=35}"}, {"append_value2", "{[2]=5}"}, words({{1, 35}})},
         "Attack(+35)", "cyan", "Attack(+5)", "navajowhite"},
        {"a star class without ranges is tier 1", 5005, {{"append_value1", "{[2]=25}"}, words({{1, 25}})}, "Attack(+25)", "lime", Value(), Value()},
        {"0.05 as 5%", 5001, {{"append_value1", "{[6]=0.05}"}}, "Critical(+5%)", "navajowhite", Value(), Value()},
        {"0.125 as 12.5%", 5001, {{"append_value1", "{[7]=0.125}"}}, "Critical Damage(+12.5%)", "navajowhite", Value(), Value()},
        {"three decimals first", 5001, {{"append_value1", "{[12]=0.1234}"}}, "Speed(+12.3%)", "navajowhite", Value(), Value()},
        {"whole numbers half up", 5001, {{"append_value1", "{[2]=34.5}"}, {"append_value2", "{[2]=34.49}"}}, "Attack(+35)",
         "navajowhite", "Attack(+34)", "navajowhite"},
        {"several names, the last value", 5001, {{"append_value1", "{[2]=20, [1]=35}"}}, "Attack" + comma + "HP(+35)", "navajowhite",
         Value(), Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Value d = data(c.entry, {.tables = c.tables});
        EXPECT_EQ(d["attr3_1"]["name"], c.line1);
        EXPECT_EQ(d["attr3_1"]["color"], c.color1);
        EXPECT_EQ(d["attr3_2"]["name"], c.line2);
        EXPECT_EQ(d["attr3_2"]["color"], c.color2);
        EXPECT_TRUE(d["attr3_3"].isNil());
        if (!c.line1.isNil()) {
            // The amount is already part of the name, as in "Attack(+35)", so `value` is present
            // but empty.
            EXPECT_EQ(d["attr3_1"]["value"].text(), "");
        }
    }
    // Fairy pieces have no additional lines.
    EXPECT_TRUE(data(9001, {.tables = {{"append_value1", "{[2]=35}"}}})["attr3_1"].isNil());
}

TEST_F(ItemHintDataTest, ServerIndexesAndPositionsAreCheckedFirst) {
    // The expected error lines are announced before the record is built, since building it is what
    // logs them.
    expectErrorLine("additional attribute 999 is unknown");
    expectErrorLine("additional attribute x is unknown");
    expectErrorLine("word position 7 is out of range");
    expectErrorLine("word position 0 is out of range");
    // Bad entries are dropped one by one, not together with their table. From `append_value1` the
    // indexes 999 and x go and Attack 40 stays; from `wordTable` the positions 7 and 0 go, and
    // position 1 with w=40 still gives tier 2, cyan.
    const Value d = data(5002, {.tables = {{"append_value1", "{[999]=5, x=3, [2]=40}"},
                                           {"append_value2", "{[999]=5}"},
                                           {"equip_build", "{wordTable={[7]={w=1}, [0]={w=2}, [1]={w=40}, [2]=9}}"}}});
    EXPECT_EQ(d["attr3_1"]["name"].text(), "Attack(+40)");
    EXPECT_EQ(d["attr3_1"]["color"].text(), "cyan");
    // Nothing readable left: an empty line, still in the tier colour of its position.
    EXPECT_EQ(d["attr3_2"]["name"].text(), "");
    EXPECT_EQ(d["attr3_2"]["color"].text(), "lime");
    // A word table that is no table counts as a word in no range.
    EXPECT_TRUE(d["activeEquipResonance"].isTable());
}

// The resonance needs all three words at tier 3. With 70, 80 and 95 the text is lime and ends with
// the completion mark; 40 in place of 95 is tier 2, and the same text turns navajowhite without
// the mark. An unmet resonance is still shown, so the field is absent just for a piece that cannot
// have one.
TEST_F(ItemHintDataTest, RefineResonanceOfThreeStarPieces) {
    const std::string rows = "Attack" + text("DUNHAO") + "Magic Attack+50Critical+0.02";
    const std::string title = text("RESONANCE_WHEN_APPEND_VALUE");
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> words;
        std::string content;
    };
    const std::vector<Case> cases{
        {"all three at tier 3", {{1, 70}, {2, 80}, {3, 95}}, "#lime" + title + rows + "#rf#MU_BIAO_WAN_CHENG"},
        {"two at tier 3, one at tier 2", {{1, 70}, {2, 80}, {3, 40}}, "#navajowhite" + title + rows + "#rf"},
        {"two words only", {{1, 70}, {2, 80}}, "#navajowhite" + title + rows + "#rf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(data(5002, {.tables = {words(c.words)}})["activeEquipResonance"]["content"].text(), c.content);
    }
    // Not a three-star piece: no resonance.
    EXPECT_TRUE(data(5201, {.tables = {words({{1, 70}, {2, 80}, {3, 95}})}})["activeEquipResonance"].isNil());
}

TEST_F(ItemHintDataTest, FairySetRowsCountPiecesOverAllFairies) {
    const std::string two = "Two pieces: HP +300", three = "Three pieces: Attack +80";
    struct Case {
        const char* what;
        std::vector<int> worn;
        std::string content;
    };
    const std::vector<Case> cases{
        {"none worn", {}, "#navajowhite" + two + "#rf#br#navajowhite" + three + "#rf#br"},
        {"one piece each on two fairies", {9001, 9002}, "#lime" + two + "#rf#MU_BIAO_WAN_CHENG#br#navajowhite" + three + "#rf#br"},
        {"all three", {9001, 9002, 9003}, "#lime" + two + "#rf#MU_BIAO_WAN_CHENG#br#lime" + three + "#rf#MU_BIAO_WAN_CHENG#br"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Worn pieces of the case before must go first, or they would add to this case's count.
        ItemSystem::getInstance()->setStoreItems(itemRefStore::FairyWorn, {});
        std::vector<Value> fairies;
        for (int entry : c.worn) {
            const Item* piece = owned(entry, {.store = itemRefStore::FairyWorn});
            // Each fairy wears a single piece, so no fairy completes a row alone. The two-piece
            // row can light up just by adding the pieces of all fairies.
            fairies.push_back(Value::record({{"id", static_cast<int64_t>(fairies.size() + 1)}, {"wuQi", piece->getId()}}));
        }
        FairySystem::getInstance()->setFairyList(fairies);
        // The viewed piece lies in the DaoJu store and does not count: with nothing worn, both
        // rows stay unlit.
        EXPECT_EQ(data(9001, {.store = itemRefStore::DaoJu})["fairyEquipSuitEffect"]["content"].text(), c.content);
    }
    // An entry in two groups takes the last; an entry in none has no field.
    EXPECT_EQ(data(9003, {.store = itemRefStore::DaoJu})["fairyEquipSuitEffect"]["content"].text(),
              "#limeLamp alone: Defense +20#rf#MU_BIAO_WAN_CHENG#br");
    ItemPtr stray = Item::New(Value::record({{"entry", 5001}}));
    EXPECT_TRUE(ItemHintData::fairySuitEffect(*stray).isNil());
}

// The four set pieces are listed by name whatever the player owns. A piece is marked when the pet
// record passed in holds it, so the sword and the ring light up as numbers 2 and 4. Owning them is
// not enough: they are in the PetEquip store during the first two cases as well and stay unmarked.
TEST_F(ItemHintDataTest, LegendPiecesAreMarkedOnlyForTheWearingPet) {
    Item* sword = owned(5102, {.numbers = {{"equip_quality", 104}}, .store = itemRefStore::PetEquip});
    Item* ring = owned(5104, {.numbers = {{"equip_quality", 104}}, .store = itemRefStore::PetEquip});
    // The record holds the items themselves, as objects under their slot names, and not their ids.
    const Value pet = Value::record({{"weapon_item", Value(static_cast<Object*>(sword))}, {"belt_item", Value(static_cast<Object*>(ring))}});
    struct Case {
        const char* what;
        Value petInfo;
        std::vector<bool> marked;
    };
    const std::vector<Case> cases{
        {"from a prize list", Value(), {false, false, false, false}},
        {"a record with only a count", Value::record({{"count", 2}}), {false, false, false, false}},
        {"from the pet's equipment", pet, {false, true, false, true}},
    };
    const std::vector<std::string> names{"Dawn Helm", "Dawn Sword", "Dawn Boots", "Dawn Ring"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Value d = data(5101, {.numbers = {{"equip_quality", 104}}}, c.petInfo);
        EXPECT_EQ(d["equiplimit"]["name"].text(), "Dawn" + text("EXCLUSIVE"));
        EXPECT_EQ(d["equiplimit"]["color"].text(), "white");
        EXPECT_EQ(d["equipsuit"]["name"].text(), "Dawn");
        EXPECT_EQ(d["equipsuit"]["color"].text(), "oldlace");
        for (size_t i = 0; i < names.size(); ++i) {
            // The fields count from 1, so `names[0]` is compared with `equipsuit_suit1`.
            const Value piece = d["equipsuit_suit" + std::to_string(i + 1)];
            EXPECT_EQ(piece["name"].text(), names[i]);
            EXPECT_EQ(piece["color"].text(), c.marked[i] ? "lime" : "ublack");
            EXPECT_EQ(piece["font"].text(), c.marked[i] ? "HT_20_lc_stroke_ublack" : "ht_20_lc");
        }
        EXPECT_TRUE(d["equipsuit_suit5"].isNil());
    }
    // An orange piece of the same entry is no set piece.
    EXPECT_TRUE(data(5101, {.numbers = {{"equip_quality", 103}}})["equiplimit"].isNil());
}

TEST_F(ItemHintDataTest, LegendEffectsNameTheFourResistancesOnce) {
    const Value d = data(5101, {.numbers = {{"equip_quality", 104}}});
    const Value first = d["suit_effect1"], second = d["suit_effect2"];
    // Names and values are parallel lists that count from 1: `name[2]`, HP, belongs to `value[2]`,
    // 500. Merging the resistances has to shorten both lists alike, or the later values would
    // stand beside the wrong names.
    ASSERT_EQ(first["name"].len(), 2u);
    EXPECT_EQ(first["name"][1].text(), "Attack");
    EXPECT_EQ(first["name"][2].text(), "HP");
    EXPECT_EQ(first["value"][2].toInteger(), 500);
    // Four resistances and a defence: one shared name with the first resistance's value, then the defence.
    ASSERT_EQ(second["name"].len(), 2u);
    ASSERT_EQ(second["value"].len(), 2u);
    EXPECT_EQ(second["name"][1].text(), text("JINENGDIKANGGONGJI"));
    EXPECT_EQ(second["value"][1].toInteger(), 30);
    EXPECT_EQ(second["name"][2].text(), "Defense");
    EXPECT_EQ(second["value"][2].toInteger(), 40);
    EXPECT_TRUE(d["suit_effect3"].isNil());
}

TEST_F(ItemHintDataTest, AMissingTemplateRowLeavesTemplateFieldsEmpty) {
    expectErrorLine("entry 99999 has no template row");
    const Value d = data(99999, {.numbers = {{"equip_quality", 103}}, .store = itemRefStore::DaoJu});
    EXPECT_EQ(d["itemName"]["name"].text(), "");
    EXPECT_EQ(d["itemName"]["color"].text(), "yellow");
    // The entry number is known, yet the image name ends after "item_", because the number in it
    // comes from the template row.
    EXPECT_EQ(d["image"]["name"].text(), "item_");
    EXPECT_TRUE(d["txt"].isNil());
    // Even with quality 103 there is no frame and the name stays yellow, as for goods: without a
    // template row the item does not count as equipment.
    EXPECT_TRUE(d["itemType"].isNil());
    // A null item gives an empty table, not nil, so a caller can read fields from it as usual.
    EXPECT_TRUE(ItemHintData::makeData(nullptr).tablePtr()->empty());
}

}  // namespace
}  // namespace rpg
