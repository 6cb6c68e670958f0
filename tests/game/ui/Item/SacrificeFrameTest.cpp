/*
 * Drives the circle window through the fixture and checks how a server answer turns into node
 * marks, totals, the level-up window, the footprint preview and the skill series. A test hands
 * over an answer with circle(), opens the window with openCircle(), then reads controls by path or
 * asks the window for its state. Timing is checked by running a set number of frames and looking
 * at what is shown at that moment, so the frame counts and the expected values belong together.
 * Answers sent while the window is open refresh it in place, and several tests rely on what an
 * earlier refresh left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Colors.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/ui/Item/EquipMake/OnSacrificeFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillFrame.h"
#include "game/ui/Item/SacrificeFixture.h"
#include "game/ui/Team/SacrificeFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class SacrificeFrameTest : public SacrificeFixture {
protected:
    SacrificeFrame* circleWnd() { return window<SacrificeFrame>("SacrificeFrame"); }
    // Runs 5 frames of 50 ms after the show, so a test starts 250 ms into the open window. That is
    // long enough to tell a total written at once from one still being counted up.
    void openCircle() {
        circleWnd()->showWnd();
        frames(5, 50);
    }
    // force1 carries the damage total and force2 the life total, the reverse of the argument order
    // of circle(), which takes life first.
    std::string total(int n) { return title("SacrificeFrame/attrStage/force" + std::to_string(n)); }
    // The place is the node id less 182, so 183 stands at place 1 and 188 at place 6, whatever the
    // order in the answer. The part is appended to the name: node(3, "_tip") reads node3_tip, a
    // sibling of node3 and not a child of it.
    ui::Control* node(int place, const char* part = "") {
        return ctl("SacrificeFrame/attrStage/node" + std::to_string(place) + part);
    }
    // Fetching the window does not show it, so a test can also ask for it to check that it stayed
    // closed.
    OnSacrificeFrame* levelUp() { return window<OnSacrificeFrame>("OnSacrificeFrame"); }
};

TEST_F(SacrificeFrameTest, AtLevelTenEveryNodeIsLitAndTheButtonIsOff) {
    // The states are mixed on purpose. Below level 10 a node in state 0 is dark and one in state 1
    // is highlighted, but here the level overrides both: 184 shows no highlight and 185 to 188 are
    // lit although their state is 0.
    circle(10, {{183, 0, 3}, {184, 0, 1}, {185, 0, 0}, {186, 0, 0}, {187, 0, 0}, {188, 0, 0}}, 60, 30);
    openCircle();
    EXPECT_FALSE(ctl("SacrificeFrame/attrStage/btn_sacrifice")->isEnabled());
    for (int p = 1; p <= SacrificeFrame::kNodes; ++p) {
        EXPECT_TRUE(node(p)->isEnabled()) << p;
        EXPECT_FALSE(node(p, "_anim")->isVisible()) << p;
        EXPECT_FALSE(node(p, "_tip")->isVisible()) << p;
    }
    EXPECT_EQ(title("SacrificeFrame/attrStage/level"), "Lv10");
}

TEST_F(SacrificeFrameTest, TheNextNodeShowsItsStepAndTheButtonOpensTheLevelUpForIt) {
    // Node 185 (place 3) raises damage and life; node 184 only life; 183 stands raised.
    circle(1, {{183, 0, 3}, {185, 0, 1}, {184, 0, 0}});
    // State 3 lights node 183, state 0 leaves 184 disabled, and state 1 makes 185 the one to
    // raise, with its animation and tip. The answer lists 185 before 184, yet it appears at place
    // 3, as the place follows from the id.
    openCircle();
    EXPECT_TRUE(node(1)->isEnabled());
    EXPECT_FALSE(node(2)->isEnabled());
    EXPECT_TRUE(node(3, "_anim")->isVisible());
    EXPECT_TRUE(node(3, "_tip")->isVisible());
    // The answer gives this node an extra rate of 0, so the 2% and 4% in the tip do not come from
    // that field. Damage takes the first line and life the second.
    EXPECT_EQ(title("SacrificeFrame/attrStage/node3_tip/node3_tip1"), Localize_cns("HINTSHANGHAI") + "+2%");
    EXPECT_EQ(title("SacrificeFrame/attrStage/node3_tip/node3_tip2"), Localize_cns("HINTSHENGMING") + "+4%");
    ASSERT_TRUE(tap("SacrificeFrame/attrStage/btn_sacrifice"));
    EXPECT_TRUE(levelUp()->isVisible());
    // index() is the node id and not its place. The level-up has no relate parent, unlike the
    // skill series, which is opened with the circle as its parent.
    EXPECT_EQ(levelUp()->index(), 185);
    EXPECT_EQ(levelUp()->level(), 1);
    EXPECT_EQ(levelUp()->getRelateParent(), nullptr);
    snapshotIfRequested("SacrificeFrame_attributes");
}

TEST_F(SacrificeFrameTest, WithoutANodeToRaiseTheButtonKeepsTheLastMarkedNodeOrOnlyLogs) {
    // With both nodes in state 0 and no earlier refresh that marked one, the button has nothing to
    // open.
    circle(2, {{183, 0, 0}, {184, 0, 0}});
    openCircle();
    expectErrorLine("no self.curCanActiva!!!!!!!!!!!!!");
    ASSERT_TRUE(tap("SacrificeFrame/attrStage/btn_sacrifice"));
    EXPECT_FALSE(levelUp()->isVisible());

    // The first answer marks 186 as the node to raise. The second puts it in state 3 and offers
    // 187 only in state 0, so no new node is marked and the old mark stays. The tap then opens the
    // level-up for 186 although its highlight is gone.
    circle(2, {{186, 0, 1}});
    circle(2, {{186, 0, 3}, {187, 0, 0}});
    EXPECT_FALSE(node(4, "_anim")->isVisible()) << "no node is highlighted";
    ASSERT_TRUE(tap("SacrificeFrame/attrStage/btn_sacrifice"));
    EXPECT_EQ(levelUp()->index(), 186) << "the node marked at an earlier refresh";
}

TEST_F(SacrificeFrameTest, NodesTheCircleDoesNotHaveAreSkippedWithAnErrorLine) {
    // Both lines are announced before the answer is delivered, so they are expected whether the
    // delivery or the show writes them.
    expectErrorLine("node 190 is none of the circle's");
    expectErrorLine("node 182 is none of the circle's");
    // The ids lie on both sides of the range 183 to 188: 182 would be place 0 and 190 place 8.
    // Node 188 comes last in the list, which shows that a skipped node does not end the loop.
    circle(1, {{190, 0, 1}, {182, 0, 3}, {188, 0, 1}});
    openCircle();
    EXPECT_TRUE(node(6, "_anim")->isVisible());
    ASSERT_TRUE(tap("SacrificeFrame/attrStage/btn_sacrifice"));
    EXPECT_EQ(levelUp()->index(), 188);
}

TEST_F(SacrificeFrameTest, TheTotalsAreWrittenAtTheFirstRefreshAndCountedAfterwards) {
    // Life is 10 and damage 2.5. Nothing has been shown yet to count from, so both are written
    // directly.
    circle(2, {{183, 0, 1}}, 10, 2.5);
    openCircle();
    EXPECT_EQ(total(1), "3") << "rounded half up";
    EXPECT_EQ(total(2), "10");

    // The count lasts 1000 ms, and 25 frames of 20 ms are half of it. Life goes from 10 to 20 and
    // stands at 15.
    circle(2, {{183, 0, 1}}, 20, 14.5);
    frames(25, 20);
    EXPECT_EQ(total(1), "9") << "half way: 2.5 + 12 * 0.5 = 8.5";
    EXPECT_EQ(total(2), "15");
    // A second update restarts from the totals shown before the first one.
    circle(2, {{183, 0, 1}}, 40, 22.5);
    // Life gives 10 + 30 * 0.5 = 25 and damage 12.5, shown as 13. Had the count gone on from the
    // 8.5 on screen, damage would be 15.5 and read 16, so the start value must stay the old one
    // until a count has finished.
    frames(25, 20);
    EXPECT_EQ(total(1), "13") << "2.5 + 20 * 0.5";
    EXPECT_EQ(total(2), "25");
    frames(25, 20);
    EXPECT_EQ(total(1), "23");
    EXPECT_EQ(total(2), "40");
    EXPECT_FALSE(circleWnd()->counting());

    // A hide during a count leaves the new totals; the next show writes at once again.
    circle(2, {{183, 0, 1}}, 50, 30);
    // After 100 ms damage has only come from 22.5 to 23.25. The hide must therefore write the
    // final numbers itself, as its timer goes away with it.
    frames(5, 20);
    circleWnd()->hideWnd();
    EXPECT_EQ(total(1), "30");
    EXPECT_EQ(total(2), "50");
    EXPECT_EQ(timersOf(circleWnd()), 0);
    EXPECT_TRUE(registrationsOf(circleWnd()).empty());
    // The window has no registrations while hidden, so it takes up this answer when it is shown. A
    // count from 30 to 40 would stand at 32.5 after the 250 ms of openCircle(), so reading 40
    // proves that it was written at once.
    circle(2, {{183, 0, 1}}, 60, 40);
    openCircle();
    EXPECT_EQ(total(1), "40");
}

TEST_F(SacrificeFrameTest, ThePreviewSlidesInAndTheHeroWalksWithFootprintsBehindIt) {
    circle(6, {{183, 0, 1}});
    openCircle();
    EXPECT_FALSE(ctl("SacrificeFrame/previewStage")->isVisible()) << "the preview waits hidden off the stage";
    ASSERT_TRUE(tap("SacrificeFrame/switchBtn"));
    // The title changes with the tap, before a frame has run. Its two spaces trail here and lead
    // in the title of the attribute stage.
    EXPECT_EQ(title("SacrificeFrame/switchBtn"), Localize_cns("MAGIC_PROPERTY") + "  ");
    frames(10, 50);
    EXPECT_FALSE(ctl("SacrificeFrame/attrStage")->isVisible());
    EXPECT_EQ(ctl("SacrificeFrame/previewStage")->x(), 0);
    // The preview starts from the circle's own level. At 6 the footprints run without a label
    // being tapped.
    EXPECT_EQ(circleWnd()->getSaLevel(), 6);
    EXPECT_TRUE(circleWnd()->footprintsRun());
    EXPECT_EQ(circleWnd()->actorViewCount(), 1) << "one footprint at 500 ms";
    // The walk: in from the right in 2000 ms, then east to 380 and back.
    frames(30, 50);
    // 2000 ms since the tap, with a footprint every 500 ms. The hero has just finished walking in
    // and stands at 0.
    EXPECT_EQ(circleWnd()->actorViewCount(), 4);
    EXPECT_EQ(ctl("SacrificeFrame/previewStage/heroFrame")->x(), 0);
    frames(10, 50);
    EXPECT_EQ(circleWnd()->actorViewCount(), 5);
    // The sixth footprint, at 3000 ms, takes the first of the five views again. The count is thus
    // the position in the ring and not the number of footprints made.
    frames(10, 50);
    EXPECT_EQ(circleWnd()->actorViewCount(), 1) << "the views are used in turn";
    // Now at 4000 ms: the hero needed 2000 ms from 0 to 380 and is at the turning point, so a
    // different number of frames would find another x.
    frames(20, 50);
    EXPECT_EQ(ctl("SacrificeFrame/previewStage/heroFrame")->x(), 380);
    snapshotIfRequested("SacrificeFrame_preview");

    // Back: the attribute stage returns and the footprints stop.
    ASSERT_TRUE(tap("SacrificeFrame/switchBtn"));
    frames(10, 50);
    EXPECT_TRUE(ctl("SacrificeFrame/attrStage")->isVisible());
    EXPECT_FALSE(ctl("SacrificeFrame/previewStage")->isVisible());
    EXPECT_FALSE(circleWnd()->footprintsRun());
}

TEST_F(SacrificeFrameTest, BelowLevelFiveALevelLabelStartsTheFootprintsAndAHeroUpdateResetsIt) {
    circle(3, {{183, 0, 1}});
    openCircle();
    ASSERT_TRUE(tap("SacrificeFrame/switchBtn"));
    frames(10, 50);
    // Level 3 has no footprints of its own, so the preview stands still after sliding in until a
    // label is chosen.
    EXPECT_FALSE(circleWnd()->footprintsRun());
    ASSERT_TRUE(tap("SacrificeFrame/previewStage/previewList/levelPreview7"));
    EXPECT_EQ(circleWnd()->getSaLevel(), 7);
    // The chosen label gets the larger font and lime, the others the smaller one and cyan.
    EXPECT_EQ(ctl("SacrificeFrame/previewStage/previewList/levelPreview7")->font(), "ht_33_cc");
    EXPECT_EQ(ctl("SacrificeFrame/previewStage/previewList/levelPreview5")->font(), "ht_28_cc");
    EXPECT_TRUE(ctl("SacrificeFrame/previewStage/previewList/levelPreview7")->titleColor() == ui::colorByName("lime"));
    EXPECT_TRUE(ctl("SacrificeFrame/previewStage/previewList/levelPreview5")->titleColor() == ui::colorByName("cyan"));
    frames(10, 50);
    EXPECT_EQ(circleWnd()->actorViewCount(), 1);
    // The highlighted label again changes nothing.
    ASSERT_TRUE(tap("SacrificeFrame/previewStage/previewList/levelPreview7"));
    EXPECT_EQ(circleWnd()->actorViewCount(), 1);
    EXPECT_TRUE(circleWnd()->footprintsRun());

    // The update says 9 but the circle's answer said 3. The result is 3, so the update drops the
    // chosen 7 without bringing in its own number.
    updateHero(Value::record({{"sacHoopLv", 9}}));
    EXPECT_EQ(circleWnd()->getSaLevel(), 3) << "the circle's own level first";

    // Hidden with the preview running, then shown again: on the attribute stage, nothing running.
    circleWnd()->hideWnd();
    EXPECT_FALSE(circleWnd()->footprintsRun());
    EXPECT_EQ(timersOf(circleWnd()), 0);
    openCircle();
    EXPECT_TRUE(ctl("SacrificeFrame/attrStage")->isVisible());
    EXPECT_FALSE(ctl("SacrificeFrame/previewStage")->isVisible()) << "not left over the attribute stage";
    EXPECT_EQ(title("SacrificeFrame/switchBtn"), "  " + Localize_cns("MAGIC_EFFECT_PREVIEW"));
    ASSERT_TRUE(tap("SacrificeFrame/switchBtn"));
    frames(10, 50);
    // The choice of level 7 did not outlive the hide: the level is 3 again and a label has to be
    // tapped once more.
    EXPECT_FALSE(circleWnd()->footprintsRun());
    ASSERT_TRUE(tap("SacrificeFrame/previewStage/previewList/levelPreview5"));
    frames(10, 50);
    EXPECT_EQ(circleWnd()->actorViewCount(), 1) << "a new footprint actor after the old ones were deleted";
}

TEST_F(SacrificeFrameTest, ASkillListWhileShownOpensTheSeriesOverTheCircle) {
    circle(1, {{183, 0, 1}});
    skills({{901, 1, 0}});
    EXPECT_FALSE(window("SacrificeSkillFrame")->isVisible()) << "nothing opens while the circle is hidden";
    openCircle();
    // The call only sends the request. The series opens when the list arrives, so the test checks
    // the request first and then delivers the answer.
    circleWnd()->onSacrificeSkill();
    EXPECT_EQ(sentCount(opCodes::C2G_UPDATE_SKILLSERIES_INFO), 1);
    skills({{901, 1, 1}, {902, 1, 0}});
    auto* series = window<SacrificeSkillFrame>("SacrificeSkillFrame");
    EXPECT_TRUE(series->isVisible());
    EXPECT_EQ(series->getRelateParent(), circleWnd());
    EXPECT_TRUE(circleWnd()->isVisible());
    EXPECT_EQ(series->bindCount(), 1);
}

}  // namespace
}  // namespace rpg::test
