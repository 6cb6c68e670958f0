// The welfare lottery: the wheel's draws and spin, its window and its result popups.
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Activity/Recharge/LotteryFixture.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Pay/RechargeActivityFrame.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Drives the wheel through the steps of a draw: a tap, a confirm dialog, a message to the server,
// a reply, and then either a spin with a popup or the list of ten. The shared LottoSpin holds the
// mark for a draw in flight, the slot to stop on and the lit slot. A reply clears the mark, and so
// does showing the window again. Spins advance with the frames the tests run, so a popup appears
// after enough frames have passed. Each popup is closed before the next reply, so that a later
// check can't be met by an old one.
class WelfareLotteryTest : public LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        // Gives each test a running lottery and 5000 diamonds, enough for either draw at the usual
        // prices of 100 and 900.
        runLottery(ring());
        gold(5000);
    }
    LottoSpin& spin() { return welfare()->spin; }
    bool shown(const char* window) { return wm().isVisible(window); }
    // Hides the windows directly instead of tapping their close buttons, which may not be shown
    // yet.
    void closePopups() {
        for (const char* w : {"ActivityLottoShowTipsFrame", "ActivityLottoPetFrame", "ActivityLottoTenFrame"})
            wm().hideWindow(w);
    }
};

TEST_F(WelfareLotteryTest, TheSpinStepsAroundTheRingByTheStopSlotAndEndsOnIt) {
    struct Case {
        int slot;
        int length;
        int steps;
    };
    openWelfare();
    // The steps are two full laps of 18 plus the way from slot 1 to the stop: slot 10 takes 36 + 9
    // = 45. The phase length is a third of that, rounded up: 45 gives 15, 52 gives 18. That leaves
    // the end in the third phase for each slot listed.
    for (const Case c : {Case{1, 12, 36}, Case{2, 13, 37}, Case{10, 15, 45}, Case{17, 18, 52}, Case{18, 18, 53}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(spin().phaseLength(c.slot), c.length);
        // The prize is the one lying on the wanted slot, which makes the reply choose where the
        // wheel stops.
        welfareReply(1, "item", prizes({item(ringEntry(c.slot))}));
        ASSERT_EQ(spin().stopNum, c.slot);
        EXPECT_EQ(spin().litSlot(), 1) << "slot 1 lights first";
        EXPECT_FALSE(control("ActivityLottoFrame/btn_lotto")->isEnabled());
        // Runs the frames and gathers the frame number of each step, so the size of the list is
        // the number of steps.
        const std::vector<int> at = stepFrames(spin());
        EXPECT_EQ(static_cast<int>(at.size()), c.steps);
        // 3 L steps are allowed; the end falls in the third phase.
        EXPECT_GT(c.steps, 2 * c.length);
        EXPECT_LE(c.steps, 3 * c.length);
        EXPECT_TRUE(control("ActivityLottoFrame/image_light" + std::to_string(c.slot))->isShown());
        EXPECT_EQ(spin().litSlot(), 0);
        EXPECT_TRUE(control("ActivityLottoFrame/btn_lotto")->isEnabled()) << "enabled at the end of the steps";
        EXPECT_TRUE(maskShown(welfareHost())) << "the glow is still covered";
        // After the last step the stop slot glows for a while; the mask has to stay until the
        // popup takes over, or taps would reach the wheel in between.
        frames(26, kFrameMs);
        EXPECT_TRUE(shown("ActivityLottoShowTipsFrame"));
        EXPECT_FALSE(maskShown(welfareHost()));
        EXPECT_FALSE(control("ActivityLottoFrame/image_light" + std::to_string(c.slot))->isShown());
        closePopups();
    }
}

TEST_F(WelfareLotteryTest, PhaseOneShortensItsIntervalEachStepAndTwoSpinsOfAShowingRunAlike) {
    openWelfare();
    std::vector<int> first;
    // The second run starts without hiding the window, so the interval shortened by the first run
    // has to be reset when a spin starts.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        welfareReply(1, "item", prizes({item(ringEntry(10))}));
        // 75, 65, 55, ... ms: a step at the first frame after the gathered time reaches the interval.
        const std::vector<int> at = stepFrames(spin());
        ASSERT_GE(at.size(), 10u);
        // The numbers fit frames of 20 ms. Reaching 75 ms takes four frames and the step comes on
        // the fifth; 65 ms gives five again, 55 and 45 give four each, 35 and 25 three, 15 and 5
        // two. From the ninth step on the interval is used up and a step comes each frame.
        EXPECT_EQ(std::vector<int>(at.begin(), at.begin() + 10), (std::vector<int>{5, 10, 14, 18, 21, 24, 26, 28, 29, 30}));
        if (run == 1) {
            first = at;
        } else {
            EXPECT_EQ(at, first);
        }
        // Finishes the spin and its glow, so that the popup opens here and can be closed before
        // the next run.
        runOut(spin());
        closePopups();
    }
}

TEST_F(WelfareLotteryTest, APriceEqualToTheDiamondsDrawsAndOneLessOffersTheTopUp) {
    struct Case {
        const char* button;
        int64_t gold;
        int type;  // the draw sent, 0 for the top-up offer
        const char* text;
        int64_t price;
    };
    // Each button is tried with exactly its price and with one diamond less: 100 of 100 draws, 99
    // of 100 leads to the top-up.
    for (const Case c : {Case{"btn_lotto", 100, 1, "LABEL_EQUIP_LOTTO_13", 100},
                         Case{"btn_lotto", 99, 0, "LABEL_EQUIP_LOTTO_9", 100},
                         Case{"btn_lotto_ten", 900, 2, "LABEL_EQUIP_LOTTO_14", 900},
                         Case{"btn_lotto_ten", 899, 0, "LABEL_EQUIP_LOTTO_9", 900}}) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.gold));
        clearSent();
        gold(c.gold);
        openWelfare();
        auto r = tap(std::string("ActivityLottoFrame/") + c.button);
        ASSERT_TRUE(r.ok) << r.reason;
        // The draw dialog has the price put into its text; the top-up offer is shown as it stands.
        EXPECT_EQ(dialogText(), c.type ? format(Localize_cns(c.text), c.price) : Localize_cns(c.text));
        answer(true);
        if (c.type) {
            EXPECT_EQ(lastSent(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY).get("lotteryType").toInteger(), c.type);
            EXPECT_EQ(lastSent(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY).get("activityIndex").toInteger(), 3);
        } else {
            EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY), 0);
            EXPECT_TRUE(shown("PayFrame"));
            // The offer opens the pay window on a particular tab, not on whichever was open last.
            EXPECT_EQ(pay()->curIndex, "checkBox2");
            wm().hideWindow("PayFrame");
            // Lets the hidden pay window finish before the next case opens the wheel again.
            frames(25, 20);
        }
        welfareHost()->hideWnd();
    }
    // The purchase button over the diamonds opens the top-up screen at once.
    openWelfare();
    ASSERT_TRUE(tap("ActivityLottoFrame/btn_zuanshi").ok);
    EXPECT_TRUE(shown("PayFrame"));
}

TEST_F(WelfareLotteryTest, ADrawConfirmedWhileOneIsInFlightSendsNothingUntilAReplyOrTheNextShow) {
    openWelfare();
    draw("ActivityLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY), 1);
    // Both draw buttons share this one mark, so a ten draw is held back by a single draw in flight
    // too.
    EXPECT_EQ(spin().sendingMessage, 1);
    // The dialog still opens, but the confirmed draw is dropped.
    draw("ActivityLottoFrame/btn_lotto");
    draw("ActivityLottoFrame/btn_lotto_ten");
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY), 1);
    // No reply came: only the window's next show clears the mark.
    welfareHost()->hideWnd();
    openWelfare();
    draw("ActivityLottoFrame/btn_lotto_ten");
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY), 2);
    // Any accepted reply frees the wheel; a ten draw does so at once because it has no spin to
    // wait for.
    welfareReply(2, "item", items(3, 6001));
    EXPECT_EQ(spin().sendingMessage, 0);
    closePopups();
    draw("ActivityLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY), 3);
}

TEST_F(WelfareLotteryTest, TheStopSlotIsOneOfTheSlotsHoldingThePrizeElseSlotTen) {
    Value shared = ring();
    // Puts the same item on slots 4, 9 and 15, so the random number decides between them.
    for (int slot : {4, 9, 15}) shared.set(slot, slotOf("item", 8001));
    struct Case {
        const char* what;
        Value ring;
        Value won;
        std::vector<int> draws;  // the random sequence
        int stop;
    };
    Value nineteen = ring(19);
    Value withPet = ring();
    withPet.set(6, slotOf("pet", 18010));
    // The random number is a position in the list of matching slots, counted from 1: with 4, 9 and
    // 15 matching, a draw of 2 stops on 9. A prize found on no slot stops on 10 and is still shown
    // in its popup.
    const Case cases[] = {
        {"first of three", shared, item(8001), {1}, 4},
        {"second of three", shared, item(8001), {2}, 9},
        {"third of three", shared, item(8001), {3}, 15},
        {"on no slot", ring(), item(8001), {}, 10},
        {"only past the eighteenth", nineteen, item(ringEntry(19)), {}, 10},
        {"the count is not compared", ring(), Value::record({{"kind", "item"}, {"entry", ringEntry(7)}, {"count", 99}}),
         {}, 7},
        {"a pet", withPet, pet(18010), {}, 6},
    };
    // Belongs to the case with nineteen prizes. Its prize lies on the nineteenth entry, which has
    // no slot on the wheel, so that case also falls back to slot 10.
    expectErrorLine("itemList holds 19 prizes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runLottery(c.ring);
        openWelfare();
        // Set after the window has opened and right before the reply, which is what uses the
        // numbers.
        setGameRandomSequence(c.draws);
        welfareReply(1, c.won.get("kind").toString(), prizes({c.won}));
        EXPECT_EQ(spin().stopNum, c.stop);
        runOut(spin());
        // The popup follows the kind of the prize won, not the slot the wheel stopped on.
        EXPECT_TRUE(shown(c.won.get("kind").toString() == "pet" ? "ActivityLottoPetFrame" : "ActivityLottoShowTipsFrame"));
        closePopups();
        welfareHost()->hideWnd();
    }
}

TEST_F(WelfareLotteryTest, ARingLongerThanEighteenFillsTheEighteenSlotsOnly) {
    Value long_ = ring(19);
    expectErrorLine("itemList holds 19 prizes");
    runLottery(long_);
    openWelfare();
    // Entry 18 still has its own count, so the extra prize is cut off the end and moves nothing.
    EXPECT_EQ(control("ActivityLottoFrame/pricenum18")->title(), "x18");
    EXPECT_EQ(control("ActivityLottoFrame/pricenum19"), nullptr);
}

TEST_F(WelfareLotteryTest, AOneDrawReplyWithoutAPrizeClearsTheMarkAndStartsNoSpin) {
    openWelfare();
    draw("ActivityLottoFrame/btn_lotto");
    expectErrorLine("a one-draw reply without a prize");
    // The reply is well formed but empty, so it must still free the buttons. Otherwise the wheel
    // would stay blocked until its next show.
    welfareReply(1, "item", {});
    EXPECT_EQ(spin().sendingMessage, 0);
    EXPECT_FALSE(spin().spinning());
    EXPECT_FALSE(maskShown(welfareHost()));
    EXPECT_TRUE(control("ActivityLottoFrame/btn_lotto")->isEnabled());
}

TEST_F(WelfareLotteryTest, TheMaskCoversTheScreenFromTheSpinToThePopupAndGoesWithTheHost) {
    openWelfare();
    welfareReply(1, "item", prizes({item(ringEntry(5))}));
    EXPECT_TRUE(maskShown(welfareHost()));
    // The result of the tap isn't checked; what counts is that the window stays open.
    tap("ActivityLottoFrame/return");
    EXPECT_TRUE(welfareHost()->isVisible()) << "the mask takes the return button's tap";
    // Diamonds change on screen during the spin.
    gold(4321);
    EXPECT_EQ(control("ActivityLottoFrame/role_zuanshi")->title(), "4321");
    runOut(spin());
    EXPECT_FALSE(maskShown(welfareHost()));
    EXPECT_TRUE(shown("ActivityLottoShowTipsFrame"));
    closePopups();

    // Hidden mid-spin: no mask, nothing left running, no popup later; the next show starts at rest.
    welfareReply(1, "item", prizes({item(ringEntry(5))}));
    // Stops partway through the spin, with steps still to come.
    frames(20, kFrameMs);
    welfareHost()->hideWnd();
    EXPECT_FALSE(maskShown(welfareHost()));
    // Hiding must stop the timers and drop the window's registrations, or the spin would go on
    // unseen and open its popup over another screen.
    EXPECT_EQ(timersOf(&spin()), 0);
    EXPECT_TRUE(registrationsOf(welfare()).empty());
    // Long enough for a spin left running to show itself.
    frames(150, kFrameMs);
    EXPECT_FALSE(shown("ActivityLottoShowTipsFrame"));
    openWelfare();
    EXPECT_EQ(spin().litSlot(), 0);
    EXPECT_EQ(spin().stopNum, 0);
    EXPECT_TRUE(control("ActivityLottoFrame/btn_lotto")->isEnabled());
}

TEST_F(WelfareLotteryTest, TheBoardShowsThePricesTheDiamondsAndTheEndTime) {
    struct Case {
        int64_t end;
        std::string tips;
    };
    // The last second of a local day is written as the next day's 00:00.
    const int64_t lastSecond = nextLocalMidnight(kNow + 2 * kDay) - 1;
    const LocalDate next = *localDateOf(lastSecond + 1);
    for (const Case& c : {Case{lastSecond, format(Localize_cns("ACTIVITY_FINISH_TIME"), next.year, next.month, next.day, 0, 0)},
                          Case{kNow - 1, Localize_cns("YIJIESHU")}}) {
        runLottery(ring(), 120, 1000, c.end);
        openWelfare();
        EXPECT_EQ(control("ActivityLottoFrame/tips")->title(), c.tips);
        EXPECT_EQ(control("ActivityLottoFrame/lotto_once_pay_zuanshi")->title(), "120");
        EXPECT_EQ(control("ActivityLottoFrame/lotto_ten_pay_zuanshi")->title(), "1000");
        EXPECT_EQ(control("ActivityLottoFrame/role_zuanshi")->title(), "5000");
        EXPECT_EQ(welfareHost()->mElemList["title"]->title(), "Lucky Wheel");
        welfareHost()->hideWnd();
    }
    // After the end, draws are still sent: the server answers.
    openWelfare();
    draw("ActivityLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY), 1);
    snapshotIfRequested("ActivityLottoFrame");
}

TEST_F(WelfareLotteryTest, ASlotTapPreviewsItsPrizeAPetWithQuestionMarksOwnedOrNot) {
    Value withPet = ring();
    withPet.set(6, slotOf("pet", 301));  // the sample roster's fox
    runLottery(withPet);
    openWelfare();
    ASSERT_TRUE(tap("ActivityLottoFrame/image6").ok);
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo.get("entry").toInteger(), 301);
    // A wheel pet is a prize and not one the player owns, so the card has no level to give and
    // shows a question mark.
    EXPECT_EQ(card->petInfo.get("level").toString(), "?");
    card->hideWnd();
    ASSERT_TRUE(tap("ActivityLottoFrame/item_name2").ok);
    auto* hint = window<ItemHintFrame>("ItemHintFrame");
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->show_source, "shop");
    const Item* previewed = hint->item();
    ASSERT_NE(previewed, nullptr);
    EXPECT_EQ(previewed->getEntryId(), ringEntry(2));
    // The previewed item is made for the hint, so it needs the preview mark and a quality taken
    // from its template; without them there would be no owned item to read these from.
    EXPECT_EQ(previewed->getProperty("equip_preview").toInteger(), 1) << "equipment is previewed";
    EXPECT_GT(previewed->getProperty("equip_quality").toInteger(), 0) << "with its template's quality";
    EXPECT_EQ(previewed->getProperty("equip_quality").toInteger(), previewed->getRefProperty("quality").toInteger());
    // What lies over a slot's image lets taps through to it.
    for (const char* over : {"image_choose", "image_kuang", "pricenum", "image_light"})
        for (const int slot : {1, 18}) {
            const std::string name = over + std::to_string(slot);
            const ui::Control* c = control("ActivityLottoFrame/" + name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_TRUE(c->touchPassThrough()) << name;
        }
}

TEST_F(WelfareLotteryTest, TenDrawsListTheirPrizesWithoutASpinAndScrollWhenTallerThanTheView) {
    struct Case {
        int prizes;
        float height;
        double speed;
        int ticks;  // 10 ms ticks until the close button shows; 0 when it shows at once
    };
    openWelfare();
    auto* ten = window<ActivityLottoTenFrame>("ActivityLottoTenFrame");
    // The content height is 184 for each prize plus 8: ten give 1848, three give 560. The speed is
    // 3 for each prize, so long and short lists take the same time: 62 ticks of 30 make 1860 and
    // 62 of 12 make 744, in both cases the first tick to reach the height. Three prizes fit the
    // view and don't scroll.
    for (const Case c : {Case{10, 1848, 30, 62}, Case{4, 744, 12, 62}, Case{3, 560, 0, 0}}) {
        SCOPED_TRACE(c.prizes);
        welfareReply(2, "item", items(c.prizes, 6001));
        EXPECT_FALSE(spin().spinning());
        EXPECT_FALSE(maskShown(welfareHost()));
        EXPECT_TRUE(control("ActivityLottoFrame/btn_lotto")->isEnabled());
        ASSERT_TRUE(ten->isVisible());
        EXPECT_FLOAT_EQ(ten->elem<ui::ScrollArea>("prizeList")->contentSize().h, c.height);
        EXPECT_TRUE(control("ActivityLottoTenFrame/row" + std::to_string(c.prizes))->isShown());
        // With ten prizes there is no eleventh row to look at.
        if (c.prizes < 10) {
            EXPECT_FALSE(control("ActivityLottoTenFrame/row" + std::to_string(c.prizes + 1))->isShown());
        }
        if (c.ticks == 0) {
            EXPECT_TRUE(ten->mElemList["close_btn"]->isShown());
            EXPECT_TRUE(control("ActivityLottoTenFrame/finish")->isShown());
        } else {
            EXPECT_DOUBLE_EQ(ten->speed, c.speed);
            int ticks = 0;
            // The limit of 200 ticks ends the loop if the close button never shows; the count
            // below then fails.
            while (ticks < 200 && !ten->mElemList["close_btn"]->isShown()) {
                EXPECT_FALSE(control("ActivityLottoTenFrame/finish")->isShown());
                frames(1, 10);
                ++ticks;
            }
            EXPECT_EQ(ticks, c.ticks);
            EXPECT_TRUE(control("ActivityLottoTenFrame/finish")->isShown());
            // A timer of 0 means that the scroll has ended by itself.
            EXPECT_EQ(ten->timer, 0);
        }
        if (c.prizes == 10) snapshotIfRequested("ActivityLottoTenFrame");
        ASSERT_TRUE(tap("ActivityLottoTenFrame/close_btn").ok);
        EXPECT_FALSE(ten->isVisible());
    }
    // Hidden while it scrolls: the scroll stops; shown again, it starts from the top.
    welfareReply(2, "item", items(10, 6001));
    frames(20, 10);
    ten->hideWnd();
    EXPECT_EQ(timersOf(ten), 0);
    welfareReply(2, "item", items(10, 6001));
    // Both the stored offset and the view's own position have to return to 0, or the new list
    // would open partway down.
    EXPECT_EQ(ten->beginY, 0);
    EXPECT_FLOAT_EQ(ten->elem<ui::ScrollArea>("prizeList")->scrollPos().y, 0);
}

TEST_F(WelfareLotteryTest, MoreThanTenPrizesListTheFirstTenAndATapPreviewsARowsPrize) {
    openWelfare();
    expectErrorLine("holds 12 prizes");
    auto won = items(11, 6001);
    // Eleven items and a pet put in second place make twelve prizes. The reply is announced as
    // items, yet row 2 must open the pet card, since each prize carries its own kind.
    won.insert(won.begin() + 1, LottoPrizeField{"pet", 18010, 1, 0});
    welfareReply(2, "item", won);
    auto* ten = window<ActivityLottoTenFrame>("ActivityLottoTenFrame");
    // The height is that of ten rows, so the two prizes too many leave no gap at the bottom.
    EXPECT_FLOAT_EQ(ten->elem<ui::ScrollArea>("prizeList")->contentSize().h, 1848);
    EXPECT_EQ(control("ActivityLottoTenFrame/row2_name")->title(), "Lucky Cat");
    EXPECT_EQ(control("ActivityLottoTenFrame/row1_name")->title(), "Red Potion");
    ASSERT_TRUE(tap("ActivityLottoTenFrame/row2_image").ok);
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo.get("combateForce").toString(), "?");
}

TEST_F(WelfareLotteryTest, ThePetPopupClosesThreeSecondsAfterItsShowEvenBeforeItsCloseButton) {
    auto* popup = window<ActivityLottoPetFrame>("ActivityLottoPetFrame");
    popup->showActivityLottoPetFrame(18010);
    EXPECT_EQ(control("ActivityLottoPetFrame/petName")->title(), "Lucky Cat");
    EXPECT_FALSE(control("ActivityLottoPetFrame/soulNote")->isShown()) << "the wheel's pets show no conversion note";
    // 149 frames of 20 ms make 2980 ms, just short of the three seconds; the two frames further
    // down bring it to 3020.
    frames(149, 20);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->setAttack);
    EXPECT_FALSE(popup->mElemList["close"]->isShown()) << "the looping show action has not ended";
    snapshotIfRequested("ActivityLottoPetFrame");
    frames(2, 20);
    EXPECT_FALSE(popup->isVisible());
    // Closing must let go of the pet's player, so the next showing builds a new one.
    EXPECT_EQ(popup->player, nullptr);
    EXPECT_GE(GameSound::get().resets, 1);

    // A show action that ends goes over to the looping idle and brings the close button.
    popup->showActivityLottoPetFrame(18010);
    ASSERT_NE(popup->player, nullptr);
    // Sends the notice by hand, because a looping action doesn't end on its own.
    popup->onAnimNotice("end");
    EXPECT_EQ(popup->player->actor().action(), "idle");
    EXPECT_TRUE(popup->player->actor().isActionLooping());
    EXPECT_TRUE(popup->mElemList["close"]->isShown());
    popup->hideWnd();

    // Without a pet there is nothing to wait for: its close button shows at once.
    popup->setResult(0, false);
    popup->showWnd();
    EXPECT_TRUE(popup->mElemList["close"]->isShown());
    ASSERT_TRUE(tap("ActivityLottoPetFrame/close").ok);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(WelfareLotteryTest, TheItemPopupUnderAConfirmDialogMovesToTheEffectLayerAndOpensNoTips) {
    openWelfare();
    welfareReply(1, "item", prizes({item(5002)}));
    runOut(spin());
    auto* popup = window<ActivityLottoShowTipsFrame>("ActivityLottoShowTipsFrame");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(control("ActivityLottoShowTipsFrame/prize_name")->title(), "Legend Blade");
    // Without a dialog the popup lies on the top layer. A dialog moves it to the effect layer, and
    // it stays there after the dialog is answered.
    EXPECT_EQ(popup->mRootFrame->layer(), ui::Layer::Top);
    snapshotIfRequested("ActivityLottoShowTipsFrame");
    ASSERT_TRUE(tap("ActivityLottoShowTipsFrame/prize_name").ok);
    auto* hint = window<ItemHintFrame>("ItemHintFrame");
    ASSERT_TRUE(hint->isVisible());
    // The hint is for looking at the prize only, so its deal button is hidden.
    EXPECT_FALSE(hint->getDealButton()->isVisible());
    hint->hideWnd();

    // A dialog seen during the showing: the effect layer, and no tips until the next show.
    MsgSystem::getInstance()->ConfirmDialog("?");
    EXPECT_EQ(popup->mRootFrame->layer(), ui::Layer::Effect);
    answer(false);
    // The dialog is already gone, yet the tap must open nothing: the popup remembers having seen
    // it until it is shown again.
    tap("ActivityLottoShowTipsFrame/prize_name");
    EXPECT_FALSE(hint->isVisible());
    popup->hideWnd();
    // Shown under an open dialog.
    MsgSystem::getInstance()->ConfirmDialog("?");
    // A dialog that is open before the showing has to be noticed too, not just one that opens
    // during it.
    popup->showWnd();
    EXPECT_EQ(popup->mRootFrame->layer(), ui::Layer::Effect);
    EXPECT_FALSE(popup->canClick);
    answer(false);
    // A close runs the zoom-out once.
    ASSERT_TRUE(tap("ActivityLottoShowTipsFrame/close").ok);
    // The second tap falls into the running zoom-out and must not start it again.
    tap("ActivityLottoShowTipsFrame/close");
    frames(15, 20);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(WelfareLotteryTest, TheItemPopupOfEntry18001ShowsThePetImageAndThePrizesOwnName) {
    auto* popup = window<ActivityLottoShowTipsFrame>("ActivityLottoShowTipsFrame");
    // The popup takes the entry and the list of prizes before it is shown; the name comes from the
    // record in that list.
    popup->setTable(18001, Value::list({Value::record({{"classname", "PetInfo"}, {"entry", 18001}, {"name", "Drake"}})}));
    popup->showWnd();
    EXPECT_EQ(control("ActivityLottoShowTipsFrame/prize_name")->title(), "Drake");
    EXPECT_EQ(control("ActivityLottoShowTipsFrame/prize_image")->image(), "pet_3001");
}

TEST_F(WelfareLotteryTest, FromTheTopUpActivitiesLotteryEntryADrawSpinsAndShowsItsPrize) {
    Value info = Value::table();
    // Replaces the lottery from SetUp with one announced among the top-up activities, so the wheel
    // is reached through that window's first cell.
    info.set("activityChoujiang", Value::record({{"title", "Lucky Wheel"}, {"endTime", kNow + kDay}, {"oncePrice", 100},
                                                 {"tenPrice", 900}, {"index", 3}, {"itemList", ring()}}));
    announce(keys({"activityChoujiang"}), info);
    window<RechargeActivityFrame>("RechargeActivityFrame")->showWnd();
    frames(15, 20);
    step("RechargeActivityFrame/" + RechargeActivityFrame::cellName(1) + "_btn");
    ASSERT_TRUE(welfareHost()->isVisible());
    draw("ActivityLottoFrame/btn_lotto");
    EXPECT_EQ(lastSent(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY).get("lotteryType").toInteger(), 1);
    welfareReply(1, "item", prizes({item(ringEntry(12))}));
    EXPECT_TRUE(maskShown(welfareHost()));
    runOut(spin());
    auto* popup = window<ActivityLottoShowTipsFrame>("ActivityLottoShowTipsFrame");
    ASSERT_TRUE(popup->isVisible());
    // The popup must carry the prize from the reply, here the one on slot 12.
    EXPECT_EQ(popup->entryId, ringEntry(12));
    EXPECT_EQ(control("ActivityLottoShowTipsFrame/prize_name")->title(), "Silver Ore");
}

TEST_F(WelfareLotteryTest, AMalformedDrawAnswerIsDroppedAndFiresNothing) {
    openWelfare();
    draw("ActivityLottoFrame/btn_lotto");
    struct Case {
        int type;
        std::vector<LottoPrizeField> won;
        const char* line;
    };
    // Covers a draw type other than 1 and 2, an unknown kind, an entry of 0 and a list of 51.
    // Twelve prizes are accepted elsewhere and cut to ten rows, while 51 drop the whole reply.
    for (const Case& c : {Case{3, prizes({item(6001)}), "lotteryType is no draw kind"},
                          Case{1, {LottoPrizeField{"gem", 6001, 1, 0}}, "prize 1 is of no kind"},
                          Case{1, {LottoPrizeField{"item", 0, 1, 0}}, "prize 1 has no entry"},
                          Case{2, items(51, 6001), "holds too many prizes"}}) {
        expectErrorLine(c.line);
        welfareReply(c.type, "item", c.won);
        // A dropped reply never reaches the wheel, so the mark of the one draw sent above holds
        // through all four cases.
        EXPECT_EQ(spin().sendingMessage, 1) << c.line;
    }
}

}  // namespace
}  // namespace rpg::test
