/*
 * Plays one sale through the real windows: main menu, hub, sell window, then back to the hub and
 * on to the buy window. Taps make the windows send requests, which are read with lastSent, and the
 * server's side is played by hand-delivered answers. The steps build on one another, so the ore
 * store and the price list must be in place before batch mode is entered.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Deal/DealFrame.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The player takes the shop button to the trading post, sells two kinds of ore in one batch, and goes
// back through the hub to buy.
class SellStoryTest : public WindowTest {
protected:
    void step(const std::string& path) {
        // The path goes into the failure message because all taps of the story fail on this same
        // line.
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(10, 50);
    }
    void list(int32_t type, std::vector<TradeEntryField> entries) {
        deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [&](G2C_ITEM_TRADE_LIST& m) {
            m.first_type = type;
            m.list = entries;
        });
        frames(10, 50);
    }
};

TEST_F(SellStoryTest, ThePlayerSellsOreInABatchAndGoesOnToBuy) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JIAOYI, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    ItemStore* ores = ItemSystem::getInstance()->getStore(itemRefStore::Material);
    // Clearing first leaves exactly the two stacks below, on which the row count and the total
    // rest.
    ores->clear();
    ores->put(std::make_shared<Item>(Value::record({{"id", 701}, {"entry", 7002}, {"count", 12}, {"store", 5}}), true));
    ores->put(std::make_shared<Item>(Value::record({{"id", 702}, {"entry", 7002}, {"count", 3}, {"store", 5}}), true));
    step("MainMenuFrame/shop_btn");
    auto* hub = window<DealFrame>("DealFrame");
    ASSERT_TRUE(hub->isVisible());
    step("DealFrame/sell_btn");
    auto* sell = window<GoodSellFrame>("GoodSellFrame");
    ASSERT_TRUE(sell->isVisible());
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_LIST).get("first_type").toInteger(), 7);

    step("GoodSellFrame/menu2");
    // Iron ore: 80 coins, the post takes 10 more today by its counter.
    list(3, {{7002, {1, 200}, {1, 80}, 40, 100, 190, 200}});
    // One price entry gives two rows: the page lists stacks, not item kinds.
    ASSERT_EQ(sell->page(2)->list.size(), 2u);
    step("GoodSellFrame/batch_btn");
    step("GoodSellFrame/chooseall_btn");
    // The caps apply stack by stack: min(12, 10) + min(3, 10) = 13 pieces, at 80 coins "+1040".
    EXPECT_EQ(control("GoodSellFrame/money_total")->title(), "+" + std::to_string((10 + 3) * 80));
    step("GoodSellFrame/sure_btn");
    // The message is named from the post's side: a sale by the player goes out as TRADE_BUY.
    const Value sale = lastSent(opCodes::C2G_ITEM_TRADE_BUY);
    EXPECT_EQ(sale.get("itemType").toInteger(), 3);
    ASSERT_EQ(sale.get("sellList").len(), 2u);
    // Each stack is bounded by the room the counter leaves: 10 of the 12, and the 3.
    EXPECT_EQ(sale.get("sellList").get(1).get("id").toInteger(), 701);
    // Value lists count from 1, so get(1) is the first stack, 701.
    EXPECT_EQ(sale.get("sellList").get(1).get("count").toInteger(), 10);
    EXPECT_EQ(sale.get("sellList").get(2).get("count").toInteger(), 3);
    // The bag's change ends batch mode.
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {
        m.store = itemRefStore::Material;
        m.id = 702;
    });
    frames(5, 50);
    EXPECT_FALSE(sell->inBatch());
    EXPECT_TRUE(control("GoodSellFrame/batch_btn")->isVisible());

    step("GoodSellFrame/return");
    frames(10, 50);
    EXPECT_FALSE(sell->isVisible());
    ASSERT_TRUE(hub->isVisible());
    step("DealFrame/buy_btn");
    EXPECT_TRUE(window<GoodBuyFrame>("GoodBuyFrame")->isVisible());
    // The buy window opens on type 4, where the sell window asked for 7.
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_LIST).get("first_type").toInteger(), 4);
}

}  // namespace rpg::test
