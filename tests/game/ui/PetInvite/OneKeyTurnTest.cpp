/*
 * Taps, slider moves and delivered server events drive the one-key turn window and its results
 * window, and the tests check what both show, send and leave running. A turn goes from a chosen
 * target and a diamond cap through a question to a request; the server's report then hands over to
 * the results window, whose close asks for the circle again. The second fixture builds on the
 * first but fills the results window directly, so its cases need no turn. Windows keep state
 * across a hide, such as the chosen target and the rows already made, so several tests hide and
 * show again on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/PetInvite/OneKeyTurnFrame.h"
#include "game/ui/PetInvite/OneKeyTurnResultFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "game/ui/PetInvite/RecruitRunFixture.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "launch/ui/UiUtil.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using Q = std::vector<int64_t>;

// Keys start at 1, as the report's list does: {2, 1, 3} becomes 1 to 2, 2 to 1, 3 to 3. An empty
// list gives an empty table, not nil.
Value qualities(const Q& list) {
    Value v = Value::table();
    for (size_t i = 0; i < list.size(); ++i) v.set(static_cast<int64_t>(i + 1), list[i]);
    return v;
}

// The accessors look their window up by name at each call, so a test holds no window pointer from
// before a show.
class OneKeyTurnTest : public RecruitRunTest {
protected:
    OneKeyTurnFrame* ok() { return window<OneKeyTurnFrame>("OneKeyTurnFrame"); }
    OneKeyTurnResultFrame* results() { return window<OneKeyTurnResultFrame>("OneKeyTurnResultFrame"); }
    BaseWnd* circle() { return window<BaseWnd>("SelectPetToChallengeFrame"); }
    BaseWnd* hub() { return window<BaseWnd>("SpaceTimeFrame"); }
    ui::Slider* slider() { return ok()->elem<ui::Slider>("slider"); }

    // The circle's quality, the turn cost and the free turns go in before the show, because the
    // slider's range and the starting cap come from them. Free turns default to none, which
    // matters when the hero record changes.
    void open(int64_t hoop, int64_t cost = 50, int64_t freeTimes = 0) {
        ok()->setCurrentHoop(hoop);
        ok()->setTurnCost(cost);
        ok()->setFreeTimes(freeTimes);
        wm().showWindow("OneKeyTurnFrame");
        frames(5, 50);
    }
    // The hub, the circle pushed over it and the one-key window pushed over the circle.
    void openOverCircle(int64_t hoop) {
        hub()->showWnd();
        // The circle takes its record before it is pushed. The push order hub, circle, one-key
        // window makes the chain that the server's report later hides as a whole.
        recruit_road::SetCircleArgs(enterHoop());
        hub()->pushShowWnd("SelectPetToChallengeFrame");
        frames(5, 50);
        ok()->setCurrentHoop(hoop);
        ok()->setTurnCost(10);
        ok()->setFreeTimes(0);
        circle()->pushShowWnd("OneKeyTurnFrame");
        frames(5, 50);
    }
    // A failed ASSERT leaves just this helper; the calling test runs on with the failure recorded,
    // and the reason tells why the tap found no target.
    void tapTurn() {
        auto r = tap("OneKeyTurnFrame/turn");
        ASSERT_TRUE(r.ok) << r.reason;
    }
    void choose(const std::string& box) {
        auto r = tap("OneKeyTurnFrame/" + box);
        ASSERT_TRUE(r.ok) << r.reason;
    }
};

TEST_F(OneKeyTurnTest, AGoldCircleRefusesThePurpleTargetButAsksForGold) {
    // The first number is the hero's diamonds, the upper end of the slider.
    hero(1000, 6);
    open(opPetQuality::gold);
    EXPECT_EQ(ok()->targetHoop, opPetQuality::purple) << "purple until chosen";
    // The circle is already gold, so turning for purple is refused with a tip before any question
    // is asked.
    tapTurn();
    EXPECT_TRUE(tipped("CURRENT_IS_GOLD"));
    EXPECT_FALSE(dialogShown());

    choose("goldPet");
    EXPECT_EQ(ok()->targetHoop, opPetQuality::gold);
    // The fonts mark the choice: the chosen label takes the plain stroke, the other one the
    // saddlebrown stroke.
    EXPECT_EQ(control("OneKeyTurnFrame/goldLabel")->font(), "HT_28_lc_stroke");
    EXPECT_EQ(control("OneKeyTurnFrame/purpleLabel")->font(), "HT_28_lc_stroke_saddlebrown");
    tapTurn();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogText(), format(Localize_cns("TURN_HOOP_TIPS"), 50));
    // A refusal sends nothing and keeps the window open, so the next tap can ask the same question
    // again.
    answer(false);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP_EX), 0);
    EXPECT_TRUE(ok()->isVisible());
    tapTurn();
    answer(true);
    EXPECT_EQ(sentField(opCodes::C2G_PET_RECRUIT_HOOP_EX, "hoopToTurn"), opPetQuality::gold);
    // Nothing has moved the cap since the show, so it goes out as the turn cost of 50.
    EXPECT_EQ(sentField(opCodes::C2G_PET_RECRUIT_HOOP_EX, "stopWhenCost"), 50);
    // No reply was delivered after the first request, yet a second tap asks and sends again.
    tapTurn();
    answer(true);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_RECRUIT_HOOP_EX), 2) << "no wait for the reply";

    ok()->hideWnd();
    // Another circle is opened to show that the target belongs to the window, not to the circle;
    // the check box and the label font must be in step with it after the new show.
    open(opPetQuality::blue);
    EXPECT_EQ(ok()->targetHoop, opPetQuality::gold) << "the choice outlives the hide";
    EXPECT_TRUE(ok()->elem<ui::CheckBox>("goldPet")->isChecked());
    EXPECT_EQ(control("OneKeyTurnFrame/goldLabel")->font(), "HT_28_lc_stroke");
}

TEST_F(OneKeyTurnTest, TheSliderSetsTheCapByItsShareOfTheDiamonds) {
    hero(1000, 6);
    open(opPetQuality::green, 50);
    EXPECT_FLOAT_EQ(slider()->minimum(), 50);
    EXPECT_FLOAT_EQ(slider()->maximum(), 1000);
    EXPECT_EQ(title("OneKeyTurnFrame/capValue"), "50");
    snapshotIfRequested("OneKeyTurnFrame_open");
    struct Case {
        float percent;
        int64_t amount;
    };
    // The percent is a share of all the diamonds, not of the slider's range: 30 of 1000 gives 300,
    // while a share of 50 to 1000 would give 335. Results under the turn cost are raised to it, so
    // 2 percent, which is 20, becomes 50, and so does 0.
    for (const Case& c : {Case{30, 300}, Case{2, 50}, Case{100, 1000}, Case{0, 50}}) {
        SCOPED_TRACE(c.percent);
        slider()->setPercent(c.percent);
        // No frame runs between the move and this check: the slider's change sets the cap at once.
        EXPECT_EQ(ok()->amount, c.amount);
        EXPECT_EQ(title("OneKeyTurnFrame/capValue"), std::to_string(c.amount));
    }
    // The finger: a tap at the bar's right end.
    ui::Rect bar = slider()->screenRect();
    // One unit inside the right edge keeps the touch on the bar, and the cap must still come out
    // as the full 1000.
    ui::UiSystem::get().touchDown(bar.right - 1, (bar.top + bar.bottom) / 2);
    ui::UiSystem::get().touchUp(bar.right - 1, (bar.top + bar.bottom) / 2);
    EXPECT_EQ(ok()->amount, 1000);

    // With no free turns a change of the hero record puts the cap back to the turn cost.
    hero(800, 6);
    // The cap was 1000 and drops to 50, not to the new maximum of 800: it is reset rather than
    // clamped.
    EXPECT_EQ(ok()->amount, 50);
    EXPECT_FLOAT_EQ(slider()->value(), 50);
    EXPECT_FLOAT_EQ(slider()->maximum(), 800);
}

TEST_F(OneKeyTurnTest, PlusAndMinusStopAtTheirBounds) {
    // With 52 diamonds and a turn cost of 50 the cap has just three values, so both bounds are a
    // few taps apart.
    hero(52, 6);
    open(opPetQuality::green, 50);
    auto press = [this](const char* b) {
        auto r = tap(std::string("OneKeyTurnFrame/") + b);
        ASSERT_TRUE(r.ok) << r.reason;
    };
    press("minus");
    EXPECT_EQ(ok()->amount, 50) << "not below the turn cost";
    press("plus");
    press("plus");
    EXPECT_EQ(ok()->amount, 52);
    EXPECT_FLOAT_EQ(slider()->value(), 52) << "the slider follows";
    // The cap already equals the diamonds, so a third plus changes nothing.
    press("plus");
    EXPECT_EQ(ok()->amount, 52) << "not above the diamonds";
    EXPECT_EQ(title("OneKeyTurnFrame/capValue"), "52");
}

TEST_F(OneKeyTurnTest, AHeldButtonRepeatsEveryTickUntilTheFingerLifts) {
    // A running client has the launcher's module forward the root window's release as a named event.
    loadUiUtilModule();
    // Plenty of diamonds, so the upper bound does not stop the repeat while its steps are counted.
    hero(10000, 6);
    open(opPetQuality::green, 50);
    ui::Control* plus = control("OneKeyTurnFrame/plus");
    ui::Rect r = plus->screenRect();
    const float x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    // The finger goes down without a matching lift, which is what holds the button through the
    // frames below.
    ui::UiSystem::get().touchDown(x, y);
    EXPECT_EQ(ok()->amount, 51) << "a press steps once";
    // Nine frames of 50 ms make 450 ms, still a plain press; the tenth reaches 500 ms and turns it
    // into a long press.
    frames(9, 50);
    EXPECT_FALSE(ok()->isRepeating());
    frames(1, 50);
    ASSERT_TRUE(ok()->isRepeating()) << "the long press starts the repeat";
    // The count starts after the repeat has begun, so steps taken up to then do not matter. Twenty
    // frames of 10 ms must then add at least 19, which leaves room for one tick at the edge.
    const int64_t before = ok()->amount;
    frames(20, 10);
    EXPECT_GE(ok()->amount - before, 19) << "one step per scheduler tick";
    // Slider moves that the repeat makes are not taken as the finger's.
    EXPECT_FLOAT_EQ(slider()->value(), static_cast<float>(ok()->amount));
    // The repeat listens for the root window's release while it runs, so lifting the finger stops
    // it. Afterwards neither a timer nor that registration may remain, or later releases would
    // still reach the window.
    ui::UiSystem::get().touchUp(x, y);
    EXPECT_FALSE(ok()->isRepeating());
    const int64_t released = ok()->amount;
    frames(10, 10);
    EXPECT_EQ(ok()->amount, released);
    EXPECT_EQ(timersOf(ok()), 0);
    EXPECT_EQ(registrationsOf(ok()).count(EventDefine::ROOTWINDOW_MOUSE_UP), 0u);

    // A hide while the minus is held ends its repeat as well.
    r = control("OneKeyTurnFrame/minus")->screenRect();
    ui::UiSystem::get().touchDown((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frames(10, 50);
    ASSERT_TRUE(ok()->isRepeating());
    // The finger is still down here, so the hide itself has to stop the repeat and its timer; the
    // lift below merely ends the touch.
    ok()->hideWnd();
    EXPECT_FALSE(ok()->isRepeating());
    EXPECT_EQ(timersOf(ok()), 0);
    ui::UiSystem::get().touchUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST_F(OneKeyTurnTest, TheReportShowsTheResultsAloneAndHidesTheCircleAndTheHub) {
    hero(1000, 6);
    openOverCircle(opPetQuality::gray);
    ASSERT_TRUE(ok()->isVisible());
    ASSERT_TRUE(circle()->isVisible());
    ASSERT_TRUE(hub()->isVisible());
    // Gold differs from the default purple, so the target check below proves that the choice was
    // handed over.
    choose("goldPet");
    // The report hides the three windows checked as visible just above and passes the circle's
    // quality, the target and the free turns on to the results window.
    deliverServerEvent(EventDefine::ONE_KEY_TURN_RESULT, Value::record({{"result", qualities({2, 1, 3})}}));
    EXPECT_FALSE(ok()->isVisible());
    EXPECT_FALSE(circle()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
    ASSERT_TRUE(results()->isVisible());
    EXPECT_EQ(results()->currentHoop, opPetQuality::gray);
    EXPECT_EQ(results()->targetHoop, opPetQuality::gold);
    EXPECT_EQ(results()->freeTimes, 0);
}

// ---- the results window

class OneKeyTurnResultTest : public OneKeyTurnTest {
protected:
    // The setters run before the show, which builds rows, total and image from them. By default
    // the turns start from a gray circle, aim at purple and have no free turns.
    void report(const Q& list, int64_t hoop = opPetQuality::gray, int64_t target = opPetQuality::purple,
                int64_t freeTimes = 0) {
        results()->setTurnResult(qualities(list));
        results()->setCurrentHoop(hoop);
        results()->setTargetPetHoop(target);
        results()->setFreeTimes(freeTimes);
        results()->showWnd();
    }
    // Asking for a part by its path also makes the row if a long report has not made it yet.
    std::string row(int n, const char* part) { return title("OneKeyTurnResultFrame/turnRow" + std::to_string(n) + part); }
    // A missing arrow and a hidden one both read as an empty string.
    std::string arrow(int n) {
        ui::Control* a = control("OneKeyTurnResultFrame/turnRow" + std::to_string(n) + "_arrow");
        return a && a->isVisible() ? a->image() : "";
    }
    bool imageShown() { return results()->elem("resultImage")->isVisible(); }
    std::string image() { return results()->elem("resultImage")->image(); }
};

TEST_F(OneKeyTurnResultTest, EachRowCostsThePreviousQualitysTurn) {
    // Sample turn costs by quality: gray 10, green 20, blue 30.
    report({opPetQuality::green, opPetQuality::gray, opPetQuality::blue});
    // A turn is paid at the quality it leaves: row 1 leaves the circle's gray for 10, row 2 leaves
    // green for 20, row 3 leaves gray for 10, together 40. The arrow compares the same two
    // qualities, so it points up, down and up.
    EXPECT_EQ(row(1, "_cost"), "-10");
    EXPECT_EQ(row(2, "_cost"), "-20");
    EXPECT_EQ(row(3, "_cost"), "-10");
    EXPECT_EQ((std::vector<std::string>{arrow(1), arrow(2), arrow(3)}),
              (std::vector<std::string>{"shangShen", "xiaJiang", "shangShen"}));
    EXPECT_EQ(title("OneKeyTurnResultFrame/totalValue"), "40");
    EXPECT_EQ(row(1, "_times"), format(Localize_cns("TURN_TIMES"), 1));
    EXPECT_EQ(row(3, "_hoopName"), Localize_cns("BLUE_PET_HOOP"));
    EXPECT_EQ(row(2, "_hoopName"), Localize_cns("GRAY_PET_HOOP")) << "the lowest quality has its name too";
    EXPECT_FALSE(control("OneKeyTurnResultFrame/return")->isShown()) << "the report has no return control";
    EXPECT_EQ(control("OneKeyTurnResultFrame/turnRow3_hoopName")->titleColor(), ui::colorByName("cyan"));
    results()->hideWnd();

    // Two free turns cover the first two rows, which still show a cost, as -0. The third leaves
    // blue and pays 30, so the total is 30 instead of 60.
    report({opPetQuality::green, opPetQuality::blue, opPetQuality::purple}, opPetQuality::gray, opPetQuality::purple, 2);
    EXPECT_EQ(row(1, "_cost"), "-0");
    EXPECT_EQ(row(2, "_cost"), "-0");
    EXPECT_EQ(row(3, "_cost"), "-30") << "the turn cost of the second row's quality";
    EXPECT_EQ(title("OneKeyTurnResultFrame/totalValue"), "30");
    EXPECT_EQ(arrow(3), "shangShen");
    snapshotIfRequested("OneKeyTurnResultFrame_three");
}

TEST_F(OneKeyTurnResultTest, TheImageTellsWhetherTheLastTurnReachedTheTarget) {
    struct Case {
        Q list;
        int64_t target;
        const char* image;
    };
    // The last entry alone decides, and it must equal the target. With purple as 4, a list ending
    // in 5 has passed the target and one ending in 3 has fallen back from it, so neither counts as
    // reached; an empty list has no last turn.
    const Case cases[] = {{{2, 4}, opPetQuality::purple, "shuHuanChengGong"},
                          {{2, 5}, opPetQuality::purple, "shuHuanJieShu"},
                          {{4, 3}, opPetQuality::purple, "shuHuanJieShu"},
                          {{}, opPetQuality::gold, "shuHuanJieShu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image + std::to_string(c.list.size()));
        report(c.list, opPetQuality::gray, c.target);
        EXPECT_EQ(image(), c.image);
        EXPECT_TRUE(imageShown()) << "short lists show it at once";
        results()->hideWnd();
    }
    // The last case was the empty list, so the total must have been reset instead of keeping the
    // previous report's sum.
    EXPECT_EQ(title("OneKeyTurnResultFrame/totalValue"), "0");
}

TEST_F(OneKeyTurnResultTest, FiveRowsScrollFourDoNotAndRowsAreKept) {
    report({2, 1, 2, 1});
    auto* area = results()->elem<ui::ScrollArea>("resultList");
    // Rows lie 122 apart with 2 less at the end: 4 x 122 - 2 is 486, and a fifth row makes it 608,
    // more than the view holds.
    EXPECT_FLOAT_EQ(area->contentSize().h, 486);
    EXPECT_FALSE(results()->scroll.isRunning());
    EXPECT_TRUE(imageShown());
    results()->hideWnd();

    report({2, 1, 2, 1, 2});
    EXPECT_FLOAT_EQ(area->contentSize().h, 608);
    EXPECT_TRUE(results()->scroll.isRunning());
    EXPECT_FALSE(imageShown());
    // The image waits for the scroll's end; 700 ms are enough for it, and the list then rests with
    // its last row at the lower edge of the view.
    frames(70, 10);
    EXPECT_TRUE(imageShown());
    EXPECT_FLOAT_EQ(area->scrollPos().y, 608 - OneKeyTurnResultFrame::kSizes.viewHeight);
    results()->hideWnd();

    report({2, 1, 2, 1, 2, 1, 2});
    // The hide comes 100 ms into the scroll, so a running timer is what it has to stop.
    frames(10, 10);
    results()->hideWnd();
    EXPECT_EQ(timersOf(results()), 0) << "a hide stops the scroll";
    report({2, 1, 2});
    // Seven rows were made for the longer report and are reused; the shorter one shows three and
    // must hide rows 4 to 7, which still hold old turns.
    EXPECT_EQ(results()->rowsMade, 7);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(control("OneKeyTurnResultFrame/turnRow" + std::to_string(n))->isVisible(), n <= 3) << n;
}

TEST_F(OneKeyTurnResultTest, ALongReportMakesTheRowsNearItsViewAndAFarRowWhenItIsLookedUp) {
    Q list;
    for (int n = 1; n <= 60; ++n) list.push_back(n % 2 ? opPetQuality::green : opPetQuality::gray);
    report(list);
    EXPECT_LT(results()->rowsMade, 20) << "only the rows near the view are made";
    // The total comes from the whole list, not from the rows made: 10 for leaving the gray circle,
    // 30 turns leaving green at 20 and 29 leaving gray at 10, together 900.
    EXPECT_EQ(title("OneKeyTurnResultFrame/totalValue"), std::to_string(10 + 30 * 20 + 29 * 10));
    // The last row, looked up by its path, is made with its own turn: gray reached from green.
    EXPECT_EQ(row(60, "_cost"), "-20");
    EXPECT_EQ(arrow(60), "xiaJiang");
    EXPECT_EQ(row(59, "_times"), format(Localize_cns("TURN_TIMES"), 59));
    results()->hideWnd();
}

TEST_F(OneKeyTurnResultTest, CloseAsksForTheCircleAndItsArrivalOpensItOverTheHub) {
    report({2});
    // Closing just sends the request. The circle needs the record in the answer, so the results
    // stay up until that arrives.
    ASSERT_TRUE(tap("OneKeyTurnResultFrame/close_btn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    EXPECT_TRUE(results()->isVisible()) << "stays until the answer";
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
    EXPECT_FALSE(results()->isVisible());
    // The hub was not shown in this test, so the answer opens it too and pushes the circle over
    // it.
    EXPECT_TRUE(hub()->isVisible());
    ASSERT_TRUE(circle()->isVisible());
    EXPECT_EQ(circle()->getRelateParent(), hub());
}

}  // namespace
}  // namespace rpg::test
