/*
 * Checks the hero upgrade window from its arithmetic to its animation. The plan for a row is
 * tested first with plain numbers, then the rows that display it, then a use: a flash, a ball in
 * flight, the request, and a bar that fills stage by stage. Later tests interrupt that sequence by
 * hiding the window and check that no request or timer is left. Time moves through explicit
 * frames, so the checks depend on frame counts and lengths.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/MainMenu/HeroProfileFixture.h"
#include "game/ui/MainMenu/HeroUpgradeFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

const std::string kWnd = "HeroUpgradeFrame/";

// The hero upgrade over the sample data: need(n) is 100 n from level 2 on, the cards give 60, 300,
// 1000, 3000 and 10000 experience.
class HeroUpgradeFrameTest : public HeroProfileTest {
protected:
    HeroUpgradeFrame* upgrade() { return window<HeroUpgradeFrame>("HeroUpgradeFrame"); }
    // Control names repeat the row name: row(1, "btn") is HeroUpgradeFrame/row1/row1_btn.
    std::string row(int i, const std::string& part) {
        return kWnd + HeroUpgradeFrame::rowName(i) + "/" + HeroUpgradeFrame::rowName(i) + "_" + part;
    }
    // Measures the bar from what is drawn, not from a stored value. The widths of all pieces whose
    // image name starts with the prefix are added up, so a bar drawn in several slices still gives
    // its full length.
    float barFill() {
        float w = 0;
        for (const auto& op : control(kWnd + "heroBlock/expBar")->draws())
            if (op->image.rfind("buXiaJingYanTiao2", 0) == 0 && op->rect) w += op->rect->right - op->rect->left;
        return w;
    }
    std::string levelLabel() { return title(kWnd + "heroBlock/heroLevel"); }
    // Frames of `ms` until the use leaves, at most `bound`; the milliseconds it took.
    double msUntilSent(double ms, int bound = 40) {
        // The sent count must be zero on entry, or the loop returns after one frame because of an
        // older request. A result of -1 means that nothing was sent within the bound.
        for (int n = 1; n <= bound; ++n) {
            frames(1, ms);
            if (sentCount(opCodes::C2G_FETE_PLAYER) > 0) return n * ms;
        }
        return -1;
    }
};

TEST_F(HeroUpgradeFrameTest, EachRowPlansTheCardsToUse) {
    auto go = [](int64_t cards, int64_t levels) { return format(Localize_cns("GO_TO_NEXT_LEVEL"), cards, levels); };
    // The stages are the experience values the bar runs to, one per level touched. From 50, three
    // cards of 60 make 230: the need of 200 is filled and 30 remains, so {200, 30}. Three cards of
    // 10 reach 80 and stay in the first level, so {80}. A use that passes two levels lists their
    // needs, {200, 300}. From level 38 the needs are 3900 and 4000, and the huge card stops at
    // level 40.
    struct Case {
        const char* what;
        int64_t level, exp, cards, each;
        int64_t use;
        std::vector<int64_t> stages;
        std::string status;
    } cases[] = {
        {"the fewest cards that reach the next level", 1, 50, 5, 60, 3, {200, 30}, go(3, 1)},
        {"cards that land exactly on the need", 1, 50, 3, 75, 2, {200, 0}, go(2, 1)},
        {"one card of two levels", 1, 50, 1, 700, 1, {200, 300}, go(1, 2)},
        {"all cards not enough", 1, 50, 3, 10, 3, {80}, Localize_cns("CURRENT_NUM_NOT_ENOUGH")},
        {"one card stops at the last level of the table", 38, 0, 1, 100000, 1, {3900, 4000}, go(1, 2)},
        {"no cards", 1, 50, 0, 0, 0, {}, Localize_cns("NOT_HAVE_SOUL")},
        {"the top level", 40, 0, 5, 60, 0, {}, Localize_cns("HAVE_REACHED_MAX_LEVEL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // planRow is called on the class with bare numbers, so these cases need no hero, no items
        // and no open window.
        const HeroUpgradeFrame::Plan p = HeroUpgradeFrame::planRow(c.level, c.exp, c.cards, c.each);
        EXPECT_EQ(p.itemToUse, c.use);
        EXPECT_EQ(p.stages, c.stages);
        EXPECT_EQ(p.status, c.status);
    }
}

TEST_F(HeroUpgradeFrameTest, TheRowsShowTheCardsHeldAndTheTopLevelDisablesEveryButton) {
    setUpHero(Value::record({{"level", 1}, {"experience", 50}}));
    heroCards({{1, 5}, {3, 1}});
    upgrade()->showWnd();
    EXPECT_EQ(title(row(1, "count")), "x5");
    EXPECT_EQ(rich(row(1, "status")), format(Localize_cns("GO_TO_NEXT_LEVEL"), 3, 1));
    EXPECT_EQ(title(row(2, "count")), "x0");
    EXPECT_EQ(rich(row(2, "status")), Localize_cns("NOT_HAVE_SOUL"));
    // The colour is looked up in the markup because the plain text read by rich() does not carry
    // it.
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(control(row(2, "status")))->markup().find("red"), std::string::npos);
    EXPECT_EQ(dynamic_cast<ui::RichDisplayer*>(control(row(1, "status")))->markup().find("red"), std::string::npos);
    EXPECT_EQ(title(row(2, "btn")), Localize_cns("HUO_QU"));
    EXPECT_EQ(title(row(1, "desc")), format(Localize_cns("HERO_UPGRADE_TIPS1"), 60));
    EXPECT_EQ(levelLabel(), "Lv.1");
    // Kept until the full width is known: the top level below draws the full bar, and 50 of 200
    // must then be a quarter of it.
    const float quarter = barFill();

    // The window stays open here, so this also checks that a hero change refreshes all its rows.
    setUpHero(Value::record({{"level", 40}, {"experience", 0}}));
    for (int i = 1; i <= HeroUpgradeFrame::kRows; ++i) {
        EXPECT_FALSE(control(row(i, "btn"))->isEnabled()) << i;
        EXPECT_EQ(rich(row(i, "status")), Localize_cns("HAVE_REACHED_MAX_LEVEL"));
    }
    const float full = barFill();
    EXPECT_GT(full, 0.0f) << "a need of 0 at the top level draws a full bar";
    EXPECT_NEAR(quarter, full * 50 / 200, 0.01);
}

TEST_F(HeroUpgradeFrameTest, AUseFlashesFliesForThreeHundredMsAndRunsEachStageInFourTicks) {
    // Short and long frames run the same use: the flight is measured in milliseconds, the bar
    // stages in ticks, so their bounds differ in kind.
    for (const double ms : {16.0, 100.0}) {
        SCOPED_TRACE(ms);
        // Without this the request of the first pass would end msUntilSent after one frame in the
        // second.
        clearSent();
        setUpHero(Value::record({{"level", 1}, {"experience", 50}}));
        heroCards({{1, 5}});
        upgrade()->showWnd();
        tap(row(1, "btn"));
        ASSERT_TRUE(upgrade()->playingAnim());
        // The flash: 60 ms a frame until its end event, then the ball starts.
        for (int n = 0; n < 200 && !control(kWnd + "ball")->isVisible(); ++n) frames(1, ms);
        ASSERT_TRUE(control(kWnd + "ball")->isVisible());
        // Both taps fall inside the animation. If the first one started another use, the check for
        // a single request below would fail.
        tap(row(1, "btn"));
        tap(kWnd + "return");
        EXPECT_TRUE(upgrade()->isVisible()) << "taps wait for the end";
        const double flown = msUntilSent(ms);
        // The lower bound is strict: with 100 ms frames and a 300 ms flight the request may leave
        // at 400 or 500, not at 300. The upper bound allows two frames of rounding.
        EXPECT_GT(flown, HeroUpgradeFrame::kFlightMs);
        EXPECT_LE(flown, HeroUpgradeFrame::kFlightMs + ms + ms);
        EXPECT_FALSE(control(kWnd + "ball")->isVisible());
        // Lists are read from index 1, so this is the first entry.
        const Value use = lastSent(opCodes::C2G_FETE_PLAYER).get("list").get(1);
        EXPECT_EQ(use.get("id").toInteger(), 701);
        EXPECT_EQ(use.get("count").toInteger(), 3);
        // Stage 200 from 50 in steps of 50, then level 2 and 0 to 30 in steps of 8: four ticks at most each.
        int ticks = 0;
        while (levelLabel() != "Lv.2" && ticks < 10) frames(1, ms), ++ticks;
        // From 50 to 200 in steps of 50 is three steps, which leaves one tick for the label to
        // change.
        EXPECT_LE(ticks, 4) << "the first stage";
        ticks = 0;
        while (upgrade()->playingAnim() && ticks < 10) frames(1, ms), ++ticks;
        // The steps go 8, 16, 24 and then 30: 30 / 4 rounded up is 8, and the last step is cut at
        // the stage's end.
        EXPECT_LE(ticks, 4) << "the second stage";
        EXPECT_FALSE(upgrade()->playingAnim());
        EXPECT_EQ(sentCount(opCodes::C2G_FETE_PLAYER), 1) << "the request goes once";
        // No server answer was delivered, so the hero record still says level 1 although the bar
        // has shown level 2.
        EXPECT_EQ(levelLabel(), "Lv.1") << "the closing refresh shows the record as it stands";
        upgrade()->hideWnd();
    }
}

TEST_F(HeroUpgradeFrameTest, AHideMidFlightLeavesTheWindowIdleAndTheNextShowPlansAfresh) {
    setUpHero(Value::record({{"level", 1}, {"experience", 50}}));
    heroCards({{1, 5}});
    upgrade()->showWnd();
    tap(row(1, "btn"));
    for (int n = 0; n < 100 && !control(kWnd + "ball")->isVisible(); ++n) frames(1, 16);
    // Five frames are 80 ms, well inside the 300 ms flight.
    frames(5, 16);
    ASSERT_TRUE(control(kWnd + "ball")->isVisible()) << "in flight";
    upgrade()->hideWnd();
    EXPECT_EQ(timersOf(upgrade()), 0);
    // These 500 ms outlast the flight, so a timer that survived the hide would have sent the
    // request by now.
    frames(10, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_FETE_PLAYER), 0) << "an unfinished flight sends nothing";
    heroCards({{1, 2}});
    upgrade()->showWnd();
    EXPECT_FALSE(upgrade()->playingAnim());
    // Two cards of 60 bring 50 to 170, short of 200, so the fresh plan takes both and reports too
    // few. The old plan of three would show here if it were kept.
    EXPECT_EQ(upgrade()->plan(1).itemToUse, 2);
    EXPECT_EQ(rich(row(1, "status")), Localize_cns("CURRENT_NUM_NOT_ENOUGH"));
    tap(row(1, "btn"));
    EXPECT_TRUE(upgrade()->playingAnim()) << "the buttons work again";
}

// A hide during the card's flash leaves nothing to finish it: no flight, no request, no timer.
TEST_F(HeroUpgradeFrameTest, AHideMidFlashSendsNothing) {
    setUpHero(Value::record({{"level", 1}, {"experience", 50}}));
    heroCards({{1, 5}});
    upgrade()->showWnd();
    tap(row(1, "btn"));
    ASSERT_TRUE(upgrade()->playingAnim());
    upgrade()->hideWnd();
    // 3000 ms gives a surviving flash and the flight after it time to finish and send.
    frames(60, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_FETE_PLAYER), 0);
    EXPECT_EQ(timersOf(upgrade()), 0);
    EXPECT_FALSE(control(kWnd + "ball")->isVisible());
}

TEST_F(HeroUpgradeFrameTest, ARowWithoutCardsOpensTheGuideAndHidesTheCardWithTheWindow) {
    heroCards({});
    openCard();
    press("ChangeCharacterFrame/heroUpgrade");
    ASSERT_TRUE(upgrade()->isVisible());
    EXPECT_TRUE(card()->isVisible());
    press(row(2, "btn"));
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(upgrade()->isVisible());
    EXPECT_FALSE(card()->isVisible()) << "the card hides with its child";
    EXPECT_EQ(sentCount(opCodes::C2G_FETE_PLAYER), 0);
    guide->onClickReturn(Value());
    settle();
    EXPECT_TRUE(upgrade()->isVisible()) << "the window alone comes back";
    EXPECT_FALSE(card()->isVisible());
    // No frames are run between this tap and the check, so a shrink animation would still leave
    // the window visible and fail it.
    tap(kWnd + "return");
    EXPECT_FALSE(upgrade()->isVisible()) << "shown without the card, the return hides at once, with no shrink";
}

TEST_F(HeroUpgradeFrameTest, WithoutAHeroTheRefreshLogsAndChangesNothing) {
    // The first showing puts the sample hero's level 30 into the label. After the hero is removed,
    // the second showing must leave that text alone, which is what the last check reads.
    upgrade()->showWnd();
    upgrade()->hideWnd();
    setHero(Value());
    expectErrorLine("HeroUpgradeFrame.refreshFrame subordinateIdInfo is not Exsit");
    upgrade()->showWnd();
    EXPECT_EQ(levelLabel(), "Lv.30");
}

}  // namespace
}  // namespace rpg::test
