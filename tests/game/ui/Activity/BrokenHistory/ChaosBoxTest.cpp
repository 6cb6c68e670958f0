// The chaos world's earnings potions and countdown bars, the debris exchange and the debris box.
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/BrokenHistory/BHDoubleFrames.h"
#include "game/ui/Activity/BrokenHistory/BHTimeBars.h"
#include "game/ui/Activity/BrokenHistory/ChaosWorldFixture.h"
#include "game/ui/Activity/BrokenHistory/DebrisExChangeFrame.h"
#include "game/ui/Activity/BrokenHistory/TimeBoxEquipLotto.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/logic/systems/ServerClock.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Fixture that puts the hero on map 50014 with 1000 gold, 1234 green, 40 blue and no gold debris.
// The costs and prizes the windows show belong to that map, so tests that need a map without a row
// enter another one before showing anything.
class ChaosBoxTest : public ChaosWorldTest {
protected:
    // The step counts expected of the wheel (18, 24 and 35) are stated for frames of this length,
    // so a change here calls for new numbers there.
    static constexpr double kFrameMs = 20;
    static constexpr int64_t kGreen = 40002, kBlue = 40019, kGold = 40020, kDouble = 40031, kTriple = 40032;

    void SetUp() override {
        ChaosWorldTest::SetUp();
        MapSystem::getInstance()->enterMap(50014, 20, 20, 1, 1);
        updateHero(Value::record({{"gold", 1000}}));
        // Gold debris is listed with a count of 0, which bag() leaves out of the store. The
        // exchange must still read "0/500" for it.
        bag({{kGreen, 1234}, {kBlue, 40}, {kGold, 0}});
    }
    // The props store as the server would tell it: stacks with ids 901 on.
    void bag(std::vector<std::pair<int64_t, int64_t>> stacks) {
        std::vector<Value> items;
        int64_t id = 901;
        // A stack with count 0 is skipped before id++ runs, so ids stay consecutive over the kept
        // stacks. With green 5, double 0 and triple 3, green gets 901 and triple gets 902.
        for (auto [entry, count] : stacks)
            if (count > 0) items.push_back(Value::record({{"id", id++}, {"entry", entry}, {"count", count}}));
        // Windows that listen to the store repaint inside this call, which is why tests read a new
        // count right after bag() without running a frame.
        ItemSystem::getInstance()->setStoreItems(itemRefStore::DaoJu, items);
    }
    // Runs 240 ms, enough for a popup's slide in or out to finish. A popup told to close counts as
    // hidden only after its slide.
    void slideFrames() { frames(12, kFrameMs); }
    BHDoubleUseFrame* potions() { return window<BHDoubleUseFrame>("BHDoubleUseFrame"); }
    BHDoubleBuyFrame* purchase() { return window<BHDoubleBuyFrame>("BHDoubleBuyFrame"); }
    BHDoubleTimeFrame* doubleBar() { return window<BHDoubleTimeFrame>("BHDoubleTimeFrame"); }
    BrokeyHistroyBuffTimeFrame* buffBar() { return window<BrokeyHistroyBuffTimeFrame>("BrokeyHistroyBuffTimeFrame"); }
    DebrisExChangeFrame* exchange() { return window<DebrisExChangeFrame>("DebrisExChangeFrame"); }
    TimeBoxEquipLottoFrame* box() { return window<TimeBoxEquipLottoFrame>("TimeBoxEquipLottoFrame"); }
    TimeBoxEquipLottoWindow* page() { return box()->page(); }
    // Dereferences the page, so it must not be called once the box is unloaded, when page() is
    // null.
    LottoSpin& spin() { return page()->spin; }
    TimeBoxShowTipsFrame* result() { return window<TimeBoxShowTipsFrame>("TimeBoxShowTipsFrame"); }
    // Returns the raw markup, colour tokens included. A control that is not rich text gives an
    // empty string, so a search for a price in it fails rather than crashes.
    std::string rich(const std::string& path) {
        auto* t = dynamic_cast<ui::RichDisplayer*>(control(path));
        return t ? t->markup() : "";
    }
    // Showing may be refused, as on a map without prizes, so callers who depend on the box check
    // isVisible() themselves.
    void openBox() {
        box()->showWnd();
        frames(12, kFrameMs);
    }
    // Plays the server's answer to a draw. The stop is a Value so that tests can also send text or
    // a number off the ring. The item is 6001 whatever the stop, so a popup that shows another
    // prize took it from the slot. No debris is spent here, since only bag() changes the store.
    void reply(const Value& stop) {
        deliver(EventDefine::ROBBER_RECV_LOTTERY,
                Value::record({{"stopIndex", stop}, {"item", Value::record({{"entryId", 6001}})}}));
    }
    // Without a root frame, before a load or after an unload, the box counts as unmasked.
    bool masked() {
        ui::Control* mask = box()->mRootFrame ? box()->mRootFrame->findChild("maskLayer") : nullptr;
        return mask && mask->isShown();
    }
    // 20 ms frames until the spin stops; the number of steps it took.
    int spinOut() {
        // The cap of 400 frames is 8 seconds: a spin that never ends leaves the loop and fails on
        // the step count instead of hanging the run. The result is the spin's own counter, so
        // steps made before this call are included.
        for (int f = 0; f < 400 && spin().spinning(); ++f) frames(1, kFrameMs);
        return spin().steps;
    }
    void glowOut() {
        // At most 2 seconds of glow. The result popup appears when the glow is over, so tests call
        // this after spinOut() and before they look at result().
        for (int f = 0; f < 100 && spin().glowing(); ++f) frames(1, kFrameMs);
    }
    // Overwrites the costs in the table row itself, so it has to come before the showWnd() that
    // reads them. The position of a pair is the number of its box, from 1.
    void pieceCount(Value pairs) { GetDataTable("RobberConfig").get(1).set("pieceCount", pairs); }
    static Value pairs(std::initializer_list<std::pair<int64_t, int64_t>> list) {
        Value out = Value::table();
        for (auto [entry, n] : list) out.push(Value::list({entry, n}));
        return out;
    }
};

// ---- the potions

TEST_F(ChaosBoxTest, UseWithNoneOfTheChosenPotionOpensItsPurchaseAndWithOneUsesTheFirstStack) {
    // One round of the potion window: the potion tapped, the stacks held of both kinds, and
    // whether the use button must lead to the purchase.
    struct Case {
        int choice;
        int64_t doubles, triples;
        bool buys;
    };
    // The first two rows hold only the potion that was not chosen, which must not be used in its
    // place. The last two hold only the chosen one.
    for (const Case c : {Case{1, 0, 3, true}, Case{2, 2, 0, true}, Case{1, 2, 0, false}, Case{2, 0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.choice) + " " + std::to_string(c.doubles) + " " + std::to_string(c.triples));
        clearSent();
        // Green debris takes id 901, so the one potion held gets 902. An implementation that used
        // the first stack of the bag would send 901 and fail.
        bag({{kGreen, 5}, {kDouble, c.doubles}, {kTriple, c.triples}});
        potions()->showWnd();
        EXPECT_EQ(title("BHDoubleUseFrame/potion1_count"), "x" + std::to_string(c.doubles));
        EXPECT_EQ(title("BHDoubleUseFrame/potion2_count"), "x" + std::to_string(c.triples));
        // The first potion is ticked at each show, also in the third round, which follows one
        // where the second was chosen.
        EXPECT_TRUE(shown("BHDoubleUseFrame/potion1_tick"));
        slideFrames();
        press("BHDoubleUseFrame/potion" + std::to_string(c.choice));
        EXPECT_EQ(shown("BHDoubleUseFrame/potion2_tick"), c.choice == 2);
        press("BHDoubleUseFrame/use_btn");
        slideFrames();
        EXPECT_FALSE(potions()->isVisible());
        EXPECT_EQ(purchase()->isVisible(), c.buys);
        if (c.buys) {
            EXPECT_EQ(purchase()->useEntry, fieldPotion(c.choice).entry);
            EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
            // The purchase must be closed here, or it would still be visible in the rounds that
            // expect it to stay shut.
            purchase()->hideWnd();
        } else {
            ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
            EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 902) << "the potion's own stack";
            EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 1);
        }
    }
}

// The counts are read once, at showWnd(), and both the labels and the use button go by them. Four
// potions that arrive while the window is open change neither: the label stays at x0 and the
// button still leads to the purchase.
TEST_F(ChaosBoxTest, ThePotionCountsAreThoseOfTheShow) {
    bag({{kDouble, 0}});
    potions()->showWnd();
    slideFrames();
    snapshotIfRequested("BHDoubleUseFrame");
    bag({{kDouble, 4}});
    EXPECT_EQ(title("BHDoubleUseFrame/potion1_count"), "x0");
    press("BHDoubleUseFrame/use_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    EXPECT_TRUE(purchase()->isVisible()) << "none was held at the show";
}

// Buying and using are two steps tied by the store. The buy button sends the sale, and the window
// then watches the store until the bought entry turns up, uses that stack and closes.
TEST_F(ChaosBoxTest, TheBoughtPotionIsUsedAtTheFirstStoreChangeThatHoldsIt) {
    bag({});
    // The type is set before the show because the show paints the price and effect from it: type 2
    // is the triple potion at 80.
    purchase()->setType(2);
    purchase()->showWnd();
    EXPECT_NE(rich("BHDoubleBuyFrame/priceText").find("80"), std::string::npos) << rich("BHDoubleBuyFrame/priceText");
    EXPECT_NE(rich("BHDoubleBuyFrame/effectText").find(Localize_cns("SANBEIYAOSHUI")), std::string::npos);
    EXPECT_EQ(title("BHDoubleBuyFrame/gold"), "1000");
    slideFrames();
    snapshotIfRequested("BHDoubleBuyFrame");
    // No guard: each tap buys one more.
    press("BHDoubleBuyFrame/buy_btn");
    // 1000 gold covers two potions at 80, so both taps pass the price check and two sales go out,
    // each for a count of 1.
    press("BHDoubleBuyFrame/buy_btn");
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_SALE), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_SALE).get("id").toInteger(), kTriple);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_SALE).get("count").toInteger(), 1);
    bag({{kDouble, 1}, {kGreen, 9}});
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0) << "the other potion is not the one bought";
    EXPECT_TRUE(purchase()->isVisible());
    // The double potion takes id 901 and the triple 902, so the id sent proves that the stack was
    // found by its entry and not by its place.
    bag({{kDouble, 1}, {kTriple, 1}});
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 902);
    slideFrames();
    EXPECT_FALSE(purchase()->isVisible());
    bag({{kTriple, 2}});
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1) << "hidden, it listens no more";
}

// Two paths of the price check. With too little gold the buy button asks about a top-up instead of
// sending a sale; with the trade row gone the price falls back to 30 and the sale is sent even
// with no gold.
TEST_F(ChaosBoxTest, ShortDiamondsOfferTheTopUpAndAPotionWithoutATradeRowCostsThirtyUnchecked) {
    updateHero(Value::record({{"gold", 49}}));
    purchase()->setType(1);
    purchase()->showWnd();
    slideFrames();
    press("BHDoubleBuyFrame/buy_btn");
    EXPECT_NE(dialogText().find(Localize_cns("LABEL_EQUIP_LOTTO_9")), std::string::npos) << dialogText();
    // Declining leaves the purchase open, so the same button can ask again.
    answerDialog(false);
    EXPECT_TRUE(purchase()->isVisible());
    press("BHDoubleBuyFrame/buy_btn");
    answerDialog(true);
    // The month card question comes between the yes and the pay window and has to be answered
    // before PayFrame is up.
    answerMonthCard();
    EXPECT_TRUE(wm().isVisible("PayFrame"));
    slideFrames();
    EXPECT_FALSE(purchase()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_SALE), 0);
    wm().hideWindow("PayFrame");

    // A nil value removes row 7, the trade row of the double potion still chosen by setType(1).
    GetDataTable("itemTrade").set(7, Value());
    updateHero(Value::record({{"gold", 0}}));
    purchase()->showWnd();
    EXPECT_NE(rich("BHDoubleBuyFrame/priceText").find("30"), std::string::npos) << rich("BHDoubleBuyFrame/priceText");
    slideFrames();
    press("BHDoubleBuyFrame/buy_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_SALE), 1);
}

TEST_F(ChaosBoxTest, APopupIsTakenOffTheShowStackWhenAFightBegins) {
    for (BaseWnd* w : std::initializer_list<BaseWnd*>{potions(), purchase(), exchange()}) {
        SCOPED_TRACE(w->classname());
        w->showWnd();
        // The push saves the windows now shown and the pop brings the saved ones back. Since the
        // popup is hidden by hand in between, it can return only from the stack, so staying hidden
        // proves that the fight's start took it off.
        wm().pushShowStatck();
        deliver(EventDefine::COMBAT_BEGIN);
        w->hideWnd();
        wm().popShowStatck();
        EXPECT_FALSE(w->isVisible());
    }
}

// ---- the bars

TEST_F(ChaosBoxTest, TheDoubleBarCountsDownToZeroAndHidesASecondLater) {
    // The end is 3 seconds ahead, so the bar paints 3, 2, 1 and 0. Zero is still shown for a
    // second, and the fourth tick hides the bar and frees its timer.
    field->setDoubleEndTime(GetServerTime() + 3);
    doubleBar()->refreshLayer();
    ASSERT_TRUE(doubleBar()->isVisible());
    snapshotIfRequested("BHDoubleTimeFrame");
    for (const char* clock : {"00:00:03", "00:00:02", "00:00:01", "00:00:00"}) {
        EXPECT_EQ(title("BHDoubleTimeFrame/time"), Localize_cns("DOUBLETIME") + "  " + clock);
        frames(1, 1000);
    }
    EXPECT_FALSE(doubleBar()->isVisible());
    EXPECT_EQ(timersOf(doubleBar()), 0);
    // An end already past hides it at once; a new end told by the event starts it again.
    field->setDoubleEndTime(GetServerTime() - 1);
    doubleBar()->showWnd();
    EXPECT_FALSE(doubleBar()->isVisible());
    field->setDoubleEndTime(GetServerTime() + 100);
    doubleBar()->refreshLayer();
    // 3700 seconds are 1 hour, 1 minute and 40 seconds. The event replaces the count, and the next
    // tick paints it before taking anything off, so the clock reads the full 01:01:40 a second
    // later.
    deliver(EventDefine::UPDATE_DOUBLE_TIME, Value::record({{"endTime", GetServerTime() + 3700}}));
    frames(1, 1000);
    EXPECT_EQ(title("BHDoubleTimeFrame/time"), Localize_cns("DOUBLETIME") + "  01:01:40");
    // An end time that is not a number counts as no boost at all.
    deliver(EventDefine::UPDATE_DOUBLE_TIME, Value::record({{"endTime", "soon"}}));
    EXPECT_FALSE(doubleBar()->isVisible()) << "a boost reported off hides the bar";
    // The bar lies over the field, so touches have to go through its root frame to what is
    // beneath.
    EXPECT_TRUE(doubleBar()->getRootFrame()->touchPassThrough());
}

// Hours are dropped from the clock: 3700 seconds leave 100 after the full hour, shown as 01:40.
TEST_F(ChaosBoxTest, TheBuffBarShowsMinutesAndSecondsAndKeepsItsCountWhenTheStatusIsOff) {
    field->setTianfaEnd(GetServerTime() + 3700);
    buffBar()->refreshLayer();
    EXPECT_EQ(title("BrokeyHistroyBuffTimeFrame/time"), Localize_cns("TIANFA") + "(01:40)");
    snapshotIfRequested("BrokeyHistroyBuffTimeFrame");
    frames(2, 1000);
    buffBar()->hideWnd();
    field->setTianfaEnd(0);
    // Two ticks bring the clock from 01:40 to 01:38, and this show takes the next count, 01:37. An
    // end time of 0 does not reset what the bar kept while hidden.
    buffBar()->showWnd();
    ASSERT_TRUE(buffBar()->isVisible()) << "it counts on from what it kept";
    EXPECT_EQ(title("BrokeyHistroyBuffTimeFrame/time"), Localize_cns("TIANFA") + "(01:37)");
    // A negative count is the bar's sign that nothing is left, and a show then hides it again.
    buffBar()->timeCount = -1;
    buffBar()->hideWnd();
    buffBar()->showWnd();
    EXPECT_FALSE(buffBar()->isVisible());
}

// ---- the exchange

TEST_F(ChaosBoxTest, TheExchangeShowsTheCostsLevelsAndHeldDebrisOfTheMapAndFollowsTheBag) {
    exchange()->showWnd();
    ASSERT_TRUE(exchange()->isVisible());
    EXPECT_EQ(title("DebrisExChangeFrame/debris1_count"), "1234/500") << "not clamped";
    EXPECT_EQ(title("DebrisExChangeFrame/debris2_count"), "40/500");
    EXPECT_EQ(title("DebrisExChangeFrame/debris3_count"), "0/500");
    EXPECT_EQ(title("DebrisExChangeFrame/level"), format(Localize_cns("DEBRIS_TIPS2"), "10", "20"));
    struct Cost {
        int box;
        const char* image;
        const char* number;
    };
    // Boxes 1 and 3 are paid in green, 4 in blue and 6 in gold debris, so both the image and the
    // number must follow the pair at the box's own position.
    for (const Cost c : {Cost{1, "suiPian_lv", "500"}, Cost{3, "suiPian_lv", "600"}, Cost{4, "suiPian_lan", "300"},
                         Cost{6, "suiPian_jin", "100"}}) {
        EXPECT_EQ(control("DebrisExChangeFrame/" + DebrisExChangeFrame::boxName(c.box, "_cost_image"))->image(), c.image);
        EXPECT_EQ(title("DebrisExChangeFrame/" + DebrisExChangeFrame::boxName(c.box, "_cost")), c.number);
    }
    snapshotIfRequested("DebrisExChangeFrame");
    bag({{kGreen, 234}});
    EXPECT_EQ(title("DebrisExChangeFrame/debris1_count"), "234/500");
    press("DebrisExChangeFrame/" + DebrisExChangeFrame::boxName(3, "_btn"));
    EXPECT_TRUE(box()->isVisible());
    // The number of the pressed box travels to the host and on to its page, so the wheel knows
    // which of the six was opened.
    EXPECT_EQ(box()->equipType, 3);
    EXPECT_EQ(page()->equipPart, 3);
    EXPECT_TRUE(exchange()->isVisible()) << "it stays beneath the wheel";
    deliver(EventDefine::COMBAT_BEGIN_BEFORE);
    EXPECT_FALSE(exchange()->isVisible());
}

TEST_F(ChaosBoxTest, TheExchangeClosesOnAMapWithoutARowAndLeavesTheCostsAShortListLacksEmpty) {
    MapSystem::getInstance()->enterMap(777, 20, 20, 1, 1);
    exchange()->showWnd();
    EXPECT_FALSE(exchange()->isVisible());
    MapSystem::getInstance()->enterMap(50014, 20, 20, 1, 1);
    // Four pairs for six boxes. The pairs are taken by position, so box 4 shows the gold pair's
    // 90, while boxes 5 and 6 each log a line and keep an empty cost and image.
    pieceCount(pairs({{kGreen, 500}, {kGreen, 550}, {kBlue, 300}, {kGold, 90}}));
    expectErrorLine("pieceCount of map 50014 has no pair 5");
    expectErrorLine("pieceCount of map 50014 has no pair 6");
    exchange()->showWnd();
    EXPECT_EQ(title("DebrisExChangeFrame/" + DebrisExChangeFrame::boxName(4, "_cost")), "90");
    EXPECT_EQ(title("DebrisExChangeFrame/" + DebrisExChangeFrame::boxName(5, "_cost")), "");
    EXPECT_EQ(control("DebrisExChangeFrame/" + DebrisExChangeFrame::boxName(6, "_cost_image"))->image(), "");
}

// ---- the wheel

TEST_F(ChaosBoxTest, TheWheelStopsOnTheAnsweredSlotOnItsSecondLapOver20msFrames) {
    // One spin: the slot answered, the phase length expected for it and the total of steps.
    struct Case {
        int stop;
        int length;
        int steps;
    };
    // The highlight starts on slot 1, goes one whole lap of 18 and then on to the stop, which
    // makes 17 + stop steps: 18 for slot 1, 24 for slot 7 and 35 for slot 18. The lengths match
    // half of 18 + stop, rounded up: 9.5 gives 10, 12.5 gives 13 and 36 / 2 gives 18.
    for (const Case c : {Case{1, 10, 18}, Case{7, 13, 24}, Case{18, 18, 35}}) {
        SCOPED_TRACE(c.stop);
        clearSent();
        openBox();
        press("TimeBoxEquipLottoFrame/btn_lotto");
        ASSERT_EQ(sentCount(opCodes::C2G_ROBBER_LOTTERY), 1);
        EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_LOTTERY).get("index").toInteger(), 0);
        reply(c.stop);
        EXPECT_EQ(spin().phaseLength(c.stop), c.length);
        // The first and third intervals grow with the length, so a farther stop starts slower: 10
        // * 18 / 36 is 5 for slot 18, against about 2.8 for slot 1.
        EXPECT_DOUBLE_EQ(spin().intervalTime[0], 10.0 * c.length / 36);
        EXPECT_DOUBLE_EQ(spin().intervalTime[2], 10.0 * c.length / 36);
        // Each spin starts again from slot 1, although the round before left the highlight on its
        // own stop.
        EXPECT_EQ(spin().litSlot(), 1);
        EXPECT_TRUE(masked());
        EXPECT_FALSE(control("TimeBoxEquipLottoFrame/btn_lotto")->isEnabled());
        frames(9, kFrameMs);
        if (c.stop == 7) snapshotIfRequested("TimeBoxEquipLottoFrame");
        EXPECT_EQ(spinOut(), c.steps);
        // The button comes back when the wheel stops, earlier than the mask, which goes down only
        // after the glow.
        EXPECT_TRUE(control("TimeBoxEquipLottoFrame/btn_lotto")->isEnabled());
        EXPECT_TRUE(masked()) << "up through the glow";
        EXPECT_TRUE(shown("TimeBoxEquipLottoFrame/image_light" + std::to_string(c.stop)));
        glowOut();
        EXPECT_FALSE(masked());
        EXPECT_EQ(spin().litSlot(), c.stop) << "the highlight stays on the stop slot";
        ASSERT_TRUE(result()->isVisible());
        // The slot number indexes the page's own prize list from 1, and each prize is a pair of
        // entry and count.
        const Value won = page()->itemList.get(c.stop);
        EXPECT_EQ(result()->entryId, won.get(1).toInteger());
        EXPECT_EQ(title("TimeBoxShowTipsFrame/prize_count"), "x" + won.get(2).toString());
        if (c.stop == 7) {
            frames(15, kFrameMs);
            snapshotIfRequested("TimeBoxShowTipsFrame");
        }
        // Both windows are closed so that the next round opens a box at rest.
        result()->hideWnd();
        box()->hideWnd();
    }
}

TEST_F(ChaosBoxTest, ADrawNeedsAThousandOfTheFirstDebrisAndOneIsInFlightAtATime) {
    pieceCount(pairs({{kGreen, 500}, {kGreen, 550}, {kBlue, 300}, {kBlue, 300}, {kGold, 90}, {kGold, 90}}));
    // One piece short of the thousand. The price label reads 500, yet the draw is refused with a
    // floating tip and no message.
    bag({{kGreen, 999}});
    openBox();
    EXPECT_EQ(title("TimeBoxEquipLottoFrame/cost_text"), "500" + Localize_cns("PAYSUIPIAN"));
    EXPECT_EQ(title("TimeBoxEquipLottoFrame/debris_count1"), "999");
    press("TimeBoxEquipLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_LOTTERY), 0);
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().front(), Localize_cns("DEBRIS_TIPS6"));
    bag({{kGreen, 1000}});
    EXPECT_EQ(title("TimeBoxEquipLottoFrame/debris_count1"), "1000");
    press("TimeBoxEquipLottoFrame/btn_lotto");
    // The first draw has no answer yet, so this one is swallowed. The button stays enabled
    // meanwhile: the pending draw is held by a flag, not by the button.
    press("TimeBoxEquipLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_LOTTERY), 1) << "the second waits for the first answer";
    EXPECT_TRUE(control("TimeBoxEquipLottoFrame/btn_lotto")->isEnabled());
    // Unanswered, the draw stays held back until the host's next show.
    box()->hideWnd();
    openBox();
    press("TimeBoxEquipLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_LOTTERY), 2);

    // No first pair: nothing to pay with.
    pieceCount(Value::table());
    expectErrorLine("pieceCount of map 50014 has no pair 1");
    bag({{kGreen, 5000}});
    // Showing the box again reads the emptied costs and logs the line. Without a first pair even
    // 5000 pieces buy nothing.
    openBox();
    press("TimeBoxEquipLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_LOTTERY), 2);
    EXPECT_EQ(tagTexts().front(), Localize_cns("DEBRIS_TIPS6"));
}

// The mask goes up with the server's answer, not with the draw, so a slot can still be looked at
// while the answer is on its way.
TEST_F(ChaosBoxTest, ASlotsTipsOpenOnlyWhileTheMaskIsDown) {
    auto* hint = window<ItemHintFrame>("ItemHintFrame");
    openBox();
    press("TimeBoxEquipLottoFrame/image3");
    EXPECT_TRUE(hint->isVisible()) << "at rest";
    hint->hideWnd();
    press("TimeBoxEquipLottoFrame/btn_lotto");
    press("TimeBoxEquipLottoFrame/image3");
    EXPECT_TRUE(hint->isVisible()) << "while the answer is awaited";
    hint->hideWnd();
    reply(2);
    frames(4, kFrameMs);
    tap("TimeBoxEquipLottoFrame/image3");
    EXPECT_FALSE(hint->isVisible()) << "the mask takes the tap";
    spinOut();
    glowOut();
    result()->hideWnd();
    press("TimeBoxEquipLottoFrame/image3");
    EXPECT_TRUE(hint->isVisible()) << "after the result";
}

TEST_F(ChaosBoxTest, AStopSlotOffTheRingLeavesTheWheelAtRestWithALine) {
    openBox();
    // The ring has slots 1 to 18, so 0 and 19 are the nearest values outside it. A negative number
    // and a text are turned away in the same manner.
    for (const Value& stop : {Value(0), Value(19), Value(-3), Value("seven")}) {
        SCOPED_TRACE(stop.toString());
        press("TimeBoxEquipLottoFrame/btn_lotto");
        expectErrorLine("TimeBoxEquipLottoWindow.onRecvLottery stopIndex " + stop.toString());
        reply(stop);
        EXPECT_FALSE(spin().spinning());
        EXPECT_FALSE(masked());
        // A refused answer must still release the pending draw. Otherwise the next press in this
        // loop would send nothing, and the total of five draws below could not be reached.
        EXPECT_EQ(spin().sendingMessage, 0);
        EXPECT_TRUE(control("TimeBoxEquipLottoFrame/btn_lotto")->isEnabled());
        frames(30, kFrameMs);
        EXPECT_FALSE(result()->isVisible());
    }
    press("TimeBoxEquipLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_LOTTERY), 5) << "the next draw goes out";
}

// Closing the host and unloading it differ. A hidden page keeps its spin and still shows the
// prize; an unload destroys the page and its spin with it.
TEST_F(ChaosBoxTest, AHostClosedMidSpinStillGetsItsPopupAndItsUnloadEndsTheSpin) {
    openBox();
    press("TimeBoxEquipLottoFrame/btn_lotto");
    box()->hideWnd();
    reply(5);
    EXPECT_TRUE(spin().spinning()) << "an answer after the close spins unseen";
    spinOut();
    glowOut();
    EXPECT_TRUE(result()->isVisible());
    result()->hideWnd();

    openBox();
    press("TimeBoxEquipLottoFrame/btn_lotto");
    reply(12);
    frames(5, kFrameMs);
    box()->hideWnd();
    EXPECT_TRUE(spin().spinning());
    box()->unLoadWnd();
    EXPECT_EQ(box()->page(), nullptr);
    // Two seconds, longer than the spin and glow had left, in which a surviving timer would have
    // opened the result.
    frames(100, kFrameMs);
    EXPECT_FALSE(result()->isVisible()) << "a spin ended by the unload shows nothing";
    // An answer that arrives after the unload finds no page and must leave nothing behind.
    deliver(EventDefine::ROBBER_RECV_LOTTERY, Value::record({{"stopIndex", 3}}));
    EXPECT_EQ(strayControllers(), 0u);
}

TEST_F(ChaosBoxTest, ABoxWithoutEighteenPrizesOrAMapWithoutARowClosesTheHost) {
    MapSystem::getInstance()->enterMap(777, 20, 20, 1, 1);
    openBox();
    EXPECT_FALSE(box()->isVisible()) << "no prizes for the map";
    MapSystem::getInstance()->enterMap(50014, 20, 20, 1, 1);
    // The value refers to the table's own list, so clearing its 18th entry shortens the prizes the
    // box will read to 17.
    Value short17 = GetDataTable("RobberBoxConfig").get(50014).get("items");
    short17.set(18, Value());
    openBox();
    EXPECT_FALSE(box()->isVisible());
}

// ---- the player's story

TEST_F(ChaosBoxTest, FromTheExchangeTheWheelDrawsAndShowsThePrizeTheServerChose) {
    exchange()->showWnd();
    press("DebrisExChangeFrame/" + DebrisExChangeFrame::boxName(1, "_btn"));
    frames(12, kFrameMs);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(title("TimeBoxEquipLottoFrame/cost_text"), "500" + Localize_cns("PAYSUIPIAN"));
    press("TimeBoxEquipLottoFrame/btn_lotto");
    ASSERT_EQ(sentCount(opCodes::C2G_ROBBER_LOTTERY), 1);
    // The server's answer as it comes: the debris spent, then the generic event.
    bag({{kGreen, 234}, {6003, 2}});
    // Both the wheel and the exchange beneath it follow the store, so the pieces left show in
    // both: 1234 less the 1000 spent.
    EXPECT_EQ(title("TimeBoxEquipLottoFrame/debris_count1"), "234");
    EXPECT_EQ(title("DebrisExChangeFrame/debris1_count"), "234/500");
    deliverServerEvent(EventDefine::ROBBER_RECV_LOTTERY,
                       Value::record({{"stopIndex", 7}, {"item", Value::record({{"entryId", 6003}})}}));
    // Slot 7 on the second lap is 17 + 7 steps from the start.
    EXPECT_EQ(spinOut(), 24);
    glowOut();
    ASSERT_TRUE(result()->isVisible());
    EXPECT_EQ(result()->entryId, 6003);
    EXPECT_EQ(title("TimeBoxShowTipsFrame/prize_name"), "Gem Cluster");
    const ui::Control* name = control("TimeBoxShowTipsFrame/prize_name");
    ASSERT_TRUE(name->titleColor());
    EXPECT_EQ(ui::colorText(*name->titleColor()), ui::colorText(ui::colorByName("lime")));
    press("TimeBoxShowTipsFrame/prize_image");
    EXPECT_TRUE(window<ItemHintFrame>("ItemHintFrame")->isVisible());
    wm().hideWindow("ItemHintFrame");
    press("TimeBoxShowTipsFrame/close");
    frames(20, kFrameMs);
    EXPECT_FALSE(result()->isVisible());
    // The thousand is checked against the store as it now stands, so the count of draws stays at
    // one.
    press("TimeBoxEquipLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_LOTTERY), 1) << "234 debris buy no draw";
    // Closing the wheel uncovers the exchange, which was open beneath it all along.
    press("TimeBoxEquipLottoFrame/return");
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(exchange()->isVisible());
}

}  // namespace
}  // namespace rpg::test
