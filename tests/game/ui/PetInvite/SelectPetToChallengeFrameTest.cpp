#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/PetInvite/OneKeyTurnFrame.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/PetInvite/RecruitCircleFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using P = std::vector<std::pair<int64_t, ui::Point>>;

class SelectPetToChallengeFrameTest : public RecruitCircleTest {
protected:
    bool turning() { return circle()->turnPending; }
    bool buttonsEnabled() {
        return ctl("turn")->isEnabled() && ctl("oneKeyTurn")->isEnabled() && ctl("return")->isEnabled();
    }
    // The places' positions, as the circle lays them out.
    static ui::Point slot(int64_t s) {
        ui::Point at;
        EXPECT_TRUE(SelectPetToChallengeFrame::slotPlace(s, at));
        return at;
    }
    static ui::Point order(int k) {
        ui::Point at;
        EXPECT_TRUE(SelectPetToChallengeFrame::orderPlace(k, at));
        return at;
    }
    std::string plain(const char* name) {
        auto* text = dynamic_cast<ui::RichDisplayer*>(ctl(name));
        return text ? text->plainText() : "(none)";
    }
};

bool samePlaces(const P& a, const P& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || a[i].second.x != b[i].second.x || a[i].second.y != b[i].second.y) return false;
    return true;
}

// The guard runs on the engine's clock from the last tap taken; a hide and a show clear it. The
// effect lasts 1000 ms here, so the button is back before the guard ends.
TEST_F(SelectPetToChallengeFrameTest, TurnTapsWithinThreeSecondsAreIgnored) {
    setEffectMs(1000);
    openCircle(opPetQuality::green, 20, 5, {301, 15});
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    EXPECT_TRUE(turning()) << "a free turn starts at once";
    frames(20, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP), 1);
    ASSERT_FALSE(turning());

    // 2000 ms after the first: ignored, and the guard still runs from the first.
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    EXPECT_FALSE(turning());
    frames(10, 100);
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    EXPECT_TRUE(turning()) << "3000 ms after the first";
    frames(20, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP), 2);

    // Hiding and showing the window clears the guard.
    circle()->hideWnd();
    EXPECT_EQ(circle()->lastTurnTap, -1);
    openCircle(opPetQuality::green, 20, 5, {301, 15});
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    EXPECT_TRUE(turning()) << "500 ms after the last tap, but after a new show";
}

TEST_F(SelectPetToChallengeFrameTest, TooFewDiamondsSendToTopUpEvenWithFreeTurns) {
    updateHero(Value::record({{"gold", 19}}));
    openCircle(opPetQuality::green, 20, 2, {301});
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    EXPECT_FALSE(turning());
    auto* pay = window<PayFrame>("PayFrame");
    EXPECT_TRUE(pay->isVisible());
    EXPECT_EQ(pay->curIndex, "checkBox2");
    EXPECT_EQ(tagTips().back(), Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
    // The refused tap still started the guard.
    answerMonthCard();
    pay->hideWnd();
    updateHero(Value::record({{"gold", 1000}}));
    frames(29, 100);
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    EXPECT_FALSE(turning()) << "2900 ms after the refused tap";
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP), 0);
    frames(1, 100);
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    EXPECT_TRUE(turning());
}

// A paid turn asks first; yes tips the price, starts the effect and the 2000 ms delay; the buttons
// and the mask follow the effect alone.
TEST_F(SelectPetToChallengeFrameTest, APaidTurnAsksThenSendsAfterTwoSecondsAndReturnsAtTheEffectsEnd) {
    openCircle(opPetQuality::green, 20, 0, {301, 15});
    EXPECT_EQ(ctl("costTips")->title(), Localize_cns("COST_GOLD"));
    EXPECT_EQ(ctl("costValue")->title(), "20");
    EXPECT_TRUE(ctl("costIcon")->isVisible());

    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    EXPECT_FALSE(turning()) << "nothing before the answer";
    ASSERT_TRUE(tap("ConfirmFrame/cancel"));
    EXPECT_FALSE(turning());
    EXPECT_TRUE(animations.empty());

    frames(30, 100);  // past the guard of the answered-no tap
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    ASSERT_TRUE(tap("ConfirmFrame/ok"));
    EXPECT_EQ(tagTips().back(), "消耗20" + Localize_cns("JING_SHI"));
    EXPECT_TRUE(turning());
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_TRUE(ctl("maskLayer")->isVisible());
    EXPECT_FALSE(ctl("currentQuality")->isVisible());
    EXPECT_TRUE(shownPets().empty()) << "the places hide while the circle turns";
    EXPECT_EQ(animations, std::vector<bool>{true});

    frames(19, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP), 0);
    frames(2, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP), 1);

    // The new circle may come under the mask, before the effect ends.
    deliverServerEvent(EventDefine::PET_HOOP_UPDATE, hoop(opPetQuality::blue, 30, 0, {18031, 12}));
    EXPECT_EQ(animations, (std::vector<bool>{true, false}));
    EXPECT_TRUE(ctl("maskLayer")->isVisible());
    EXPECT_EQ(circle()->currentQuality, opPetQuality::blue);
    EXPECT_EQ(ctl("costValue")->title(), "30");
    EXPECT_EQ(shownPets().size(), 2u);
    EXPECT_FALSE(buttonsEnabled());

    frames(10, 100);  // past the effect's 3000 ms
    EXPECT_FALSE(turning());
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_FALSE(ctl("maskLayer")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP), 1);
}

// A hide during a turn gives the buttons back and drops the effect; the turn asked for still leaves.
TEST_F(SelectPetToChallengeFrameTest, AHideDuringATurnKeepsItsRequest) {
    openCircle(opPetQuality::green, 20, 1, {301});
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/turn"));
    frames(10, 100);
    circle()->hideWnd();
    EXPECT_FALSE(turning());
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_FALSE(ctl("maskLayer")->isVisible());
    EXPECT_TRUE(registrationsOf(circle()).empty());
    frames(11, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP), 1);
}

TEST_F(SelectPetToChallengeFrameTest, FreeTurnsShowInTheCostLine) {
    openCircle(opPetQuality::gray, 20, 3, {18000});
    EXPECT_EQ(ctl("costTips")->title(), Localize_cns("FREE_TURN"));
    EXPECT_EQ(ctl("costValue")->title(), "3");
    EXPECT_FALSE(ctl("costIcon")->isVisible());
    EXPECT_EQ(ctl("gold")->title(), "拥有：1000");
    updateHero(Value::record({{"gold", 750}}));
    EXPECT_EQ(ctl("gold")->title(), "拥有：750");
}

// Gray and green circles place a pet by its Pos slot; blue ones and above by order; lower pets stand
// in front.
TEST_F(SelectPetToChallengeFrameTest, PetsStandByTheirSlotOrTheirOrder) {
    openCircle(opPetQuality::gray, 20, 0, {18000});
    EXPECT_TRUE(samePlaces(shownPets(), P{{18000, slot(0)}}));
    EXPECT_EQ(ctl("currentQuality")->image(), "TBhui_da");
    EXPECT_EQ(ctl("petShadow1")->image(), "zhanWei_hui");
    snapshotIfRequested("SelectPetToChallengeFrame_gray");

    // Green: 15 (Pos 2, left) comes first in the sorted list, 301 (Pos 1, right) second.
    circle()->hideWnd();
    openCircle(opPetQuality::green, 20, 0, {301, 15});
    EXPECT_TRUE(samePlaces(shownPets(), P{{15, slot(2)}, {301, slot(1)}}));
    EXPECT_EQ(ctl("currentQuality")->image(), "TBlv_da");
    snapshotIfRequested("SelectPetToChallengeFrame_green");

    // Blue, the higher entry first: the lower entry stands top-left. 18010 has Pos -1 but is a circle
    // special pet, so it stands too.
    circle()->hideWnd();
    PetSystem::getInstance()->setPetInfo(77, Value::record({{"entry", 12}, {"level", 5}}));
    openCircle(opPetQuality::blue, 30, 0, {18031, 12, 18010, 18002});
    EXPECT_TRUE(samePlaces(shownPets(), P{{12, order(1)}, {18002, order(2)}, {18010, order(3)}, {18031, order(4)}}));
    EXPECT_EQ(ctl("petShadow1")->image(), "zhanWei_lan");
    EXPECT_TRUE(ctl("petOwned1")->isVisible());
    EXPECT_FALSE(ctl("petChallenge1")->isVisible());
    EXPECT_FALSE(ctl("petOwned2")->isVisible());
    EXPECT_TRUE(ctl("petChallenge2")->isVisible());
    // Stacked by height: both lower places before both upper ones.
    for (int upper : {1, 2})
        for (int lower : {3, 4})
            EXPECT_GT(ctl(SelectPetToChallengeFrame::placeName(lower))->order(),
                      ctl(SelectPetToChallengeFrame::placeName(upper))->order());
    for (const char* over : {"turnEffect", "maskLayer"})
        for (int n = 1; n <= 4; ++n)
            EXPECT_GT(ctl(over)->order(), ctl(SelectPetToChallengeFrame::placeName(n))->order()) << over << " over the pets";
    snapshotIfRequested("SelectPetToChallengeFrame_blue");
}

TEST_F(SelectPetToChallengeFrameTest, PetsWithoutAPlaceAreLeftOutWithAnErrorLine) {
    expectErrorLine("petInfo have err currentQuality:2 , petQuality:3 , Available:0 , Pos:8 ");
    expectErrorLine("PetConfig can not find 99999 ");
    openCircle(opPetQuality::green, 20, 0, {99999, 12, 301});
    EXPECT_TRUE(samePlaces(shownPets(), P{{301, slot(1)}}));

    expectErrorLine("SelectPetToChallengeFrame has no place for pet 18031 (quality 3, Pos 5, index 5)");
    circle()->hideWnd();
    openCircle(opPetQuality::blue, 20, 0, {12, 18002, 18010, 18031, 18031});
    EXPECT_EQ(shownPets().size(), 4u) << "a fifth pet of a blue circle has no place";
}

TEST_F(SelectPetToChallengeFrameTest, FirstSweepsBannerCountsDownFromAHundred) {
    openCircle(opPetQuality::gray, 20, 0, {18000});
    EXPECT_FALSE(ctl("firstSweep")->isVisible());
    setRecords({{opSaveRecordKey::recruitWipe, 37}});
    EXPECT_TRUE(ctl("firstSweep")->isVisible());
    EXPECT_EQ(ctl("firstSweepRemainTimes")->title(), "63");
    // A sweep counted while the circle was away shows when it comes back.
    circle()->hideWnd();
    setRecords({{opSaveRecordKey::recruitWipe, 90}});
    openCircle(opPetQuality::gray, 20, 0, {18000});
    EXPECT_EQ(ctl("firstSweepRemainTimes")->title(), "10");
}

// The cool-down shows minutes and seconds, each of two digits; when it runs out the free fights
// come back.
TEST_F(SelectPetToChallengeFrameTest, CoolDownAndFreeFights) {
    struct Case {
        int64_t ahead;
        const char* shown;
    };
    for (const Case& c : {Case{75, "01:15"}, Case{9, "00:09"}}) {
        SCOPED_TRACE(c.shown);
        setServerTime(100000);
        setRecords({{opSaveRecordKey::RecruitTime, 100000 + c.ahead}});
        openCircle(opPetQuality::gray, 20, 0, {18000});
        EXPECT_TRUE(ctl("coldTime")->isVisible());
        EXPECT_FALSE(ctl("freeTimes")->isVisible());
        EXPECT_EQ(ctl("coldTimeValue")->title(), c.shown);
        circle()->hideWnd();
        EXPECT_EQ(timersOf(circle()), 0);
    }
    openCircle(opPetQuality::gray, 20, 0, {18000});
    frames(100, 100);  // the 9 s run out
    EXPECT_FALSE(ctl("coldTime")->isVisible());
    EXPECT_TRUE(ctl("freeTimes")->isVisible());
    EXPECT_EQ(plain("freeTimes"), Localize_cns("FREE_RECRUIT_TIMES") + "3") << "the default free fights";
    EXPECT_EQ(timersOf(circle()), 0);

    // VIP 6 adds two; a record of 0 at VIP 0 with no cool-down shows neither strip.
    updateHero(Value::record({{"VIP_level", 6}}));
    setRecords({{opSaveRecordKey::RecruitBateFreeCount, 1}});
    EXPECT_EQ(plain("freeTimes"), Localize_cns("FREE_RECRUIT_TIMES") + "3");
    updateHero(Value::record({{"VIP_level", 0}}));
    setRecords({{opSaveRecordKey::RecruitBateFreeCount, 0}});
    EXPECT_FALSE(ctl("freeTimes")->isVisible());
    EXPECT_FALSE(ctl("coldTime")->isVisible());

    // A cool-down that runs out with no free fight left shows no strip either.
    circle()->hideWnd();
    setServerTime(200000);
    setRecords({{opSaveRecordKey::RecruitTime, 200000 + 2}, {opSaveRecordKey::RecruitBateFreeCount, 0}});
    openCircle(opPetQuality::gray, 20, 0, {18000});
    ASSERT_TRUE(ctl("coldTime")->isVisible());
    frames(30, 100);
    EXPECT_FALSE(ctl("coldTime")->isVisible());
    EXPECT_FALSE(ctl("freeTimes")->isVisible()) << "no free fight left";
}

TEST_F(SelectPetToChallengeFrameTest, OneKeyTurnNeedsVipSixAndTheTurnCost) {
    updateHero(Value::record({{"VIP_level", 5}}));
    openCircle(opPetQuality::blue, 30, 1, {12});
    auto* oneKey = window<OneKeyTurnFrame>("OneKeyTurnFrame");
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/oneKeyTurn"));
    EXPECT_EQ(tagTips().back(), Localize_cns("TURN_LIMIT_TIPS"));
    EXPECT_FALSE(oneKey->isVisible());

    updateHero(Value::record({{"VIP_level", 6}, {"gold", 29}}));
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/oneKeyTurn"));
    EXPECT_TRUE(window<PayFrame>("PayFrame")->isVisible());
    EXPECT_FALSE(oneKey->isVisible());
    answerMonthCard();
    window<PayFrame>("PayFrame")->hideWnd();

    updateHero(Value::record({{"gold", 30}}));
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/oneKeyTurn"));
    EXPECT_TRUE(oneKey->isVisible());
    EXPECT_EQ(oneKey->getRelateParent(), circle());
    EXPECT_EQ(oneKey->currentHoop, opPetQuality::blue);
    EXPECT_EQ(oneKey->freeTimes, 1);
    EXPECT_EQ(oneKey->turnCost, 30);
}

// A tap on a pet opens quick recruit with the free fights, the two prices and the recruits left.
TEST_F(SelectPetToChallengeFrameTest, APetTapOpensQuickRecruitForThatPet) {
    setRecords({{opSaveRecordKey::RecruitBateFreeCount, 0}});
    openCircle(opPetQuality::green, 20, 0, {301, 15});
    auto* quick = window<QuickRecruitFrame>("QuickRecruitFrame");
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/petTap2"));  // 301
    ASSERT_TRUE(quick->isVisible());
    EXPECT_LT(quick->getRootFrame()->alignOffset().x, -100) << "slides in from the left";
    frames(5, 50);
    EXPECT_FLOAT_EQ(quick->getRootFrame()->alignOffset().x, 0);
    EXPECT_EQ(quick->getRelateParent(), circle());
    EXPECT_EQ(circle()->lastTappedPet, 301);
    EXPECT_EQ(quick->entryId, 301);
    EXPECT_TRUE(circle()->isVisible());
    // The layer's hook opens it again for the pet last tapped.
    quick->_hideWnd();
    circle()->layerCall("onRecvRecruitBateConsume", Value::record({{"freeBateCount", 0},
                                                                  {"bateNeedGold", 15},
                                                                  {"wideNeedGold", 150},
                                                                  {"remainTimes", 20}}));
    EXPECT_TRUE(quick->isVisible());
    EXPECT_EQ(quick->entryId, 301);
    quick->hideWnd();

    // With free fights, the fight is free and the sweep costs ten prices less the free ones.
    Value made = Value::table();
    made.set(15, 4);
    setRecords({{opSaveRecordKey::RecruitBateFreeCount, 2}, {opSaveRecordKey::quickRecruitList, made}});
    openCircle(opPetQuality::green, 20, 0, {301, 15});
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/petTap1"));  // 15
    ASSERT_TRUE(quick->isVisible());
    EXPECT_EQ(quick->entryId, 15);
    EXPECT_EQ(quick->freeBateCount, 2);
    // Quick recruit works its values out again at its show; these are the circle's own.
    const auto a = SelectPetToChallengeFrame::recruitArgsOf(15);
    EXPECT_EQ(a.freeFights, 2);
    EXPECT_EQ(a.bateNeedGold, 0);
    EXPECT_EQ(a.wideNeedGold, 150 - 2 * 15);
    EXPECT_EQ(a.remainTimes, 20 - 4);
    setRecords({{opSaveRecordKey::RecruitBateFreeCount, 0}});
    const auto paid = SelectPetToChallengeFrame::recruitArgsOf(301);
    EXPECT_EQ(paid.bateNeedGold, 15);
    EXPECT_EQ(paid.wideNeedGold, 150);
    EXPECT_EQ(paid.remainTimes, 20);
}

// The records come with the hero answer; the recruits made travel as (entry, count) pairs.
TEST_F(SelectPetToChallengeFrameTest, TheHeroAnswerCarriesTheRecruitRecords) {
    openCircle(opPetQuality::green, 20, 0, {301, 15});
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        m.numbers.push_back({"gold", 640});
        m.saveRecords.push_back({opSaveRecordKey::quickRecruitList, {15, 4, 301, 7}});
        m.saveRecords.push_back({opSaveRecordKey::RecruitBateFreeCount, {1}});
        m.saveRecords.push_back({opSaveRecordKey::recruitWipe, {90}});
    });
    EXPECT_EQ(ctl("gold")->title(), "拥有：640");
    EXPECT_EQ(ctl("firstSweepRemainTimes")->title(), "10");
    EXPECT_EQ(plain("freeTimes"), Localize_cns("FREE_RECRUIT_TIMES") + "1");
    EXPECT_EQ(SelectPetToChallengeFrame::recruitArgsOf(15).remainTimes, 16);
    EXPECT_EQ(SelectPetToChallengeFrame::recruitArgsOf(301).remainTimes, 13);
}

TEST_F(SelectPetToChallengeFrameTest, TheDetailsButtonOpensTheCard) {
    openCircle(opPetQuality::green, 20, 0, {301, 15});
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/petInfo2"));
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo.get("entry").toInteger(), 301);
    EXPECT_EQ(card->petInfo.get("level").toString(), "?");

    // The sprite's card is her own, not the queen's the hero owns: a circle pet stands for no other.
    card->hideWnd();
    circle()->hideWnd();
    PetSystem::getInstance()->setPetInfo(78, Value::record({{"entry", pet_records::kStandingEntry}, {"level", 40}}));
    openCircle(opPetQuality::purple, 30, 0, {pet_records::kStoodForEntry});
    int at = 0;
    for (int n = 1; n <= SelectPetToChallengeFrame::MAX_ACTOR; ++n)
        if (circle()->placePet[static_cast<size_t>(n)] == pet_records::kStoodForEntry) at = n;
    ASSERT_GT(at, 0);
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/petInfo" + std::to_string(at)));
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo.get("entry").toInteger(), pet_records::kStoodForEntry);
    EXPECT_EQ(card->petInfo.get("level").toString(), "?");
}

TEST_F(SelectPetToChallengeFrameTest, ReturnShrinksIntoTheHubAndLeavesTheHubShown) {
    openCircle(opPetQuality::gray, 20, 0, {18000});
    auto r = tap("SelectPetToChallengeFrame/return");
    ASSERT_TRUE(r) << r.reason;
    EXPECT_TRUE(circle()->isVisible()) << "until the shrink ends";
    frames(3, 100);
    EXPECT_FALSE(circle()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_TRUE(registrationsOf(circle()).empty());
}

}  // namespace
}  // namespace rpg::test
