/*
 * Drives the outing screen from both ends: fake server answers set its data, taps act on it, and
 * the checks read back titles, images, tips and the requests it sent. A test first delivers a
 * one-pet list, then opens the screen for that pet, then delivers the count answer, since an
 * outing tapped before that answer sends nothing. The pet's intimacy and quality decide the price,
 * the marks and the locks. The count answer supplies the charges and the time of the next restore,
 * which is measured against the server clock that the fixture sets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/EventSelectorFrame.h"
#include "game/ui/Pet/IntimateTaskTipsFrame.h"
#include "game/ui/Pet/InteractionFrame.h"
#include "game/ui/PetInvite/InvitePreviewFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Shared by the delivered pet and the screen's selection, so the screen finds its pet in the list.
constexpr int32_t kUid = 501;
// Server time in seconds. It must stay low enough for the casts to int below: with the longest
// interval added it is 1,800,004,503, under the 32-bit limit of 2,147,483,647.
constexpr int64_t kNow = 1'800'000'000;

// The outing screen of one pet (the fox, entry 301, of greatest intimacy 1000, or the entry given)
// under a hero of 5000 coins; the count answer is delivered as the server sends it.
class EventSelectorFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ServerClock::getInstance()->setServerTime(kNow);
        updateHero(Value::record({{"store_cash", 5000}}));
    }
    // Delivers a list holding just this pet, under the same uid at each call, so a later call
    // changes the pet under test. A lover value of 1 opens every outing whatever the intimacy.
    void pet(double intimacy, double quality = 1, int32_t entry = 301, double lover = 0) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) {
            m.pets = {rosterPet(kUid, entry, kFoxSkills,
                                {{"intimate", intimacy}, {"quality", quality}, {"lover", lover}})};
        });
    }
    EventSelectorFrame* outing() { return window<EventSelectorFrame>("EventSelectorFrame"); }
    // The pet is chosen before the window shows. Five frames of 50 ms then run so that the checks
    // see the screen after 250 ms, not at its first instant.
    void open() {
        outing()->setSubordinateId(kUid);
        outing()->showEventSelectorFrame();
        frames(5, 50);
    }
    // The interval is the server time in seconds at which the next charge is due, not a duration;
    // -1 means that no restore is running.
    void answerCount(int count, int interval) {
        deliverAnswer<G2C_PET_INTERACT_COUNT>(opCodes::G2C_PET_INTERACT_COUNT, [&](G2C_PET_INTERACT_COUNT& m) {
            m.interactCount = count;
            m.interval = interval;
        });
    }
    std::string countText() { return outing()->elem<ui::RichDisplayer>("countText")->plainText(); }
    bool locked(const char* button) { return outing()->mElemList[std::string(button) + "_lock"]->isShown(); }
    // Takes the front entry, which the tests rely on being the newest tip when several were raised
    // in a row; with no tip it gives an empty string.
    std::string lastTip() {
        auto texts = tagTexts();
        return texts.empty() ? "" : texts.front();
    }
};

TEST_F(EventSelectorFrameTest, TheCostFollowsTheIntimacyPointsTimesTheQualitysFactor) {
    struct Case {
        double intimacy, quality;
        int64_t cost;
    };
    // The pairs 50/51, 250/251, 500/501 and 600/601 sit on either side of each step, so an upper
    // bound belongs to the cheaper range and 601 costs 0. The last two rows show the factor:
    // quality 3 doubles 900 to 1800, and quality 5 makes 3000 into 12000.
    const Case cases[] = {{50, 1, 300},   {51, 1, 900},   {250, 1, 900},  {251, 1, 1500}, {500, 1, 1500},
                          {501, 1, 3000}, {600, 1, 3000}, {601, 1, 0},    {51, 3, 1800},  {600, 5, 12000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intimacy);
        pet(c.intimacy, c.quality);
        open();
        EXPECT_EQ(outing()->cost, c.cost);
        EXPECT_EQ(outing()->mElemList["cost"]->title(), std::to_string(c.cost));
        EXPECT_EQ(outing()->mElemList["fund"]->title(), "5000");
        // Hidden after each case, so that the next open() is a fresh showing with the new pet.
        outing()->hideWnd();
    }
}

TEST_F(EventSelectorFrameTest, MarksAndLocksFollowTheProgressInPerCent) {
    pet(500);
    open();
    EXPECT_EQ(outing()->mElemList["point1"]->image(), "qinMiDu_daCheng") << "exactly 50 per cent";
    // Both bars drawn half full: the fill's image names the part it draws.
    for (const char* bar : {"intimateBar", "milestoneBar"}) {
        std::vector<std::string> images;
        for (const auto& op : outing()->mElemList[bar]->draws()) images.push_back(op->image);
        // Stops here on a wrong count, because the next check indexes the second image.
        ASSERT_EQ(images.size(), 2u) << bar;
        EXPECT_NE(images[1].find("@L0.5000"), std::string::npos) << bar << ": " << images[1];
    }
    EXPECT_FALSE(locked("zhengYu")) << "a range starting at exactly the progress";
    EXPECT_TRUE(locked("paoWenQuan"));
    EXPECT_EQ(outing()->mElemList["paoWenQuan_lockText"]->title(),
              Localize_cns("INTIMATE") + "70%" + Localize_cns("UNLOCK"));
    snapshotIfRequested("EventSelectorFrame_locks");
    outing()->hideWnd();

    // One point short of 70 per cent of 1000, which catches a progress rounded up before the
    // comparison.
    pet(699);
    open();
    EXPECT_EQ(outing()->mElemList["point2"]->image(), "qinMiDu_weiDaCheng") << "69.9 per cent";
    outing()->hideWnd();

    // Intimacy 0 with the lover value set: by progress alone paoWenQuan would be locked, so only
    // that value can open all the outings.
    pet(0, 1, 301, 1);
    open();
    for (const auto& o : EventSelectorFrame::kOutings) EXPECT_FALSE(locked(o.button)) << o.button;
}

TEST_F(EventSelectorFrameTest, AMarksTipStandsOverTheMarkAndSaysWhetherItWasReached) {
    pet(699);
    open();
    ASSERT_TRUE(tap("EventSelectorFrame/point2").ok);
    auto* tip = window<IntimateTaskTipsFrame>("IntimateTaskTipsFrame");
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->content, Localize_cns("INTIMATE_70_PERCENT_UNFINISH"));
    const ui::Rect mark = outing()->mElemList["point2"]->screenRect();
    const ui::Rect bubble = tip->getRootFrame()->screenRect();
    // A hit test at the bubble's centre proves the stacking order, which visibility alone would
    // not.
    EXPECT_EQ(ui::UiSystem::get().hitTest((bubble.left + bubble.right) / 2, (bubble.top + bubble.bottom) / 2),
              tip->getRootFrame())
        << "the bubble lies above the window it explains";
    // The bubble is centred on the mark, with half the mark's width rounded down to a whole unit,
    // and its lower edge reaches 20 units below the mark's top.
    EXPECT_FLOAT_EQ((bubble.left + bubble.right) / 2, mark.left + std::floor(mark.width() / 2));
    EXPECT_FLOAT_EQ(bubble.bottom, mark.top + 20);
    snapshotIfRequested("IntimateTaskTipsFrame_overTheMark");
    tip->hideWnd();
    ASSERT_TRUE(tap("EventSelectorFrame/point1").ok);
    EXPECT_EQ(tip->content, Localize_cns("INTIMATE_50_PERCENT_FINISH"));
}

TEST_F(EventSelectorFrameTest, TheCountdownShowsTheChargesAndAsksAgainWhenARestoreIsDue) {
    pet(100);
    open();
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 1);
    struct Case {
        int count, interval;
        const char* text;
    };
    // 75 * 60 + 3 seconds ahead reads 75:03, so minutes run past 59 without turning into hours.
    // Without a restore time the brackets are left out, except at 10 of 10, where they hold the
    // full notice added below.
    const Case cases[] = {{3, static_cast<int>(kNow) + 75 * 60 + 3, "3/10(75:03)"},
                          {3, -1, "3/10"},
                          {10, -1, "10/10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        answerCount(c.count, c.interval);
        frames(1, 100);
        std::string expected = c.text;
        if (c.count == 10) expected += "(" + Localize_cns("IT_IS_FULL") + ")";
        EXPECT_EQ(countText(), expected);
    }
    answerCount(0, -1);
    frames(1, 100);
    EXPECT_EQ(countText(), "0/10");
    const ui::RichRun* zero = nullptr;
    // Finds the first text run beginning with 0, the charge figure itself, so the colour is
    // checked on that run and not on the whole line.
    for (const auto& run : outing()->elem<ui::RichDisplayer>("countText")->rows().front().runs)
        if (run.text.find('0') == 0 && !zero) zero = &run;
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->color, ui::colorByName("red"));

    // Due in two seconds. Half a second of frames with the clock still short of that must not ask;
    // moving the clock to the due time must ask once, and later frames must not repeat it.
    answerCount(2, static_cast<int>(kNow) + 2);
    frames(5, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 1);
    ServerClock::getInstance()->setServerTime(kNow + 2);
    frames(2, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 2) << "the restore asks once";
    frames(5, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ENTER_INTERACT), 2);
}

TEST_F(EventSelectorFrameTest, AnOutingWaitsForTheCountAndChecksCoinsBeforeCharges) {
    pet(100);
    open();
    ASSERT_TRUE(tap("EventSelectorFrame/guangJie").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INTERACT_EVENT), 0) << "before the count reply";

    // Both shortages hold at once, 100 coins against a cost of 900 and no charges, so the tip that
    // appears reveals which check runs first.
    updateHero(Value::record({{"store_cash", 100}}));
    answerCount(0, -1);
    ASSERT_TRUE(tap("EventSelectorFrame/guangJie").ok);
    EXPECT_EQ(lastTip(), Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY")) << "coins first";
    EXPECT_TRUE(window("FunTipsFrame")->isVisible());
    EXPECT_FALSE(outing()->isVisible()) << "the guide stands in its place";
    window("FunTipsFrame")->hideWnd();

    updateHero(Value::record({{"store_cash", 5000}}));
    open();
    answerCount(0, -1);
    ASSERT_TRUE(tap("EventSelectorFrame/guangJie").ok);
    EXPECT_EQ(lastTip(), Localize_cns("HUDONGTISHI"));
    // Still no charge, but now one is due in 60 seconds, and the tip changes from the plain
    // refusal to the one about the restore.
    answerCount(0, static_cast<int>(kNow) + 60);
    ASSERT_TRUE(tap("EventSelectorFrame/guangJie").ok);
    EXPECT_EQ(lastTip(), Localize_cns("INTERACT_WILL_RESTORE"));
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INTERACT_EVENT), 0);

    // Four charges and 5000 coins would pay for both taps, so only the wait for the reply can hold
    // back the second request.
    answerCount(4, -1);
    ASSERT_TRUE(tap("EventSelectorFrame/wanShua").ok);
    ASSERT_TRUE(tap("EventSelectorFrame/wanShua").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INTERACT_EVENT), 1) << "the second waits for the reply";
    EXPECT_EQ(lastSent(opCodes::C2G_PET_INTERACT_EVENT).get("eventId").toInteger(), 2002);
    EXPECT_FALSE(tap("EventSelectorFrame/muYu").ok) << "a locked outing takes no tap";
}

TEST_F(EventSelectorFrameTest, TheEventReplyPlaysTheOutingOverTheScreenWithItsCost) {
    // Intimacy 100 costs 900 at quality 2 as well as at quality 1, hence the 900 expected in the
    // floated cost.
    pet(100, 2);
    open();
    answerCount(4, -1);
    ASSERT_TRUE(tap("EventSelectorFrame/guangJie").ok);
    Value floated;
    EventHandler costSeen = makeEventHandler([&](Object*, const Value& a) { floated = a; });
    RegisterEvent(EventDefine::SHOW_INTERACTION_COST, costSeen, nullptr);
    deliverServerEvent(EventDefine::PET_INTERACT_EVENT_ID, Value::record({{"eventId", 2001}, {"itemEntryId", 0}}));
    // Must get the same handler and owner as the registration, and must run before the test ends,
    // since the handler writes to a local variable.
    UnRegisterEvent(EventDefine::SHOW_INTERACTION_COST, costSeen, nullptr);
    auto* play = window<InteractionFrame>("InteractionFrame");
    ASSERT_TRUE(play->isVisible());
    EXPECT_EQ(play->getRelateParent(), outing());
    EXPECT_TRUE(outing()->isVisible());
    EXPECT_EQ(play->eventId.toInteger(), 2001);
    EXPECT_EQ(play->intimate.toInteger(), 100);
    EXPECT_EQ(floated.get("cost").toInteger(), 900);
    // The reply ends the wait that blocks a second outing request.
    EXPECT_FALSE(outing()->waitingData);
}

TEST_F(EventSelectorFrameTest, TheAdvanceEntryNamesTheNextQualityOrRefuses) {
    pet(100, 1, 12);
    open();
    EXPECT_EQ(outing()->mElemList["advanceCaption"]->title(), Localize_cns("GREEN_PET"));
    EXPECT_EQ(outing()->mElemList["advanceCaption"]->titleColor(), ui::colorByName("lime"));
    ASSERT_TRUE(tap("EventSelectorFrame/advanceCaption").ok);
    auto* tree = window<InvitePreviewFrame>("InvitePreviewFrame");
    EXPECT_TRUE(tree->isVisible());
    EXPECT_EQ(tree->srcPet.toInteger(), 12);
    tree->hideWnd();
    outing()->hideWnd();

    pet(100, 1, 301);
    open();
    ASSERT_TRUE(tap("EventSelectorFrame/advanceCaption").ok);
    EXPECT_FALSE(tree->isVisible()) << "no source of an advance";
    outing()->hideWnd();

    // At quality 4 there is no next quality to name: the wenHao control shows, the caption's tap
    // gives a refusal, and the marks explain that this pet has no such task.
    pet(100, 4);
    open();
    EXPECT_TRUE(outing()->mElemList["wenHao"]->isShown());
    ASSERT_TRUE(tap("EventSelectorFrame/advanceCaption").ok);
    EXPECT_EQ(lastTip(), Localize_cns("NO_INVITE_MORE"));
    ASSERT_TRUE(tap("EventSelectorFrame/point1").ok);
    EXPECT_EQ(window<IntimateTaskTipsFrame>("IntimateTaskTipsFrame")->content, Localize_cns("NOT_HAVE_LOVE_TASK"));
}

TEST_F(EventSelectorFrameTest, ReturnSlidesOutToThePetScreenWithoutReselecting) {
    pet(100);
    // Set beforehand, so that the check below proves the return clears it.
    PetSystem::getInstance()->setNeedToChangePet(true);
    open();
    ASSERT_TRUE(tap("EventSelectorFrame/return").ok);
    frames(5, 50);
    EXPECT_FALSE(outing()->isVisible());
    EXPECT_FALSE(PetSystem::getInstance()->isNeedToChangePet());
    // No timer of the screen, such as the one for its countdown, may outlive the hide.
    EXPECT_EQ(timersOf(outing()), 0);
}

}  // namespace
}  // namespace rpg::test
