/*
 * Plays the forest through as a session, from entry over a prize claim, a purchase and a fight to
 * the next layer, and then checks that malformed answers are dropped. Each step is a tap or a
 * call, a look at the request sent, and a hand-delivered server answer whose effect is read from
 * the windows. The answers pass through the real message types, with tables saved as text, so
 * decoding and checking are covered as well. The steps of the long test build on each other:
 * points, prize states and the layer carry over, so changing one number moves later expectations.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/logic/TableUtil.h"
#include "game/logic/messages/FogForestMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/ui/Activity/FogForest/FogForestExchangeFrame.h"
#include "game/ui/Activity/FogForest/FogForestMenuFrame.h"
#include "game/ui/Activity/FogForest/FogForestTopFrame.h"
#include "game/ui/Activity/FogForest/PrepareFightFrame.h"
#include "game/ui/Activity/FogForest/SceneChangeEffectFrame.h"
#include "game/ui/Item/NpcItemDealFrame.h"
#include "FogForestFixture.h"

namespace rpg::test {
namespace {

// The player's climb from the forest's entry, with the server's answers delivered as it sends them.
class FogForestStoryTest : public FogForestTest {
protected:
    // The record travels as saved text in info, and enter is 1 for the answer that takes the
    // player into the forest. Later records of the same visit leave it at 0.
    void answerInfo(const Value& record, bool enter = false) {
        deliverAnswer<G2C_FOG_FOREST_INFO>(opCodes::G2C_FOG_FOREST_INFO, [&](G2C_FOG_FOREST_INFO& m) {
            m.enter = enter ? 1 : 0;
            m.info = table_util::save(record);
        });
    }
    void answerPrizes(const Value& states) {
        deliverAnswer<G2C_FOG_FOREST_PRIZE>(opCodes::G2C_FOG_FOREST_PRIZE,
                                            [&](G2C_FOG_FOREST_PRIZE& m) { m.info = table_util::save(states); });
    }
    // Unlike the other answers, the points come as a plain number field and not as saved text.
    void answerPoint(int32_t point) {
        deliverAnswer<G2C_FOG_FOREST_POINT>(opCodes::G2C_FOG_FOREST_POINT, [&](G2C_FOG_FOREST_POINT& m) { m.point = point; });
    }
    void answerPets(const Value& list) {
        deliverAnswer<G2C_FOG_FOREST_PET_HP>(opCodes::G2C_FOG_FOREST_PET_HP,
                                             [&](G2C_FOG_FOREST_PET_HP& m) { m.info = table_util::save(list); });
    }
    // Files the doors under the record's own layer, without which none would be drawn. The fixed
    // fields feed later checks: skill1 of 2 is the number expected on the guide badge.
    static Value layerRecord(int64_t layer, std::initializer_list<int64_t> doorKeys) {
        return Value::record({{"layer", layer}, {"doorList", doors(layer, doorKeys)}, {"taskId", 1}, {"wrongTimes", 0},
                              {"questionId", 1}, {"skill1", 2}, {"skill2", 0}, {"finish", 1}, {"powerMaxLayer", 0}});
    }
    FogForestTopFrame* top() { return window<FogForestTopFrame>("FogForestTopFrame"); }
    FogForestMenuFrame* menu() { return window<FogForestMenuFrame>("FogForestMenuFrame"); }
};

TEST_F(FogForestStoryTest, FromTheEntryThroughAClaimAPurchaseAndAFightToTheNextLayer) {
    // Two pets with forces 100 and 200, both placed in the formation below. The second is later
    // reported with no health, which makes the two tellable apart in the fight's force.
    ownPets({{301, 100}, {18006, 200}});
    formation({301, 18006});
    updateHero(Value::record({{"power", 50}}));
    GetHero()->setFollowPet("18001");

    forest()->requestStart();
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_START), 1);
    // Points, prize states and pet health arrive before the record that enters the forest. They
    // have to be kept, because the windows are expected to show them as soon as that record is in.
    answerPoint(120);
    answerPrizes(numbers({{3, 1}}));
    answerPets(health({{18006, 0}}));
    answerInfo(layerRecord(3, {1, 3}), true);
    ASSERT_TRUE(top()->isVisible());
    ASSERT_TRUE(menu()->isVisible());
    ASSERT_TRUE(window("SceneChangeEffectFrame")->isVisible());
    EXPECT_DOUBLE_EQ(top()->barFraction(), 0.3);
    EXPECT_TRUE(shown("FogForestTopFrame/door1") && shown("FogForestTopFrame/door3") && !shown("FogForestTopFrame/door2"));
    EXPECT_TRUE(shown("FogForestTopFrame/prize_3_mark"));
    EXPECT_EQ(title("FogForestMenuFrame/shop_btn/shop_point"), "120");
    EXPECT_EQ(title("FogForestMenuFrame/guide_btn/guide_badge"), "2");

    // The layer prize, claimed from its marker.
    clearSent();
    // The tap claims because the state of layer 3 is 1. The server then answers with state 0,
    // which removes the mark, and with the new points, 120 + 50 = 170.
    tapOk("FogForestTopFrame/prize_3");
    EXPECT_EQ(lastSent(opCodes::C2G_FOG_FOREST_GET_PRIZE).get("layer"), Value(3));
    answerPrizes(numbers({{3, 0}}));
    answerPoint(170);
    EXPECT_FALSE(shown("FogForestTopFrame/prize_3_mark"));
    EXPECT_EQ(title("FogForestMenuFrame/shop_btn/shop_point"), "170");

    // The shop: its points and goods asked, a purchase through the dialog, the message, the points again.
    clearSent();
    tapOk("FogForestMenuFrame/shop_btn");
    auto* shop = window<FogForestExchangeFrame>("FogForestExchangeFrame");
    // Lets the window finish opening before its rows and buttons are used.
    frames(20, 16);
    ASSERT_TRUE(shop->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_POINT), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_SELL_LIST).get("entryId"), Value(5));
    answerPoint(170);
    stock(5, {{40211, 25}, {30001, 10}, {5001, 10}, {6001, 5}});
    ASSERT_EQ(shop->itemWindowList.size(), 4u);
    // The rows run from cheapest to dearest, so the last one is entry 40211 at 25 points.
    const std::string dear = shop->itemWindowList.back()->name();
    EXPECT_EQ(part(shop, dear + "_num")->title(), "25");
    press(part(shop, dear + "_confirm"));
    auto* deal = window<NpcItemDealFrame>("NpcItemDealFrame");
    frames(10, 16);
    ASSERT_TRUE(deal->isVisible());
    press(part(deal, "sure_btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_BUY).get("npc_id"), Value(3005));
    clearSent();
    // The item's arrival, not the press on the button, brings the message and the new request for
    // the points.
    gain(40211, 1);
    EXPECT_EQ(lastTip(), "spent 25 forest points for " + GetDataRow("ItemConfig", Value(40211)).get("name").text());
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_POINT), 1);
    // 170 - 25 = 145. The single answer has to reach both the open shop and the badge on the menu
    // strip.
    answerPoint(145);
    EXPECT_EQ(part(shop, "count_num")->title(), "145");
    EXPECT_EQ(title("FogForestMenuFrame/shop_btn/shop_point"), "145");
    shop->onReturn(Value());
    frames(20, 16);
    EXPECT_FALSE(shop->isVisible());

    // The fight: the preparation with the fallen pet left out, then the start.
    forest()->prepareFight();
    auto* prep = window<PrepareFightFrame>("PrepareFightFrame");
    frames(15, 16);
    ASSERT_TRUE(prep->isVisible());
    EXPECT_EQ(title("PrepareFightFrame/title"), format(text("ENTER_FOG_FOREST"), 3));
    // The formation's forces add up to 300, but the pet of entry 18006 has 0 health and its 200 is
    // left out.
    EXPECT_EQ(prep->force(), 100) << "the fallen pet adds nothing";
    clearSent();
    tapOk("PrepareFightFrame/start_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_FIGHT), 1);
    // The preparation hides on the press itself, with no answer from the server delivered yet.
    EXPECT_FALSE(prep->isVisible());

    // The server moves the climb on: armed, the new record, then the banner.
    deliverServerEvent(EventDefine::JUMP_TO_NEXT_LAYER, Value::table());
    // The order matters: the first event only arms the jump, this record brings layer 4, and the
    // second event starts the banner. The banner's text must already name layer 4, so the record
    // has to come before it.
    answerInfo(layerRecord(4, {1, 2, 3}));
    EXPECT_DOUBLE_EQ(top()->barFraction(), 0.4) << "the bar follows the record at once";
    deliverServerEvent(EventDefine::JUMP_TO_NEXT_LAYER_NOW, Value::table());
    EXPECT_EQ(title("SceneChangeEffectFrame/banner_bg/banner_text"), format(text("ENTER_FOG_FOREST"), 4));
    EXPECT_FALSE(shown("FogForestTopFrame/door2")) << "the markers hide while the banner plays";
    EXPECT_FALSE(GetHero()->isVisible());
    // Long enough for the markers and the hero to come back. The banner gets another 30 frames
    // below before it has to be gone.
    frames(75, 20);
    EXPECT_TRUE(shown("FogForestTopFrame/door2")) << "the bar redrawn as the banner leaves";
    EXPECT_TRUE(GetHero()->isVisible());
    EXPECT_EQ(GetHero()->getCell().x, 10);
    EXPECT_TRUE(forest()->doorsAndBossShown());
    frames(30, 20);
    EXPECT_FALSE(shown("SceneChangeEffectFrame/banner_bg"));
}

TEST_F(FogForestStoryTest, MalformedForestAnswersAreDroppedWithALine) {
    // A sound record goes in first, so that the end of the test can tell a dropped answer from one
    // that overwrote or cleared the data.
    answerInfo(Value::record({{"layer", 3}}));
    expectErrorLine("G2C_FOG_FOREST_INFO layer is no whole number, answer dropped");
    // A table that reads well but holds a fraction where a whole layer is required; the whole
    // answer is dropped, not just the field.
    deliverAnswer<G2C_FOG_FOREST_INFO>(opCodes::G2C_FOG_FOREST_INFO, [](G2C_FOG_FOREST_INFO& m) { m.info = "{layer = 2.5}"; });
    deliverAnswer<G2C_FOG_FOREST_INFO>(opCodes::G2C_FOG_FOREST_INFO, [](G2C_FOG_FOREST_INFO& m) { m.info = "{doorList = 3}"; });
    expectErrorLine("G2C_FOG_FOREST_INFO doorList is no table, answer dropped");
    // A prize state must be a number, and here it is text.
    deliverAnswer<G2C_FOG_FOREST_PRIZE>(opCodes::G2C_FOG_FOREST_PRIZE, [](G2C_FOG_FOREST_PRIZE& m) { m.info = "{[3] = \"x\"}"; });
    expectErrorLine("G2C_FOG_FOREST_PRIZE holds a bad entry, answer dropped");
    // Health comes as a list holding the hp, such as {4}; the bare number 4 under the pet's entry
    // is refused.
    deliverAnswer<G2C_FOG_FOREST_PET_HP>(opCodes::G2C_FOG_FOREST_PET_HP, [](G2C_FOG_FOREST_PET_HP& m) { m.info = "{[301] = 4}"; });
    expectErrorLine("G2C_FOG_FOREST_PET_HP holds a bad entry, answer dropped");
    // Fails one step earlier than the others: the text is no table at all, so there are no fields
    // to check.
    deliverAnswer<G2C_FOG_FOREST_INFO>(opCodes::G2C_FOG_FOREST_INFO, [](G2C_FOG_FOREST_INFO& m) { m.info = "not a table"; });
    expectErrorLine("G2C_FOG_FOREST_INFO record does not read");
    EXPECT_EQ(forest()->getPlayerData().get("layer"), Value(3)) << "only the sound record was kept";
    // No sound prize answer was given in this test, so an empty table shows that the bad entry was
    // not partly stored.
    EXPECT_TRUE(forest()->getPrizeProgress().tablePtr()->empty());
}

}  // namespace
}  // namespace rpg::test
