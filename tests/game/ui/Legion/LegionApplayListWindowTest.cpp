/*
 * Checks the hub's application page by feeding it server answers and reading its rows, its mascot
 * and the requests it sends. Each test opens the hub on page 3 with a membership and a legion
 * card, then delivers a list of applicants. The page sorts that list by level and reveals one row
 * per step, so the tests run frames before they look at later rows. Taps on the rows and changes
 * of the hero's post are then checked by what is sent and which page stands.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/ui/Legion/LegionApplayListWindow.h"
#include "game/ui/Legion/LegionFixture.h"
#include "game/ui/Legion/LegionFrame.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

constexpr const char* kApplyPage = "LegionFrame/apply_wnd/";

class LegionApplayListWindowTest : public LegionTest {
protected:
    LegionFrame* hub() { return window<LegionFrame>("LegionFrame"); }
    // The hub hands out its pages by number; the cast gives null if page 3 is of another class.
    LegionApplayListWindow* page() { return dynamic_cast<LegionApplayListWindow*>(hub()->page(3)); }
    // Membership and card arrive after the hub is shown but before page 3 is opened, so the page
    // finds the hero's post in place.
    void openPage(int32_t post = 1) {
        hub()->loadWnd();
        hub()->showWnd();
        giveMembership(post);
        giveCard(card());
        hub()->onShortOpen(3);
    }
    // The default time is 2026-07-01 10:00:00 in UTC, the text the sorting test expects.
    static LegionApplicantField applicant(int64_t id, int32_t level, int64_t time = 1782900000, int32_t vip = 0) {
        return {id, "Applicant " + std::to_string(id), level, 301, vip, time};
    }
    // The levels are deliberately out of order, so a list left unsorted cannot pass.
    static std::vector<LegionApplicantField> five() {
        return {applicant(30001, 20), applicant(30002, 50), applicant(30003, 35), applicant(30004, 41),
                applicant(30005, 12)};
    }
    static std::string row(int i) { return std::string(kApplyPage) + "applyScroll/apply_item" + std::to_string(i); }
    bool rowShown(int i) {
        ui::Control* c = control(row(i));
        // Rows are made on demand, so one that does not exist yet counts as not shown.
        return c && c->isVisible();
    }
};

TEST_F(LegionApplayListWindowTest, AnEmptyListShowsTheMascotRunningInThenSpeaking) {
    openPage();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_APPLY_REFRESH), 1);
    EXPECT_FALSE(page()->container()->isVisible());
    giveApplicants({});
    EXPECT_TRUE(page()->container()->isVisible());
    EXPECT_EQ(title(std::string(kApplyPage) + "applyCount"), "0/" + std::to_string(defaultValue::DEFAULT_FACTION_APPLY));
    EXPECT_EQ(page()->scroll()->contentSize().h, 690);
    UIEmptyMascot* mascot = page()->mascot();
    ASSERT_TRUE(mascot->frame()->isVisible());
    EXPECT_EQ(mascot->textKey(), "LEGIONHINT21");
    EXPECT_FALSE(control(std::string(kApplyPage) + "talk_bg")->isVisible());
    // One second of frames covers the run: the mascot stops at x 120 and only then does its speech
    // bubble appear.
    frames(10, 100);
    EXPECT_EQ(mascot->frame()->pos().x, 120);
    EXPECT_TRUE(control(std::string(kApplyPage) + "talk_bg")->isVisible());
    snapshotIfRequested("LegionApplayListWindow_empty");
    page()->onHide();
    // The hide must release the mascot's actor and not merely make it invisible.
    EXPECT_EQ(mascot->actor(), nullptr);
}

TEST_F(LegionApplayListWindowTest, SortsByLevelAndRevealsRowKAfterKMinusOneSteps) {
    // The time column is written in local time, so the zone is fixed to keep the expected text the
    // same on every machine.
    const ScopedTimeZone zone("UTC");
    openPage();
    std::vector<LegionApplicantField> list = five();
    // This is the level 12 applicant, who sorts to row 5 and shows a blank for the time 0. The
    // next line's VIP 3 belongs to level 50 and so lands in row 1.
    list[4].time = 0;
    list[1].VipLevel = 3;
    giveApplicants(list);
    const int64_t levels[] = {50, 41, 35, 20, 12};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(page()->applicants().get(i).get("level").toInteger(), levels[i - 1]);
    EXPECT_TRUE(rowShown(1));  // at once
    EXPECT_FALSE(rowShown(2));
    frames(1, 50);
    EXPECT_TRUE(rowShown(2));
    // Row 1 shows at once and each 50 ms step adds one: after 1 step row 2, after 1 + 3 steps row
    // 5.
    frames(3, 50);
    EXPECT_TRUE(rowShown(5));
    EXPECT_EQ(title(std::string(kApplyPage) + "apply_time1"), "2026-07-01 10:00:00");
    EXPECT_EQ(title(std::string(kApplyPage) + "apply_time5"), " ");
    EXPECT_EQ(control(std::string(kApplyPage) + "apply_vip1")->image(), "VIP3");
    EXPECT_EQ(control(std::string(kApplyPage) + "apply_vip2")->image(), "");
    EXPECT_EQ(title(std::string(kApplyPage) + "applyCount"), "5/" + std::to_string(defaultValue::DEFAULT_FACTION_APPLY));
    EXPECT_FALSE(page()->mascot()->frame()->isVisible());
    frames(6, 50);  // the slides ended
    snapshotIfRequested("LegionApplayListWindow");

    // Two, then five again: rows 3 to 5 hidden, then reused.
    giveApplicants({applicant(30001, 20), applicant(30002, 50)});
    frames(4, 50);
    EXPECT_TRUE(rowShown(2));
    EXPECT_FALSE(rowShown(3));
    // The number of rows made must not grow when the list goes from two back to five, since the
    // hidden rows are used again.
    const int made = page()->rowsMade();
    giveApplicants(five());
    frames(5, 50);
    EXPECT_TRUE(rowShown(5));
    EXPECT_EQ(page()->rowsMade(), made);

    // A second list mid-reveal starts again at row 1.
    giveApplicants(five());
    frames(2, 50);
    EXPECT_TRUE(rowShown(3));
    giveApplicants(five());
    EXPECT_TRUE(rowShown(1));
    // Row 2 was already visible in the broken-off reveal, so the new list has to hide it before
    // starting over.
    EXPECT_FALSE(rowShown(2));
}

TEST_F(LegionApplayListWindowTest, AnswersSendEveryTapAndRowsOpenPlayerCards) {
    openPage();
    // Level 20 sorts before level 10, which puts the hero's own application in row 2.
    giveApplicants({applicant(30001, 20), applicant(kHero, 10)});
    frames(2, 50);
    clearSent();
    press(row(1) + "/agree1");
    // The second tap is meant: the page does not hold back a repeated answer, so two requests go
    // out.
    press(row(1) + "/agree1");
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_CHECK), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CHECK).get("applyId").toInteger(), 30001);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CHECK).get("isYes").toInteger(), 1);
    press(row(2) + "/refuse2");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CHECK).get("applyId").toInteger(), kHero);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CHECK).get("isYes").toInteger(), 0);

    frames(6, 50);
    press(row(1));
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "30001");
    clearSent();
    press(row(2));  // the hero's own application
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);
}

TEST_F(LegionApplayListWindowTest, ADemotionToMemberGoesBackToTheInfoPage) {
    struct Case {
        int32_t post;
        bool leaves;
    };
    // Posts 3 and 2 keep the page. Post 7, the ordinary member, loses it.
    for (const Case& c : {Case{3, false}, Case{2, false}, Case{7, true}}) {
        SCOPED_TRACE(c.post);
        openPage(1);
        giveApplicants(five());
        // The opening's requests are dropped, so an info request counted below comes from the
        // change of post.
        clearSent();
        giveMemberUpdate(member(kHero, c.post));
        EXPECT_EQ(page()->container()->isVisible(), !c.leaves);
        // The info page shows, asking for the legion's card again.
        EXPECT_EQ(sentCount(opCodes::C2G_FACTION_INFO_REFRESH), c.leaves ? 1 : 0);
        hub()->hideWnd();
    }
}

}  // namespace
}  // namespace rpg::test
