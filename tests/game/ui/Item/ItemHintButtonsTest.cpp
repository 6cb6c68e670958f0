/*
 * Drives the bottom buttons of the tips as the server and the player would: owned() delivers a
 * piece, open() shows it and runs the slide to its end, and slots() reads back the buttons in
 * view. A second delivery under an id already shown acts as the refresh, and that step brings the
 * sell button. The later tests tap the buttons, then check the message sent or the window opened.
 * A refresh has to come after the opening, because an opening by itself shows no sell button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Item/ItemHintFixture.h"

namespace rpg::test {
namespace {

// The tips' bottom slots: which opening offers the sell and identify buttons, what they do, and the
// refresh that brings the sell button once a shown piece changes.
class ItemHintButtonsTest : public ItemHintFixture {
protected:
    // The bottom slots in view, with their captions ("useItem4 鉴定").
    std::vector<std::string> slots() {
        // Walks the slots in number order, so expected lists must follow that order. A missing
        // control is skipped like a hidden one.
        std::vector<std::string> out;
        for (int i = 1; i <= 4; ++i) {
            ui::Control* b = elem("useItem" + std::to_string(i));
            // Name, space, title and an optional " (disabled)" suffix: identify() and sell() build
            // the same format, so a change here must be made there too.
            if (b && b->isVisible()) out.push_back(b->name() + " " + b->title() + (b->isEnabled() ? "" : " (disabled)"));
        }
        return out;
    }
    std::string identify() { return "useItem4 " + Localize_cns("IDENTITY"); }
    std::string sell(bool enabled = true) {
        return "useItem1 " + Localize_cns("MARKET_TITLE") + (enabled ? "" : " (disabled)");
    }
    // The piece changed by an upgrade window: the server sends its new fields under the same id.
    void changePiece(int id, int entry, const Fields& f) { owned(id, entry, f); }
    // take_effect 1 is what makes a piece count as unidentified. The same entry delivered without
    // it opens with the identified sections, as the identification test shows below.
    Fields unidentified(int store = itemRefStore::Equip) {
        return {.numbers = {{"take_effect", 1}}, .store = store};
    }
};

// The sword may be sold, yet its rows expect no button: an opening offers at most the identify
// button, and the sell button waits for a refresh.
TEST_F(ItemHintButtonsTest, OpeningsOfferTheIdentifyButtonOnlyForTheHerosOwnUnidentifiedPiece) {
    const Value pet = Value::record({{"entry", 301}});
    Item* potion = owned(1, 7001, {.store = itemRefStore::Material});  // listed on the trading post
    Item* sword = owned(2, 5001);                                        // sellable, cansell 1
    Item* sealed = owned(3, 5004, unidentified());
    // Previews and foreign pieces are built by hand and do not go through the hero's stores. The
    // ItemPtr variables hold them while the cases keep plain pointers, so they must outlive the
    // loop.
    ItemPtr preview = Item::New(Value::record({{"entry", 5001}, {"equip_quality", 101}, {"equip_preview", 1}}));
    // A piece of another player, opened from a chat link.
    ItemPtr theirs = Item::New(Value::record({{"id", 40}, {"entry", 5004}, {"take_effect", 1}, {"owner_id", 999}}));
    ItemPtr theirSword = Item::New(Value::record({{"id", 41}, {"entry", 5001}, {"owner_id", 999}}));
    struct Case {
        const char* what;
        Item* item;
        Value extra;
        std::vector<std::string> shown;
    };
    // The three rows for the sealed piece separate the two opening fields: pet info leaves the
    // identify button in place, while a source takes it away.
    const Case cases[] = {
        {"goods", potion, Value::table(), {}},
        {"identified piece, no source", sword, Value::table(), {}},
        {"identified piece with pet info", sword, Value::record({{"petInfo", pet}}), {}},
        {"unidentified piece from the bag", sealed, Value::table(), {identify()}},
        {"unidentified piece with pet info", sealed, Value::record({{"petInfo", pet}}), {identify()}},
        {"unidentified piece from a shop", sealed, Value::record({{"source", "shop"}}), {}},
        {"preview", preview.get(), Value::table(), {}},
        {"another player's unidentified piece", theirs.get(), Value::table(), {}},
        {"another player's sellable piece", theirSword.get(), Value::table(), {}},
    };
    for (const Case& k : cases) {
        open(k.item, k.extra);
        ASSERT_TRUE(shown()) << k.what;
        EXPECT_EQ(slots(), k.shown) << k.what;
    }
    // The last case left a foreign piece in the tips, so the sealed one is opened again for the
    // picture with the button.
    open(sealed);
    snapshotIfRequested("ItemHint_identify", hint()->getRootFrame());
}

TEST_F(ItemHintButtonsTest, TheSellButtonComesOnlyWithARefreshEnabledByCansell) {
    struct Case {
        const char* what;
        int entry;
        Value extra;
        std::vector<std::string> shown;
    };
    // 5002 and 5004 differ in kind: a listed piece with cansell 0 gets the button greyed out,
    // while an unlisted piece gets none.
    const Case cases[] = {
        {"cansell 1", 5001, Value::table(), {sell(true)}},
        {"listed but cansell 0 (tall legend window)", 5002, Value::record({{"equip_quality", 103}}), {sell(false)}},
        {"not listed on the trading post", 5004, Value::table(), {}},
        {"opened with pet info", 5001, Value::record({{"petInfo", Value::record({{"entry", 301}})}}), {}},
        {"opened from a shop", 5001, Value::record({{"source", "shop"}}), {}},
    };
    int id = 10;
    for (const Case& k : cases) {
        // Every case has its own id, from 11 on, so a change reaches just the piece now shown.
        ++id;
        Fields f;
        // equip_quality is a field of the item and not of the opening, so it moves into the
        // delivery. The loop below passes on petInfo and source alone.
        if (!k.extra.get("equip_quality").isNil()) f.numbers.push_back({"equip_quality", 103});
        Item* piece = owned(id, k.entry, f);
        Value opening = Value::table();
        for (const char* key : {"petInfo", "source"})
            if (!k.extra.get(key).isNil()) opening.set(key, k.extra.get(key));
        open(piece, opening);
        EXPECT_TRUE(slots().empty()) << k.what << ": no button at the opening";
        // f still holds the quality when the level is added, so the second delivery describes the
        // whole piece again and the tall layout of the 5002 case is kept.
        f.numbers.push_back({"enhance_level", 5});
        changePiece(id, k.entry, f);
        EXPECT_EQ(slots(), k.shown) << k.what;
        // Checked for the rows without a button too: the new level proves that the refresh ran, so
        // their empty slots are a decision and not a missed update.
        EXPECT_TRUE(hasLabel(Localize_cns("Strengthen_Level") + ":5")) << k.what << ": laid out with the new values";
        if (!k.shown.empty()) {
            ui::Control* button = elem("useItem1");
            ui::Control* close = elem("close_btn");
            EXPECT_FLOAT_EQ(button->y(), close->y()) << k.what << ": at the window's foot";
            // The extra 1 lets the two buttons touch: the sell button's right edge may reach the
            // close button's left edge but not pass it by a full unit.
            EXPECT_LT(button->x() + button->width(), close->x() + 1) << k.what << ": beside the close button";
        }
    }
}

TEST_F(ItemHintButtonsTest, OnlyAnUpdateOfTheShownPiecesIdRefreshesIt) {
    Item* sword = owned(1, 5001);
    owned(2, 5004);
    open(sword);
    // The label texts are kept so that a wrong refresh is noticed even if it brings no button.
    const std::vector<std::string> before = labelTitles();
    changePiece(2, 5004, {.numbers = {{"enhance_level", 9}}});  // another piece
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {  // no item in the record
        m.store = itemRefStore::Equip;
        m.id = 2;
    });
    // The event is raised directly with a store and no item. The tips must take such a record
    // without matching it to the shown piece.
    deliver(EventDefine::ITEM_UPDATE, Value::record({{"store", itemRefStore::Equip}}));
    EXPECT_TRUE(slots().empty());
    EXPECT_EQ(labelTitles(), before);

    // Goods are never refreshed, whatever the trading post says of them.
    Item* ore = owned(3, 7001, {.store = itemRefStore::Material});
    // The second delivery uses the shown id 3, so the id matches and it is the kind of item that
    // keeps the button away.
    open(ore);
    owned(3, 7001, {.store = itemRefStore::Material, .count = 5});
    EXPECT_TRUE(slots().empty());

    // A caller that hid the deal button after opening keeps it hidden until a refresh.
    open(sword);
    // An outside setVisible(false) lasts no longer than the next refresh, which decides the
    // button's visibility anew.
    hint()->getDealButton()->setVisible(false);
    changePiece(1, 5001, {.numbers = {{"enhance_level", 7}}});
    EXPECT_EQ(slots(), std::vector<std::string>{sell()});
}

TEST_F(ItemHintButtonsTest, IdentifySendsTheItemIdAndTheSuccessClosesTheTips) {
    Item* sealed = owned(7, 5004, unidentified());
    open(sealed);
    ASSERT_TRUE(tap("ItemHintFrame/useItem4").ok);
    ASSERT_TRUE(tap("ItemHintFrame/useItem4").ok);  // no mark against a second tap
    // Each tap sends its own message, so two taps give two. The tips stay open until the answer
    // comes.
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_IDENTIFY), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_IDENTIFY).get("itemId").toInteger(), 7);
    EXPECT_TRUE(shown());

    // The answer carries piece 7 without take_effect, so the stored piece becomes an identified
    // one.
    deliverAnswer<G2C_EQUIP_IDENTIFY>(opCodes::G2C_EQUIP_IDENTIFY, [](G2C_EQUIP_IDENTIFY& m) {
        m.store = itemRefStore::Equip;
        m.item.id = 7;
        m.item.entry = 5004;
        m.item.count = 1;
    });
    // No frames are run between the answer and this check, so a closing that slides would still be
    // visible here and fail.
    EXPECT_FALSE(shown()) << "hidden at once, without the slide";
    // Uses the pointer from before the answer, which relies on the store updating the item in
    // place.
    open(sealed);
    EXPECT_TRUE(slots().empty()) << "the identified sections now";
    EXPECT_FALSE(hasLabel(Localize_cns("WEIJIANDING")));
}

TEST_F(ItemHintButtonsTest, SellOpensTheTradingPostOnTheItemAndHidesTheTipsAtOnce) {
    Item* sword = owned(4, 5001);
    open(sword);
    // This refresh is a needed step: without it there is no sell button for the tap below.
    changePiece(4, 5001, {.numbers = {{"enhance_level", 3}}});
    snapshotIfRequested("ItemHint_sell", hint()->getRootFrame());
    ASSERT_TRUE(tap("ItemHintFrame/useItem1").ok);
    EXPECT_FALSE(shown());
    auto* sellWnd = window<GoodSellFrame>("GoodSellFrame");
    EXPECT_TRUE(sellWnd->isVisible());
    EXPECT_TRUE(sellWnd->shortcutPending);
    // The selling window receives the item's id, 4, and not the item itself.
    EXPECT_EQ(sellWnd->sellUId.toInteger(), 4);
    EXPECT_EQ(sellWnd->tab, 1);
}

}  // namespace
}  // namespace rpg::test
