/*
 * Plays one purchase in the arena store, with the hero's points, the stock and the bought goods
 * fed in by hand. Tapping the arena's button opens the store frame and asks for the stock; the
 * answer fills the goods before the list event is fired, and tapping a row sends the buy request.
 * The points and the item then arrive as two separate messages, after which the held count and the
 * last tip are checked. The steps share the hero, the item system and the log of sent messages, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiTest.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/Champion/ChampionFixture.h"
#include "game/ui/Activity/Champion/ChampionStoreFrame.h"

namespace rpg::test {
namespace {

// The player's story: from the arena's store button to the bought tip, every answer the one the
// server sends.
TEST_F(ChampionTest, TheArenaStoreSellsForArenaPointsFromTheStoreButtonToTheBoughtTip) {
    record(37, four());
    updateHero(Value::record({{"JJCPoint", 900}}));
    openAndSettle();
    clearSent();
    ASSERT_TRUE(ui::testing::tap(part("main_store_btn")));
    frames(10, 50);
    auto* store = window<ChampionStoreFrame>("ChampionStoreFrame");
    ASSERT_TRUE(store->isVisible());
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_SELL_LIST).get("entryId").toInteger(), 9999);
    EXPECT_EQ(store->mElemList["point_num"]->title(), "900");

    // The stock answer: the goods into the point-shop store, then the list's event.
    deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [](G2C_ITEM_STORE& m) {
        m.store = itemRefStore::NpcShop;
        int32_t id = 1009900;
        for (auto [entry, price] : {std::pair{6001, 50}, {30002, 200}, {5001, 300}, {40211, 500}})
            m.items.push_back({id++, entry, 1, {{"sellId", 9999}, {"buy_price", double(price)}}, {}});
    });
    deliverServerEvent(EventDefine::ITEM_SELL_LIST, Value::record({{"sellId", 9999}}));
    // Row numbers do not follow the order of the answer. The sword is sent third, so its id is
    // 1009900 + 2 = 1009902, and it sits in row 2; the 500-point goods are sent last and are
    // expected in row 1.
    ui::Control* sword = store->mElemList["store_list_item2_btn"];
    ASSERT_TRUE(sword->isEnabled());
    ASSERT_TRUE(ui::testing::tap(sword));
    const Value buy = lastSent(opCodes::C2G_ITEM_BUY);
    EXPECT_EQ(buy.get("id").toInteger(), 1009902);
    EXPECT_EQ(buy.get("priceType").toInteger(), opItemUnit::JJC_POINT);

    // The server takes the points and gives the goods.
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE,
                                        [](G2C_HERO_INFO_UPDATE& m) { m.numbers.push_back({"JJCPoint", 600}); });
    EXPECT_EQ(store->mElemList["point_num"]->title(), "600");
    // The count is taken before the delivery, so the check holds whatever number of swords the
    // hero starts with.
    const int64_t held = ItemSystem::getInstance()->ItemCount(Value(5001));
    deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
        m.store = itemRefStore::Equip;
        m.gain = 1;
        m.item = {4242, 5001, 1, {}, {}};
    });
    EXPECT_EQ(ItemSystem::getInstance()->ItemCount(Value(5001)), held + 1);
    const std::vector<std::string> tips = tagTips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "cost 300 for Iron Sword");
    // 499 is one point short of the dearest goods, so the row must be disabled by the hero update
    // alone, without a new stock list.
    updateHero(Value::record({{"JJCPoint", 499}}));
    EXPECT_FALSE(store->mElemList["store_list_item1_btn"]->isEnabled()) << "500 points are no longer held";
}

}  // namespace
}  // namespace rpg::test
