/*
 * Exercises the window that trades powder or diamonds for fairy equipment. With enough of the
 * chosen currency a tap asks in a dialog, and only a confirmation sends the exchange request.
 * Short of diamonds the tap opens the payment window; short of powder it opens the guide for the
 * powder box and sets a flag on the window. That flag outlives the window being hidden and makes
 * the next box gained be used at once, after which it is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/EquipMake.h"
#include "game/ui/Fairy/FairyAids.h"
#include "game/ui/Fairy/FairyFixture.h"
#include "game/ui/Fairy/MagicEquipExchangeFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class FairyExchangeTest : public FairyFixture {
protected:
    MagicEquipExchangeFrame* exchange() { return window<MagicEquipExchangeFrame>("MagicEquipExchangeFrame"); }
    void openExchange() {
        exchange()->loadWnd();
        exchange()->showWnd();
        slide();
    }
    // A powder box gained, as the store answer brings it.
    void powderBox(int id, int count) {
        // The box arrives as a store update marked as a gain, so the item layer raises the event
        // on its own and the whole path is tested.
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = itemRefStore::DaoJu;
            m.gain = 1;
            m.item.id = id;
            m.item.entry = MagicEquipExchangeFrame::kPowderBox;
            m.item.count = count;
        });
    }
    // Raises the event alone, with no item behind it, to test the window's reaction by itself.
    void gotBox(int uid) { deliver(EventDefine::GOT_POWDER_BOX, Value::record({{"uid", uid}})); }
};

// Below 10000 a price is written in full. From there it is divided by 10000: whole results carry
// no decimals, others get two, so 25000 reads 2.50 and 12345 reads 1.23 before the unit. The
// button uses this short form, while the dialog names the plain number.
TEST_F(FairyExchangeTest, PricesReadInTenThousandsAboveTheUnitAndInFullInTheDialog) {
    const struct {
        int64_t value;
        std::string text;
    } cases[] = {
        {9999, "9999"},
        {10000, "1" + Localize_cns("TEN_THOUSAND")},
        {30000, "3" + Localize_cns("TEN_THOUSAND")},
        {25000, "2.50" + Localize_cns("TEN_THOUSAND")},
        {12345, "1.23" + Localize_cns("TEN_THOUSAND")},
    };
    for (const auto& c : cases) EXPECT_EQ(fairy_util::setUnit(c.value), c.text) << c.value;

    // The hero's values are level, coins, diamonds and powder, in that order. Powder equal to the
    // price checks that the comparison lets the exact amount through.
    hero(30, 1000, 10000, static_cast<double>(opFairyExchangeConfig::needPowder));
    openExchange();
    snapshotIfRequested("Fairy_MagicEquipExchangeFrame");
    EXPECT_EQ(text("MagicEquipExchangeFrame/powderBtn"),
              format(Localize_cns("EXCHANGE_IN_POWDER"), fairy_util::setUnit(opFairyExchangeConfig::needPowder)));
    EXPECT_EQ(text("MagicEquipExchangeFrame/goldBtn"), format(Localize_cns("EXCHANGE_EQUIP_IN_JING_SHI"), opFairyExchangeConfig::needRMB));
    EXPECT_EQ(exchange()->offers, (std::vector<int64_t>{9001, 9002, 9003, 9004}));
    ASSERT_TRUE(tap("MagicEquipExchangeFrame/powderBtn").ok) << "powder exactly the price";
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogText(), format(Localize_cns("UsePowderExchangeEquip"), opFairyExchangeConfig::needPowder));
}

// The order of the answers matters. The first confirmation belongs to the diamond dialog and the
// second to the queued powder dialog, so the currency sent must change between them. The refusal
// at the end leaves the count at two.
TEST_F(FairyExchangeTest, EachTapAsksItsOwnDialogAndOnlyAConfirmSends) {
    hero(30, 1000, 10000, 100000);
    openExchange();
    ASSERT_TRUE(tap("MagicEquipExchangeFrame/goldBtn").ok);
    exchange()->onUsePowder();  // a second tap while the first dialog stands: queued behind it
    answer(true);
    ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_EQUIP_EXCHANGE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_EQUIP_EXCHANGE).get("index").toInteger(), opFairyExchangeConfig::RMB);
    answer(true);
    ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_EQUIP_EXCHANGE), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_EQUIP_EXCHANGE).get("index").toInteger(), opFairyExchangeConfig::Powder);
    ASSERT_TRUE(tap("MagicEquipExchangeFrame/powderBtn").ok);
    answer(false);
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_EQUIP_EXCHANGE), 2);
}

// Tests both sides of the limit: the exact price asks, one diamond less tips and opens the payment
// window. The asking case is refused, so no request may go out in either.
TEST_F(FairyExchangeTest, TheDiamondButtonAsksAtThePriceAndOpensTheTopUpBelowIt) {
    const struct {
        int64_t diamonds;
        bool asks;
    } cases[] = {{opFairyExchangeConfig::needRMB, true}, {opFairyExchangeConfig::needRMB - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        hero(30, 1000, static_cast<double>(c.diamonds), 77);
        openExchange();
        EXPECT_EQ(text("MagicEquipExchangeFrame/goldNum"), std::to_string(c.diamonds));
        EXPECT_EQ(text("MagicEquipExchangeFrame/powderNum"), "77");
        ASSERT_TRUE(tap("MagicEquipExchangeFrame/goldBtn").ok);
        EXPECT_EQ(dialogShown(), c.asks);
        // Tips add up within the test, so the case that expects none has to run first.
        EXPECT_EQ(tips("DO_NOT_HAVE_ENOUGH_GOLD"), c.asks ? 0 : 1);
        EXPECT_EQ(wm().isVisible("PayFrame"), !c.asks);
        if (c.asks) answer(false);
        else wm().getWindow("PayFrame")->hideWnd();
        exchange()->hideWnd();
        EXPECT_FALSE(exchange()->mRootFrame->isVisible());
    }
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_EQUIP_EXCHANGE), 0);
}

// The second offer must open the tips for entry 9002, marked as a preview because the hero does
// not own the item. The later hero update reaches the open window, and both counts follow without
// reopening it.
TEST_F(FairyExchangeTest, ARowOpensThePreviewTipsAndTheCountsFollowTheHero) {
    hero(30, 1000, 500, 10);
    openExchange();
    ASSERT_TRUE(tap("MagicEquipExchangeFrame/offerList/offerList_item2/offerList_item2bg").ok);
    ASSERT_TRUE(hint()->isVisible());
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), 9002);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("equip_preview").toInteger(), 1);
    hint()->hideWnd();
    hero(30, 1000, 400, 20);
    EXPECT_EQ(text("MagicEquipExchangeFrame/goldNum"), "400");
    EXPECT_EQ(text("MagicEquipExchangeFrame/powderNum"), "20");
}

TEST_F(FairyExchangeTest, EachOfferIsNamedInItsQualitysColour) {
    hero(30, 1000, 500, 10);
    openExchange();
    // The expected colour is worked out from a fresh item of the same entry, not written into the
    // test, so it follows the item's template quality.
    const ItemPtr offer = Item::New(Value::record({{"entry", 9002}}));
    ASSERT_TRUE(offer);
    const std::string colour = equip_make::qualityLook(offer->getRefProperty("quality")).color;
    EXPECT_TRUE(control("MagicEquipExchangeFrame/offerList/offerList_item2/offerList_item2name")->titleColor() ==
                ui::colorByName(colour))
        << colour;
}

// Ten powder is too little, so the tap leaves the window waiting for a box. The one that arrives
// is used without a further tap, with its count of one.
TEST_F(FairyExchangeTest, ASingleBoxAfterAShortfallIsUsed) {
    hero(30, 1000, 10000, 10);
    openExchange();
    ASSERT_TRUE(tap("MagicEquipExchangeFrame/powderBtn").ok);
    closeGuide();
    powderBox(302, 1);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 1);
}

TEST_F(FairyExchangeTest, ShortOfPowderTheGuideOpensAndTheNextBoxIsUsedOnce) {
    hero(30, 1000, 10000, 10);
    openExchange();
    // Running short twice must not lead to two uses. Closing the guide may leave the exchange
    // hidden, so it is shown again when needed for the second round.
    for (int opening = 0; opening < 2; ++opening) {
        frames(5, 50);  // the exchange slides in first
        ASSERT_TRUE(tap("MagicEquipExchangeFrame/powderBtn").ok);
        ASSERT_TRUE(guideShown());
        // The guide is asked for the box that yields powder, and the caller list names the fairy
        // hub before the exchange, even though this test never opens the hub.
        EXPECT_EQ(guideRequest().get(2).toInteger(), MagicEquipExchangeFrame::kPowderBox);
        EXPECT_EQ(guideCallers(), (std::vector<std::string>{"FairyListFrame", "MagicEquipExchangeFrame"}));
        closeGuide();
        if (!exchange()->isVisible()) {
            exchange()->showWnd();
            slide();
        }
    }
    EXPECT_TRUE(exchange()->needToUse);
    EXPECT_EQ(tips("DO_NOT_HAVE_ENOUGH_GOLD"), 0);
    // The window is hidden before the box arrives, so its listener and the flag must both survive
    // hiding. The full stack of two goes into a single request.
    exchange()->hideWnd();
    powderBox(301, 2);  // the layer fires GOT_POWDER_BOX for the gain, whatever is shown
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 301);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 2);
    EXPECT_FALSE(exchange()->needToUse);
    gotBox(301);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1) << "a box without the flag is left alone";
}

}  // namespace
}  // namespace rpg::test
