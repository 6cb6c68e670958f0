/*
 * Checks the windows that the bag hands work to: a dialog that turns a stack into a number of
 * composes, a sell window, a pet window, and a menu that opens the bag itself. Items are delivered
 * as server answers and read back from ItemSystem rather than built by hand. The compose dialog
 * reports through a callback paired with an owner object, so the tests watch that owner to learn
 * whether an answer arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The stand-ins the bag calls: the compose dialog, the sell window, the break-through window and the
// chaos-world menu's buttons.
class BagServicesTest : public WindowTest {
protected:
    // A stack of the entry in the store, as the server's answer puts it there.
    Value stack(int store, int id, int entry, int count) {
        // The id is the only link between the delivered message and the item read back below, so a
        // caller that wants a separate stack must pass an id it has not used yet.
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = store;
            m.item = {id, entry, count, {}, {}};
        });
        return Value(static_cast<Object*>(ItemSystem::getInstance()->getItemById(id)));
    }

    // The page that opened the dialog: it records each answer.
    struct Page : Object {
        std::vector<int> answers;
    };
    // The callback captures nothing and gets its page back as a plain Object, so the owner handed
    // to setItemAndCallback together with it must really be a Page.
    static DealItemFrame::Callback answer() {
        return [](Object* owner, int count) { static_cast<Page*>(owner)->answers.push_back(count); };
    }
};

TEST_F(BagServicesTest, TheComposeDialogOffersWhatTheStackHoldsAndAnswersAChosenNumberOnce) {
    // An empty answers list stands for a refused number, which also means that the dialog is
    // expected to stay open.
    struct Case {
        const char* name;
        int store, entry, count, type;
        int most;     // composes on offer
        int chosen;   // the number confirmed
        std::vector<int> answers;
        const char* error = nullptr;
    };
    // Only whole composes count: 10 items at three each give 10 / 3 = 3 with one left over, and 2
    // items give 0. The last two rows expect an error line as well, one for a template that takes
    // 0 items and one for a material opened with type 3, the type of the YingHun rows.
    const Case cases[] = {
        {"ten materials of three each: three on offer, two chosen", itemRefStore::Material, 7002, 10, 4, 3, 2, {2}},
        {"the most on offer may be chosen", itemRefStore::Material, 7002, 10, 4, 3, 3, {3}},
        {"more than the most does nothing", itemRefStore::YingHun, 7201, 7, 3, 2, 3, {}},
        {"nothing chosen does nothing", itemRefStore::YingHun, 7201, 7, 3, 2, 0, {}},
        {"a stack under one compose offers none", itemRefStore::Material, 7002, 2, 4, 0, 1, {}},
        {"a template composing by 0 offers none", itemRefStore::Material, 7003, 9, 4, 0, 1, {}, "a compose takes 0 items"},
        {"a hero soul's rule read from a material's effects", itemRefStore::Material, 7002, 9, 3, 0, 1, {}, "no compose offered"},
    };
    auto* dialog = window<DealItemFrame>("DealItemFrame");
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.error) expectErrorLine(c.error);
        Page page;
        // One dialog serves all the cases, but the raised id gives each its own item, 101 for the
        // first, so no count carries over from the row before.
        const Value item = stack(c.store, ++id, c.entry, c.count);
        dialog->setItemAndCallback(item, &page, answer(), c.type);
        dialog->showWnd();
        EXPECT_EQ(dialog->maxCount, c.most);
        EXPECT_EQ(dialog->windowType, c.type);
        dialog->onConfirm(c.chosen);
        EXPECT_EQ(page.answers, c.answers);
        EXPECT_EQ(dialog->isVisible(), c.answers.empty());
        dialog->hideWnd();
    }
}

TEST_F(BagServicesTest, ClosingTheComposeDialogOrLosingItsPageAnswersNothing) {
    auto* dialog = window<DealItemFrame>("DealItemFrame");
    const Value item = stack(itemRefStore::Material, 100, 7002, 10);
    Page kept;
    dialog->setItemAndCallback(item, &kept, answer(), DealItemFrame::kComposeMaterial);
    dialog->showWnd();
    frames(5, 50);  // the dialog slides in first
    ASSERT_TRUE(tap("DealItemFrame/return"));
    frames(6, 50);
    dialog->onConfirm(1);  // a hidden dialog has no confirm button
    EXPECT_TRUE(kept.answers.empty());

    // The page sits on the heap so that it can be destroyed while the dialog is open. Running the
    // callback after that would write into freed memory, so the dialog has to notice that its
    // owner is gone.
    auto gone = std::make_unique<Page>();
    dialog->setItemAndCallback(item, gone.get(), answer(), DealItemFrame::kComposeMaterial);
    dialog->showWnd();
    gone.reset();
    dialog->onConfirm(1);
    EXPECT_TRUE(kept.answers.empty());
}

TEST_F(BagServicesTest, TheSellWindowTurnsToThePageOfTheEntrysKind) {
    auto* sell = window<GoodSellFrame>("GoodSellFrame");
    sell->loadWnd();
    sell->showWnd();
    const std::pair<int, int> pages[] = {{7201, 3}, {7002, 2}, {6001, 4}, {7101, 5}, {5001, 1}, {6201, 1}};
    for (const auto& [entry, page] : pages) {
        // The unique id is derived from the entry, 7241 for 7201, so an id left over from the
        // previous turn of the loop would not match.
        sell->ShortCut(entry, 40 + entry);
        EXPECT_EQ(sell->tab, page) << entry;
        EXPECT_EQ(sell->sellUId.toInteger(), 40 + entry);
        // Turning the page also sends a trade list request. Page 5 asks for first_type 2, while
        // the other pages take theirs from dealTypeOfTab.
        EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_LIST).get("first_type").toInteger(),
                  page == 5 ? 2 : GoodSellFrame::dealTypeOfTab(page));
    }

    auto* breakThrough = window<BreakThroughFrame>("BreakThroughFrame");
    breakThrough->setPetEntry(301);
    EXPECT_EQ(breakThrough->petEntry.toInteger(), 301);
}

TEST_F(BagServicesTest, TheChaosWorldMenuOpensTheBagAndThePetScreenInTheirFieldMenuMode) {
    auto* menu = window<BrokenHistroyMenuFrame>("BrokenHistroyMenuFrame");
    menu->showWnd();
    EXPECT_EQ(control("BrokenHistroyMenuFrame/Beibao_btn")->title(), Localize_cns("SECOND_MENU_PACKET"));

    ASSERT_TRUE(tap("BrokenHistroyMenuFrame/HDtanChu"));  // the drawer opens first
    frames(10, 50);
    ASSERT_TRUE(tap("BrokenHistroyMenuFrame/Beibao_btn"));
    auto* bag = window<ItemBeiBaoFrame>("ItemBeiBaoFrame");
    ASSERT_NE(bag->frameAction, nullptr);
    // The action's origin is the very button that was tapped, which tells this way of opening the
    // bag from a plain showWnd.
    EXPECT_EQ(bag->frameAction->origin(), control("BrokenHistroyMenuFrame/Beibao_btn")) << "opened as SHOW_Action(2)";
    EXPECT_TRUE(bag->isVisible());
    bag->hideWnd();

    ASSERT_TRUE(tap("BrokenHistroyMenuFrame/Pet_btn"));
    auto* pets = window<SubordinateInfoFrame>("SubordinateInfoFrame");
    ASSERT_NE(pets->frameAction, nullptr);
    EXPECT_EQ(pets->frameAction->origin(), control("BrokenHistroyMenuFrame/Pet_btn")) << "opened as SHOW_Action(2)";
    EXPECT_TRUE(pets->isVisible());
}

}  // namespace
}  // namespace rpg::test
