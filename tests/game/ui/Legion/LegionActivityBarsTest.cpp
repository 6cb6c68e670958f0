// The bars inside the legion dungeon and its death popup, over one-second frames: the boss
// countdown and the boss's state, the kill counts in digit images, the formation check, the revive
// countdown and its request.
#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Legion/LegionActivityBars.h"
#include "game/ui/Legion/LegionDungeonFixture.h"

namespace rpg::test {
namespace {

class LegionActivityBarsTest : public LegionDungeonTest {
protected:
    LegionActivityBossTipsFrame* top() { return window<LegionActivityBossTipsFrame>("LegionActivityBossTipsFrame"); }
    LegionActivityMenuFrame* menu() { return window<LegionActivityMenuFrame>("LegionActivityMenuFrame"); }
    LegionDieTipsFrame* popup() { return window<LegionDieTipsFrame>("LegionDieTipsFrame"); }
    // `end` is an absolute server time, not a duration, and is stored as a one-entry list in the
    // hero's saved records.
    void setWait(int64_t end) {
        Value records = Value::table();
        records.set(opSaveRecordKey::factionmapWait, Value::list({end}));
        updateHero(Value::record({{"saveRecord", records}}));
    }
    using Digits = std::vector<std::string>;
};

TEST_F(LegionActivityBarsTest, TheTopBarCountsMinutesAndSecondsToTheBossOrSaysItIsDue) {
    struct Case {
        const char* name;
        int64_t left;  // bossTime - now; a large negative number stands for no boss time
        const char* key;
        const char* clock;
    };
    // The clock shows minutes and seconds only: 3725 s is one hour plus 125 s, and both read
    // 02:05. The first row's -kNow, added to a server time of kNow, gives a boss time of 0.
    const Case cases[] = {
        {"no boss time", -kNow, "LEGIONHINT47", nullptr},
        {"a past boss time", -5, "LEGIONHINT47", nullptr},
        {"125 seconds", 125, "LEGIONHINT55", "02:05"},
        {"an hour more drops the hours", 3725, "LEGIONHINT55", "02:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveInfo(4, 4, GetServerTime() + c.left);
        top()->showWnd();
        EXPECT_EQ(top()->text(), c.clock ? format(text(c.key), c.clock) : text(c.key));
        EXPECT_EQ(top()->isCounting(), c.clock != nullptr);
        top()->hideWnd();
        EXPECT_EQ(timersOf(top()), 0);
    }
}

TEST_F(LegionActivityBarsTest, TheTopBarCountsToALaterBossTimeThenTellsTheBossDueAndKilled) {
    giveInfo(4, 4, kNow + 10);
    top()->showWnd();
    // The new boss time replaces the running one: after one second 99 s remain, 01:39, where the
    // first time would have left 9.
    giveInfo(4, 4, kNow + 100);
    frames(1, 1000);
    EXPECT_EQ(top()->text(), format(text("LEGIONHINT55"), "01:39"));
    giveInfo(4, 4, GetServerTime() + 2);
    frames(2, 1000);
    EXPECT_FALSE(top()->isCounting());
    EXPECT_EQ(top()->text(), text("LEGIONHINT47"));
    // The last argument marks the boss as killed, and that text wins over the due text that a past
    // boss time alone would give.
    giveInfo(4, 4, GetServerTime() - 1, 0, 0, 1);
    EXPECT_EQ(top()->text(), text("RESULT_FACTION_KILL_BOSS"));
}

TEST_F(LegionActivityBarsTest, TheBottomBarDrawsTheCountsInDigitImages) {
    menu()->showWnd();
    EXPECT_TRUE(menu()->shownDigits(true).empty()) << "no run yet: the titles and /10 only";
    EXPECT_TRUE(shown("LegionActivityMenuFrame/kill_max"));
    // Taken before any count arrives, as the reference for where "/10" stands beside a single
    // digit.
    const float oneDigit = control("LegionActivityMenuFrame/kill_max")->pos().x;

    giveInfo(4, 4, 0, 0, 7);
    EXPECT_EQ(menu()->shownDigits(true), (Digits{"num3_7"}));
    EXPECT_EQ(menu()->shownDigits(false), (Digits{"num4_0"}));
    EXPECT_EQ(control("LegionActivityMenuFrame/kill_max")->pos().x, oneDigit);

    // The fifth argument feeds the num3 images beside "/10", the fourth the num4 images. With 12,
    // the second digit pushes "/10" right by exactly one digit pitch.
    giveInfo(4, 4, 0, 305, 12);
    EXPECT_EQ(menu()->shownDigits(true), (Digits{"num3_1", "num3_2"}));
    EXPECT_EQ(menu()->shownDigits(false), (Digits{"num4_3", "num4_0", "num4_5"}));
    EXPECT_EQ(control("LegionActivityMenuFrame/kill_max")->pos().x, oneDigit + LegionActivityMenuFrame::kDigitPitch);

    giveInfo(4, 4, 0, 4, 12);
    EXPECT_EQ(menu()->shownDigits(false), (Digits{"num4_4"})) << "the two digits past the one are hidden";
    // A second argument of 0 means no run, so the 99 and 9 sent along are ignored and the earlier
    // 4 and 12 stay drawn.
    giveInfo(4, 0, 0, 99, 9);
    EXPECT_EQ(menu()->shownDigits(false), (Digits{"num4_4"})) << "no run: the drawing stays";
    EXPECT_EQ(menu()->shownDigits(true), (Digits{"num3_1", "num3_2"}));
}

TEST_F(LegionActivityBarsTest, AFormationWithoutAPetLeadsBackToTheEditor) {
    // Six zeros make a formation with no pet in any place, which is what the confirm button's
    // check refuses.
    CampaignSystem::getInstance()->updateCampaignArray({0, 0, 0, 0, 0, 0}, BattleQueueType::Campaign);
    menu()->showWnd();
    press("LegionActivityMenuFrame/embattle_btn");
    frames(5, 50);
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    press("EmbattleFrame/sureBtn");
    frames(8, 50);
    ASSERT_FALSE(tagTips().empty());
    EXPECT_EQ(tagTips().back(), text("HUNDUNSHIJIE21"));
    EXPECT_TRUE(editor->isVisible()) << "opened again";
    // The count is saved because the earlier tip is still in the list; only a new one would show
    // that the return button ran the check.
    const size_t tips = tagTips().size();
    press("EmbattleFrame/returnBtn");
    frames(8, 50);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(tagTips().size(), tips) << "the return runs no check";
}

TEST_F(LegionActivityBarsTest, TheLeaveButtonLeavesAtOnce) {
    menu()->showWnd();
    press("LegionActivityMenuFrame/leave_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_LEAVE), 1);
}

TEST_F(LegionActivityBarsTest, TheDeathPopupCountsTheReviveWaitAndClosesAtItsEnd) {
    setWait(kNow + 75);
    popup()->showWnd();
    EXPECT_EQ(rich("LegionDieTipsFrame/time_line"), text("FINAL_BOSS_WAITTIEM") + ":00:01:15");
    frames(1, 1000);
    EXPECT_EQ(rich("LegionDieTipsFrame/time_line"), text("FINAL_BOSS_WAITTIEM") + ":00:01:14");
    // The button does not lock: two presses send two requests, and neither closes the popup.
    press("LegionDieTipsFrame/rebirth_btn");
    press("LegionDieTipsFrame/rebirth_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_REVIVE), 2);
    EXPECT_TRUE(popup()->isVisible()) << "it waits for the wait to end";
    // With the one second already run, these 74 complete the 75 s wait, and the popup closes on
    // that tick.
    frames(74, 1000);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(timersOf(popup()), 0);
}

// A dungeon update while the popup shows closes it once the wait is over (a revive), before the
// next tick, and keeps it while the wait runs.
TEST_F(LegionActivityBarsTest, ADungeonUpdateClosesTheDeathPopupOnceTheWaitIsOver) {
    setWait(kNow + 75);
    popup()->showWnd();
    deliver(EventDefine::SEALED_GROUND_UPDATA);
    EXPECT_TRUE(popup()->isVisible());
    // No frames have run, so the clock still reads kNow, and a wait ending exactly now already
    // counts as over.
    setWait(kNow);
    deliver(EventDefine::SEALED_GROUND_UPDATA);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(timersOf(popup()), 0);
}

TEST_F(LegionActivityBarsTest, TheDeathPopupClosesAtOnceWhenTheWaitIsOver) {
    struct Case {
        const char* name;
        bool set;
        int64_t end;
    };
    // The row without a record comes first, before any round has written one to the hero.
    const Case cases[] = {{"no record", false, 0}, {"a wait ended", true, kNow - 1}, {"a wait ending now", true, kNow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.set) setWait(c.end);
        popup()->showWnd();
        EXPECT_FALSE(popup()->isVisible());
        EXPECT_EQ(timersOf(popup()), 0);
        // Closing from within the show must also leave no event registrations behind, or the
        // hidden popup would go on hearing updates.
        EXPECT_TRUE(registrationsOf(popup()).empty());
    }
    // A revive the server grants ends the wait: the next state update closes the popup.
    setWait(GetServerTime() + 30);
    popup()->showWnd();
    // Without this check, a popup that never opened would pass the final one.
    ASSERT_TRUE(popup()->isVisible());
    setWait(GetServerTime());
    giveInfo(4, 4, 0);
    EXPECT_FALSE(popup()->isVisible());
}

}  // namespace
}  // namespace rpg::test
