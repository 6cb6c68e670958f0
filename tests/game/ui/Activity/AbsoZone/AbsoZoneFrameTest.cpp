/*
 * Drives the lobby window of the abso zone with taps, delivered answers and simulated frames, then
 * reads back its labels, its live timers and the requests it sent. Tests first put the clock, the
 * open state and the layer info in place, because the window works out its countdown from them
 * when it is painted. From then on a timer carries the text, so a changed clock or open state
 * shows only after another refresh. Setting new layer info on the zone's object repaints a visible
 * lobby.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIItemList.h"
#include "game/ui/Activity/AbsoZone/AbsoZoneFrame.h"
#include "game/ui/Activity/AbsoZone/AbsoZonePrizeFrame.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "support/Snapshot.h"
#include "AbsoZoneFixture.h"

namespace rpg::test {
namespace {

class AbsoZoneFrameTest : public AbsoZoneTest {
protected:
    AbsoZoneFrame* lobby() { return window<AbsoZoneFrame>("AbsoZoneFrame"); }
    // The layer info goes in before the show, since a lobby shown without any keeps its old texts
    // and starts no countdown.
    void showWithLayer(int64_t layer = 7) {
        zone()->setLayerInfo(Value::record({{"layer", layer}}));
        lobby()->showWnd();
    }
    std::string time() { return title("AbsoZoneFrame/time"); }
    // Joins caption and clock with one space, the form the label has while a countdown is on it.
    static std::string line(const char* key, const char* clock) { return Localize_cns(key) + " " + clock; }
};

TEST_F(AbsoZoneFrameTest, TheOpeningTimeCountsToTheOpeningOrTheCloseByTheLocalSaturday) {
    // `timers` is the number still alive after three one-second frames, so it is 0 where no
    // countdown was started.
    struct Case {
        const char* what;
        int day, h, m, s;
        bool open;
        std::string first, afterThree;
        int timers;
    };
    // Closed cases count to Saturday 18:30, open ones to 19:00. Friday noon leaves 12 hours to
    // midnight plus 18:30, so 30:30:00; Sunday 10:00 leaves 6 days and 8:30, so 152:30:00. Opened
    // at 18:00, a full hour remains, yet the text is held at 00:30:00; after three seconds 59:57
    // is still above that limit, so the text stands still while its timer runs. A zone closed at
    // or after 18:30 on the Saturday gets a caption without a clock.
    const Case cases[] = {
        {"closed at 18:00", 0, 18, 0, 0, false, line("FINAL_BOSS_TIPS9", "00:30:00"), line("FINAL_BOSS_TIPS9", "00:29:57"), 1},
        {"open at 18:45", 0, 18, 45, 0, true, line("FINAL_BOSS_TIPS11", "00:15:00"), line("FINAL_BOSS_TIPS11", "00:14:57"), 1},
        {"open an hour early", 0, 18, 0, 0, true, line("FINAL_BOSS_TIPS11", "00:30:00"), line("FINAL_BOSS_TIPS11", "00:30:00"), 1},
        {"open after 19:00", 0, 19, 10, 0, true, line("FINAL_BOSS_TIPS11", "00:00:00"), line("FINAL_BOSS_TIPS11", "00:00:00"), 0},
        {"closed at 18:30", 0, 18, 30, 0, false, Localize_cns("ABSOZONE_KAIQISHIJIAN"), Localize_cns("ABSOZONE_KAIQISHIJIAN"), 0},
        {"closed at 23:59:59", 0, 23, 59, 59, false, Localize_cns("ABSOZONE_KAIQISHIJIAN"), Localize_cns("ABSOZONE_KAIQISHIJIAN"), 0},
        {"closed on the Friday noon", -1, 12, 0, 0, false, line("FINAL_BOSS_TIPS9", "30:30:00"), line("FINAL_BOSS_TIPS9", "30:29:57"), 1},
        {"closed on the Sunday", 1, 10, 0, 0, false, line("FINAL_BOSS_TIPS9", "152:30:00"), line("FINAL_BOSS_TIPS9", "152:29:57"), 1},
    };
    // Clock and open state must be set before the show that reads them. The hide at the end leaves
    // the next case a hidden window with no timer carried over.
    for (const Case& c : cases) {
        at(c.h, c.m, c.s, c.day);
        setOpen(c.open);
        showWithLayer();
        EXPECT_EQ(time(), c.first) << c.what;
        frames(3, 1000);
        EXPECT_EQ(time(), c.afterThree) << c.what << ": the countdown runs on the timer, not the clock";
        EXPECT_EQ(timersOf(lobby()), c.timers) << c.what;
        lobby()->hideWnd();
        EXPECT_EQ(timersOf(lobby()), 0) << c.what << ": the hide kills the countdown";
    }
}

TEST_F(AbsoZoneFrameTest, TheOpeningCountdownStopsAtZeroUntilTheNextRefresh) {
    // Two seconds before the opening, so two frames bring the countdown to exactly 0, where its
    // timer ends.
    at(18, 29, 58);
    showWithLayer();
    frames(2, 1000);
    EXPECT_EQ(time(), line("FINAL_BOSS_TIPS9", "00:00:00"));
    EXPECT_EQ(timersOf(lobby()), 0);
    setOpen(true);
    frames(3, 1000);
    EXPECT_EQ(time(), line("FINAL_BOSS_TIPS9", "00:00:00")) << "reaching 0 does not look at the open state";
    // The frames above have moved the clock past 18:30, so it is put back to leave a full half
    // hour until 19:00.
    at(18, 30, 0);
    lobby()->updateWnd();
    EXPECT_EQ(time(), line("FINAL_BOSS_TIPS11", "00:30:00"));
    EXPECT_EQ(timersOf(lobby()), 1) << "a refresh replaces the countdown";
    lobby()->updateWnd();
    EXPECT_EQ(timersOf(lobby()), 1);
    if (!snapshotDir().empty()) snapshotIfRequested("AbsoZoneFrame-counting-down");
}

TEST_F(AbsoZoneFrameTest, EmptyLayerInfoKeepsWhatTheLobbyShowsAndStillAsks) {
    // No layer info has been set yet, so the labels still hold their initial texts; the 33 comes
    // from no answer.
    lobby()->showWnd();
    EXPECT_EQ(title("AbsoZoneFrame/zone_bg/zone"), format(Localize_cns("ABSOZONE_DIJIQU"), 33));
    EXPECT_EQ(time(), Localize_cns("CAMPWAR_KAIQISHIJIAN"));
    EXPECT_EQ(sentCount(opCodes::C2G_DEAD_FIELD_LAYER_INFO), 1);
    EXPECT_EQ(timersOf(lobby()), 0);
    const std::string rules = rich("AbsoZoneFrame/rules");
    EXPECT_NE(rules.find("18:30-19:00"), std::string::npos) << rules;
    EXPECT_NE(rules.find("\xe6\xaf\x8f\xe5\x8c\xba\xe5\x9f\x9f"), std::string::npos) << "both rules: " << rules;
    EXPECT_TRUE(lobby()->preview()->entryAt(1).isNil()) << "the preview fills with the layer info";

    // The answer repaints through the object; a later show without layer info keeps it all.
    zone()->setLayerInfo(Value::record({{"layer", 7}}));
    EXPECT_EQ(title("AbsoZoneFrame/zone_bg/zone"), format(Localize_cns("ABSOZONE_DIJIQU"), 7));
    EXPECT_EQ(lobby()->preview()->entryAt(1), Value(70008));
    EXPECT_EQ(lobby()->preview()->entryAt(5), Value(40127));
    EXPECT_EQ(title("AbsoZoneFrame/prize_view_bg/item2/item2_num"), "1");
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_DATA), 1) << "the object asks for the milestone hint";
    lobby()->hideWnd();
    // The info is emptied while the lobby is hidden. The next show must leave the texts of layer 7
    // standing, and the timer count of 0 tells that 00:30:00 is the earlier paint and not a fresh
    // countdown.
    zone()->setLayerInfo(Value::table());
    lobby()->showWnd();
    EXPECT_EQ(title("AbsoZoneFrame/zone_bg/zone"), format(Localize_cns("ABSOZONE_DIJIQU"), 7));
    EXPECT_EQ(time(), line("FINAL_BOSS_TIPS9", "00:30:00"));
    EXPECT_EQ(timersOf(lobby()), 0);
    EXPECT_EQ(sentCount(opCodes::C2G_DEAD_FIELD_LAYER_INFO), 2);
}

TEST_F(AbsoZoneFrameTest, TheMilestoneHintNamesTheLowestLayerNotYetReached) {
    struct Case {
        const char* what;
        Value states;
        std::string hint;
    };
    const std::string none = Localize_cns("CHAMPION_STORE");
    // State 0 is a layer not yet reached, 1 is claimable and 2 claimed. The hint takes the lowest
    // index in state 0 that has a row: {3: 0, 1: 2, 2: 0} gives index 2 and layer 10. Index 9 has
    // no row and is passed over, so {9: 0, 4: 0} falls to index 4 and layer 20.
    const Case cases[] = {
        {"one claimed, two ahead", numbers({{3, 0}, {1, 2}, {2, 0}}), format(Localize_cns("ABSOZONE_JIANGLITISHI"), 10)},
        {"all claimed or claimable", numbers({{1, 2}, {2, 1}, {3, 2}, {4, 1}}), none},
        {"an index without a row", numbers({{9, 0}, {1, 1}}), none},
        {"a row and an index without one", numbers({{9, 0}, {4, 0}}), format(Localize_cns("ABSOZONE_JIANGLITISHI"), 20)},
        {"no list", Value::table(), none},
    };
    showWithLayer();
    EXPECT_EQ(title("AbsoZoneFrame/tips_bg/tips"), Localize_cns("CAMPAIGN_SHOUGETONGGUAN"));
    for (const Case& c : cases) {
        deliver("EXCITE_DATA", Value::record({{"exciteType", "singleDead"}, {"exciteData", c.states}}));
        EXPECT_EQ(title("AbsoZoneFrame/tips_bg/tips"), c.hint) << c.what;
    }
    // The last case left the text without a hint, so a hint drawn from this answer's unreached
    // index 1 would be noticed.
    deliver("EXCITE_DATA", Value::record({{"exciteType", "serverDead"}, {"exciteData", numbers({{1, 0}})}}));
    EXPECT_EQ(title("AbsoZoneFrame/tips_bg/tips"), none) << "another kind is ignored";
    ASSERT_TRUE(tap("AbsoZoneFrame/tips_bg").ok);
    EXPECT_TRUE(window<AbsoZonePrizeFrame>("AbsoZonePrizeFrame")->isVisible());
}

TEST_F(AbsoZoneFrameTest, EnterChecksTheLevelFirstThenTheOpeningAndSendsEachTap) {
    showWithLayer();
    // The zone is closed at this point too, so getting the level notice alone shows which check
    // comes first.
    setUpHero(Value::record({{"level", opDeadFieldConfig::limitLevel - 1}}));
    ASSERT_TRUE(tap("AbsoZoneFrame/mode_solo").ok);
    EXPECT_EQ(tagTexts(), std::vector<std::string>{Localize_cns("ABSOZONE_DENGJIXIANSHI")});
    // The limit level itself passes, and the refusal now comes from the closed zone. The newer
    // notice is at the front.
    setUpHero(Value::record({{"level", opDeadFieldConfig::limitLevel}}));
    ASSERT_TRUE(tap("AbsoZoneFrame/mode_solo").ok);
    EXPECT_EQ(tagTexts().front(), Localize_cns("HUODONG_LABEL5"));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_DEAD_FIELD), 0);
    setOpen(true);
    ASSERT_TRUE(tap("AbsoZoneFrame/mode_solo").ok);
    ASSERT_TRUE(tap("AbsoZoneFrame/mode_solo").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_DEAD_FIELD), 2) << "no pending mark";
    EXPECT_EQ(title("AbsoZoneFrame/mode_solo"), " " + Localize_cns("BUTTON_ENTER"));

    lobby()->onResetCount();
    EXPECT_EQ(sentCount(opCodes::C2G_RESET_DEAD_FIELD), 1);
    ASSERT_TRUE(tap("AbsoZoneFrame/return").ok);
    EXPECT_FALSE(lobby()->isVisible());
    // The return button has hidden the lobby, so it has to be shown again before its rule button
    // can be tapped.
    lobby()->showWnd();
    ASSERT_TRUE(tap("AbsoZoneFrame/rule").ok);
    EXPECT_TRUE(window<BossExplainFrame>("BossExplainFrame")->isVisible());
}

}  // namespace
}  // namespace rpg::test
