/*
 * Checks the title list and the milestone window reached from it. Replies for a grade are merged
 * into a record of titles, and the list is ordered from that record and the worn title; the tests
 * pin that order through orderedIds and through the rows on screen. Milestones combine two
 * sources, the point total from an event and the claim states from the hero's save record. The
 * last test shows that a bad reply leaves the record as it was.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/ui/MainMenu/HeroProfileFixture.h"
#include "game/ui/MainMenu/HonorListFrame.h"
#include "game/ui/MainMenu/HonorTaskFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

const std::string kList = "HonorListFrame/";
const std::string kTask = "HonorTaskFrame/";

// The titles of the sample table: normal 1, 5, 6, 7; senior 2, 8; super 3.
class HonorTest : public HeroProfileTest {
protected:
    HonorListFrame* list() { return window<HonorListFrame>("HonorListFrame"); }
    HonorTaskFrame* task() { return window<HonorTaskFrame>("HonorTaskFrame"); }
    // The reply to a grade's title list: {id, progress, goal, state} each.
    void titles(int grade, std::vector<std::array<int, 4>> rows) {
        deliverAnswer<G2C_ROLE_HONOR_TITLE_LIST>(opCodes::G2C_ROLE_HONOR_TITLE_LIST, [&](G2C_ROLE_HONOR_TITLE_LIST& m) {
            m.chengHaoType = grade;
            for (const auto& r : rows) m.titles.push_back({r[0], r[1], r[2], r[3]});
        });
    }
    // Here p is the place in the list, counted from 1, not the title id: with the order 6, 1, 5,
    // 7, place 2 is title 1.
    std::string rowTitle(int p) { return "titles/title_" + std::to_string(p); }
    std::string button(int p) { return kList + rowTitle(p) + "/use_" + std::to_string(p); }
    std::vector<int64_t> shown() { return list()->orderedIds(); }
    void openFromCard() {
        openCard();
        press("ChangeCharacterFrame/myHonor");
        // Title 7 belongs to this grade but is left out on purpose, so that one row has no
        // progress record.
        titles(1, {{1, 10, 10, 1}, {5, 1, 3, 0}, {6, 10, 10, 1}});
        settle();
    }
};

TEST_F(HonorTest, TheWornTitleComesFirstAndStaysFirstWhileTheListIsOpen) {
    updateHero(Value::record({{"chengHaoId", 6}}));
    openFromCard();
    ASSERT_TRUE(list()->isVisible());
    // The worn title 6 leads, then the earned title 1, then 5, which stands at 1 of 3, and 7,
    // which has no record.
    EXPECT_EQ(shown(), (std::vector<int64_t>{6, 1, 5, 7}));
    EXPECT_EQ(title(button(1)), Localize_cns("CANCEL"));
    EXPECT_EQ(title(button(2)), Localize_cns("USE"));
    EXPECT_FALSE(control(button(3))->isVisible()) << "not earned: no button";
    EXPECT_TRUE(control(kList + rowTitle(3) + "/lock_3")->isVisible());
    EXPECT_NE(rich(kList + rowTitle(3) + "/tips_3").find("(1/3)"), std::string::npos) << rich(kList + rowTitle(3) + "/tips_3");
    EXPECT_FALSE(control(kList + rowTitle(4) + "/lock_4")->isVisible()) << "a title missing from the record";
    EXPECT_EQ(control(kList + rowTitle(1) + "/temp_1")->image(), "chengHaoIcon");
    EXPECT_EQ(control(kList + rowTitle(2) + "/temp_2")->image(), "chengHaoIcon2");
    EXPECT_EQ(control(kList + rowTitle(1))->image(), "tongYongDaojuDi2");
    EXPECT_NE(rich(kList + "banner").find(Localize_cns("CHENG_HAO_TI_SHI_2")), std::string::npos) << rich(kList + "banner");
    EXPECT_FLOAT_EQ(control(kList + "leftArrow")->scale(), -1) << "the right arrow's picture turned, at its size";
    snapshotIfRequested("HonorListFrame");

    press(button(1));
    // Taking a title off is the same request with id 0. No hero update follows, so title 6 is
    // still the worn one when the next button is pressed.
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_HONOR_TITLE).get("chengHaoId").toInteger(), 0) << "the worn title comes off";
    press(button(2));
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_HONOR_TITLE).get("chengHaoId").toInteger(), 1);
    updateHero(Value::record({{"chengHaoId", 1}}));
    // Title 1 is worn now, but the rows do not move under the player's finger; just the labels of
    // places 1 and 2 swap.
    EXPECT_EQ(shown(), (std::vector<int64_t>{6, 1, 5, 7})) << "the opening title keeps its place";
    EXPECT_EQ(title(button(1)), Localize_cns("USE"));
    EXPECT_EQ(title(button(2)), Localize_cns("CANCEL"));

    tap(kList + "return");
    settle();
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(card()->isVisible());
    updateHero(Value::record({{"chengHaoId", 0}}));
    EXPECT_TRUE(list()->isVisible()) << "the card reopens the list on a wear change";
    // With nothing worn there is no leading title: the earned 1 and 6 come first, then 5 and 7.
    EXPECT_EQ(shown(), (std::vector<int64_t>{1, 6, 5, 7})) << "a new showing forgets the opening title";
}

TEST_F(HonorTest, ATabSwitchEmptiesTheListUntilItsReply) {
    openFromCard();
    // Drops the requests made while opening, so the count of one below covers the tab presses
    // alone.
    clearSent();
    press(kList + "tab0/menu2");
    EXPECT_EQ(list()->currentMenu(), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_HONOR_TITLE_LIST).get("chengHaoType").toInteger(), 2);
    // The control itself must be gone, not merely hidden, so rows of the old grade cannot be
    // pressed while the reply is awaited.
    EXPECT_EQ(control(kList + rowTitle(1)), nullptr) << "empty until the reply";
    EXPECT_EQ(control(kList + "tab0/menu2")->font(), "ht_24_cc_stroke_saddlebrown_Y10");
    EXPECT_EQ(control(kList + "tab0/menu1")->font(), "ht_24_cc_stroke_ublack_Y10");
    // The reply lists 8 before 2, yet 2 is shown first because it is earned.
    titles(2, {{8, 0, 1, 0}, {2, 30, 30, 1}});
    EXPECT_EQ(shown(), (std::vector<int64_t>{2, 8}));
    EXPECT_NE(control(kList + rowTitle(1)), nullptr);
    press(kList + "tab0/menu2");
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_HONOR_TITLE_LIST), 1) << "the tab shown sends nothing";
    press(kList + "tab0/menu3");
    titles(3, {{3, 0, 1, 0}});
    EXPECT_EQ(control(kList + rowTitle(1) + "/icon_1")->image(), "chengHao_chuanQi") << "a super title is its image";
    EXPECT_FALSE(control(kList + rowTitle(1) + "/name_1")->isVisible());
}

TEST_F(HonorTest, TheMilestonesShowTheirStatesRewardsAndTheLastKnownPoints) {
    openFromCard();
    deliverServerEvent("ROLE_CHENGJIU_UPDATE", Value::record({{"chengJiuDian", 350}}));
    EXPECT_EQ(title(kList + "pointBtn"), "350");
    // The record maps a milestone's points to its claim state: 1 for claimed, 0 for reached and
    // still to be claimed. Milestones 600 and 1000 have no entry and so count as not reached. That
    // gives the stamp, the claim button and the not-yet mark in the cases below.
    Value record = Value::table();
    record.set(100, 1);
    record.set(300, 0);
    saveRecord(opSaveRecordKey::honorPointPrize, record);
    press(kList + "pointBtn");
    ASSERT_TRUE(task()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_HONOR_POINT), 2) << "the list's show and the milestones' show ask";
    auto text = [&](int p) { return rich(kTask + "milestones/milestone_" + std::to_string(p) + "/text_" + std::to_string(p)); };
    EXPECT_NE(text(3).find("(0/600)"), std::string::npos) << "before the points arrive: 0 in the first showing";
    // The list received the same total before this window was shown, but the window counts from 0
    // until an event reaches it, so the event is sent again.
    deliverServerEvent("ROLE_CHENGJIU_UPDATE", Value::record({{"chengJiuDian", 350}}));
    struct Case {
        int p;
        std::string part;  // what the text holds after the milestone text
        bool stamp, claim, notYet;
        int rewards;
    } cases[] = {
        {1, Localize_cns("CHENG_JIU_POINT_DACHENG"), true, false, false, 1},
        {2, "", false, true, false, 2},
        {3, "(350/600)", false, false, true, 4},
        {4, "(350/1000)", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const std::string row = kTask + "milestones/milestone_" + std::to_string(c.p) + "/";
        const std::string n = std::to_string(c.p);
        // An empty part is found in any text, so for milestone 2 the flags and the rewards are the
        // real check.
        EXPECT_NE(text(c.p).find(c.part), std::string::npos) << text(c.p);
        EXPECT_EQ(visible(row + "stamp_" + n), c.stamp);
        EXPECT_EQ(visible(row + "lingqu_" + n), c.claim);
        EXPECT_EQ(visible(row + "notYet_" + n), c.notYet);
        int icons = 0;
        // Five reward slots are probed by name and those that exist are counted; milestone 4 must
        // have none.
        for (int k = 1; k <= 5; ++k) icons += control(row + "reward_" + n + "_" + std::to_string(k)) != nullptr;
        EXPECT_EQ(icons, c.rewards);
    }
    EXPECT_EQ(title(kTask + "milestones/milestone_3/reward_3_1/reward_3_1_count"), "x5");
    snapshotIfRequested("HonorTaskFrame");
    press(kTask + "milestones/milestone_2/lingqu_2");
    // The index sent is the milestone's points, 300, not its place 2 in the list.
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_HONOR_POINT_PRIZE).get("index").toInteger(), 300);
    press(kTask + "milestones/milestone_1/reward_1_1");
    EXPECT_TRUE(window("ItemHintFrame")->isVisible());
    window("ItemHintFrame")->hideWnd();

    tap(kTask + "return");
    settle();
    EXPECT_FALSE(task()->isVisible());
    saveRecord(opSaveRecordKey::honorPointPrize, Value());
    task()->showWnd();
    // The state comes from the record and not from comparing points: with the record emptied,
    // milestone 100 reads as not reached even at 350 points. The 350 also shows that the total
    // outlives the hide.
    EXPECT_NE(text(1).find("(350/100)"), std::string::npos) << "no record: not reached, with the last points";
}

}  // namespace
}  // namespace rpg::test

namespace rpg::test {
namespace {

TEST_F(HonorTest, AMalformedTitleListIsDroppedWhole) {
    openFromCard();
    const std::vector<int64_t> before = shown();
    expectErrorLine("G2C_ROLE_HONOR_TITLE_LIST title 7 is no title id, stands twice or has a negative progress");
    // The first entry is good by itself, as the same values are accepted further down. It must
    // still be dropped because the second repeats its id, so the reply has to be checked in full
    // before anything is stored.
    titles(1, {{7, 30, 30, 1}, {7, 1, 30, 0}});
    EXPECT_EQ(shown(), before) << "nothing of it is kept";
    expectErrorLine("G2C_ROLE_HONOR_TITLE_LIST title 0 is no title id");
    titles(1, {{0, 1, 1, 1}});
    titles(1, {{7, 30, 30, 1}});
    // The good reply carries title 7 alone, yet 1 and 6 are still earned. Title 7 moves ahead of 5
    // because it is now earned too.
    EXPECT_EQ(shown(), (std::vector<int64_t>{1, 6, 7, 5})) << "a good one merges into the record";
}

}  // namespace
}  // namespace rpg::test
