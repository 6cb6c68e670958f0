/*
 * Taps the row buttons of three bag pages (props, materials, hero souls) and checks which request
 * goes out, or which dialog, tip or window comes up instead. Most tests fill a store with one
 * stack of id 1, show the page until its row is at rest, tap a part of that row and read the
 * recorded requests and tips. A store update between two steps changes the stack under the open
 * page or dialog. Recorded requests add up over a test unless clearSent starts them afresh.
 */
#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/DaoJuFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/MaterialFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/YingHunFrame.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "game/ui/Item/BagPageFixture.h"

namespace rpg::test {
namespace {

class BagPageActionsTest : public BagPageFixture {
protected:
    // A page of one stack (id 1) of the entry, shown and settled.
    template <class P>
    P* pageOf(int store, int entry, int count) {
        // The store is filled before the page is shown. For one stack showSettled then runs 1 + 6
        // = 7 frames of 50 ms, so the row has stopped moving when it is tapped.
        fillStore(store, {{.id = 1, .entry = entry, .count = count}});
        auto* page = make<P>();
        showSettled(page);
        return page;
    }
    // The row number is fixed at 1, giving a path such as BagTest/DaoJuFrame_use_btn1. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void tapRow(const BagPage* page, const std::string& part) {
        auto r = tap("BagTest/" + page->pageName() + "_" + part + "1");
        ASSERT_TRUE(r.ok) << part << ": " << r.reason;
    }
    void answer(bool yes) {
        // Lets the question come up before its button is tapped.
        frames(2, 16);
        auto r = tap(std::string("ConfirmFrame/") + (yes ? "ok" : "cancel"));
        ASSERT_TRUE(r.ok) << r.reason;
    }
    std::string tooFew(int need) { return format(Localize_cns("HECHENGSHULIANG"), need); }
    DealItemFrame* dialog() { return window<DealItemFrame>("DealItemFrame"); }
    // Adds both kinds of use request, so 0 means that neither went out.
    int useSent() { return sentCount(opCodes::C2G_ITEM_USE) + sentCount(opCodes::C2G_ITEM_USE_EX); }
};

// Shown / enabled / place of a button, as the player sees it.
struct Btn {
    bool shown;
    // Lets a case write {true} for shown and enabled.
    bool enabled = true;
};
// Two hidden buttons are equal whatever their enabled state, so {false} also matches one that is
// hidden and disabled.
bool operator==(const Btn& a, const Btn& b) { return a.shown == b.shown && (!a.shown || a.enabled == b.enabled); }
std::ostream& operator<<(std::ostream& o, const Btn& b) {
    return o << (b.shown ? (b.enabled ? "shown" : "shown, disabled") : "hidden");
}

TEST_F(BagPageActionsTest, ThePropsRowButtonsFollowTheItem) {
    struct Case {
        const char* prop;
        int entry;
        int count;
        Btn use, batch, compose;
        // Compared only when the compose button is shown. It stands at kUseX when the use button
        // is hidden, and at kBatchX when both are shown.
        float composeX = DaoJuFrame::kUseX;
    };
    // All cases share one page, and 6001 occurs twice, with counts 3 and 1. Entry and count
    // together must stay unique, because the rows are matched to their cases by them.
    const Case cases[] = {
        {"compose-able, not a super item", 6002, 7, {false}, {false}, {true}},
        {"another action, batch 1", 6001, 3, {true}, {true}, {false}},
        {"another action, batch 1, a stack of one", 6001, 1, {true}, {true, false}, {false}},
        {"another action, batch not 1", 6005, 3, {true}, {false}, {false}},
        {"without an action", 8001, 2, {true, false}, {false}, {false}},
        {"super item with a compose rule", 6301, 12, {true}, {false}, {true}, DaoJuFrame::kBatchX},
        {"super item without a rule, also compose-able", 6302, 9, {true}, {false}, {true}, DaoJuFrame::kBatchX},
        {"a pet's break-through item without an action", 6401, 1, {true}, {false}, {false}},
    };
    std::vector<BagItem> items;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        items.push_back({.id = i + 1, .entry = cases[i].entry, .count = cases[i].count, .numbers = {{"statue", double(i)}}});
    fillStore(itemRefStore::DaoJu, items);
    auto* page = make<DaoJuFrame>();
    showSettled(page);
    // The page orders its list itself, so row k need not hold case k.
    for (int k = 1; k <= static_cast<int>(page->list.size()); ++k) {
        const Item* item = page->list[k - 1];
        const Case* c = nullptr;
        for (const Case& each : cases)
            if (each.entry == item->getEntryId() && each.count == item->getProperty("count").toInteger()) c = &each;
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(c->prop);
        const auto btn = [&](const char* part) {
            ui::Control* b = page->rowPart(k, part);
            return Btn{b->isVisible(), b->isEnabled()};
        };
        EXPECT_EQ(btn("use_btn"), c->use);
        EXPECT_EQ(btn("batch_btn"), c->batch);
        EXPECT_EQ(page->rowPart(k, "batch_text")->isVisible(), c->batch.shown) << "the caption goes with its button";
        EXPECT_EQ(btn("compose_btn"), c->compose);
        if (c->compose.shown) {
            EXPECT_FLOAT_EQ(page->rowPart(k, "compose_btn")->x(), c->composeX);
        }
    }
}

TEST_F(BagPageActionsTest, UseAndBatchUseAskFirst) {
    struct Case {
        const char* what;
        int entry;
        const char* button;
        bool yes;
        int id;  // the request sent, 0 for none
        Fields fields;
    };
    // The stack is 6 in each case: batch use asks for all 6, plain use for 1.
    const Case cases[] = {
        {"use, yes", 6001, "use_btn", true, opCodes::C2G_ITEM_USE, {{"id", 1}, {"count", 1}}},
        {"use, no", 6001, "use_btn", false, 0, {}},
        {"batch use, yes: the count at the tap", 6001, "batch_btn", true, opCodes::C2G_ITEM_USE,
         {{"id", 1}, {"count", 6}}},
        {"batch use, no", 6001, "batch_btn", false, 0, {}},
        {"a super item's use", 6301, "use_btn", true, opCodes::C2G_ITEM_USE_EX,
         {{"itemUID", 1}, {"itemUseCount", 1}, {"itemUseType", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSent();
        auto* page = pageOf<DaoJuFrame>(itemRefStore::DaoJu, c.entry, 6);
        tapRow(page, c.button);
        EXPECT_EQ(useSent(), 0) << "nothing before the answer";
        answer(c.yes);
        EXPECT_EQ(useSent(), c.id ? 1 : 0);
        if (c.id) expectSent(c.id, c.fields);
        // Hiding takes down the page's timer and registrations before the next case destroys it.
        page->onHide();
    }
}

TEST_F(BagPageActionsTest, ComposingOnThePropsPage) {
    // One compose at a tap, then, with the stack shrunk to `left`, the tip and nothing more.
    struct Case {
        const char* what;
        int entry;
        int count;
        int id;
        Fields fields;
        int left;
        int need;
    };
    // The second tap always meets fewer items than one compose needs: 2 of 5, 9 of 10, 3 of 4. For
    // the super item with a rule, the 10 needed and the 20 sent are separate figures.
    const Case cases[] = {
        {"7 shards, 5 a compose", 6002, 7, opCodes::C2G_ITEM_USE, {{"id", 1}, {"count", 5}}, 2, 5},
        {"a super item of 12 with a rule of 10 composes 20 at once", 6301, 12, opCodes::C2G_ITEM_USE_EX,
         {{"itemUID", 1}, {"itemUseCount", 20}, {"itemUseType", 1}}, 9, 10},
        {"a super item without a rule, also compose-able, composes by its template", 6302, 9,
         opCodes::C2G_ITEM_USE, {{"id", 1}, {"count", 4}}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSent();
        auto* page = pageOf<DaoJuFrame>(itemRefStore::DaoJu, c.entry, c.count);
        tapRow(page, "compose_btn");
        expectSent(c.id, c.fields);
        // The id stays 1, so the same row is refilled and the second tap meets the smaller count.
        update(itemRefStore::DaoJu, {.id = 1, .entry = c.entry, .count = c.left});
        tapRow(page, "compose_btn");
        EXPECT_EQ(useSent(), 1);
        EXPECT_EQ(tagTips().back(), tooFew(c.need));
        page->onHide();
    }

    // A template that takes no items per compose offers none.
    clearSent();
    expectErrorLine("no compose offered");
    // Earlier cases may have left tips, so the size is compared before and after the tap.
    const size_t tips = tagTips().size();
    auto* page = pageOf<DaoJuFrame>(itemRefStore::DaoJu, 6004, 9);
    tapRow(page, "compose_btn");
    EXPECT_EQ(useSent(), 0);
    EXPECT_EQ(tagTips().size(), tips);
}

TEST_F(BagPageActionsTest, ComposingMaterialsGoesThroughTheQuantityDialog) {
    // 10 ores, 3 a compose: the dialog offers 3; choosing 2 sends 6.
    auto* page = pageOf<MaterialFrame>(itemRefStore::Material, 7002, 10);
    tapRow(page, "compose_btn");
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowType, DealItemFrame::kComposeMaterial);
    // 10 / 3 rounds down to 3 whole composes.
    EXPECT_EQ(dialog()->maxCount, 3);
    // The argument counts composes, not items: 2 of them at 3 ores each make the 6 in the request.
    dialog()->onConfirm(2);
    expectSent(opCodes::C2G_ITEM_USE, {{"id", 1}, {"count", 6}});

    // The stack shrinks while the dialog is open: the answer finds too few and sends nothing.
    tapRow(page, "compose_btn");
    // No store answer has taken the sent 6 away, so the dialog opened again on 10 ores. Two
    // composes need 6, and 5 is too few although it would do for one.
    update(itemRefStore::Material, {.id = 1, .entry = 7002, .count = 5});
    dialog()->onConfirm(2);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(tagTips().back(), tooFew(3));

    // Too few for one compose: the tip, no dialog.
    update(itemRefStore::Material, {.id = 1, .entry = 7002, .count = 2});
    tapRow(page, "compose_btn");
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(tagTips().back(), tooFew(3));

    // An answer without a remembered item, or of no composes, sends nothing.
    page->onHide();
    page->onShow();
    page->onClickSendMessage(1);
    // Sets the remembered item by hand, so that this call has an item but a number of composes of
    // 0.
    page->saveItemInfo = Value(static_cast<Object*>(page->list[0]));
    page->onClickSendMessage(0);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    page->onHide();

    // A template that takes no items per compose opens no dialog and divides nothing.
    expectErrorLine("no compose offered");
    // Making the new page destroys the old one, so the pointer has to be replaced here.
    page = pageOf<MaterialFrame>(itemRefStore::Material, 7003, 10);
    tapRow(page, "compose_btn");
    EXPECT_FALSE(dialog()->isVisible());
}

TEST_F(BagPageActionsTest, AHeroSoulOpensTheDialogAtOnce) {
    auto* page = pageOf<YingHunFrame>(itemRefStore::YingHun, 7201, 2);
    tapRow(page, "compose_btn");
    ASSERT_TRUE(dialog()->isVisible()) << "no count check before the dialog";
    EXPECT_EQ(dialog()->windowType, DealItemFrame::kComposeHeroSoul);
    // One compose takes 3 souls, as the 6 sent for 2 composes below shows, so a stack of 2 gives 2
    // / 3 = 0. The materials page would show the tip here instead.
    EXPECT_EQ(dialog()->maxCount, 0);
    dialog()->hideWnd();
    update(itemRefStore::YingHun, {.id = 1, .entry = 7201, .count = 7});
    tapRow(page, "compose_btn");
    dialog()->onConfirm(2);
    expectSent(opCodes::C2G_ITEM_USE, {{"id", 1}, {"count", 6}});
}

TEST_F(BagPageActionsTest, ABreakThroughItemOpensThePetsBreakThrough) {
    // The pet must be known before the tap; its entry 301 is what the opened window has to carry.
    PetSystem::getInstance()->setPetInfo(900, Value::record({{"entry", 301}}));
    auto* page = pageOf<DaoJuFrame>(itemRefStore::DaoJu, 6401, 1);
    tapRow(page, "use_btn");
    auto* breakThrough = window<BreakThroughFrame>("BreakThroughFrame");
    EXPECT_TRUE(breakThrough->isVisible());
    EXPECT_EQ(breakThrough->petEntry, Value(301));
    EXPECT_EQ(useSent(), 0);
    ui::Control* confirm = control("ConfirmFrame");
    // The question window may not exist yet, so null counts as not asked.
    EXPECT_TRUE(!confirm || !confirm->isShown()) << "no question asked";
    breakThrough->hideWnd();

    // Without the pet it is used like any prop.
    PetSystem::getInstance()->setPetInfo(900, Value());
    tapRow(page, "use_btn");
    answer(true);
    expectSent(opCodes::C2G_ITEM_USE, {{"id", 1}, {"count", 1}});
    EXPECT_FALSE(breakThrough->isVisible());
}

}  // namespace
}  // namespace rpg::test
