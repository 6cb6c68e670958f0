// The hub's limited-time pet offer, discount packs and top-up multiplier panels.
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/Recharge/LimitCallPetWindow.h"
#include "game/ui/Activity/Recharge/PromotionFixture.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Common ground for the three panels: the pet offer's tests use it directly, while GiftPacksTest
// and MultiplierTest derive from it and add builders for their own records. A test first puts its
// data into PetSystem or info_, then opens the tab and reads the hub's controls by name.
class OfferPanelsTest : public PromotionFixture {
protected:
    // An offer of the pets given (entry to discount, 0 for none), ending at `end`.
    static void offer(std::initializer_list<std::pair<int64_t, double>> pets, int64_t end) {
        // A discount of 0 or less puts an empty table under the entry, so the discount field is
        // absent instead of being 0. The offer starts 60 seconds before the fixed server time and
        // therefore already runs.
        Value map = Value::table();
        for (auto [entry, discount] : pets)
            map.set(entry, discount > 0 ? Value::record({{"discount", discount}}) : Value::table());
        PetSystem::getInstance()->setPetListToCallInLimitTime(map, kNow - 60, end);
    }
    // Gives the first n entries of the array the same discount of 0.8. The array holds five
    // entries, so n must stay within 0 to 5, or the loop reads past its end.
    static void offerOf(int n, int64_t end = kNow + 3600) {
        const int64_t entries[] = {11, 12, 15, 18000, 18001};
        Value map = Value::table();
        for (int i = 0; i < n; ++i) map.set(entries[i], Value::record({{"discount", 0.8}}));
        PetSystem::getInstance()->setPetListToCallInLimitTime(map, kNow - 60, end);
    }
    // Announces the key as the sole running promotion together with info_ as it stands at that
    // moment, so a test has to fill info_ before it calls this.
    void openTab(const char* key) {
        announce({key}, info_);
        openHub();
    }
    // The cast yields null for a panel of another type, and the tests call through the result at
    // once, so the pet offer's tab must be there before this is used.
    LimitCallPetWindow* petPanel() { return dynamic_cast<LimitCallPetWindow*>(hub()->panel("CallPetInTime")); }
    // A missing control, or one that is no rich text, gives a text with its name, so that a
    // failing comparison tells which control was looked for instead of crashing.
    std::string rich(const std::string& name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(part(name));
        return box ? box->plainText() : "<no rich text " + name + ">";
    }
    // The answer to the go button's request, delivered unchanged to a hidden and to a shown panel,
    // so that the shown tab is the one thing that differs between the two deliveries.
    static Value enterHoop() {
        return Value::record({{"quality", 2}, {"turnCost", 20}, {"freeHoopCount", 0},
                              {"petToShow", Value::list({301, 15})}, {"freeBattleCount", 0}});
    }
    // Promotion records by key, kept for the length of one test. Setting a key again replaces its
    // record, and openTab sends the whole table each time.
    Value info_ = Value::table();
};

// ---- the pet offer

TEST_F(OfferPanelsTest, PetCardsCentreUpToTheStripThenStartAtSixAndScroll) {
    // The cards stand 149 apart and n of them span 149 * n - 10: five give 735, four 586 and one
    // 139. The content is that span plus 6. Five cards start at 6, fewer are centred, hence 7 and
    // 230.
    struct Case {
        int pets;
        float firstX;
        float content;
    };
    // The case with five pets comes first, so all slots exist when the shorter offers follow.
    // Those then show that spare slots are hidden and the remaining cards centred anew.
    announce({"CallPetInTime"});
    for (const Case& c : {Case{5, 6, 735 + 6}, Case{4, 7, 586 + 6}, Case{1, 230, 139 + 6}}) {
        SCOPED_TRACE(c.pets);
        offerOf(c.pets);
        openHub();
        EXPECT_EQ(part(LimitCallPetWindow::cardName(1))->x(), c.firstX);
        // With five pets the last card stands at 6 + 149 * 4 = 602; with one pet this is the first
        // card again.
        EXPECT_EQ(part(LimitCallPetWindow::cardName(c.pets))->x(), c.firstX + 149 * static_cast<float>(c.pets - 1));
        EXPECT_EQ(dynamic_cast<ui::ScrollArea*>(part("callPet_strip"))->contentSize().w, c.content);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(partShown(LimitCallPetWindow::cardName(i)), i <= c.pets) << i;
        if (c.pets == 5) snapshotIfRequested("AllActivityFrame_CallPetInTime");
        // The hub is closed between the cases so that each offer meets a fresh showing, which
        // places and fills the cards again.
        hub()->hideWnd();
        frames(2, 20);
    }
    // The last offer had a single pet, yet the count is still that of the largest offer: a shorter
    // one hides slots and does not remove them.
    EXPECT_EQ(petPanel()->CREATED_COUNT, 5) << "slots once built stay";
}

TEST_F(OfferPanelsTest, TheCountdownShowsTheEndAndStopsAtIt) {
    // The function is opened so that the lock cannot stop the go button; what the tap meets at the
    // end of this test is the expired offer.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TUJIAN, true);
    offerOf(2, kNow + 1);
    openTab("CallPetInTime");
    EXPECT_FALSE(petPanel()->timeIsOut);
    EXPECT_EQ(title("callPet_tips"), Localize_cns("ALL_ACTIVITY_CONTENT2"));
    // The end is 08:00:01 UTC, and the text takes hours and minutes but no seconds, hence 8 and 0.
    EXPECT_EQ(title("callPet_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT6"), 2027, 1, 15, 8, 0));
    EXPECT_EQ(timersOf(petPanel()), 1);
    // The server time now equals the end, which already counts as over. The two frames of 100 ms
    // give the countdown's timer a chance to run, notice it and remove itself.
    setServerTime(kNow + 1);
    frames(2, 100);
    EXPECT_TRUE(petPanel()->timeIsOut);
    EXPECT_EQ(timersOf(petPanel()), 0);
    EXPECT_EQ(title("callPet_tips"), Localize_cns("ALL_ACTIVITY_CONTENT2")) << "the labels stay until the next showing";
    press("AllActivityFrame/callPet_go");
    // The tap is answered with a tip on the spot, and no request leaves for the server.
    EXPECT_EQ(tagTips().back(), Localize_cns("ACTIVITY_IS_OUT"));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
}

TEST_F(OfferPanelsTest, AnOfferEndingNowOrWithoutAnEndHasEnded) {
    // Opened for the same reason as in the countdown's test: a locked function would give another
    // tip and hide the one expected here.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TUJIAN, true);
    struct Case {
        const char* what;
        int64_t end;
    };
    announce({"CallPetInTime"});
    // Two ends that leave no time: one equal to the current second, and 0, which counts as already
    // past and not as an offer without limit.
    for (const Case& c : {Case{"ends now", kNow}, Case{"no end", 0}}) {
        SCOPED_TRACE(c.what);
        offerOf(1, c.end);
        openHub();
        frames(1, 100);  // the first run of the countdown
        EXPECT_TRUE(petPanel()->timeIsOut);
        EXPECT_EQ(timersOf(petPanel()), 0);
        press("AllActivityFrame/callPet_go");
        EXPECT_EQ(tagTips().back(), Localize_cns("ACTIVITY_IS_OUT"));
        EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
        hub()->hideWnd();
        frames(2, 20);
    }
    // Read after the hub was hidden, as the controls keep their texts, so these are the labels of
    // the case without an end. An offer already over when shown gets the ended caption, unlike one
    // that runs out while shown.
    EXPECT_EQ(title("callPet_tips"), Localize_cns("ACTIVITY_IS_OUT"));
    EXPECT_EQ(title("callPet_tips_time"), "");
}

TEST_F(OfferPanelsTest, TheGoButtonTipsWhileLockedAndHandsOverToTheCircleOnlyWhileShown) {
    offerOf(2);
    openTab("CallPetInTime");
    press("AllActivityFrame/callPet_go");
    // The function has not been opened yet, so the tap stops at the lock. The tip is built from
    // the function's name and the index name in row 1005 of CampaignConfig.
    EXPECT_EQ(tagTips().back(), format(Localize_cns("GUIDE_TIPS_XIAYIGONGNENG"), std::string("图鉴"),
                                       GetDataRow("CampaignConfig", 1005).get("indexName").text()));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);

    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TUJIAN, true);
    press("AllActivityFrame/callPet_go");
    press("AllActivityFrame/callPet_go");
    // Both taps send, since no answer has come in between: the panel does not hold back a second
    // request while the first is open.
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 2) << "no sent mark";
    auto* circle = window<SelectPetToChallengeFrame>("SelectPetToChallengeFrame");

    // Hidden behind another tab, the panel leaves the answer to the others.
    announce({"CallPetInTime", "mallGift"});
    hub()->setCurShowWnd("mallGift");
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(circle->isVisible());

    // With the tab in front again the same event is taken up: the panel closes the hub and opens
    // the circle.
    hub()->setCurShowWnd("CallPetInTime");
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_TRUE(circle->isVisible());
    EXPECT_EQ(timersOf(petPanel()), 0) << "the hub's hide stops the countdown";
}

TEST_F(OfferPanelsTest, CardsShowThePetNowInTheirPlaceAndOpenItsCard) {
    // Entry 18006 takes the first card although its number is the higher one, so the cards do not
    // run by ascending entry.
    offer({{18006, 0.5}, {18001, 0}}, kNow + 3600);
    openTab("CallPetInTime");
    // The label counts tenths of the price: a discount of 0.5 reads 5 and 0.9 reads 9, and a pet
    // without a discount stands at the full 10.
    EXPECT_EQ(title(LimitCallPetWindow::cardPart(1, "discount")), format(Localize_cns("DISCOUNT_INFO"), 5));
    EXPECT_EQ(title(LimitCallPetWindow::cardPart(2, "discount")), format(Localize_cns("DISCOUNT_INFO"), 10))
        << "no discount reads as 10";
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    press("AllActivityFrame/" + LimitCallPetWindow::cardPart(1, "tap"));
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo.get("entry").toInteger(), 18006);
    // The player does not own this pet, so there is no record to take a level from and the card
    // shows a question mark.
    EXPECT_EQ(card->petInfo.get("level").toString(), "?");
    EXPECT_EQ(card->path, GetDataRow("SpecialPetToCallConfig", 1).get("pathToGet").text());
    card->onCloseFrame();

    // A later offer of other pets: the built slots show them.
    hub()->hideWnd();
    offer({{11, 0.7}, {12, 0.9}}, kNow + 3600);
    // Makes entry 12 an owned pet before its card is tapped; the level of 7 can come from this
    // record alone.
    PetSystem::getInstance()->setPetInfo(501, Value::record({{"entry", 12}, {"level", 7}}));
    openHub();
    // Four different pets have been offered by now, but two at a time, so the two slots were
    // filled again and no new ones were built.
    EXPECT_EQ(petPanel()->CREATED_COUNT, 2);
    EXPECT_EQ(image(LimitCallPetWindow::cardPart(1, "head")), PetSystem::getInstance()->getPetIconImage(11).first);
    EXPECT_EQ(image(LimitCallPetWindow::cardPart(2, "quality")),
              PetQualityImage(GetDataRow("PetConfig", 12).get("Quality").toInteger()));
    EXPECT_EQ(title(LimitCallPetWindow::cardPart(2, "discount")), format(Localize_cns("DISCOUNT_INFO"), 9));
    press("AllActivityFrame/" + LimitCallPetWindow::cardPart(2, "tap"));
    EXPECT_EQ(card->petInfo.get("level").toInteger(), 7) << "an owned pet shows its own record";
}

// A player's road to the limited-time recruit: the second menu, the hub, the pet offer's tab, the go
// button and the recruit circle over the closed hub.
TEST_F(OfferPanelsTest, APlayerGoesFromTheMainScreenToTheRecruitCircle) {
    // Without the open function the go button would show the lock's tip, and the request checked
    // further down would not go out.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TUJIAN, true);
    offerOf(3);
    // The order of the keys is the order of the menu entries, which makes the pet offer the second
    // one, tapped below as menu2.
    announce({"mallGift", "CallPetInTime"});
    press("SecondMenuButton/second_btn");
    frames(12, 20);
    press("SecondMenuFrame/allActivity");
    frames(12, 20);
    ASSERT_TRUE(hub()->isVisible());
    press("AllActivityFrame/menu2");
    ASSERT_EQ(hub()->selectedKey(), "CallPetInTime");
    EXPECT_FALSE(partShown("recharge_btn")) << "no top-up button beside the pet offer";
    press("AllActivityFrame/callPet_go");
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    // The tap merely sends the request. The hub stays until the answer arrives, so the test
    // delivers it by hand.
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
    frames(12, 20);
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_TRUE(window<SelectPetToChallengeFrame>("SelectPetToChallengeFrame")->isVisible());
}

// ---- the discount packs

class GiftPacksTest : public OfferPanelsTest {
protected:
    // A pack is a list read by position from 1: name, id, price, discounted price, items. The
    // discounted price is a Value so that a test can put something other than a number there.
    static Value pack(const char* name, int64_t id, int64_t price, const Value& discounted, const Value& items) {
        return Value::list({name, id, price, discounted, items});
    }
    // Writes to info_ and nothing else; the hub learns of the packs at the next announce. The
    // default end is two days after the fixed time, and mall7 is the key that a purchase must send
    // back.
    void givePacks(const Value& data, int64_t end = kNow + 2 * kDay) {
        info_.set("discountInfo", Value::record({{"stime", kNow - kDay}, {"etime", end}, {"actkey", "mall7"}, {"data", data}}));
    }
    static std::string row(int k, const std::string& name) { return "mallGift_list_item" + std::to_string(k) + "_" + name; }
};

TEST_F(GiftPacksTest, RowsShowPricesAndUpToFiveItems) {
    // The first pack has fewer items than a row has slots and the second has six, one more than a
    // row shows.
    givePacks(Value::list({pack("Starter", 1, 600, 300, pairs({{40024, 5}, {40026, 2}})),
                           pack("Grand", 2, 6000, 3000,
                                pairs({{40024, 1}, {40026, 2}, {40027, 3}, {7001, 4}, {7002, 5}, {7004, 6}}))}));
    openTab("mallGift");
    EXPECT_EQ(title("mallGift_mg_tips"), Localize_cns("ALL_ACTIVITY_CONTENT2"));
    EXPECT_EQ(title("mallGift_mg_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT3"), 2027, 1, 17));
    // The amount is appended to the formatted text, whose own argument is empty. No test data sets
    // it here, so 10000 is the hero's balance from the fixture.
    EXPECT_EQ(title("mallGift_cur_diamond"), format(Localize_cns("I_HAVE_FUND"), "") + "10000");
    EXPECT_EQ(title(row(1, "name")), "Starter");
    EXPECT_EQ(title(row(1, "price")), Localize_cns("YUANJIA") + "600");
    EXPECT_EQ(title(row(1, "discount")), Localize_cns("TEJIA") + "300");
    EXPECT_EQ(title(row(1, "slot2_count")), "2");
    // The first pack fills two slots. The other three keep the plain frame and have an empty icon,
    // so the row looks complete.
    for (int s = 3; s <= 5; ++s) {
        EXPECT_EQ(image(row(1, "slot" + std::to_string(s) + "_frame")), "kuang_1") << s;
        EXPECT_EQ(image(row(1, "slot" + std::to_string(s) + "_icon")), "") << s;
    }
    EXPECT_EQ(title(row(2, "slot5_count")), "5");
    EXPECT_EQ(part(row(2, "slot6_icon")), nullptr) << "five items at most";
    snapshotIfRequested("AllActivityFrame_mallGift");

    updateHero(Value::record({{"gold", 4500}}));
    EXPECT_EQ(title("mallGift_cur_diamond"), format(Localize_cns("I_HAVE_FUND"), "") + "4500") << "HERO_INFO_UPDATE redraws";

    // A shorter list at the next showing hides the rows beyond it.
    hub()->hideWnd();
    // Nil items are accepted: the row still appears with its name.
    givePacks(Value::list({pack("Starter", 1, 600, 300, Value())}));
    openTab("mallGift");
    EXPECT_TRUE(partShown(row(1, "name")));
    EXPECT_FALSE(partShown(row(2, "name")));
}

TEST_F(GiftPacksTest, BuyingAsksWhenTheDiamondsSufficeElseSendsToTopUp) {
    givePacks(Value::list({pack("Starter", 1, 600, 300, pairs({{40024, 5}}))}));
    // The balance equals the discounted price exactly, the lowest one with which a purchase is
    // offered. The full price of 600 plays no part in the check.
    updateHero(Value::record({{"gold", 300}}));
    openTab("mallGift");
    press("AllActivityFrame/" + row(1, "buy"));
    ASSERT_TRUE(dialogShown()) << "diamonds equal to the price suffice";
    EXPECT_EQ(dialogText(), format(Localize_cns("CONFIRM_MALLGIFT_BUY"), 300, "Starter"));
    // A refusal must send nothing and leave the button usable, as the next tap opens the dialog
    // again.
    answer(false);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY), 0);
    press("AllActivityFrame/" + row(1, "buy"));
    answer(true);
    const Value buy = lastSent(opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY);
    EXPECT_EQ(buy["actKey"].toString(), "mall7");
    EXPECT_EQ(buy["giftId"].toInteger(), 1);

    // One diamond short: the dialog is skipped, a tip appears and the top-up screen opens. The
    // count of 1 below is the purchase confirmed before.
    updateHero(Value::record({{"gold", 299}}));
    press("AllActivityFrame/" + row(1, "buy"));
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(tagTips().back(), Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
    EXPECT_TRUE(pay() && pay()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY), 1);
}

TEST_F(GiftPacksTest, AnEndedOrEmptyPromotionShowsTheEndedTitle) {
    // Both reasons at once: the list is empty and the end lies one second in the past.
    givePacks(Value::table(), kNow - 1);
    openTab("mallGift");
    EXPECT_EQ(title("mallGift_mg_tips"), Localize_cns("YIJIESHU"));
    EXPECT_EQ(title("mallGift_mg_tips_time"), "");
    EXPECT_EQ(title("mallGift_cur_diamond"), "") << "no pack writes no diamonds";
}

TEST_F(GiftPacksTest, AMalformedPackDropsTheRunningListWhole) {
    // A valid pack is announced first, so that there is something to keep when the broken list
    // arrives.
    givePacks(Value::list({pack("Starter", 1, 600, 300, pairs({{40024, 5}}))}));
    announce({"mallGift"}, info_);
    givePacks(Value::list({pack("Broken", 2, 600, "cheap", Value())}));
    // The expectation stands before the announce that logs the line. Positions count from 1: the
    // first pack's fourth value is the text where the discounted price belongs.
    expectErrorLine("RECHARGE_ACTIVITY_LIST info.discountInfo data[1][4] is no number, record dropped");
    announce({"mallGift", "CallPetInTime"}, info_);
    EXPECT_EQ(ActivitySystem::getInstance()->getRechargeActivityInfo("discountInfo").get("data").get(1).get(1).toString(),
              "Starter");
    // The refused message named two promotions. The length of 1 shows that its list of keys was
    // dropped with its records and that the earlier list stays in force.
    EXPECT_EQ(ActivitySystem::getInstance()->getAllRechergeActivity().len(), 1u);
}

// ---- the top-up multiplier

class MultiplierTest : public OfferPanelsTest {
protected:
    // The multiplier is set apart from the other fields, so a test can pass nil for a record
    // without one. No actkey is given, which is why the query is expected to carry an empty key.
    void giveDouble(const Value& times, const Value& data) {
        Value record = Value::record({{"etime", kNow + kDay}, {"data", data}});
        record.set("times", times);
        info_.set("rechargeGetDouble", record);
    }
    // The controls start with rechargeDouble, while the tab's key is rechargeReturnDouble and the
    // record's is rechargeGetDouble.
    static std::string row(int k, const std::string& name) {
        return "rechargeDouble_list_item" + std::to_string(k) + "_" + name;
    }
};

TEST_F(MultiplierTest, TheLineNamesTheMultiplierWordAndRowsMultiplyByIt) {
    struct Case {
        int64_t times;
        const char* word;
        int64_t shown;
    };
    // Word and number are checked apart: for 12 the line is expected to use YI_BEI, while the row
    // shows 100 * 12 = 1200. The case of 10 must stay last, since the check after the loop relies
    // on the line it leaves.
    for (const Case& c : {Case{3, "SAN_BEI", 300}, Case{12, "YI_BEI", 1200}, Case{10, "SHI_BEI", 1000}}) {
        SCOPED_TRACE(c.times);
        giveDouble(c.times, Value::list({100, 680}));
        openTab("rechargeReturnDouble");
        EXPECT_EQ(rich("rechargeDouble_info"), format(Localize_cns("RECHARGE_RETURN_DOUBLE_TIPS"), Localize_cns(c.word)));
        EXPECT_EQ(rich(row(1, "text")), format(Localize_cns("ALL_ACTIVITY_CONTENT12"), 100, c.shown));
        EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE)["actKey"].toString(), "");
        hub()->hideWnd();
        frames(2, 20);
    }
    // Without a multiplier the rows show the amount twice and the line keeps its text.
    giveDouble(Value(), Value::list({100}));
    openTab("rechargeReturnDouble");
    EXPECT_EQ(rich(row(1, "text")), format(Localize_cns("ALL_ACTIVITY_CONTENT12"), 100, 100));
    // The text is still the one written for the multiplier of 10, the last case above.
    EXPECT_EQ(rich("rechargeDouble_info"), format(Localize_cns("RECHARGE_RETURN_DOUBLE_TIPS"), Localize_cns("SHI_BEI")));
}

TEST_F(MultiplierTest, OnlyOneCountsAsPaidOutAndARecordForAHiddenPanelWaits) {
    // Three amounts but, in the first answer, two states, so that the third row has no state of
    // its own.
    Value record = Value::record({{"etime", kNow + kDay}, {"times", 2}, {"actkey", "double9"}, {"data", Value::list({60, 300, 680})}});
    info_.set("rechargeGetDouble", record);
    announce({"rechargeReturnDouble", "mallGift"}, info_);
    openHub();
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE)["actKey"].toString(), "double9");
    // The states go by position. A 1 marks the row as paid out; the 2 and the missing third value
    // both read as not reached.
    deliverServerEvent(EventDefine::RECHARGE_DOUBLE_PRICE_INFO, Value::record({{"data", Value::list({1, 2})}}));
    EXPECT_EQ(image(row(1, "state")), "yiFaFang");
    EXPECT_EQ(image(row(2, "state")), "weiDaCheng");
    EXPECT_EQ(image(row(3, "state")), "weiDaCheng");
    EXPECT_EQ(title("rechargeDouble_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT6"), 2027, 1, 16, 8, 0));
    snapshotIfRequested("AllActivityFrame_rechargeReturnDouble");

    hub()->setCurShowWnd("mallGift");
    // The panel is behind another tab now. It keeps the record without painting, so the images
    // change when the tab returns: row 1 loses its mark and row 3 gains one.
    deliverServerEvent(EventDefine::RECHARGE_DOUBLE_PRICE_INFO, Value::record({{"data", Value::list({0, 0, 1})}}));
    EXPECT_EQ(image(row(1, "state")), "yiFaFang") << "a hidden panel draws nothing";
    hub()->setCurShowWnd("rechargeReturnDouble");
    EXPECT_EQ(image(row(1, "state")), "weiDaCheng");
    EXPECT_EQ(image(row(3, "state")), "yiFaFang");

    // One value that is no number rejects the message as a whole, and row 3 keeps the state of the
    // last good record.
    expectErrorLine("RECHARGE_DOUBLE_PRICE_INFO data[1] is no number, record dropped");
    deliverServerEvent(EventDefine::RECHARGE_DOUBLE_PRICE_INFO, Value::record({{"data", Value::list({"x"})}}));
    EXPECT_EQ(image(row(3, "state")), "yiFaFang");
}

TEST_F(MultiplierTest, WithoutARecordTheQueryGoesOutEmptyAndThePromotionReadsAsOut) {
    // Nothing was put into info_, so the tab is announced without a record. The panel still asks
    // the server once, with an empty key.
    openTab("rechargeReturnDouble");
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE)["actKey"].toString(), "");
    EXPECT_EQ(title("rechargeDouble_tips"), Localize_cns("ACTIVITY_IS_OUT"));
    EXPECT_EQ(title("rechargeDouble_tips_time"), "");
    // Null and not just hidden: no row has been built in this test.
    EXPECT_EQ(part(row(1, "text")), nullptr);
}

}  // namespace
}  // namespace rpg::test
