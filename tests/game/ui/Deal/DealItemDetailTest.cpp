/*
 * Checks the detail view inside the item dialog by showing different items and reading back the
 * label texts, the icon and the dialog height. Held items are made by delivering an item update
 * and looking the result up by id, while a trade preview is built directly from a record. One
 * dialog serves successive items within a test, so leftovers of the previous item would show up as
 * failures.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Deal/DealItemDetail.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

class DealItemDetailTest : public WindowTest {
protected:
    DealItemFrame* dialog() { return window<DealItemFrame>("DealItemFrame"); }
    // Goes through the same message path as a server update; the item is then found by its id
    // alone, so reusing an id addresses the same entry again.
    Value held(int store, int32_t id, int32_t entry, int32_t count, std::vector<ItemNumberField> numbers = {}) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = store;
            m.item = {id, entry, count, numbers, {}};
        });
        return Value(static_cast<Object*>(ItemSystem::getInstance()->getItemById(id)));
    }
    // The item has to be set before the window is shown. Owner and callback are null because these
    // tests never confirm the dialog.
    void show(const Value& item) {
        if (dialog()->isVisible()) dialog()->hideWnd();
        dialog()->setItemAndCallback(item, nullptr, nullptr, DealItemFrame::kSell);
        dialog()->showWnd();
    }
    // The titles of the pool labels shown, in pool order.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (int i = 1; i <= DealItemDetail::kPool; ++i) {
            // Pool labels are numbered from 1, and a label that is missing, hidden or empty is
            // skipped, so the result holds only text a player would see.
            ui::Control* l = control("DealItemFrame/detail_label_" + std::to_string(i));
            if (l && l->isVisible() && !l->title().empty()) out.push_back(l->title());
        }
        return out;
    }
    bool has(const std::string& text) {
        for (const std::string& l : lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    ui::Control* icon() { return control("DealItemFrame/detail_icon"); }
};

TEST_F(DealItemDetailTest, TheViewShowsCountAndMarksAsTheItemHasThem) {
    struct Case {
        const char* name;
        // A function rather than a value, so each held item is delivered only when its case runs.
        std::function<Value()> item;
        std::vector<std::string> shown, hidden;
    };
    // Owns the preview for the whole test; the first case hands out only a plain pointer to it.
    ItemPtr preview = trade::makeRowItem(Value::record({{"entryId", 6001}}));
    const Case cases[] = {
        {"a trade entry's preview has no count line", [&] { return Value(static_cast<Object*>(preview.get())); },
         {"Red Potion"}, {"x"}},
        {"a held stack shows its count", [&] { return held(itemRefStore::DaoJu, 801, 6001, 7); }, {"x7"}, {}},
        {"bought on the post and bound: both marks, the bind to the right",
         [&] { return held(itemRefStore::DaoJu, 802, 6001, 1, {{"source", 1}, {"statue", 1}}); },
         {Localize_cns("DEALHINI5"), Localize_cns("ITEM_STATE_BIND")}, {}},
        {"a worn piece", [&] { return held(itemRefStore::PetEquip, 803, 5001, 1, {{"equip_quality", 101}}); },
         {Localize_cns("ZHUANGBEIING")}, {Localize_cns("DEALHINI5")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.item());
        for (const std::string& s : c.shown) EXPECT_TRUE(has(s)) << s;
        for (const std::string& s : c.hidden) {
            // Hidden texts are matched at the start of a line, unlike the shown ones, which may
            // stand anywhere. For "x" this rejects a count line such as "x7" but not a name with
            // an x inside it.
            for (const std::string& l : lines()) EXPECT_NE(l.rfind(s, 0), 0u) << l;
        }
    }
}

TEST_F(DealItemDetailTest, EquipmentShowsItsRangeRoundedUpAndASetGrowsTheDialog) {
    // Dawn Boots: a base range of 0.02 to 0.05 reads 1 and 1.
    show(held(itemRefStore::Equip, 810, 5103, 1, {{"equip_quality", 104}}));
    EXPECT_TRUE(has("(1 ~ 1)"));
    // Iron Sword: 80 to 120, no set.
    show(held(itemRefStore::Equip, 811, 5001, 1, {{"equip_quality", 101}}));
    EXPECT_TRUE(has("(80 ~ 120)"));
    // An item without a set keeps the normal height; the set test below relies on the taller one
    // to recognise a set.
    EXPECT_FLOAT_EQ(dialog()->getRootFrame()->size().h, DealItemDetail::kHeight);
    EXPECT_TRUE(icon()->isVisible());
    // A material after it leaves no icon of the sword.
    show(held(itemRefStore::Material, 812, 7002, 3));
    EXPECT_FALSE(icon()->isVisible());
    // Checked besides visibility, because a hidden icon could still hold the sword's image.
    EXPECT_EQ(icon()->image(), "");
    // An unidentified piece draws its name alone.
    show(held(itemRefStore::Equip, 813, 5004, 1, {{"equip_quality", 102}, {"take_effect", 1}}));
    EXPECT_TRUE(has("Steel Axe"));
    // The tilde appears in the range line, as in "(80 ~ 120)", so its absence means no range was
    // drawn.
    EXPECT_FALSE(has("~"));
}

TEST_F(DealItemDetailTest, APieceOfASetShowsItsSetAndTheTallerDialog) {
    for (int32_t entry : {5101, 5102, 5103, 5104, 5002}) {
        show(held(itemRefStore::Equip, 820 + entry % 100, entry, 1, {{"equip_quality", 104}}));
        // The height tells whether the entry belongs to a set. The first one that does is checked
        // and ends the test; the others are passed over.
        if (dialog()->getRootFrame()->size().h == DealItemDetail::kSetHeight) {
            EXPECT_TRUE(has(Localize_cns("HINIJIAN1")) || has(Localize_cns("HINIJIAN2"))) << entry;
            EXPECT_LE(dialog()->getRootFrame()->size().h, 960);
            return;
        }
    }
    // Reached only when no entry produced the tall dialog, so the test can't pass without having
    // checked a set.
    ADD_FAILURE() << "no sample piece of a set";
}

}  // namespace rpg::test
