/*
 * Runs the top-up screen and its three pages, the gift cards, the top-up amounts and the VIP
 * privileges. A test puts the hero's records, VIP level, role age, store settings or an offer in
 * place, then opens a tab and reads the controls or the page objects. Purchases are checked as the
 * ids handed to the store and server traffic as counts of sent messages; both add up over a test,
 * so later checks expect the earlier entries too. Opening the VIP tab can bring up the gift
 * window, which is therefore hidden before the test goes on.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/logic/systems/PaySystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Pay/PayFixture.h"
#include "game/ui/Pay/RechargeGiftWindow.h"
#include "game/ui/Pay/RechargeWindow.h"
#include "game/ui/Pay/VipGiftFrame.h"
#include "game/ui/Pay/VipPriWindow.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "launch/LaunchInit.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using Names = std::vector<std::string>;

class PayFrameTest : public PayFixture {
protected:
    // Shows the tab and lets 240 ms pass in 12 frames. Tab 2 sends the month-card query when
    // shown, and it is answered here so that nothing is still waiting for it during the checks.
    void open(int tab) {
        pay()->showPayFrame(tab);
        frames(12, 20);
        if (tab == 2) answerMonthCard();
    }
    RechargeGiftWindow* gifts() { return pay()->giftPage(); }
    RechargeWindow* amounts() { return pay()->amountsPage(); }
    VipPriWindow* vip() { return pay()->vipPage(); }
    // Falls back to the title for controls that are not rich text; the path must name an existing
    // control.
    std::string text(const std::string& path) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(control(path));
        return rich ? rich->plainText() : control(path)->title();
    }
    void vipHero(int64_t level, int64_t exp) { updateHero(Value::record({{"VIP_level", level}, {"VIP_exp", exp}})); }
    // A role made that many seconds ago.
    void roleAge(int64_t seconds) { RoleSystem::getInstance()->setRoleCreateTime(GetServerTime() - seconds); }
};

// ---- the screen

TEST_F(PayFrameTest, EachTabShowsItsPageAndTheSharedControlsItOwns) {
    const struct {
        int tab;
        const char* page;
        bool tips, feed;
    } cases[] = {{1, "rechargeGiftWindow", false, false}, {2, "rechargeWindow", true, false}, {3, "vipPriWindow", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        open(c.tab);
        EXPECT_EQ(pay()->curIndex, "checkBox" + std::to_string(c.tab));
        for (const char* page : {"rechargeGiftWindow", "rechargeWindow", "vipPriWindow"})
            EXPECT_EQ(shown(std::string("PayFrame/") + page), std::string(page) == c.page) << page;
        EXPECT_EQ(shown("PayFrame/tips"), c.tips);
        EXPECT_EQ(shown("PayFrame/vip_feed"), c.feed);
        EXPECT_FALSE(shown("PayFrame/sdkpay_btn")) << "no single top-up without IsUserPay";
        EXPECT_FALSE(shown("PayFrame/sdkpay_anmiation"));
        snapshotIfRequested("PayFrame_tab" + std::to_string(c.tab));
        // The VIP tab may open the gift window over the screen, and it must not stay up into the
        // next case.
        wm().hideWindow("VipGiftFrame");
        pay()->hideWnd();
    }
}

TEST_F(PayFrameTest, AnIndexOutsideOneToThreeShowsNothingAndKeepsTheTab) {
    // The string "2" and the number 2.5 are refused like 0 and 4: an index is neither converted
    // nor rounded.
    for (const Value& index : {Value(0), Value(4), Value(5), Value("2"), Value(2.5), Value()}) {
        SCOPED_TRACE(index.toString());
        pay()->showPayFrame(index);
        EXPECT_FALSE(pay()->isVisible());
        EXPECT_FALSE(pay()->curIndex.has_value());
    }
    open(2);
    EXPECT_FALSE(shown("PayFrame/rechargeGiftWindow")) << "a page is hidden until it is shown";
    EXPECT_FALSE(shown("PayFrame/vipPriWindow"));
    pay()->showPayFrame(7);
    EXPECT_EQ(pay()->curIndex, "checkBox2");
    pay()->showPayFrame(3);
    EXPECT_TRUE(shown("PayFrame/vipPriWindow")) << "a shown screen turns to the tab asked for";
    EXPECT_FALSE(shown("PayFrame/rechargeWindow"));
}

TEST_F(PayFrameTest, TheReturnSlidesOutHidesOnceAndAShowByNameOpensTheGiftCards) {
    int hides = 0;
    // Counts the hides of this screen alone, so the gift window's hide does not add to it. The
    // handler captures locals by reference and is kept in a variable, since the same object is
    // needed to unregister it before the test ends.
    EventHandler counter = makeEventHandler([&](Object*, const Value& args) {
        if (args.get("window").object() == pay()) ++hides;
    });
    RegisterEvent(EventDefine::UI_HIDE, counter, nullptr);
    open(3);
    wm().hideWindow("VipGiftFrame");
    ASSERT_TRUE(tap("PayFrame/return"));
    frames(9, 20);
    EXPECT_TRUE(pay()->isVisible()) << "still sliding after 180 ms";
    // 9 frames of 20 ms make 180 ms, 3 more make 240 ms: the hide falls between the two checks.
    frames(3, 20);
    EXPECT_FALSE(pay()->isVisible());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(pay()->curIndex.has_value());
    UnRegisterEvent(EventDefine::UI_HIDE, counter, nullptr);

    EXPECT_FALSE(control("PayFrame")->isVisible()) << "the hide hides the screen's frame";
    // A show by name gives no tab; it opens tab 1 although tab 3 was the last one open.
    wm().showWindow("PayFrame");
    EXPECT_EQ(pay()->curIndex, "checkBox1");
    EXPECT_TRUE(shown("PayFrame/rechargeGiftWindow"));
    EXPECT_FALSE(shown("PayFrame/vipPriWindow"));
}

TEST_F(PayFrameTest, ATapOnTheShownTabChangesNothingAndAShowStopsTheHerosWalk) {
    open(1);
    EXPECT_EQ(heroCalls().front(), "moveStop");
    // The frame's own parts: the return over everything, no close button, the badge letting taps through.
    EXPECT_EQ(control("PayFrame/return")->layer(), ui::Layer::Top);
    EXPECT_FALSE(shown("PayFrame/close_btn"));
    EXPECT_TRUE(control("PayFrame/cz_icon")->touchPassThrough());
    ASSERT_TRUE(tap("PayFrame/checkBox2"));
    EXPECT_NE(window<MsgWaitingFrame>("MsgWaitingFrame")->delayShowTimer, 0) << "the month-card query waits";
    answerMonthCard();
    EXPECT_EQ(pay()->curIndex, "checkBox2");
    EXPECT_FALSE(shown("PayFrame/rechargeGiftWindow")) << "the page left is hidden";
    EXPECT_EQ(sentCount(opCodes::C2G_WAR_HORN_REWARD_INFO), 1);
    ASSERT_TRUE(tap("PayFrame/checkBox2"));
    EXPECT_EQ(sentCount(opCodes::C2G_WAR_HORN_REWARD_INFO), 1) << "the second tap asks nothing";
    EXPECT_TRUE(shown("PayFrame/rechargeWindow"));
    ASSERT_TRUE(tap("PayFrame/checkBox1"));
    ASSERT_TRUE(tap("PayFrame/checkBox2"));
    answerMonthCard();
    EXPECT_EQ(sentCount(opCodes::C2G_WAR_HORN_REWARD_INFO), 2) << "one query per show of the tab";
}

TEST_F(PayFrameTest, TheLayersPurchaseLoadsTheScreenWithoutShowingIt) {
    pay()->payMoneyToDiamond(5);
    EXPECT_EQ(purchases(), (std::vector<int64_t>{5}));
    EXPECT_TRUE(pay()->isLoaded());
    EXPECT_FALSE(pay()->isVisible());
    // The call by method name takes its arguments as a list and ends in the same purchase, added
    // after the first.
    EXPECT_EQ(pay()->layerCall("payMoneyToDiamond", Value::list({6})), Value(true));
    EXPECT_EQ(purchases(), (std::vector<int64_t>{5, 6}));
}

// ---- gift cards

TEST_F(PayFrameTest, ANewRoleAtVipZeroSeesFirstTopUpMonthCardDailyThenEveryVipLevelFromTwo) {
    // A record of 1 means the first top-up is still to be made; 0 means it has been made. The
    // first top-up card depends on it.
    record(opSaveRecordKey::IsFirstRecharge, 1);
    roleAge(3600);
    open(1);
    Names expected{"rechargeGiftWindow_firstPay", "rechargeGiftWindow_MonthCard", "rechargeGiftWindow_dailyPay"};
    // At VIP 0 the list starts at level 2, so there is no card for level 1.
    for (int level = 2; level <= DEFALUT_VIP_MAX_LEVEL; ++level) expected.push_back(RechargeGiftWindow::vipCardName(level));
    EXPECT_EQ(gifts()->shownCards(), expected);
    // Stacked one under the other.
    EXPECT_EQ(control("PayFrame/rechargeGiftWindow_dailyPay")->y(), 2 * RechargeGiftWindow::kCardH);
    // The list is exactly as high as its cards: with 15 as the highest level, 3 + 14 cards make 17
    // times kCardH.
    EXPECT_EQ(dynamic_cast<ui::ScrollArea*>(control("PayFrame/rechargeGiftWindow_list"))->contentSize().h,
              expected.size() * RechargeGiftWindow::kCardH);
    // The first top-up's four rewards, the pet without a count.
    EXPECT_EQ(control("PayFrame/rechargeGiftWindow_firstPay_slot1_count")->title(), "x3");
    EXPECT_EQ(control("PayFrame/rechargeGiftWindow_firstPay_slot3_count")->title(), "");
    EXPECT_EQ(control("PayFrame/rechargeGiftWindow_firstPay_slot3_icon")->image(), "pet_301");
    EXPECT_EQ(control("PayFrame/rechargeGiftWindow_dailyPay_slot2_count")->title(), "x5");
    EXPECT_EQ(text("PayFrame/rechargeGiftWindow_dailyPay_text"), "创角七日内每日充值，可领每日充值礼包");
}

TEST_F(PayFrameTest, TheCardsFollowTheRecordsTheRolesAgeAndTheVipLevel) {
    // Seven days are 7 * 86400 = 604800 seconds, and the daily card goes at exactly that age.
    // Level cards run from the one after the hero's up to 15: VIP 5 leaves 6 to 15, ten cards, and
    // VIP 15 leaves none. VIP 0 is the exception and starts at 2, giving fourteen.
    const struct {
        const char* what;
        int64_t age, vip;
        Value firstPay, daily;
        Names firstCards;  // the leading cards
        size_t vipCards;
    } cases[] = {
        {"one second short of seven days", 604799, 0, Value(0), Value(), {"rechargeGiftWindow_MonthCard", "rechargeGiftWindow_dailyPay"}, 14},
        {"seven days", 604800, 0, Value(0), Value(), {"rechargeGiftWindow_MonthCard", "rechargeGiftWindow_vip2"}, 14},
        {"today's daily top-up made", 100, 0, Value(0), Value(1), {"rechargeGiftWindow_MonthCard", "rechargeGiftWindow_vip2"}, 14},
        {"a daily record of false", 100, 0, Value(0), Value(false), {"rechargeGiftWindow_MonthCard", "rechargeGiftWindow_dailyPay"}, 14},
        {"VIP 5", 604800, 5, Value(0), Value(), {"rechargeGiftWindow_MonthCard", "rechargeGiftWindow_vip6"}, 10},
        {"the highest level", 604800, 15, Value(0), Value(), {"rechargeGiftWindow_MonthCard"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        record(opSaveRecordKey::IsFirstRecharge, c.firstPay);
        // A nil value leaves an empty record, while false writes a record holding false; both keep
        // the daily card in place, and 1 takes it away.
        record(opSaveRecordKey::dailyRecharge, c.daily);
        roleAge(c.age);
        vipHero(c.vip, 0);
        open(1);
        const Names cards = gifts()->shownCards();
        // Stops the test on a short list, as the range built below would otherwise run past its
        // end.
        ASSERT_GE(cards.size(), c.firstCards.size());
        EXPECT_EQ(Names(cards.begin(), cards.begin() + c.firstCards.size()), c.firstCards);
        EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](const std::string& n) { return n.find("_vip") != n.npos; }),
                  c.vipCards);
        pay()->hideWnd();
    }
}

TEST_F(PayFrameTest, TheSpecialRanksShowTheirImagesAndTheOthersTheVipBadgeAndNumber) {
    open(1);
    for (int level : {12, 13, 14, 15}) {
        SCOPED_TRACE(level);
        const std::string card = "PayFrame/" + RechargeGiftWindow::vipCardName(level);
        // The ranks begin at 13, so level 12 is the last with a badge and number. The image is
        // found by level - 13: 13 takes entry 0, 15 takes entry 2.
        const bool special = level > 12;
        EXPECT_EQ(shown(card + "_rank"), special);
        EXPECT_EQ(shown(card + "_vipImage"), !special);
        EXPECT_EQ(shown(card + "_vipNum"), !special);
        if (special) {
            const char* images[] = {"VIPbiaoShi_houjue2", "VIPbiaoShi_gongjue2", "VIPbiaoShi_chengzhu2"};
            EXPECT_EQ(control(card + "_rank")->image(), images[level - 13]);
        } else {
            EXPECT_EQ(control(card + "_vipImage")->image(), "VIP12");
            EXPECT_EQ(control(card + "_vipNum")->title(), "12");
        }
    }
    EXPECT_EQ(control("PayFrame/rechargeGiftWindow_vip4_amount")->title(), format(Localize_cns("PRICE_TITLE2"), 2000));
}

TEST_F(PayFrameTest, ARewardIconPreviewsItsItemOrPetAndAMissingSecondPrizeHidesItsSlot) {
    open(1);
    const std::string three = "PayFrame/rechargeGiftWindow_vip3_slot";
    EXPECT_TRUE(shown(three + "1_icon"));
    EXPECT_FALSE(shown(three + "2_icon")) << "VIP 3 names one prize";
    // The hidden slot also has no preview entry, so there is nothing for a tap to open.
    EXPECT_FALSE(gifts()->previews.count("rechargeGiftWindow_vip3_slot2_icon"));

    // The handler is called with the icon's name instead of a tap, so the card does not have to be
    // scrolled into view first.
    gifts()->onClickReward(Value::record({{"name", "rechargeGiftWindow_vip3_slot1_icon"}}));
    Item* item = ItemSystem::getInstance()->shownItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getProperty("entry").toInteger(), 40026);
    EXPECT_EQ(item->getProperty("equip_preview").toInteger(), 1);
    EXPECT_EQ(item->getProperty("equip_quality").toInteger(), 102);

    gifts()->onClickReward(Value::record({{"name", "rechargeGiftWindow_vip2_slot2_icon"}}));
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->unlockSkill, -1);
    EXPECT_EQ(card->petInfo["entry"].toInteger(), 301);
    // A previewed pet has no stats: these six fields hold the text "?", while the two intimacy
    // fields checked below hold the number 0.
    for (const char* field : {"level", "combateForce", "lover", "max_hp", "attack", "defence"})
        EXPECT_EQ(card->petInfo[field].toString(), "?") << field;
    EXPECT_EQ(card->petInfo["intimate"].toInteger(), 0);
    EXPECT_EQ(card->petInfo["maxIntimateRecord"].toInteger(), 0);
}

TEST_F(PayFrameTest, TheMonthCardTextCarriesThePriceExceptInEnglish) {
    open(1);
    EXPECT_NE(text("PayFrame/rechargeGiftWindow_MonthCard_text").find("25"), std::string::npos);
    pay()->hideWnd();
    // The screen is unloaded so that its pages are built again under the new language.
    pay()->unLoadWnd();
    sdk("language", "en");
    forgetLanguage();
    open(1);
    EXPECT_EQ(text("PayFrame/rechargeGiftWindow_MonthCard_text").find("25"), std::string::npos);
    forgetLanguage();
}

// ---- top-up amounts

TEST_F(PayFrameTest, SevenPacksPairUpByRowAndTheChannelWithoutRowTwoShiftsThem) {
    using Rows = std::vector<std::pair<int64_t, int64_t>>;
    open(2);
    // Each pair is one row, left and right pack; a 0 on the right means none, so the seventh pack
    // stands alone and its neighbour is hidden.
    EXPECT_EQ(amounts()->rows, (Rows{{1, 2}, {3, 4}, {5, 6}, {7, 0}}));
    EXPECT_EQ(amounts()->maxPayIndex, 7);
    EXPECT_FALSE(shown("PayFrame/" + RechargeWindow::rightName(4)));
    EXPECT_EQ(control("PayFrame/" + RechargeWindow::leftName(2) + "_gain")->title(), "300" + Localize_cns("JING_SHI"));
    EXPECT_EQ(control("PayFrame/" + RechargeWindow::leftName(2) + "_price")->title(), "30" + GetYuanTitle());
    EXPECT_EQ(control("PayFrame/" + RechargeWindow::leftName(1) + "_image")->image(), "CZED_01");
    pay()->hideWnd();
    pay()->unLoadWnd();

    sdk("QD_Key", "plavenet");
    open(2);
    // Without pack 2 the six others close up: pack 3 moves to the right of row 1, and three full
    // rows remain.
    EXPECT_EQ(amounts()->rows, (Rows{{1, 3}, {4, 5}, {6, 7}}));
}

TEST_F(PayFrameTest, BeforeTheFirstTopUpAPackAsksWithItsDoubledDiamondsAndTheLargestBuysAtOnce) {
    record(opSaveRecordKey::IsFirstRecharge, 1);
    open(2);
    ASSERT_TRUE(tap("PayFrame/" + RechargeWindow::leftName(2)));  // pack 3: 300 and 30
    ASSERT_TRUE(dialogShown());
    // The first top-up doubles the diamonds before the extra is added: 2 * 300 + 30 = 630.
    EXPECT_EQ(dialogText(), format(Localize_cns("FIRST_RECHARGE_TIPS"), 630));
    EXPECT_TRUE(purchases().empty()) << "nothing before the answer";
    answer(true);
    EXPECT_EQ(purchases(), (std::vector<int64_t>{3}));
    ASSERT_TRUE(tap("PayFrame/" + RechargeWindow::leftName(1)));
    answer(false);
    EXPECT_EQ(purchases(), (std::vector<int64_t>{3}));
    // Row 4 lies further down the list and has to be scrolled into view before a tap can hit it.
    dynamic_cast<ui::ScrollArea*>(control("PayFrame/rechargeWindow_list"))->scrollTo(0, 1000);
    ASSERT_TRUE(tap("PayFrame/" + RechargeWindow::leftName(4)));  // pack 7, the largest
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(purchases(), (std::vector<int64_t>{3, 7}));

    record(opSaveRecordKey::IsFirstRecharge, 0);
    dynamic_cast<ui::ScrollArea*>(control("PayFrame/rechargeWindow_list"))->scrollTo(0, 0);
    ASSERT_TRUE(tap("PayFrame/" + RechargeWindow::rightName(1)));
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(purchases(), (std::vector<int64_t>{3, 7, 2}));
    // Buying hands an id to the store and leaves the hero's gold alone, even after three
    // purchases.
    EXPECT_EQ(GetHeroProperty("gold").toInteger(), 10000) << "the client grants nothing";
}

TEST_F(PayFrameTest, ARunningPayBackOfferReplacesEveryBonusAndNoOfferShowsTheTables) {
    const std::string pack3 = "PayFrame/" + RechargeWindow::leftName(2) + "_bonus";
    const std::string pack4 = "PayFrame/" + RechargeWindow::rightName(2) + "_bonus";
    const int64_t now = GetServerTime();
    // The offer names pack 4 only, which lets pack 3 show what happens to a pack that the offer
    // leaves out.
    auto offer = [](int64_t start, int64_t end) {
        return Value::record({{"startTime", start},
                              {"endTime", end},
                              {"payBackList", Value::list({Value::record({{"itemId", 4}, {"rebate", 99}})})}});
    };
    // The case without an offer has to come first, because a delivered offer is kept for later
    // shows. Once one is known the table's bonuses are gone: while it runs, pack 4 shows 99
    // instead of 68 and pack 3 nothing, and outside its time both show nothing. An end equal to
    // now already counts as over.
    const struct {
        const char* what;
        Value offer;
        bool bonus3;
        std::string bonus4;
    } cases[] = {
        {"no offer: the table's bonuses", Value(), true, format(Localize_cns("CHONG_ZHI_TIPS3"), 68)},
        {"an offer running now", offer(now - 10, now + 10), false, format(Localize_cns("CHONG_ZHI_TIPS3"), 99)},
        {"an offer that has ended", offer(now - 10, now), false, ""},
        {"an offer still to come", offer(now + 1, now + 10), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.offer.isTable()) deliverServerEvent(EventDefine::PAY_BACK_SERVER, c.offer);
        open(2);
        EXPECT_EQ(shown(pack3), c.bonus3);
        EXPECT_EQ(shown(pack4), !c.bonus4.empty());
        if (!c.bonus4.empty()) {
            EXPECT_EQ(control(pack4)->title(), c.bonus4);
        }
        pay()->hideWnd();
    }
    // While shown the tab follows a new offer.
    open(2);
    deliverServerEvent(EventDefine::PAY_BACK_SERVER, offer(now - 10, now + 10));
    EXPECT_EQ(control(pack4)->title(), format(Localize_cns("CHONG_ZHI_TIPS3"), 99));
}

TEST_F(PayFrameTest, WithTheStoresOwnTopUpOnlyItsButtonBuysRechargeIdOne) {
    sdk("IsUserPay", "true");
    open(2);
    EXPECT_TRUE(shown("PayFrame/sdkpay_btn"));
    EXPECT_TRUE(shown("PayFrame/sdkpay_anmiation"));
    ASSERT_TRUE(tap("PayFrame/" + RechargeWindow::leftName(2)));
    // In this mode the rows are still there, but a tap on one buys nothing.
    EXPECT_TRUE(purchases().empty());
    ASSERT_TRUE(tap("PayFrame/sdkpay_btn"));
    EXPECT_EQ(purchases(), (std::vector<int64_t>{1}));

    record(opSaveRecordKey::IsFirstRecharge, 1);
    ASSERT_TRUE(tap("PayFrame/sdkpay_btn"));
    EXPECT_EQ(dialogText(), Localize_cns("FIRST_RECHARGE_TIPS2"));
    answer(true);
    EXPECT_EQ(purchases(), (std::vector<int64_t>{1, 1}));
    open(3);
    EXPECT_FALSE(shown("PayFrame/sdkpay_btn")) << "the VIP tab hides it";
}

TEST_F(PayFrameTest, TheMonthCardFollowsThePlatformOnBothPathsAndCanBeClosedByTheStore) {
    const struct {
        engine::Platform platform;
        int firstPay;
        int64_t id;
    } cases[] = {{engine::Platform::Android, 0, 1000},
                 {engine::Platform::Android, 1, 1000},
                 {engine::Platform::WindowsPhone, 0, 2},
                 {engine::Platform::WindowsPhone, 1, 2}};
    // The card's id depends on the platform, 2 on Windows Phone and 1000 on Android, and must be
    // the same whether the purchase goes straight to the store or through the question.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::platformName(c.platform)) + (c.firstPay ? " before" : " after") + " the first top-up");
        engine::engine().setTargetPlatform(c.platform);
        record(opSaveRecordKey::IsFirstRecharge, c.firstPay);
        open(2);
        // Purchases pile up across the cases, so each one compares with the count taken just
        // before its tap.
        const size_t before = purchases().size();
        ASSERT_TRUE(tap("PayFrame/rechargeWindow_monthCard"));
        if (c.firstPay) {
            EXPECT_EQ(dialogText(), Localize_cns("FIRST_RECHARGE_TIPS3"));
            answer(true);
        }
        ASSERT_EQ(purchases().size(), before + 1);
        EXPECT_EQ(purchases().back(), c.id);
        pay()->hideWnd();
    }
    // The platform is set on the shared engine and the last case leaves it at Windows Phone, so it
    // is put back.
    engine::engine().setTargetPlatform(engine::Platform::Android);
    // A tap anywhere on the row is a tap on the row: its parts let touches through.
    for (const char* part : {"frame", "icon", "title", "text", "price"})
        EXPECT_TRUE(control(std::string("PayFrame/rechargeWindow_monthCard_") + part)->touchPassThrough()) << part;
    pay()->unLoadWnd();
    sdk("CanBuyMonthCard", "false");
    open(2);
    EXPECT_TRUE(shown("PayFrame/rechargeWindow_monthCardCover"));
    EXPECT_FALSE(tap("PayFrame/rechargeWindow_monthCard"));
}

// ---- VIP privileges

TEST_F(PayFrameTest, TheStripNamesTheLevelTheNextOneAndWhatIsMissing) {
    // The missing amount is the next level's total less the experience: 80000 - 60000 = 20000 at
    // VIP 12. The tab follows the hero's level, except that VIP 0 opens tab 1, as the tabs start
    // there. The last level has no next one and gets a fixed line.
    const struct {
        int64_t level, exp;
        bool rank;
        std::string line;
        int64_t tab;
    } cases[] = {
        {0, 0, false, format(Localize_cns("CHONG_ZHI_TIPS13"), "#VIP 0", 60, "#VIP 1"), 1},
        {12, 60000, false, format(Localize_cns("CHONG_ZHI_TIPS13"), "#VIP 12", 20000, "#VIP_HOUJUE"), 12},
        {13, 80000, true, format(Localize_cns("CHONG_ZHI_TIPS13"), "#VIP_HOUJUE", 40000, "#VIP_GONGJUE"), 13},
        {15, 0, true, Localize_cns("CHONG_ZHI_TIPS7"), 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        vipHero(c.level, c.exp);
        open(3);
        EXPECT_EQ(vip()->line, c.line);
        EXPECT_EQ(shown("PayFrame/vipPriWindow_rank"), c.rank);
        EXPECT_EQ(shown("PayFrame/vipPriWindow_vipNum"), !c.rank);
        if (!c.rank) {
            EXPECT_EQ(control("PayFrame/vipPriWindow_vipNum")->title(), std::to_string(c.level));
        }
        if (c.level == 13) {
            EXPECT_EQ(control("PayFrame/vipPriWindow_rank")->image(), "VIPbiaoShi_houjue2");
        }
        EXPECT_EQ(vip()->index, c.tab);
        EXPECT_EQ(control("PayFrame/" + VipPriWindow::tabName(c.tab))->font(), "ht_24_cc_stroke_saddlebrown_Y10");
        EXPECT_EQ(control("PayFrame/" + VipPriWindow::tabName(c.tab == 1 ? 2 : 1))->titleColor(), ui::colorByName("white"));
        EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(control("PayFrame/" + VipPriWindow::tabName(c.tab)))->isChecked());
        wm().hideWindow("VipGiftFrame");
        pay()->hideWnd();
    }
    // VIP 1's first line carries its total top-up.
    vipHero(0, 0);
    open(3);
    EXPECT_NE(text("PayFrame/vipPriWindow_privilege").find("1.累计充值60钻石"), std::string::npos);
}

TEST_F(PayFrameTest, TheBarIsTheExperienceOverTheNextLevelFullAtTheTopAndEmptyForAZeroRow) {
    // 500 of the 2000 that VIP 4 needs gives 0.25. At VIP 15 there is no next level, so the bar is
    // full; a next level that needs 0 gives an empty bar instead of a division by zero.
    const struct {
        const char* what;
        int64_t level, exp;
        double fraction;
    } cases[] = {
        {"a quarter of VIP 4", 3, 500, 0.25},
        {"the top level", 15, 0, 1},
        {"a next level that needs nothing", 3, 500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Changes the row the first case reads too, so this case has to stay last.
        if (c.fraction == 0) GetDataRow("VipEXP", 4).set("exp", 0);
        vipHero(c.level, c.exp);
        open(3);
        EXPECT_DOUBLE_EQ(vip()->shownFraction, c.fraction);
        wm().hideWindow("VipGiftFrame");
        pay()->hideWnd();
    }
}

TEST_F(PayFrameTest, ALevelTabShowsItsPrivilegesUntilTheNextShowGoesBackToTheHerosLevel) {
    vipHero(3, 1000);
    open(3);
    wm().hideWindow("VipGiftFrame");
    auto* row = dynamic_cast<ui::ScrollArea*>(control("PayFrame/vipPriWindow_tabs"));
    // The tabs start at level 1 with offset 0, so level 3 stands two steps in.
    EXPECT_EQ(row->scrollPos().x, 2 * VipPriWindow::kTabStep) << "the row starts at the hero's level";
    ASSERT_TRUE(tap("PayFrame/" + VipPriWindow::tabName(5)));
    EXPECT_EQ(vip()->index, 5);
    ASSERT_TRUE(tap("PayFrame/checkBox1"));
    ASSERT_TRUE(tap("PayFrame/checkBox3"));
    wm().hideWindow("VipGiftFrame");
    EXPECT_EQ(vip()->index, 3) << "a show goes back to the hero's level";
    ASSERT_TRUE(tap("PayFrame/" + VipPriWindow::tabName(5)));
    EXPECT_EQ(vip()->index, 5);
    EXPECT_NE(text("PayFrame/vipPriWindow_privilege").find("3000"), std::string::npos);

    // The error line is announced before the call that logs it. Names that do not fit the tab
    // pattern, with a number or without, are logged and choose nothing.
    expectErrorLine("VipPriWindow.onClickCheckBox checkBox name is vipPriWindow_level5");
    vip()->onClickCheckBox(Value::record({{"name", "vipPriWindow_level5"}}));
    expectErrorLine("VipPriWindow.onClickCheckBox checkBox name is vipPriWindow_level");
    vip()->onClickCheckBox(Value::record({{"name", "vipPriWindow_level"}}));
    EXPECT_EQ(vip()->index, 5);

    // With the row at its start the left arrow has nowhere to go and the position stays at 0; the
    // right arrow then moves it by one tab.
    row->scrollTo(0, 0);
    ASSERT_TRUE(tap("PayFrame/vipPriWindow_left"));
    EXPECT_EQ(row->scrollPos().x, 0);
    ASSERT_TRUE(tap("PayFrame/vipPriWindow_right"));
    EXPECT_EQ(row->scrollPos().x, VipPriWindow::kTabStep);
    EXPECT_EQ(vip()->index, 5) << "the arrows choose nothing";
}

TEST_F(PayFrameTest, TheVipGiftFillsItsSlotsInOrderAndOneClaimClosesIt) {
    auto* gift = window<VipGiftFrame>("VipGiftFrame");
    const struct {
        const char* what;
        int64_t level;
        Value taken;
        bool shown;
    } hidden[] = {{"VIP 0", 0, Value(), false}, {"taken", 6, Value(1), false}, {"VIP 6", 6, Value(), true}};
    // The gift window opens by itself with the VIP tab, if the hero is above VIP 0 and has no
    // record of having taken the gift. The last case clears the record that the one before it set.
    for (const auto& c : hidden) {
        SCOPED_TRACE(c.what);
        vipHero(c.level, 0);
        record(opSaveRecordKey::vipGifts, c.taken);
        open(3);
        EXPECT_EQ(gift->isVisible(), c.shown);
        pay()->hideWnd();
        wm().hideWindow("VipGiftFrame");
    }
    // Hero level 6 and the empty record carry over from the last case, so the gift shows again.
    open(3);
    snapshotIfRequested("VipGiftFrame");
    // VIP 6: no coins, 100 diamonds and one item.
    EXPECT_EQ(control("VipGiftFrame/gift1_icon")->image(), "item_10005");
    // With no coins the diamonds move up to slot 1, the item follows in slot 2 and slot 3 is
    // hidden.
    EXPECT_EQ(control("VipGiftFrame/gift1_count")->title(), "x100");
    EXPECT_EQ(control("VipGiftFrame/gift2_icon")->image(), GetItemImageNameByEntryId(40024).image);
    EXPECT_EQ(control("VipGiftFrame/gift2_count")->title(), "x8");
    EXPECT_EQ(control("VipGiftFrame/gift2_name")->title(), "Stamina Potion") << "a material shows its name";
    EXPECT_FALSE(shown("VipGiftFrame/gift3_icon"));
    const Value diamonds = gift->previews["gift1_icon"];
    // The preview tuple counts from 1: kind, entry and count. Its entry 50002 is not the number in
    // the icon's name, item_10005.
    EXPECT_EQ(diamonds[1].toString() + " " + diamonds[2].toString() + " " + diamonds[3].toString(), "item 50002 100");

    ASSERT_TRUE(tap("VipGiftFrame/lingqu"));
    EXPECT_EQ(sentCount(opCodes::C2G_BUY_VIP_GIFTS), 1);
    EXPECT_FALSE(gift->isVisible());
    // VIP 5's coins and two items fill all three slots again.
    pay()->hideWnd();
    // No answer came to the claim, so no record says the gift was taken and the window opens again
    // at VIP 5.
    vipHero(5, 0);
    open(3);
    EXPECT_TRUE(shown("VipGiftFrame/gift3_icon"));
    EXPECT_EQ(control("VipGiftFrame/gift1_icon")->image(), "item_10003");
}

}  // namespace
}  // namespace rpg::test
