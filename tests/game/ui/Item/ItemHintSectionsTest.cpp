/*
 * Tests what the tips write for each kind of item: counts, marks, stars, attribute sections,
 * legend blocks and the size of the window. Items are delivered with chosen fields, opened, and
 * then read back from the pool of labels and rich texts. The pool is shared by all sections and
 * reused by each opening, so the helpers look for a text or image among the visible labels and do
 * not rely on a fixed label number. One test changes the window's data in place and lays it out
 * again; the last one goes through each kind of item with a table of expected lines, images and
 * buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "game/logic/Defines.h"
#include "game/ui/Item/ItemHintFixture.h"
#include "game/ui/Item/ItemHintFrame/ItemHintLayout.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class ItemHintSectionsTest : public ItemHintFixture {
protected:
    float windowH() { return hint()->getRootFrame()->size().h; }
    // bg3 is the panel behind the sections. Its height is checked apart from the window's, since
    // the two do not change together.
    float panelH() { return elem("bg3")->size().h; }
    // The count the page writes ("x3"), or "" for none.
    std::string shownCount() {
        // A digit must follow the x, so a name that merely begins with x is not taken for a count.
        // If several labels fit, the last one in pool order wins.
        std::string count;
        for (const std::string& t : labelTitles())
            if (t.size() > 1 && t[0] == 'x' && std::isdigit(static_cast<unsigned char>(t[1]))) count = t;
        return count;
    }
    // Finds a part of a line, where hasLabel() wants the whole title. It suits lines whose full
    // wording does not matter to the test.
    bool lineHolding(const std::string& part) {
        for (const std::string& t : labelTitles())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ItemHintSectionsTest, CountsOfGoods) {
    struct Case {
        const char* what;
        int entry, count;
        Value petInfo;
        const char* shown;  // "" for none
    };
    // Materials show their count even at 1, props from 2 up. In the last row the store says 3 and
    // the opening's record says 12, and 12 is shown.
    const Case cases[] = {
        {"a material of 1 shows x1", 7001, 1, Value(), "x1"},
        {"a pet material of 1 shows x1", 7101, 1, Value(), "x1"},
        {"a prop of 1 shows none", 6001, 1, Value(), ""},
        {"a prop of 3 shows it", 6001, 3, Value(), "x3"},
        {"a {count} record wins", 6001, 3, Value::record({{"count", 12}}), "x12"},
    };
    int id = 0;
    for (const Case& k : cases) {
        Item* item = owned(++id, k.entry, {.store = itemRefStore::DaoJu, .count = k.count});
        // For the first four rows petInfo is a nil value, which must behave like an opening
        // without pet info.
        open(item, Value::record({{"petInfo", k.petInfo}}));
        EXPECT_EQ(shownCount(), k.shown) << k.what;
    }
}

TEST_F(ItemHintSectionsTest, MarksRowTradingPostBoundAndWorn) {
    // One item carries both marks, source for the trading post and statue for the bound text, so
    // their order in the row can be compared.
    Item* bought =
        owned(1, 6001, {.numbers = {{"source", opItemSource::trade}, {"statue", 1}}, .store = itemRefStore::DaoJu});
    open(bought);
    ui::Control* mark = labelTitled(Localize_cns("DEALHINI5"));
    ui::Control* bound = labelTitled(Localize_cns("ITEM_STATE_BIND"));
    // Both labels are followed just below, so a missing one has to stop the test here.
    ASSERT_TRUE(mark && bound);
    EXPECT_GT(bound->x(), mark->x()) << "the bound text comes after the trading-post mark";
    for (int store : {itemRefStore::PetEquip, itemRefStore::FairyWorn}) {
        // Adding the store number to 10 gives each store its own id, so the second piece does not
        // replace the first.
        open(owned(10 + store, 5001, {.store = store}));
        EXPECT_TRUE(hasLabel(Localize_cns("ZHUANGBEIING"))) << store;
    }
    // The counter-check: the same entry in the ordinary equipment store carries no worn mark.
    open(owned(20, 5001));
    EXPECT_FALSE(hasLabel(Localize_cns("ZHUANGBEIING")));
}

TEST_F(ItemHintSectionsTest, StarBadgeAndActiveItems) {
    open(owned(1, 5001, {.numbers = {{"equip_star", 2}}}));
    EXPECT_TRUE(hasLabelImage("tips_xingXing"));
    EXPECT_TRUE(hasLabel("2"));
    // Zero stars count as no stars: the badge is left out, not drawn with a 0.
    open(owned(2, 5001, {.numbers = {{"equip_star", 0}}}));
    EXPECT_FALSE(hasLabelImage("tips_xingXing"));
    // The star field alone is not enough: a prop with two stars gets no badge and shows its
    // description instead.
    open(owned(3, 6201, {.numbers = {{"equip_star", 2}}, .store = itemRefStore::DaoJu}));
    EXPECT_FALSE(hasLabelImage("tips_xingXing"));
    EXPECT_NE(richText().find("Grants 500 gold when used."), std::string::npos) << richText();
}

TEST_F(ItemHintSectionsTest, IdentifiedSections) {
    // attr3_2 alone: its line without the title.
    open(owned(1, 5001, {.tables = {{"append_value2", "{[2]=8}"}}}));
    EXPECT_FALSE(hasLabel(Localize_cns("ADD_PROPERTY")));
    EXPECT_TRUE(lineHolding("(+8)"));
    // A stone without config adds no line; the title stays while the list is not empty.
    open(owned(2, 5001, {.tables = {{"equip_gems", "{6101, 6999}"}}}));
    EXPECT_TRUE(hasLabel(Localize_cns("HOLY_SOTNE_PROPERTY")));
    EXPECT_TRUE(hasLabel("Fire Stone:Attack+30"));
    open(owned(3, 5001, {.tables = {{"equip_gems", "{6999}"}}}));
    EXPECT_TRUE(hasLabel(Localize_cns("HOLY_SOTNE_PROPERTY")));
    EXPECT_FALSE(lineHolding("+30"));
    // A promotion whose attribute has no factor: the title and an empty line.
    open(owned(4, 5001, {.tables = {{"finalPromote", "{13, 50}"}}}));
    EXPECT_TRUE(hasLabel(Localize_cns("SHEN_ZHUANG_SHU_XING")));
    // The two promotions are on pieces of the same entry, so equal label counts mean that the
    // blank line uses a label just as the written one does.
    const int withEmpty = visiblePoolLabels();
    open(owned(5, 5001, {.tables = {{"finalPromote", "{2, 50}"}}}));
    EXPECT_TRUE(hasLabel("Attack(+75)"));
    EXPECT_EQ(visiblePoolLabels(), withEmpty) << "the empty line takes its slot";
}

TEST_F(ItemHintSectionsTest, LegendEffectBlocksStandThreeToARow) {
    open(owned(1, 5102, {.numbers = {{"equip_quality", 104}}}));
    ItemHintFrame* w = hint();
    // The piece brings the first two effects itself. Four more, with values 300 to 600, are
    // written straight into the window's data to fill two rows of three.
    for (int i = 3; i <= 6; ++i)
        w->itemData.set("suit_effect" + std::to_string(i),
                        Value::record({{"name", Value::list({"HP"})}, {"value", Value::list({100 * i})}}));
    // Lays the sections out again from the changed data. Another opening would not do, as it
    // starts from the item and not from these additions.
    w->setEquipInfo();
    std::vector<ui::Control*> heads;
    for (int i = 1; i <= 6; ++i) heads.push_back(labelTitled(Localize_cns("HINIJIAN" + std::to_string(i))));
    // All six headings must be found before their positions are read, because labelTitled() gives
    // null for a missing one.
    for (ui::Control* h : heads) ASSERT_NE(h, nullptr);
    EXPECT_EQ(heads[0]->y(), heads[1]->y());
    EXPECT_EQ(heads[1]->y(), heads[2]->y());
    EXPECT_LT(heads[0]->x(), heads[1]->x());
    EXPECT_LT(heads[1]->x(), heads[2]->x());
    EXPECT_EQ(heads[3]->x(), heads[0]->x()) << "the fourth starts a row under the first";
    EXPECT_GT(heads[3]->y(), heads[0]->y());
    // Blocks 3 and 6 share a column, and 4 and 6 share a row, so together with the checks above
    // the grid of three by two is fixed.
    EXPECT_EQ(heads[5]->x(), heads[2]->x()) << "the sixth ends the second row";
    EXPECT_EQ(heads[5]->y(), heads[3]->y());
    snapshotIfRequested("ItemHint_legend_tall");
}

TEST_F(ItemHintSectionsTest, WindowSizesByLayout) {
    struct Case {
        const char* what;
        int entry;
        Fields fields;
        bool preview;
        float window, panel;
    };
    // The tall window of 960 goes with the orange cap once its attributes are listed, identified
    // or as a preview. Unidentified it falls back to 685, with a panel of 360 instead of 470. The
    // white piece keeps one size in both states.
    const Case cases[] = {
        {"goods", 6001, {.store = itemRefStore::DaoJu}, false, 685, 470},
        {"white identified", 5003, {}, false, 685, 470},
        {"orange cap identified", 5101, {.numbers = {{"equip_quality", 103}}}, false, 960, 660},
        {"orange cap preview", 5101, {}, true, 960, 660},
        {"orange cap unidentified", 5101, {.numbers = {{"equip_quality", 103}, {"take_effect", 1}}}, false, 685, 360},
        {"white unidentified", 5003, {.numbers = {{"take_effect", 1}}}, false, 685, 470},
    };
    int id = 0;
    for (const Case& k : cases) {
        // Declared in the loop body, so the preview stays alive while the tips show it in this
        // round.
        ItemPtr preview;
        Item* item = nullptr;
        if (k.preview) {
            preview = Item::New(Value::record({{"entry", k.entry}, {"equip_quality", 103}, {"equip_preview", 1}}));
            item = preview.get();
        } else {
            item = owned(++id, k.entry, k.fields);
        }
        open(item);
        EXPECT_EQ(windowH(), k.window) << k.what;
        EXPECT_EQ(panelH(), k.panel) << k.what;
        // Centred for each height: (960 - 685) / 2 = 137.5 for the normal window and 0 for the
        // tall one, which fills the screen.
        EXPECT_EQ(hint()->getRootFrame()->y(), (960 - k.window) / 2) << k.what;
        // The close button must begin at or below the panel's lower edge, so a taller panel has to
        // move it down.
        EXPECT_GE(elem("close_btn")->y(), elem("bg3")->y() + panelH()) << k.what;
    }
}

TEST_F(ItemHintSectionsTest, ALayoutNeedingMoreThanThePoolStopsAtTheLastSlot) {
    std::string gems = "{";
    // Each stone takes a line of its own, so 45 of them ask for more than the 40 labels. The comma
    // after the last stone does no harm to the list.
    for (int i = 0; i < 45; ++i) gems += "6101,";
    gems += "}";
    // Announced before the opening, because the error line is written while the sections are laid
    // out.
    expectErrorLine("more than 40 labels");
    open(owned(1, 5001, {.tables = {{"equip_gems", gems}}}));
    EXPECT_TRUE(shown());
    // The layout ends early but the window still opens. With 40 labels and the first left out, 39
    // are visible.
    EXPECT_EQ(visiblePoolLabels(), ItemHintFrame::kPoolSize - 1) << "the first label is never taken";
}

// Each kind of item opens the window with the sections of its kind, whether or not it is pictured
// (it is when RPG_SNAPSHOT_DIR names a folder).
TEST_F(ItemHintSectionsTest, EachKindOfItemOpensTheWindow) {
    // Made ahead of the table, since a case's function refers to it and runs later, in the loop.
    ItemPtr preview = Item::New(Value::record({{"entry", 5001}, {"equip_quality", 101}, {"equip_preview", 1}}));
    // The preview row expects this line with 1 although its record names no enhance level, and it
    // expects ranges such as "Attack+80~120" where an owned piece has fixed values.
    const std::string level = Localize_cns("QIANGHUADENGJI") + ":";
    struct Case {
        const char* picture;
        std::function<void()> open;
        std::vector<std::string> lines;   // shown label texts, the item's name among them
        std::vector<std::string> images;  // shown label images
        const char* slot;                 // the action slot shown, "" for none
        const char* caption;              // the text key of its caption
        const char* text;                 // in the shown rich texts
    };
    // Ids 1 to 4 are all different, so the pieces live side by side in the store and no case
    // alters the item of another.
    const std::vector<Case> cases = {
        {"ItemHint_goods",
         [&] {
             open(owned(1, 6001, {.numbers = {{"source", opItemSource::trade}, {"statue", 1}}, .store = itemRefStore::DaoJu,
                                  .count = 3}));
         },
         {"Red Potion", "x3", Localize_cns("USE_LEVEL1") + ":1", Localize_cns("DEALHINI5"), Localize_cns("ITEM_STATE_BIND")},
         {"tips_jiaoYiHang"}, "", "", "Restores 200 HP."},
        {"ItemHint_identified",
         [&] {
             open(owned(2, 5002, {.numbers = {{"equip_quality", 103}, {"enhance_level", 12}, {"equip_star", 3}},
                                  .tables = {{"append_value1", "{[2]=35}"}, {"equip_gems", "{6101}"}, {"finalPromote", "{2, 50}"}}}));
         },
         {"Legend Blade", "3", level + "12", Localize_cns("ADDITIONAL_PROPERTY"), "Attack(+35)",
          Localize_cns("HOLY_SOTNE_PROPERTY"), "Fire Stone:Attack+30", Localize_cns("SHEN_ZHUANG_SHU_XING")},
         {"tips_xingXing", "kuang_5"}, "", "", ""},
        {"ItemHint_unidentified", [&] { open(owned(3, 5004, {.numbers = {{"equip_quality", 102}, {"take_effect", 1}}})); },
         {"Steel Axe", Localize_cns("WEIJIANDING"), Localize_cns("WEIJIANDING1")}, {"kuang_3"}, "useItem4", "IDENTITY", ""},
        {"ItemHint_preview", [&] { open(preview.get(), Value::record({{"source", "shop"}})); },
         {"Iron Sword", level + "1", "Attack+80~120", Localize_cns("ADDITIONAL_PROPERTY"), "Attack+5~10"}, {"kuang_2"}, "",
         "", ""},
        {"ItemHint_legend", [&] { open(owned(4, 5102, {.numbers = {{"equip_quality", 104}, {"equip_star", 2}}})); },
         {"Dawn Sword", "Dawn" + Localize_cns("EXCLUSIVE"), "Dawn Helm", "Dawn Boots", Localize_cns("HINIJIAN1"),
          Localize_cns("HINIJIAN2")},
         {"tips_xingXing"}, "", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.picture);
        k.open();
        ASSERT_TRUE(hint()->getRootFrame()->isShown());
        const std::vector<std::string> titles = labelTitles();
        // Each expected line must be among the titles, but further labels are allowed, so a new
        // section does not break the table.
        for (const std::string& line : k.lines)
            EXPECT_NE(std::find(titles.begin(), titles.end(), line), titles.end()) << line;
        for (const std::string& image : k.images) EXPECT_TRUE(hasLabelImage(image)) << image;
        // Looks at all the slots and not just the expected one, so a button that should not be
        // there fails the case too.
        for (int slot = 1; slot <= item_hint::kUseSlots; ++slot) {
            const std::string name = "useItem" + std::to_string(slot);
            EXPECT_EQ(elem(name)->isShown(), name == k.slot) << name;
            if (name == k.slot) {
                EXPECT_EQ(elem(name)->title(), Localize_cns(k.caption));
            }
        }
        EXPECT_NE(richText().find(k.text), std::string::npos) << richText();
        snapshotIfRequested(k.picture);
    }
}

}  // namespace
}  // namespace rpg::test
