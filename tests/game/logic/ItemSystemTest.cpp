/*
 * Checks the item stores, the items in them and the helpers that show them. Server answers fill,
 * change and empty the stores, and the tests read the result through ItemSystem, the items
 * themselves and the events. The fixture turns each ITEM_UPDATE and ITEM_GAIN into a line such as
 * "ITEM_GAIN 1 3" (event, store, item id), so order and content are compared as text. `update`
 * sends one item as an answer and gives back the stored object, while tests of an item's own logic
 * make theirs with Item::New. Expected names, ranges and frames follow the template tables, so
 * changing a row there changes the numbers here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/kit/EquipGemStrip.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

using Numbers = std::vector<ItemNumberField>;
using Tables = std::vector<ItemTableField>;

class ItemSystemTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The order matters: handlers[0] belongs to ITEM_UPDATE and handlers[1] to ITEM_GAIN, and
        // TearDown removes them by these indices.
        for (const char* name : {EventDefine::ITEM_UPDATE, EventDefine::ITEM_GAIN}) {
            handlers.push_back(makeEventHandler([this, name](Object*, const Value& a) {
                // Item::from gives null when the event carries no item, as after a whole store or
                // a removal; the line then ends in "-".
                const Item* item = Item::from(a["item"]);
                events.push_back(std::string(name) + " " + a["store"].toString() + " " +
                                 (item ? std::to_string(item->getId()) : "-"));
            }));
            RegisterEvent(name, handlers.back(), nullptr);
        }
    }
    void TearDown() override {
        // Both handlers capture `this` and must be gone before the fixture is, or a later event
        // would write to a dead `events`.
        UnRegisterEvent(EventDefine::ITEM_UPDATE, handlers[0], nullptr);
        UnRegisterEvent(EventDefine::ITEM_GAIN, handlers[1], nullptr);
        GameTest::TearDown();
    }

    // Count comes last here, though it is third in the message's record, so that calls can leave
    // it at 1.
    static ItemRecordField record(int id, int entry, Numbers numbers = {}, Tables tables = {}, int count = 1) {
        return {id, entry, count, std::move(numbers), std::move(tables)};
    }
    // Null means no item of that id is held after the answer. A refused change of an item already
    // held still returns that item, so tests of refusals look at fields and events instead.
    Item* update(int store, const ItemRecordField& item, bool gain = false) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = store;
            m.gain = gain ? 1 : 0;
            m.item = item;
        });
        return items()->getItemById(item.id);
    }
    static ItemSystem* items() { return ItemSystem::getInstance(); }

    std::vector<EventHandler> handlers;
    std::vector<std::string> events;
};

TEST_F(ItemSystemTest, StoreAnswersFillTheStoresAndAnnounceTheChange) {
    deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [](G2C_ITEM_STORE& m) {
        m.store = itemRefStore::DaoJu;
        m.items = {record(1, 6001, {}, {}, 5), record(2, 6201)};
    });
    EXPECT_EQ(items()->getStore(itemRefStore::DaoJu)->size(), 2u);
    // Two items are in the store, but ItemCount adds up their `count`: the one item of entry 6001
    // counts as 5.
    EXPECT_EQ(items()->ItemCount(6001), 5);

    Item* gained = update(itemRefStore::DaoJu, record(3, 7001), true);
    ASSERT_NE(gained, nullptr);
    // The same id again replaces the fields of the one item, which stays the same object.
    Item* changed = update(itemRefStore::DaoJu, record(3, 7001, {{"statue", 1}}, {}, 4));
    EXPECT_EQ(changed, gained);
    EXPECT_EQ(changed->getProperty("count").toInteger(), 4);
    EXPECT_EQ(changed->getProperty("statue").toInteger(), 1);

    // Taken while the item is still in the store, to be read again after the removal.
    const Value held(static_cast<Object*>(changed));
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {
        m.store = itemRefStore::DaoJu;
        m.id = 3;
    });
    EXPECT_EQ(items()->getItemById(3), nullptr);
    // A window's reference to a removed item reads as no item.
    EXPECT_EQ(Item::from(held), nullptr);
    // A second removal of the same id changes nothing and announces nothing.
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {
        m.store = itemRefStore::DaoJu;
        m.id = 3;
    });
    // One line for each answer that changed something: the whole store (no item), the gain of item
    // 3, its replacement, and its removal (no item). A gain fires ITEM_GAIN in place of
    // ITEM_UPDATE, not both.
    EXPECT_EQ(events, (std::vector<std::string>{"ITEM_UPDATE 1 -", "ITEM_GAIN 1 3", "ITEM_UPDATE 1 3", "ITEM_UPDATE 1 -"}));
}

TEST_F(ItemSystemTest, MalformedStoreAnswersAreDroppedWhole) {
    // Item 5 is the witness: it must outlive each refused answer below. Its own event is cleared
    // so that `events` can be expected empty at the end.
    update(itemRefStore::Equip, record(5, 5001));
    events.clear();
    struct Case {
        const char* what;
        int store;
        ItemRecordField item;
        const char* line;
    };
    // Id and entry must not be 0 and the count not negative. A number field named "id" counts as
    // repeated because the record already carries an id of its own. The text "12" is refused as
    // well, since it holds a number where a table is needed.
    const std::vector<Case> cases{
        {"unknown store", 99, record(6, 5001), "store 99 is unknown"},
        {"no id", itemRefStore::Equip, record(0, 5001), "item 0 of entry 5001"},
        {"no entry", itemRefStore::Equip, record(6, 0), "item 6 of entry 0"},
        {"negative count", itemRefStore::Equip, record(6, 5001, {}, {}, -1), "with count -1"},
        {"repeated field", itemRefStore::Equip, record(6, 5001, {{"statue", 1}, {"statue", 2}}), "\"statue\" is repeated"},
        {"field named id", itemRefStore::Equip, record(6, 5001, {{"id", 9}}), "\"id\" is repeated"},
        {"infinite number", itemRefStore::Equip, record(6, 5001, {{"base_value", std::numeric_limits<double>::infinity()}}), "not a finite number"},
        {"table text that runs code", itemRefStore::Equip, record(6, 5001, {}, {{"equip_build", "os.exit(1)"}}), "is no table"},
        {"table field that is no table", itemRefStore::Equip, record(6, 5001, {}, {{"append_value1", "12"}}), "is no table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectErrorLine(c.line);
        // A whole store with one bad item keeps the store as it was.
        deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [&](G2C_ITEM_STORE& m) {
            m.store = c.store;
            // The good item 7 stands first, so a handler that stored items while still checking
            // would leave 7 behind, and one that emptied the store first would lose item 5.
            m.items = {record(7, 5003), c.item};
        });
        update(c.store, c.item);
        EXPECT_EQ(items()->getItemById(6), nullptr);
        EXPECT_EQ(items()->getItemById(7), nullptr);
        ASSERT_NE(items()->getItemById(5), nullptr);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemSystemTest, AnItemAnswersItsOwnAndItsTemplatesFields) {
    Item* sword = update(itemRefStore::Equip,
                         record(11, 5001, {{"equip_quality", 101}, {"base_value", 100}, {"enhance_level", 3}},
                                {{"append_value1", "{[2]=12}"}}));
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getId(), 11);
    EXPECT_EQ(sword->getEntryId(), 5001);
    EXPECT_EQ(sword->getName(), "Iron Sword");
    // The record has no "store" field; the item takes it from the answer that brought it.
    EXPECT_EQ(sword->getProperty("store").toInteger(), itemRefStore::Equip);
    // The table text is parsed on arrival: "{[2]=12}" is read as a table with 12 under key 2.
    EXPECT_EQ(sword->getProperty("append_value1").get(2).toInteger(), 12);
    EXPECT_EQ(sword->getRefProperty("type").toInteger(), opItemType::PLAYER_EQUIP_WEAPON);
    EXPECT_EQ(sword->getRefProperty("sellprice").toInteger(), 120);
    EXPECT_EQ(sword->getRefProperty("ItemEntry").toInteger(), 5001);
    EXPECT_EQ(sword->getQuality(), opEquipQuality::Bule);
    // The hero's own items belong to the hero unless the server names another owner.
    EXPECT_EQ(sword->getOwnerId(), sampleHero()["id"].toInteger());
    Item* lent = update(itemRefStore::Equip, record(12, 5001, {{"owner_id", 777}}));
    EXPECT_EQ(lent->getOwnerId(), 777);
    // Without an equip_quality of its own, a piece of equipment counts as white, whereas the
    // sword's 101 made it Bule.
    EXPECT_EQ(lent->getQuality(), opEquipQuality::White);

    struct Kind {
        int entry;
        bool equip, active, fairy;
        const char* shortTips;
    };
    const std::vector<Kind> kinds{
        {5001, true, false, false, "Attack+80"},     // equipment without its own base value: the range's low end
        {6001, false, false, false, "Restores 200 HP."},  // goods: the readme
        {6201, false, true, false, "Grants 500 gold when used."},
        {6101, false, false, false, "Attack+30"},    // a magic stone: its effect
        {9001, true, false, true, "Attack 20-40"},   // a fairy piece: its range
        {5103, true, false, false, "Speed+2%"},      // a percentage base attribute
        {7001, false, false, false, ""},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.entry);
        // Made from an entry alone, so each answer below comes from the template. The flags do not
        // exclude each other: 9001 is equipment and a fairy piece at once.
        ItemPtr item = Item::New(Value::record({{"entry", k.entry}}));
        EXPECT_EQ(item->isEquip(), k.equip);
        EXPECT_EQ(item->isActiveItem(), k.active);
        EXPECT_EQ(item->isFairyEquip(), k.fairy);
        EXPECT_EQ(item->GetShortTips(), k.shortTips);
    }
    // The sword has a base_value of 100, which takes the place of the 80 shown above for a bare
    // item of the same entry.
    EXPECT_EQ(sword->GetShortTips(), "Attack+100");
}

// Items made from records of one layout share its keys: a change of one item's fields, its keys
// included, reaches neither the other items nor the record it was made from.
TEST_F(ItemSystemTest, ItemsOfOneLayoutKeepTheirFieldsApart) {
    const auto piece = [](int id, int enhance) {
        return Value::record({{"id", id}, {"entry", 5001}, {"enhance_level", enhance}});
    };
    const Value maker = piece(1, 1);
    ItemPtr a = Item::New(maker), b = Item::New(piece(2, 2)), c = Item::New(piece(3, 3));
    // Three kinds of change, one for each item: a new value, an added key and, through nil, a
    // removed key. The checks then look for each of them in the other items and in `maker`.
    a->setProperty("enhance_level", 9);
    b->setProperty("owner_id", 777);
    c->setProperty("entry", Value());
    EXPECT_EQ(maker["enhance_level"].toInteger(), 1);
    EXPECT_EQ(a->getProperty("enhance_level").toInteger(), 9);
    EXPECT_TRUE(a->getProperty("owner_id").isNil());
    EXPECT_EQ(b->getOwnerId(), 777);
    EXPECT_EQ(b->getProperty("enhance_level").toInteger(), 2);
    EXPECT_EQ(c->getEntryId(), 0);
    EXPECT_EQ(a->getEntryId(), 5001);
    // Made after the changes, this item shows whether the shared layout was altered: its keys must
    // be the three of `piece`, without owner_id and with entry still there.
    ItemPtr d = Item::New(piece(4, 4));
    // len() counts just the list part, so a record of named keys has length 0; `f` below has one
    // list element and length 1.
    EXPECT_EQ(d->getPropertyInfo().len(), 0u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *d->getPropertyInfo().tablePtr()) keys.push_back(key.toString());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "entry", "enhance_level"}));
    // The same keys in another order, and a record with a list part, make items of their own.
    ItemPtr e = Item::New(Value::record({{"entry", 5002}, {"id", 5}, {"enhance_level", 5}}));
    const Value listed = Value::record({{"id", 6}, {"entry", 5001}});
    // The const covers the Value, not the table it refers to, so set still works.
    listed.set(1, "first");
    ItemPtr f = Item::New(listed);
    EXPECT_EQ(e->getId(), 5);
    EXPECT_EQ(e->getName(), "Legend Blade");
    EXPECT_EQ(f->getPropertyInfo().len(), 1u);
    EXPECT_EQ(f->getProperty("id").toInteger(), 6);
    // Replacing the whole record goes through the same sharing: `d` now reads 8, while `a` keeps
    // its 9.
    d->setPropertyInfo(piece(4, 8));
    EXPECT_EQ(d->getProperty("enhance_level").toInteger(), 8);
    EXPECT_EQ(a->getProperty("enhance_level").toInteger(), 9);
}

TEST_F(ItemSystemTest, APreviewIsNotOwnedAndItsBaseServesBothReaders) {
    ItemPtr preview = Item::New(Value::record({{"entry", 5002}, {"count", 1}, {"equip_quality", 103}, {"equip_preview", 1}}));
    EXPECT_TRUE(preview->isPreview());
    // A preview has no id and no owner, and both read as 0. An item held by the hero would name
    // the hero as owner even without an owner_id.
    EXPECT_FALSE(preview->isOwned());
    EXPECT_EQ(preview->getId(), 0);
    EXPECT_EQ(preview->getOwnerId(), 0);
    const Value info = preview->GetEquipPreviewInfo();
    const Value base = info["base"];
    // The tips read the text; the trading post the second and third elements.
    EXPECT_EQ(base["name"].text(), "Attack+300~400");
    EXPECT_EQ(base[1].text(), "Attack+300~400");
    EXPECT_EQ(base[2].toInteger(), 300);
    EXPECT_EQ(base[3].toInteger(), 400);
    // An ASSERT, since the lines below read both elements.
    ASSERT_EQ(info["append"].len(), 2u);
    EXPECT_EQ(info["append"][1].text(), "Attack+20~40");
    EXPECT_EQ(info["append"][2].text(), "Critical+1%~3%");
    // A piece without a base attribute previews an empty base and no additional lines.
    const Value plain = Item::New(Value::record({{"entry", 5201}, {"equip_preview", 1}}))->GetEquipPreviewInfo();
    // Entry 5201 still shows its base range, 150 to 220; it is the list of additional lines that
    // is empty.
    EXPECT_EQ(plain["base"]["name"].text(), "Defense+150~220");
    EXPECT_EQ(plain["append"].len(), 0u);
}

TEST_F(ItemSystemTest, AnItemWithoutTemplateRowHasEmptyTemplateFields) {
    expectErrorLine("entry 99999 has no template row");
    // Unlike entry 0, an unknown entry does not refuse the answer: a line is logged and the item
    // is stored. Its getters must then do without a row, giving empty texts, nil fields and the
    // frame kuang_1.
    Item* odd = update(itemRefStore::DaoJu, record(50, 99999));
    ASSERT_NE(odd, nullptr);
    EXPECT_FALSE(odd->hasTemplate());
    EXPECT_EQ(odd->getName(), "");
    EXPECT_TRUE(odd->getRefProperty("type").isNil());
    EXPECT_FALSE(odd->isEquip());
    EXPECT_EQ(odd->GetShortTips(), "");
    EXPECT_EQ(odd->GetEquipPreviewInfo()["base"][1].text(), "");
    EXPECT_EQ(items()->getImageName(*odd).image, "kuang_1");
}

TEST_F(ItemSystemTest, GradesFollowThePromotion) {
    // finalPromote alone gives grade 1, and promote_grade beside it sets the grade, here 4. The
    // last item has a promote_grade of 9 but no finalPromote and stays at 0.
    EXPECT_EQ(Item::New(Value::record({{"entry", 5002}}))->getGrade(), 0);
    EXPECT_EQ(Item::New(Value::record({{"entry", 5002}, {"finalPromote", Value::list({2, 40})}}))->getGrade(), 1);
    EXPECT_EQ(Item::New(Value::record({{"entry", 5002}, {"finalPromote", Value::list({2, 40})}, {"promote_grade", 4}}))->getGrade(), 4);
    EXPECT_EQ(Item::New(Value::record({{"entry", 5002}, {"promote_grade", 9}}))->getGrade(), 0);
}

TEST_F(ItemSystemTest, LooksAndNamesOfItemsAndEntries) {
    struct Look {
        int entry;
        Value quality;
        const char* image;
        const char* color;
    };
    // `quality` is a Value so that a row can leave it nil. Equipment takes its look from the
    // quality in its own record, so 101 gives kuang_2 and lime.
    const std::vector<Look> looks{
        {5003, Value(), "kuang_1", "navajowhite"},  // equipment without a quality is white
        {5001, 101, "kuang_2", "lime"},
        {5004, 102, "kuang_3", "cyan"},
        {5002, 103, "kuang_5", "orange"},
        {5101, 104, "kuang_5", "orange"},
        {7001, Value(), "kuang_3", "cyan"},  // goods take their template's quality
    };
    for (const auto& l : looks) {
        SCOPED_TRACE(l.entry);
        ItemPtr item = Item::New(Value::record({{"entry", l.entry}, {"equip_quality", l.quality}}));
        const auto look = items()->getImageName(*item);
        EXPECT_EQ(look.image, l.image);
        EXPECT_EQ(look.color, l.color);
        EXPECT_EQ(look.name, item->getName());
        // Two ways to the same frame; they must agree for every row above.
        EXPECT_EQ(items()->GetQualityImage(*item).image, l.image);
    }
    // A fairy piece takes its frame from the fairy table.
    const auto fairy = items()->GetQualityImage(*Item::New(Value::record({{"entry", 9001}})));
    EXPECT_EQ(fairy.color, "cyan");
    EXPECT_EQ(fairy.image, "kuang_3");

    const auto potion = items()->getImageNameWithEntry(6001);
    EXPECT_EQ(potion.icon, "item_6001");
    EXPECT_EQ(potion.name, "Red Potion");
    // Here an unknown entry still gets the frame kuang_1 and just lacks an icon, whereas
    // GetItemQualityImageNameByEntryId gives an empty frame.
    const auto unknown = items()->getImageNameWithEntry(424242);
    EXPECT_EQ(unknown.image, "kuang_1");
    EXPECT_EQ(unknown.icon, "");

    // In this result `image` is the item's own picture. In the results of getImageName and
    // getImageNameWithEntry `image` is the frame, and the picture is `icon`.
    EXPECT_EQ(GetItemImageNameByEntryId(7001).image, "item_7001");
    EXPECT_EQ(GetItemImageNameByEntryId(7001).quality.toInteger(), 102);
    EXPECT_TRUE(GetItemImageNameByEntryId(424242).quality.isNil());
    EXPECT_EQ(EquipQualityImage(104), "kuang_5");
    EXPECT_EQ(EquipQualityImage(7), "");

    EXPECT_EQ(items()->getName(objectField::UNIT_FIELD_ATTACK), "Attack");
    EXPECT_EQ(items()->getName(999), "");
    EXPECT_EQ(abilityNameToIndex("firesub"), objectField::UNIT_FIELD_FIRE_SUB);
    // An unknown name gives index 0, so 0 has to be read as no attribute.
    EXPECT_EQ(abilityNameToIndex("nosuch"), 0);
    EXPECT_EQ(IndexToabilityName(objectField::UNIT_FIELD_HP), "hp");

    EXPECT_TRUE(items()->isSell(5001));
    EXPECT_FALSE(items()->isSell(6001));
    // The row of the item's quality comes before the row for any quality.
    EXPECT_EQ(items()->getLocationWithEntryId(5001, 101), "Old Bridge");
    // Quality 100 and no quality at all both end at the row for any quality; an entry without rows
    // gives an empty text.
    EXPECT_EQ(items()->getLocationWithEntryId(5001, 100), "Forest Gate");
    EXPECT_EQ(items()->getLocationWithEntryId(5001), "Forest Gate");
    EXPECT_EQ(items()->getLocationWithEntryId(8001), "");
}

TEST_F(ItemSystemTest, EveryEntryHasTheFrameAndColourOfItsTemplatesQuality) {
    struct Case {
        int entry;
        const char* what;
        const char* image;
        const char* color;
    };
    // With no item at hand, the quality comes from the template: 5001 is lime here without an
    // equip_quality. Entries 5201 and 5002 are both orange, but a frame belonging to the star
    // class goes before the quality's own, hence kuang_4 against kuang_5.
    const Case cases[] = {
        {9001, "a fairy piece: the fairy frame", "kuang_3", "cyan"},
        {5003, "white equipment", "kuang_1", "navajowhite"},
        {5001, "blue equipment", "kuang_2", "lime"},
        {5004, "gold equipment", "kuang_3", "cyan"},
        {5201, "an orange piece of a star class with a frame", "kuang_4", "orange"},
        {5002, "an orange piece of a star class without one", "kuang_5", "orange"},
        {5101, "a legend-set piece", "kuang_5", "orange"},
        {6001, "goods", "kuang_1", "navajowhite"},
        {7001, "a material", "kuang_3", "cyan"},
        {30004, "a hero soul", "kuang_5", "orange"},
        {7110, "a magic stone: a quality without frame or colour", "", "white"},
    };
    for (const Case& k : cases) {
        const ItemQualityFrame frame = GetItemQualityImageNameByEntryId(k.entry);
        EXPECT_EQ(frame.image, k.image) << k.what;
        EXPECT_EQ(frame.color, k.color) << k.what;
    }
    expectErrorLine("GetItemQualityImageNameByEntryId: no item template for entry 424242");
    // The empty colour tells an unknown entry apart from the stone 7110, which has no frame either
    // but is "white".
    const ItemQualityFrame unknown = GetItemQualityImageNameByEntryId(424242);
    EXPECT_EQ(unknown.image, "");
    EXPECT_EQ(unknown.color, "");
}

TEST_F(ItemSystemTest, BaseLineColourFollowsTheValueWithinItsRange) {
    struct Case {
        Value value;
        const char* color;
    };
    // The base of entry 5002 runs from 300 to 400, so 349 lies at 49 percent and 350 at 50, where
    // lime turns to cyan. 390, at 90 percent, is already orange.
    const std::vector<Case> cases{{300, "lime"}, {349, "lime"}, {350, "cyan"}, {390, "orange"}, {400, "orange"}};
    for (const auto& c : cases) {
        ItemPtr blade = Item::New(Value::record({{"entry", 5002}, {"base_value", c.value}}));
        const EquipBaseValue base = GetEquipBaseValueAndColor(*blade);
        EXPECT_EQ(base.color, c.color) << c.value.toString();
        EXPECT_EQ(base.font, "ht_20_lc");
        EXPECT_EQ(base.value, c.value.toNumber());
    }
    // No range to measure by: no colour of its own.
    EXPECT_EQ(GetEquipBaseValueAndColor(*Item::New(Value::record({{"entry", 6001}}))).color, "");
}

TEST_F(ItemSystemTest, WornPiecesAreListedApartFromTheBag) {
    // Entry 5102 ends up in three stores: Equip, PetEquip and NpcShop. An ItemCount of 1 below
    // therefore shows that just the piece in Equip is counted.
    update(itemRefStore::Equip, record(11, 5102, {{"equip_quality", 104}}));
    update(itemRefStore::PetEquip, record(21, 5102, {{"equip_quality", 104}}));
    update(itemRefStore::FairyWorn, record(41, 9001));
    update(itemRefStore::FairyWorn, record(42, 9002));
    update(itemRefStore::FairyEquip, record(43, 9003));
    // The fairy names its pieces by item id, 41 and 42, the two put into FairyWorn above; 43 is
    // named by no fairy.
    FairySystem::getInstance()->setFairyList({Value::record({{"id", 1}, {"wuQi", 41}, {"yiFu", 42}})});
    update(itemRefStore::NpcShop, record(51, 5102));
    ASSERT_EQ(items()->GetPetEquip().size(), 1u);
    EXPECT_EQ(items()->GetPetEquip()[0]->getId(), 21);
    EXPECT_EQ(FairySystem::getInstance()->getAllFairyEquipList().size(), 2u);
    EXPECT_EQ(items()->ItemCount(9001), 0) << "a piece worn by a fairy is not the bag's";
    EXPECT_EQ(items()->ItemCount(9003), 1) << "a fairy piece lying in the bag is";
    // Worn pieces and shop goods are not the bag's.
    EXPECT_EQ(items()->ItemCount(5102), 1);
    EXPECT_EQ(items()->ItemCount(5102, 104), 1);
    EXPECT_EQ(items()->ItemCount(5102, 103), 0);
    EXPECT_EQ(items()->getItemLogicInfoByEntry(5102, itemRefStore::PetEquip)->getId(), 21);
    // The store does hold entry 5102, but with quality 104. Asking for 103 must give null and not
    // the nearest piece.
    EXPECT_EQ(items()->getItemLogicInfoByEntry(5102, itemRefStore::Equip, 103), nullptr);
    expectErrorLine("item store 42 is unknown");
    // An unknown store is logged and answered with an empty store, not null, so the result can be
    // used without a check.
    EXPECT_EQ(items()->getStore(42)->size(), 0u);
}

TEST_F(ItemSystemTest, ShowItemHintHandsTheRecordToTheTipsAndKeepsAPreviewAlive) {
    std::vector<std::pair<std::string, Value>> calls;
    // Stands in for the windows: it notes each call with its arguments, so the order of calls can
    // be checked without opening a window.
    windowHooks().callWindow = [&](const std::string& name, const std::string& operation, const Value& args) {
        calls.emplace_back(name + "." + operation, args);
        return Value();
    };
    Object* shown = nullptr;
    {
        ItemPtr preview = Item::New(Value::record({{"entry", 5002}, {"equip_preview", 1}}));
        shown = preview.get();
        items()->showItemHint(Value::record({{"logicItem", Value(shown)}, {"source", "shop"}}));
    }
    // One opening makes two calls, and their order counts: the record is handed over first, then
    // the window is told to show it.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "ItemHintFrame.setOpeningRecord");
    EXPECT_EQ(calls[0].second["source"].text(), "shop");
    EXPECT_EQ(calls[1].first, "ItemHintFrame.showItemInfo");
    // The maker dropped its preview; the tips' reference still reads it.
    EXPECT_EQ(Item::from(calls[0].second["logicItem"]), shown);
    EXPECT_EQ(items()->shownItem(), shown);

    // The next opening lets it go.
    items()->showItemHint(Value::record({{"petInfo", Value::record({{"count", 3}})}}));
    // Asked through the Value and not through `shown`, which now points to a destroyed item and
    // may no longer be read.
    EXPECT_EQ(Item::from(calls[0].second["logicItem"]), nullptr);
    EXPECT_EQ(items()->shownItem(), nullptr);

    expectErrorLine("showItemHint: the opening record is not a table");
    items()->showItemHint(Value(5));
    // Two openings with two calls each; the argument that is no table is logged and calls no
    // window.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ItemSystemTest, TheBagsRequestsGoOutWithTheirFields) {
    auto* use = GetMessageAs<C2G_ITEM_USE>(opCodes::C2G_ITEM_USE);
    // An ASSERT, because the message is filled through this pointer right after. Once sent, the
    // message is not touched again; its fields are read back through lastSent.
    ASSERT_NE(use, nullptr);
    use->id = 12, use->count = 5;
    SendGameMessage(use);
    auto* useEx = GetMessageAs<C2G_ITEM_USE_EX>(opCodes::C2G_ITEM_USE_EX);
    ASSERT_NE(useEx, nullptr);
    useEx->itemUID = 13, useEx->itemUseCount = 20, useEx->itemUseType = 1;
    SendGameMessage(useEx);
    auto* identify = GetMessageAs<C2G_EQUIP_IDENTIFY>(opCodes::C2G_EQUIP_IDENTIFY);
    ASSERT_NE(identify, nullptr);
    identify->itemId = 14;
    SendGameMessage(identify);
    // This helper makes and sends its request in one call, so nothing is filled in here.
    SendGetSurprizeMsg(5001);

    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE)["count"].toInteger(), 5);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE_EX)["itemUseType"].toInteger(), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_IDENTIFY)["itemId"].toInteger(), 14);
    EXPECT_EQ(lastSent(opCodes::C2G_GET_SURPRIZE)["surprizeId"].toInteger(), 5001);
    // The total matches the four requests made above, so none of them sent anything extra.
    EXPECT_EQ(sent().size(), 4u);
}

TEST_F(ItemSystemTest, AnIdentifiedPieceChangesItsStoreAndThenAnnouncesTheSuccess) {
    Item* piece = update(itemRefStore::Equip, record(21, 5001, {{"take_effect", 1}}));
    ASSERT_NE(piece, nullptr);
    events.clear();
    // Writes into the same `events` as the fixture's handlers, which makes the order of the two
    // events comparable.
    auto success = makeEventHandler([this](Object*, const Value& a) {
        const Item* item = Item::from(a["item"]);
        events.push_back("EQUIP_IDENTIFY_SUCCESS " + a["store"].toString() + " " + (item ? std::to_string(item->getId()) : "-"));
    });
    RegisterEvent(EventDefine::EQUIP_IDENTIFY_SUCCESS, success, nullptr);
    auto identify = [this](int store, const ItemRecordField& item) {
        deliverAnswer<G2C_EQUIP_IDENTIFY>(opCodes::G2C_EQUIP_IDENTIFY, [&](G2C_EQUIP_IDENTIFY& m) {
            m.store = store;
            m.item = item;
        });
    };

    // Checked whole before anything changes: nothing of these reaches the store or the listeners.
    const std::pair<int, ItemRecordField> refused[] = {
        {99, record(21, 5001, {{"equip_score", 300}})},
        {itemRefStore::Equip, record(22, 5001, {{"equip_score", 300}})},
        {itemRefStore::DaoJu, record(21, 5001, {{"equip_score", 300}})},
        {itemRefStore::Equip, record(21, 5001, {{"equip_score", 300}, {"equip_score", 1}})},
    };
    for (const char* line : {"store 99 is unknown", "store 2 holds no item 22", "store 1 holds no item 21", "is repeated"})
        expectErrorLine(line);
    for (const auto& [store, item] : refused) identify(store, item);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(piece->getProperty("take_effect").toInteger(), 1);

    identify(itemRefStore::Equip, record(21, 5001, {{"equip_score", 300}}));
    // The update comes first, so a listener to the success already finds the new fields in the
    // item.
    EXPECT_EQ(events, (std::vector<std::string>{"ITEM_UPDATE 2 21", "EQUIP_IDENTIFY_SUCCESS 2 21"}));
    EXPECT_EQ(items()->getItemById(21), piece);
    // The answer's record replaces the item's fields rather than merging into them: take_effect is
    // not in the new record and so is gone, while the object stays the same.
    EXPECT_TRUE(piece->getProperty("take_effect").isNil());
    EXPECT_EQ(piece->getProperty("equip_score").toInteger(), 300);
    // The checks since the registration are EXPECTs, which do not leave the function, so this is
    // reached after a failed one too. The fixture's TearDown removes just its own two handlers.
    UnRegisterEvent(EventDefine::EQUIP_IDENTIFY_SUCCESS, success, nullptr);
}

TEST_F(ItemSystemTest, TheBagPagesRulesFromTheLayer) {
    // Capacities by the bag's kinds of item.
    EXPECT_EQ(defaultValue::PACKET_PAGE_SIZE[opItemSuperType::ITEM_SUPER_TYPE_EQUIP], 100);
    EXPECT_EQ(defaultValue::PACKET_PAGE_SIZE[opItemSuperType::ITEM_SUPER_TYPE_ACTIVE_ITEM], 50);
    expectErrorLine("item super type 9 is unknown");
    // An unknown type is logged and gives 0 instead of reading past the end, so indexing here does
    // more than a plain array would.
    EXPECT_EQ(defaultValue::PACKET_PAGE_SIZE[9], 0);

    // The items one compose takes, by the template's rule; none above 0 offers no compose.
    struct Compose {
        int entry;
        ComposeRule rule;
        int64_t need;
    };
    // The template gives 0 for 6004 and 7003 and no value for 6001, which the logged lines tell
    // apart as "0" and "nil"; for the caller each of them is a need of 0.
    const Compose composes[] = {{6002, ComposeRule::Plain, 5},  {7002, ComposeRule::Plain, 3},
                                {7201, ComposeRule::Nested, 3}, {6004, ComposeRule::Plain, 0},
                                {7003, ComposeRule::Plain, 0},  {6001, ComposeRule::Plain, 0}};
    for (const char* line : {"entry 6004: a compose takes 0 items", "entry 7003: a compose takes 0 items",
                             "entry 6001: a compose takes nil items"})
        expectErrorLine(line);
    for (const Compose& c : composes) {
        // The count is 1 although entry 6002 needs 5: the need is a rule of the template and does
        // not depend on how many are held.
        const ItemPtr item = Item::New(Value::record({{"entry", c.entry}, {"count", 1}}));
        EXPECT_EQ(GetComposeNeed(*item, c.rule), c.need) << c.entry;
    }

    // A super item has a row of uses; use 1 is its compose rule.
    EXPECT_EQ(GetDataRow("SuperItemUseConfig", 6301).get(1).get("count").toInteger(), 10);
    // Two ways to have no compose rule: 6302 has a row without a use 1, while 6001 has no row.
    EXPECT_TRUE(GetDataRow("SuperItemUseConfig", 6302).isTable());
    EXPECT_TRUE(GetDataRow("SuperItemUseConfig", 6302).get(1).isNil());
    EXPECT_TRUE(GetDataRow("SuperItemUseConfig", 6001).isNil());

    // A break-through item names its pet only while the hero has a pet of that entry.
    PetSystem* pets = PetSystem::getInstance();
    EXPECT_TRUE(pets->isPetBreakThroughItem(6401));
    EXPECT_FALSE(pets->isPetBreakThroughItem(6001));
    EXPECT_TRUE(pets->getPetOfBreakThroughItem(6401).isNil());
    // The pet's id is 77 and its entry 301; the lookup answers with the entry. Whether an item is
    // a break-through item is known before any pet is there.
    pets->setPetInfo(77, Value::record({{"entry", 301}, {"level", 20}}));
    EXPECT_EQ(pets->getPetOfBreakThroughItem(6401).toInteger(), 301);
    EXPECT_TRUE(pets->getPetOfBreakThroughItem(6001).isNil());

    // Red-dot tips by button key.
    GuideSystem* guide = GuideSystem::getInstance();
    guide->showBtnList("beibaoWQ");
    guide->showBtnList("beibaoHJ");
    guide->clearBtnTips("beibaoWQ");
    // Clearing a key that was never shown must do no harm and leave the other tips alone.
    guide->clearBtnTips("nothing");
    EXPECT_FALSE(guide->hasBtnTips("beibaoWQ"));
    EXPECT_TRUE(guide->hasBtnTips("beibaoHJ"));
}

TEST_F(ItemSystemTest, AttributeIconsFollowTheAdditionalLinesAtMostThree) {
    struct Case {
        const char* what;
        Tables words;
        std::vector<std::string> icons;
    };
    // The key inside each text is the attribute, its value the amount. Order follows the field's
    // number, not the order of arrival: append_value1 with [2] goes before append_value2 with [3].
    // Unknown attribute 99 takes up no place, so the hp icon comes first. The last case has five
    // different attributes, of which the first three are shown.
    const Case cases[] = {
        {"no words", {}, {}},
        {"one per line in line order", {{"append_value2", "{[3]=5}"}, {"append_value1", "{[2]=12}"}}, {"shuXing_attack", "shuXing_defense"}},
        {"an attribute twice shows once", {{"append_value1", "{[2]=12}"}, {"append_value2", "{[2]=5}"}}, {"shuXing_attack"}},
        {"an unknown attribute shows none", {{"append_value1", "{[99]=12}"}, {"append_value2", "{[1]=5}"}}, {"shuXing_hp"}},
        {"never more than three", {{"append_value1", "{[1]=1, [2]=2}"}, {"append_value2", "{[3]=5, [4]=1}"}, {"append_value3", "{[6]=1}"}},
         {"shuXing_hp", "shuXing_attack", "shuXing_defense"}},
    };
    int id = 30;
    for (const Case& c : cases) {
        // Each case gets a new id, since a repeated id would change the former piece instead of
        // adding one.
        Item* piece = update(itemRefStore::Equip, record(++id, 5002, {}, c.words));
        ASSERT_NE(piece, nullptr) << c.what;
        EXPECT_EQ(items()->GetAttributeImage(*piece), c.icons) << c.what;
    }
}

TEST_F(ItemSystemTest, TheStoneStripShowsThePiecesStonesInItsSlots) {
    ui::Control* row = ui::UiSystem::get().createFrame("EquipRow", nullptr);
    CreatEuqipGemWindow(row);
    CreatEuqipGemWindow(row);  // a row keeps the strip it has
    ui::Control* strip = row->findChild("gemStrip");
    ASSERT_NE(strip, nullptr);
    auto icons = [&] {
        std::vector<std::string> shown;
        for (int k = 1; k <= kEquipGemSlots; ++k) {
            // The slots stay in place whatever the piece holds; an empty one is known by its
            // hidden icon, written as "-".
            const ui::Control* icon = strip->findChild("gemSlot" + std::to_string(k))->findChild("gemIcon" + std::to_string(k));
            shown.push_back(icon->isVisible() ? icon->image() : "-");
        }
        return shown;
    };
    EXPECT_EQ(icons(), (std::vector<std::string>{"-", "-", "-"}));

    struct Case {
        const char* what;
        const char* gems;
        std::vector<std::string> icons;
    };
    // Entries fill the slots in order and a fourth stone is left out. An entry that is no number
    // leaves its own slot empty and is logged, without hiding the stone before it.
    const Case cases[] = {
        {"two stones", "{6101, 6101}", {"item_6101", "item_6101", "-"}},
        {"more stones than slots", "{6101, 6101, 6101, 6101}", {"item_6101", "item_6101", "item_6101"}},
        {"an entry that is no number", "{6101, \"x\"}", {"item_6101", "-", "-"}},
        {"no stones", "{}", {"-", "-", "-"}},
    };
    expectErrorLine("stone 2 is x, no stone entry");
    int id = 40;
    for (const Case& c : cases) {
        Item* piece = update(itemRefStore::Equip, record(++id, 5001, {}, {{"equip_gems", c.gems}}));
        // The cases share one row, so each update must also hide what the one before it showed:
        // after three stones, the next case has to clear slots 2 and 3.
        UpdateEuqipGemWindow(row, piece);
        EXPECT_EQ(icons(), c.icons) << c.what;
    }
    UpdateEuqipGemWindow(row, nullptr);
    EXPECT_EQ(icons(), (std::vector<std::string>{"-", "-", "-"}));

    expectErrorLine("the window has no stone strip");
    // The strip itself is passed as the window. It has no "gemStrip" child, so the call logs a
    // line and returns.
    UpdateEuqipGemWindow(strip, nullptr);
    // Releases the row this test made; `strip` and the `icons` lambda reach into it and must not
    // be used after this.
    ui_util::ReleaseWindow(row);
}

}  // namespace
}  // namespace rpg
