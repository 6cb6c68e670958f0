/*
 * Drives the quick recruit window by taps and checks what it shows, asks and sends for a given
 * purse, VIP level and set of save records. The fight and the sweep take different roads: a paid
 * fight compares its price with the diamonds before it asks, while the sweep asks first and
 * compares after the yes. Records written with record() go in quietly, so the tests set them
 * before open(), whose show makes the window read them; updateHero() serves for changes that an
 * open window must notice. PetSystem holds the state left behind: the kind of recruit last sent (1
 * fight, 2 sweep) and the pet handed on to the prize list.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PetRecruitRunMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/PetInvite/QuickRecruitPrizeFrame.h"
#include "support/Snapshot.h"
#include "game/ui/PetInvite/RecruitRunFixture.h"

namespace rpg::test {
namespace {

// The wanderer (18000) costs 10 a fight in the sample prices and fills its progress in 10 fights.
constexpr int64_t kPet = 18000;

class QuickRecruitTest : public RecruitRunTest {
protected:
    QuickRecruitFrame* qr() { return window<QuickRecruitFrame>("QuickRecruitFrame"); }
    // The four values after the entry are passed as 0 because the window works them out again at
    // its show, from the hero, the records and the price table. The five frames of 50 ms let the
    // slide-in finish, so taps that follow meet a window at rest.
    void open(int64_t entry = kPet) {
        qr()->setRecruitArgs(entry, 0, 0, 0, 0);
        qr()->ShowAction();
        wm().showWindow("QuickRecruitFrame");
        frames(5, 50);
    }
    void tapRecruit() {
        // ASSERT_TRUE returns from this helper alone: after a failed tap the test is marked failed
        // but still runs on from the call.
        auto r = tap("QuickRecruitFrame/recruit");
        ASSERT_TRUE(r.ok) << r.reason;
    }
    void tapSweep() {
        auto r = tap("QuickRecruitFrame/sweep");
        ASSERT_TRUE(r.ok) << r.reason;
    }
    std::string tip() { return qr()->elem<ui::RichDisplayer>("progressTip")->plainText(); }
};

// With no diamonds at all, the one free fight must skip both the price check and the dialog,
// leaving a single request of the fight type. The sweep price stays at 10 x 10 = 100, since free
// fights take nothing off it in this window.
TEST_F(QuickRecruitTest, AFreeFightGoesOutAtOnceEvenWithoutDiamonds) {
    hero(0);
    record(opSaveRecordKey::RecruitBateFreeCount, 1);
    open();
    EXPECT_TRUE(shown("QuickRecruitFrame/freeRow"));
    EXPECT_FALSE(shown("QuickRecruitFrame/bateRow"));
    EXPECT_EQ(title("QuickRecruitFrame/freeValue"), "1");
    EXPECT_EQ(title("QuickRecruitFrame/wipeValue"), "100") << "ten fight prices, whatever the free fights";
    tapRecruit();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(sentField(opCodes::C2G_PET_QUICK_RECRUIT, "entryId"), kPet);
    EXPECT_EQ(sentField(opCodes::C2G_PET_QUICK_RECRUIT, "rtype"), opQuickRecruitType::Combate);
    EXPECT_EQ(PetSystem::getInstance()->getRecvType(), 1);
    EXPECT_EQ(topUps(2), 0);
}

TEST_F(QuickRecruitTest, FreeFightsAreTheRecordOrTheDefaultPlusTheVipBonus) {
    struct Case {
        Value record;
        int64_t vip;
        int64_t free;
    };
    // A nil record and a record of 0 are different cases: nil falls back to the configured
    // default, while 0 means the free fights are used up. The VIP bonus is added to either, so a
    // record of 0 at VIP 3 gives 0 + 1 = 1 free fight, and the default at VIP 6 gives two more
    // than at VIP 0.
    const Case cases[] = {{Value(), 0, opQuickRecruitConfig::RecruitBateFreeCount},
                          {Value(), 6, opQuickRecruitConfig::RecruitBateFreeCount + 2},
                          {Value(0), 3, 1},
                          {Value(0), 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toString() + " vip " + std::to_string(c.vip));
        hero(500, c.vip);
        record(opSaveRecordKey::RecruitBateFreeCount, c.record);
        open();
        EXPECT_EQ(qr()->freeBateCount, c.free);
        EXPECT_EQ(shown("QuickRecruitFrame/freeRow"), c.free > 0);
        EXPECT_EQ(shown("QuickRecruitFrame/bateRow"), c.free == 0);
        EXPECT_EQ(title("QuickRecruitFrame/bateValue"), c.free > 0 ? "0" : "10");
        // Hiding makes the next open() a new show, which reads the next case's record.
        qr()->hideWnd();
    }
}

// The columns are entry, fight price, sweep price, count and hoop price. With the 0.85 discount
// the fight costs 25 x 0.85 = 21.25, floored to 21, and the sweep 250 x 0.85 = 212.5, floored to
// 212. Deriving the sweep from the floored fight price would give 210, so the table's own sweep
// price has to be discounted by itself.
TEST_F(QuickRecruitTest, TheOfferFloorsEachPriceAfterItsOwnProduct) {
    usePriceTable("18000,25,250,10,10\n");
    PetSystem::getInstance()->setPetListToCallInLimitTime(keyed(kPet, Value::record({{"discount", 0.85}})));
    hero(1000);
    record(opSaveRecordKey::RecruitBateFreeCount, 0);
    open();
    EXPECT_EQ(title("QuickRecruitFrame/bateValue"), "21");
    EXPECT_EQ(title("QuickRecruitFrame/wipeValue"), "212") << "floor(250 x 0.85), not 10 x 21";
    tapSweep();
    EXPECT_NE(dialogText().find("212"), std::string::npos) << dialogText();
}

// What remains is the table's count less the attempts recorded for that pet: 10 - 10 = 0, 10 - 9 =
// 1, and 10 when there is no record. The first and last cases both end at 0 remaining with
// different labels, so the full label can't be chosen from the remaining number alone.
TEST_F(QuickRecruitTest, TheBarAndTheTipFollowTheShownPetsAttempts) {
    usePriceTable("18000,10,100,10,10\n301,15,150,0,20\n");
    struct Case {
        int64_t entry;
        Value attempts;
        const char* label;
        int64_t remaining;
    };
    const Case cases[] = {{kPet, keyed(kPet, 10), "INTIMATE_IS_FULL", 0},
                          {kPet, keyed(kPet, 9), "INTIMATE_IS_NOT_FULL", 1},
                          {kPet, Value(), "INTIMATE_IS_NOT_FULL", 10},
                          // A count of 0 draws an empty bar and never divides by it.
                          {301, Value(), "INTIMATE_IS_NOT_FULL", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " " + std::to_string(c.remaining));
        record(opSaveRecordKey::quickRecruitList, c.attempts);
        open(c.entry);
        EXPECT_EQ(title("QuickRecruitFrame/progressLabel"), Localize_cns(c.label));
        EXPECT_EQ(tip(), format(Localize_cns("CALL_FAIL_TIPS"), c.remaining)) << "written at every show";
        // The name in its quality's colour: the wanderer's first quality, the fox's second.
        EXPECT_EQ(control("QuickRecruitFrame/petName")->titleColor(),
                  ui::colorByName(c.entry == kPet ? "navajowhite" : "lime"));
        qr()->hideWnd();
    }
}

// The guard counts from the last accepted tap, whatever the dialog's answer was. The tap at 2999
// ms is dropped without restarting it; otherwise the one at 3000 ms would be dropped too.
TEST_F(QuickRecruitTest, AFightTapWithinThreeSecondsOfTheLastIsIgnoredUntilTheNextShow) {
    hero(1000);
    record(opSaveRecordKey::RecruitBateFreeCount, 0);
    open();
    tapRecruit();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogText(), format(Localize_cns("CONSUME_ZHAOJIBUXIA"), 10));
    answer(false);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_QUICK_RECRUIT), 0);
    frames(1, 2999);
    tapRecruit();
    EXPECT_FALSE(dialogShown()) << "2999 ms after the last accepted tap";
    frames(1, 1);
    tapRecruit();
    ASSERT_TRUE(dialogShown()) << "3000 ms after it";
    answer(true);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_QUICK_RECRUIT), 1);
    EXPECT_EQ(PetSystem::getInstance()->getRecvType(), 1);

    qr()->hideWnd();
    // open() advances just 250 ms, far inside the three seconds, so a dialog at the next tap can
    // come only from the guard having been cleared by the show.
    open();
    tapRecruit();
    EXPECT_TRUE(dialogShown()) << "a show clears the guard";
    answer(false);
}

// The fight costs 10 and the hero has 5, so the tap ends at the top-up screen without a dialog.
// That refused tap counts as accepted for the guard.
TEST_F(QuickRecruitTest, ARefusedFightStillStartsTheGuardAndSendsToTopUp) {
    hero(5);
    record(opSaveRecordKey::RecruitBateFreeCount, 0);
    open();
    tapRecruit();
    EXPECT_TRUE(tipped("DO_NOT_HAVE_ENOUGH_GOLD"));
    // topUps() also closes the top-up screen it finds, which clears the way for the second tap.
    EXPECT_EQ(topUps(2), 1);
    EXPECT_FALSE(dialogShown());
    // Enough diamonds now rule out a second refusal on price, so the missing dialog 1000 ms later
    // is the guard's doing.
    hero(1000);
    frames(1, 1000);
    tapRecruit();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_QUICK_RECRUIT), 0);
}

// The two free fights neither make the sweep free nor lower its price of 100. The sweep has no
// three-second guard like the fight's: the later taps come with no frames run in between and are
// still answered.
TEST_F(QuickRecruitTest, TheSweepAsksBeforeItComparesThePrice) {
    hero(0);
    record(opSaveRecordKey::RecruitBateFreeCount, 2);
    open();
    snapshotIfRequested("QuickRecruitFrame_free");
    tapSweep();
    ASSERT_TRUE(dialogShown()) << "asked first, with 0 diamonds";
    EXPECT_EQ(dialogText(), format(Localize_cns("SWEEP_TIPS"), 100));
    answer(true);
    EXPECT_TRUE(tipped("DO_NOT_HAVE_ENOUGH_GOLD"));
    EXPECT_EQ(topUps(2), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_QUICK_RECRUIT), 0);

    PetSystem* pets = PetSystem::getInstance();
    // A pet other than the window's serves as a marker: it must survive a no, and only the yes to
    // an affordable sweep may replace it with kPet.
    pets->setCurrentRecruitPet(Value(301));
    hero(1000);
    tapSweep();
    answer(false);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_QUICK_RECRUIT), 0);
    EXPECT_EQ(pets->getCurrentRecruitPet(), Value(301)) << "a declined sweep leaves the layer's pet";

    tapSweep();
    answer(true);
    EXPECT_EQ(sentField(opCodes::C2G_PET_QUICK_RECRUIT, "entryId"), kPet);
    EXPECT_EQ(sentField(opCodes::C2G_PET_QUICK_RECRUIT, "rtype"), opQuickRecruitType::Wipe);
    EXPECT_EQ(pets->getCurrentRecruitPet(), Value(kPet));
    EXPECT_EQ(pets->getRecvType(), 2);
}

TEST_F(QuickRecruitTest, AHeroChangeRedrawsTheBalanceAndThePrices) {
    hero(300);
    record(opSaveRecordKey::RecruitBateFreeCount, 1);
    open();
    EXPECT_EQ(title("QuickRecruitFrame/fundValue"), "300");
    auto* sweep = dynamic_cast<ui::RichDisplayer*>(control("QuickRecruitFrame/sweepText"));
    ASSERT_NE(sweep, nullptr);
    const std::string sweepLine = sweep->plainText();
    // Sent as a hero update rather than through record(), because the open window has to hear of
    // it. Dropping the free count from 1 to 0 in the same update swaps the free row for the priced
    // one, so balance and prices are seen to change together.
    updateHero(Value::record(
        {{"gold", 40}, {"saveRecord", keyed(opSaveRecordKey::RecruitBateFreeCount, Value::list({0}))}}));
    EXPECT_EQ(title("QuickRecruitFrame/fundValue"), "40");
    EXPECT_TRUE(shown("QuickRecruitFrame/bateRow"));
    EXPECT_EQ(title("QuickRecruitFrame/bateValue"), "10");
    EXPECT_EQ(sweep->plainText(), sweepLine) << "redrawn, not added to";
    snapshotIfRequested("QuickRecruitFrame_paid");
}

// The same prize event is delivered twice: with quick recruit hidden it opens nothing, with it
// shown it opens the list over the window.
TEST_F(QuickRecruitTest, PrizesOpenTheListOnlyFromAShownWindowAndTheReturnSlidesOut) {
    hero(1000);
    const Value prizes = Value::list({Value::list({"item", Value::list({50001, 3})})});
    deliverServerEvent(EventDefine::PET_QUICK_RECRUIT_PRIZE, Value::record({{"result", prizes}}));
    auto* list = window<QuickRecruitPrizeFrame>("QuickRecruitPrizeFrame");
    EXPECT_FALSE(list->isVisible()) << "no quick recruit shown";

    open();
    PetSystem::getInstance()->setCurrentRecruitPet(Value(kPet));
    deliverServerEvent(EventDefine::PET_QUICK_RECRUIT_PRIZE, Value::record({{"result", prizes}}));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->getRelateParent(), qr());
    EXPECT_EQ(list->currentRecruitPet, Value(kPet));
    // The list takes the pet over and PetSystem's copy is emptied, so a later prize event can't
    // pick up this sweep's pet.
    EXPECT_TRUE(PetSystem::getInstance()->getCurrentRecruitPet().isNil());
    EXPECT_TRUE(qr()->isVisible()) << "stays beneath the list";

    list->popShowWnd();
    EXPECT_TRUE(qr()->isVisible());
    EXPECT_FLOAT_EQ(qr()->getRootFrame()->alignOffset().x, 0) << "shown again without a slide";
    // The slide-out takes time: the window is still visible after 100 ms and gone by 250 ms.
    ASSERT_TRUE(tap("QuickRecruitFrame/return").ok);
    frames(2, 50);
    EXPECT_TRUE(qr()->isVisible());
    frames(3, 50);
    EXPECT_FALSE(qr()->isVisible());
    // Slid out, then shown by an opener without the slide: it stands at once.
    wm().showWindow("QuickRecruitFrame");
    // The slide-out leaves the root frame moved aside, so a show without the slide must put the
    // offset back to 0 or the window would stand out of place.
    EXPECT_FLOAT_EQ(qr()->getRootFrame()->alignOffset().x, 0) << "a plain show after a slide-out";
}

}  // namespace
}  // namespace rpg::test
