#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The player lacks iron ore; the item-source guide sends the player to the trading post, where the
// player buys two and sees the row count the stock down.
class TradeStoryTest : public WindowTest {
protected:
    void list(int32_t type, std::vector<TradeEntryField> entries) {
        deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [&](G2C_ITEM_TRADE_LIST& m) {
            m.first_type = type;
            m.list = entries;
        });
        frames(10, 50);
    }
    static TradeEntryField ore(int32_t left) { return {7002, {1, 200}, {1, 80}, left, 100, 10, 200}; }
    std::string rowText(const std::string& name) { return control("GoodBuyFrame/" + name)->title(); }
};

TEST_F(TradeStoryTest, ThePlayerBuysOreThroughTheGuidesTradeApproach) {
    updateHero(Value::record({{"store_cash", 1000}}));
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    guide->loadWnd();
    guide->SHOW_Action(Value::list({"item", 7002}), Value(), Value());
    frames(5, 50);
    ASSERT_EQ(guide->getButtons().size(), 1u);
    ASSERT_TRUE(tap("FunTipsFrame/" + FunTipsFrame::buttonName(1)));
    frames(5, 50);

    // The buy window asks for tab 1's list and the materials' list.
    auto* buy = window<GoodBuyFrame>("GoodBuyFrame");
    EXPECT_EQ(buy->choice, 2);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_LIST), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_LIST).get("first_type").toInteger(), 3);

    // Tab 1's answer closes the window; the materials' answer opens the dialog for the ore.
    list(4, {{30001, {2, 20}, {1, 500}, 30, 50, 0, -1}});
    EXPECT_FALSE(buy->isVisible());
    list(3, {ore(40)});
    auto* dialog = window<DealItemFrame>("DealItemFrame");
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(Item::from(dialog->item)->getEntryId(), 7002);
    // Without the day's counts the dialog asks for them and recomputes when they come: 5 a day, 3 bought.
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_LIMIT), 1);
    EXPECT_EQ(dialog->maxCount, 5);
    deliverAnswer<G2C_ITEM_TRADE_LIMIT>(opCodes::G2C_ITEM_TRADE_LIMIT,
                                        [](G2C_ITEM_TRADE_LIMIT& m) { m.bought = {{7002, 3}}; });
    EXPECT_EQ(dialog->maxCount, 2);

    ASSERT_TRUE(tap("DealItemFrame/right_btn"));
    ASSERT_TRUE(tap("DealItemFrame/sure_btn"));
    EXPECT_FALSE(dialog->isVisible());
    const Value sale = lastSent(opCodes::C2G_ITEM_TRADE_SALE);
    EXPECT_EQ(sale.get("id").toInteger(), 7002);
    EXPECT_EQ(sale.get("count").toInteger(), 2);

    // The answers redraw the row: stock and what is left today.
    deliverAnswer<G2C_ITEM_TRADE_LIMIT>(opCodes::G2C_ITEM_TRADE_LIMIT,
                                        [](G2C_ITEM_TRADE_LIMIT& m) { m.bought = {{7002, 5}}; });
    list(3, {ore(38)});
    EXPECT_EQ(rowText("buy_number_1"), Localize_cns("ITEM_SELL_NUMBER") + ":38/100");
    EXPECT_EQ(rowText("solo_buy_num_1"), format(Localize_cns("JINTIANGOUMAI"), 0));
}

}  // namespace rpg::test
