/*
 * Drives the world boss's windows by setting the activity, the hero's records or the boost end,
 * sending an event or a record change, and reading labels, visibility and timers back. Setters
 * come before the event, because the windows read the activity when they redraw. Countdowns
 * advance through second(), so an expected time is the distance to the end minus the seconds
 * stepped, and a timer count of 0 shows that a countdown has let go of its timer. What buttons do
 * is read from the activity's call log and from the number of requests sent. The last test runs
 * the windows together, opened and closed by server records.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Format.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Activity/FinalBoss/BossDialogs.h"
#include "game/ui/Activity/FinalBoss/BossHudFrames.h"
#include "game/ui/Activity/FinalBoss/BossMapFixture.h"
#include "game/ui/Activity/FinalBoss/BossWaiteFrame.h"
#include "game/ui/Activity/FinalBoss/KillRankListFrame.h"
#include "engine/ui/Widgets.h"
#include "support/Snapshot.h"
#include "game/ui/WindowEvents.h"

namespace rpg::test {
namespace {

// Adds typed access to the windows, builders for the two row shapes and a counter over the boss
// activity's call log. The accessors are also used after hideWnd(), so a hidden window must still
// be reachable through them.
class WorldBossTest : public BossMapTest {
protected:
    BossHPFrame* plate() { return window<BossHPFrame>("BossHPFrame"); }
    BossSKillFrame* panel() { return window<BossSKillFrame>("BossSKillFrame"); }
    InspireSkillUpdateFrame* inspire() { return window<InspireSkillUpdateFrame>("InspireSkillUpdateFrame"); }
    BossAutoFightFrame* autoFight() { return window<BossAutoFightFrame>("BossAutoFightFrame"); }
    KillRankListFrame* board() { return window<KillRankListFrame>("KillRankListFrame"); }
    // A row of the live list goes by position, name then damage, while a row of the board is a
    // record with named fields.
    static Value pair(const char* name, int64_t damage) { return Value::list({name, damage}); }
    // The percent is a fraction of one: 0.5 is shown on the board as 50%.
    static Value line(const char* name, int body, double percent, int64_t harm = 1000) {
        return Value::record({{"name", name}, {"body", body}, {"harm", harm}, {"percent", percent}});
    }
    // Counts exact matches over the whole log so far. The log is not emptied between steps, so a
    // test that presses repeatedly has to compare with an earlier count.
    int calls(const std::string& name) const {
        int n = 0;
        for (const std::string& c : boss->calls()) n += c == name;
        return n;
    }
};

// ---- the plate

TEST_F(WorldBossTest, ThePlateShowsTheShareAndTheRankOfTheHerosDamage) {
    struct Case {
        int64_t damage, total, rank;
        std::string share, rank_;
    };
    // The share is damage over total: 1 of 3 gives 33.33, while whole results such as 100 and 0
    // carry no decimals. Rank 100 is the last one shown as a number here; 101 falls back to the
    // label used before any damage.
    const Case cases[] = {
        {500, 500, 100, "100", text("CHAMPION_MY_RANK_TITLE1") + "100"},
        {0, 3, 101, "0", text("FINALBOSSLABEL")},
        {1, 3, 1, "33.33", text("CHAMPION_MY_RANK_TITLE1") + "1"},
        {7, 0, 5, "100", text("CHAMPION_MY_RANK_TITLE1") + "5"},  // no total: the whole share
    };
    // The maximum comes first and the current health second, hence the label 100/400.
    boss->setBossHP(400, 100);
    plate()->showWnd();
    EXPECT_EQ(title("BossHPFrame/rank"), text("FINALBOSSLABEL")) << "before any damage";
    EXPECT_EQ(title("BossHPFrame/damage"), "");
    EXPECT_EQ(title("BossHPFrame/hp_label"), "100/400");
    // At 100 of 400 a quarter of the bar is drawn, so four times that width is the full bar,
    // compared again at the end with 400 of 400.
    const float full = barWidth("BossHPFrame/hp_bar") * 4;
    EXPECT_GT(full, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        boss->setMEKill(c.damage, c.total, c.rank);
        deliver(EventDefine::FINAL_BOSSHP_UPDATE);
        EXPECT_EQ(title("BossHPFrame/damage"), text("MY_KILL_HARM") + std::to_string(c.damage) + "(" + c.share + "%)");
        EXPECT_EQ(title("BossHPFrame/rank"), c.rank_);
    }
    // No damage record leaves the labels; a maximum of 0 draws an empty bar.
    boss->setMEKill(Value(), Value(), Value());
    boss->setBossHP(0, 0);
    // This event differs from the one in the loop, and it has to refresh the health label and the
    // bar too.
    deliver(EventDefine::FINAL_BOSS_PLAYER_UPDATE);
    EXPECT_EQ(title("BossHPFrame/rank"), cases[3].rank_);
    EXPECT_EQ(title("BossHPFrame/hp_label"), "0/0");
    EXPECT_EQ(barWidth("BossHPFrame/hp_bar"), 0);
    boss->setBossHP(400, 400);
    // No boss event follows the new health, so an ordinary hero update must be enough to bring the
    // bar to its full width.
    setUpHero(Value::record({{"level", 40}}));
    EXPECT_FLOAT_EQ(barWidth("BossHPFrame/hp_bar"), full);
}

TEST_F(WorldBossTest, ThePlateCountsDownToTheFightsEndAndStops) {
    plate()->showWnd();
    EXPECT_EQ(timersOf(plate()), 1) << "no end time yet: it keeps ticking";
    EXPECT_EQ(rich("BossHPFrame/time"), "");
    // The value set here is the moment the plate counts down to. The timer that was kept running
    // without an end time picks it up at its next tick: 3605 seconds less one is 3604, or
    // 01:00:04.
    boss->setStartTime(GetServerTime() + 3605);
    second();
    EXPECT_EQ(rich("BossHPFrame/time"), text("FINAL_BOSS_TIPS11") + "01:00:04");
    // Two ticks use up the two seconds. The text stays at zero instead of vanishing, and the timer
    // is gone.
    boss->setStartTime(GetServerTime() + 2);
    second(2);
    EXPECT_EQ(rich("BossHPFrame/time"), text("FINAL_BOSS_TIPS11") + "00:00:00");
    EXPECT_EQ(timersOf(plate()), 0);
    ASSERT_TRUE(tap("BossHPFrame/boss_icon").ok);
    EXPECT_EQ(calls("FindBoss"), 1);
    // Hiding has to drop the plate's event registrations as well, or a hidden plate would go on
    // reacting to events.
    plate()->hideWnd();
    EXPECT_TRUE(registrationsOf(plate()).empty());
}

// ---- the panel

TEST_F(WorldBossTest, ThePanelsReviveCountdownShowsMinutesAndSecondsOnly) {
    struct Case {
        int64_t left;
        bool shown;
        std::string label;
    };
    // Hours are dropped from the label: 3605 seconds is 1 h 0 min 5 s and reads 00:05, while 65
    // seconds reads 01:05. An end that is now or already past shows no button and runs no timer.
    const Case cases[] = {{-1, false, ""}, {0, false, ""}, {3605, true, "00:05"}, {65, true, "01:05"}};
    panel()->showWnd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        setRecord(opSaveRecordKey::worldbossWait, GetServerTime() + c.left);
        EXPECT_EQ(shown("BossSKillFrame/revive_btn"), c.shown);
        EXPECT_EQ(timersOf(panel()), c.shown ? 1 : 0) << "only the revive countdown";
        if (c.shown) {
            EXPECT_EQ(title("BossSKillFrame/revive_time"), c.label + text("HOUFUHUO"));
        }
    }
    // The countdown has to hide the revive part by itself when it runs out, with no further record
    // change.
    setRecord(opSaveRecordKey::worldbossWait, GetServerTime() + 2);
    second(2);
    EXPECT_FALSE(shown("BossSKillFrame/revive_bg"));
    EXPECT_EQ(timersOf(panel()), 0);
    // A boss health update redraws the panel as well.
    Value hero = sampleHero();
    Value records = Value::table();
    records.set(opSaveRecordKey::worldbossWait, Value::list({GetServerTime() + 65}));
    hero.set("saveRecord", records);
    // setHero replaces the hero without the panel redrawing, so the button stays hidden although
    // the new record ends 65 seconds ahead. The health event then makes the panel read that
    // record.
    setHero(hero);
    EXPECT_FALSE(shown("BossSKillFrame/revive_btn")) << "a quiet change";
    deliver(EventDefine::FINAL_BOSSHP_UPDATE);
    EXPECT_TRUE(shown("BossSKillFrame/revive_btn"));
    panel()->hideWnd();
}

TEST_F(WorldBossTest, AnInspireRecordOfZeroStartsTheBoostCountdownThatStopsWithNoBoostLeft) {
    panel()->showWnd();
    EXPECT_EQ(title("BossSKillFrame/inspire_level"), "Lv.0");
    // A record of 0 still counts as a record and starts the countdown. With no boost end set there
    // is nothing left to count, so the first tick hides the line and ends the timer.
    setRecord(opSaveRecordKey::worldbossInspire, 0);
    EXPECT_EQ(title("BossSKillFrame/inspire_level"), "Lv.0");
    EXPECT_FALSE(shown("BossSKillFrame/buff_time")) << "stopped at its first tick";
    EXPECT_EQ(timersOf(panel()), 0);

    // The boost's end lives in the field activity, not in the boss's. Unlike the revive label,
    // this countdown keeps the hours: 65 seconds reads 00:01:05.
    field->setGuwuEnd(GetServerTime() + 65);
    setRecord(opSaveRecordKey::worldbossInspire, 4);
    EXPECT_EQ(title("BossSKillFrame/inspire_level"), "Lv.4");
    EXPECT_EQ(title("BossSKillFrame/buff_time"), "00:01:05" + text("FINAL_BOSS_TIPS5"));
    // A hero update makes the panel look at the record again while the countdown runs; a second
    // timer here would tick the same line twice.
    setUpHero(Value::record({{"level", 41}}));
    EXPECT_EQ(timersOf(panel()), 1) << "a running countdown is not started twice";
    panel()->hideWnd();
    EXPECT_EQ(timersOf(panel()), 0) << "the hide stops the boost countdown";
    panel()->showWnd();
    // No second has passed, so the boost's end is still 65 seconds ahead. The emptied record alone
    // must be enough to hide the line and stop the timer.
    clearRecord(opSaveRecordKey::worldbossInspire);
    EXPECT_FALSE(shown("BossSKillFrame/buff_time"));
    EXPECT_EQ(timersOf(panel()), 0);
}

TEST_F(WorldBossTest, ThePanelsButtonsOpenTheirWindowsAndTheAutoFightWantsVipTwo) {
    panel()->showWnd();
    // One level below the limit, the press leaves the window closed and shows a tip; at level 2
    // the same press opens it.
    setVip(1);
    press("BossSKillFrame/autofight_btn");
    EXPECT_FALSE(autoFight()->isVisible());
    EXPECT_EQ(tagTexts().front(), text("FINAL_BOSS_TIPS26"));
    setVip(2);
    press("BossSKillFrame/autofight_btn");
    EXPECT_TRUE(autoFight()->isVisible());
    autoFight()->hideWnd();
    press("BossSKillFrame/inspire_caption");
    EXPECT_TRUE(inspire()->isVisible());
    inspire()->hideWnd();
    press("BossSKillFrame/embattle_btn");
    EXPECT_TRUE(wm().isVisible("EmbattleFrame"));
}

TEST_F(WorldBossTest, TheReviveButtonOpensTheWaitOnceAndTheReviveHidesThePlate) {
    panel()->showWnd();
    setRecord(opSaveRecordKey::worldbossWait, GetServerTime() + 30);
    WindowEventLog events;
    press("BossSKillFrame/revive_btn");
    EXPECT_TRUE(window<BossWaiteFrame>("BossWaiteFrame")->isVisible());
    EXPECT_EQ(title("BossWaiteFrame/timeText"), text("FINAL_BOSS_WAITTIEM") + ":00:00:30");
    // Remembers how many window events there were, so that a second call that opened or reopened
    // the wait would show up as extra lines.
    const size_t lines = events.lines.size();
    panel()->onClickRevive();  // the wait is modal: the button is called as a tap would
    EXPECT_EQ(events.lines.size(), lines) << "the open wait is left alone";
    // The wait record still ends 30 seconds ahead, so it is the revive event and not the countdown
    // that closes the wait and hides the button.
    deliver(EventDefine::FINAL_BOSS_PLAYER_REVIVE, Value::table());
    EXPECT_FALSE(window<BossWaiteFrame>("BossWaiteFrame")->isVisible());
    EXPECT_FALSE(shown("BossSKillFrame/revive_bg"));
    EXPECT_FALSE(shown("BossSKillFrame/revive_btn"));
    // The button can come back after the revive event, since the hero's wait record has not run
    // out.
    panel()->onShowReviveWnd();
    EXPECT_TRUE(shown("BossSKillFrame/revive_btn"));
}

TEST_F(WorldBossTest, TheLiveListSharesTheBossesFullHp) {
    // Shares are taken from this table setting, not from the sum of the list: 100 of 300 is 33.33%
    // and 300 of 300 is 100.00%. The fixture restores the table afterwards.
    ConfigWorldBoss.bossHp = 300;
    panel()->showWnd();
    EXPECT_FALSE(shown("BossSKillFrame/rank_list")) << "an empty list hides";
    panel()->updatePartRank(Value::list({pair("Aria", 100), pair("Bran", 300)}));
    EXPECT_TRUE(shown("BossSKillFrame/rank_list"));
    EXPECT_EQ(rich("BossSKillFrame/rank_list"),
              format(text("FINAL_BOSS_RANK"), 1, "Aria", "100(33.33%)") + format(text("FINAL_BOSS_RANK"), 2, "Bran", "300(100.00%)"));
    EXPECT_EQ(breaks("BossSKillFrame/rank_list"), 1u) << "one line per entry";
    // With a full health of 0 the division has to be avoided, and the share reads 0.00%.
    ConfigWorldBoss.bossHp = 0;
    boss->setKillPartRank(Value::list({pair("Cid", 5)}));
    // Without an argument the panel takes the list stored in the activity; with one it uses the
    // list it is given.
    panel()->updatePartRank();
    EXPECT_EQ(rich("BossSKillFrame/rank_list"), format(text("FINAL_BOSS_RANK"), 1, "Cid", "5(0.00%)")) << "no full HP: no share";
    panel()->updatePartRank(Value::table());
    EXPECT_FALSE(shown("BossSKillFrame/rank_list"));
}

// ---- inspire

TEST_F(WorldBossTest, TheInspireDialogReadsTheActivitysLevelFirstAndRefusesTheCap) {
    struct Case {
        Value activity;
        int record;  // -1: none
        int64_t level;
        bool buys;
    };
    // The activity's level wins over the record, in both directions: 3 against a record of 9 still
    // buys, and 10 against a record of 2 is refused. An empty activity level falls back to the
    // record, and with neither the level is 0. The cap is 10.
    const Case cases[] = {{Value(), -1, 0, true}, {Value(), 10, 10, false}, {Value(3), 9, 3, true}, {Value(10), 2, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        boss->setSkill_level(c.activity);
        if (c.record < 0) clearRecord(opSaveRecordKey::worldbossInspire);
        else setRecord(opSaveRecordKey::worldbossInspire, c.record);
        inspire()->showWnd();
        // Each level adds 10 to the number in the line, so level 3 reads Lv.3 with 30. The price
        // stays at 10 whatever the level.
        EXPECT_EQ(title("InspireSkillUpdateFrame/level"),
                  "Lv." + std::to_string(c.level) + ":" + format(text("FINAL_BOSS_TIPS6"), c.level * 10));
        EXPECT_EQ(title("InspireSkillUpdateFrame/price"), "10");
        // Calls and tips pile up over the loop, so both are noted before the press and compared
        // with what comes after it.
        const int before = calls("SendAutoUpSkillMessage");
        const size_t tips = tagTexts().size();
        press("InspireSkillUpdateFrame/upgrade_btn");
        EXPECT_EQ(calls("SendAutoUpSkillMessage"), before + (c.buys ? 1 : 0));
        if (!c.buys) {
            EXPECT_EQ(tagTexts().front(), text("FINAL_BOSS_TIPS7"));
            EXPECT_TRUE(control("InspireSkillUpdateFrame/upgrade_btn")->isEnabled()) << "the button stays enabled";
        } else {
            EXPECT_EQ(tagTexts().size(), tips);
        }
        inspire()->hideWnd();
    }
}

TEST_F(WorldBossTest, ABoostEndingWhileTheInspireDialogIsOpenTurnsItsLine) {
    inspire()->showWnd();
    EXPECT_EQ(title("InspireSkillUpdateFrame/time"), text("FINALBOSSLABEL2"));
    field->setGuwuEnd(GetServerTime() + 2);
    deliver(EventDefine::FINAL_BOSS_REFRESH_BUFFTIME);
    EXPECT_EQ(title("InspireSkillUpdateFrame/time"), "00:00:02" + text("FINAL_BOSS_TIPS5"));
    // The same event again must refresh the running countdown, not add a second timer beside it.
    deliver(EventDefine::FINAL_BOSS_REFRESH_BUFFTIME);
    EXPECT_EQ(timersOf(inspire()), 1);
    // When the boost runs out the open dialog returns to the line it shows without a boost, with
    // no event sent.
    second(2);
    EXPECT_EQ(title("InspireSkillUpdateFrame/time"), text("FINALBOSSLABEL2"));
    EXPECT_EQ(timersOf(inspire()), 0);
}

// ---- auto fight

TEST_F(WorldBossTest, TheAutoButtonSwitchesOffAndClosesWithoutStartingTheFight) {
    boss->SetAutoFight(true);
    autoFight()->showWnd();
    // Taken right after the window opens, so the stop comes from showing it and not from the
    // button.
    const std::vector<std::string> hero = heroCalls();
    EXPECT_NE(std::find(hero.begin(), hero.end(), "moveStop"), hero.end()) << "the hero stops walking";
    EXPECT_EQ(title("BossAutoFightFrame/auto_btn"), text("FINAL_BOSS_TIPS21"));
    press("BossAutoFightFrame/auto_btn");
    EXPECT_FALSE(boss->GetAutoFight());
    EXPECT_FALSE(autoFight()->isVisible());
    // Leaving through this button, which has just switched the auto fight off, must not start it;
    // leaving through the close button does, as the next test checks.
    EXPECT_EQ(calls("StartAutoFight"), 0);
    autoFight()->showWnd();
    EXPECT_EQ(title("BossAutoFightFrame/auto_btn"), text("FINAL_BOSS_TIPS16"));
}

TEST_F(WorldBossTest, ChangedBoxesStayAndTheCloseStartsTheFightOnce) {
    boss->SetAutoUpSkill(true);
    autoFight()->showWnd();
    // The box is looked up anew at each call, so the checks read its present state. Box 2 starts
    // ticked because the skill upgrade was switched on before the window opened.
    auto box = [&](int i) { return dynamic_cast<ui::CheckBox*>(control("BossAutoFightFrame/options/" + AutoFightDialog::boxName(i))); };
    ASSERT_NE(box(1), nullptr);
    EXPECT_FALSE(box(1)->isChecked());
    EXPECT_TRUE(box(2)->isChecked());
    press("BossAutoFightFrame/options/" + AutoFightDialog::boxName(1));
    press("BossAutoFightFrame/options/" + AutoFightDialog::boxName(2));
    press("BossAutoFightFrame/options/" + AutoFightDialog::boxName(3));
    EXPECT_TRUE(box(1)->isChecked());
    EXPECT_FALSE(box(2)->isChecked());
    // The toggled settings must survive the close. It calls StartAutoFight once even though the
    // auto fight flag itself is still off.
    press("BossAutoFightFrame/close_btn");
    EXPECT_FALSE(autoFight()->isVisible());
    EXPECT_TRUE(boss->GetAutoClearTime());
    EXPECT_FALSE(boss->GetAutoUpSkill());
    EXPECT_TRUE(boss->GetAutoShowSkill());
    EXPECT_FALSE(boss->GetAutoFight());
    EXPECT_EQ(calls("StartAutoFight"), 1);
}

// ---- the board

TEST_F(WorldBossTest, TheBoardFillsItsFiveRowsFromTheAnswerAndKeepsTheCaption) {
    board()->showWnd();
    // Showing the board sends the request, and the rows stay hidden until the answer has been
    // stored and announced.
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDBOSS_DAMAGE_RANK), 1);
    auto rowShown = [&](int i) { return shown("KillRankListFrame/" + KillRankListFrame::rowName(i)); };
    auto rowTitle = [&](int i, const char* part) { return title("KillRankListFrame/" + KillRankListFrame::rowName(i) + "/" + KillRankListFrame::rowName(i, part)); };
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(rowShown(i));

    // Six entries for five rows, to check that the surplus one is dropped. Shares become whole
    // percents: 0.1234 reads 12%.
    Value six = Value::list({line("A", 301, 1), line("B", 12, 0.5), line("C", 812, 0.1234), line("D", 301, 0.05),
                             line("E", 12, 0.01), line("F", 12, 0.001)});
    boss->setKillRank(Value::record({{"body", 301}, {"name", "Last"}}), six);
    deliver(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(rowShown(i)) << i;
    EXPECT_EQ(rowTitle(1, "_share"), "100%");
    EXPECT_EQ(rowTitle(2, "_share"), "50%");
    EXPECT_EQ(rowTitle(3, "_share"), "12%");
    EXPECT_EQ(rowTitle(5, "_name"), "E") << "the sixth is left out";
    EXPECT_EQ(control("KillRankListFrame/" + KillRankListFrame::rowName(4) + "/" + KillRankListFrame::rowName(4, "_rank"))->image(), "num5_4");
    EXPECT_TRUE(shown("KillRankListFrame/last_name"));
    EXPECT_EQ(title("KillRankListFrame/last_name"), "Last");

    // An empty name hides the last hit's name and head, but the caption stays.
    boss->setKillRank(Value::record({{"body", 0}, {"name", ""}}), Value::list({line("X", 1, 0.2), line("Y", 1, 0.1), line("Z", 1, 0.1)}));
    deliver(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE);
    EXPECT_TRUE(rowShown(3));
    EXPECT_FALSE(rowShown(4)) << "a shorter list hides the rows past it";
    EXPECT_FALSE(rowShown(5));
    EXPECT_FALSE(shown("KillRankListFrame/last_name"));
    EXPECT_FALSE(shown("KillRankListFrame/last_head"));
    EXPECT_TRUE(shown("KillRankListFrame/last_caption"));

    boss->setKillRank(Value::record({{"body", 0}}), Value::table());
    deliver(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(rowShown(i));
    EXPECT_TRUE(board()->getRootFrame()->isModal());
    // Five frames of 50 ms let the slide finish before the press; the close gets the same time
    // before the board is checked as hidden.
    frames(5, 50);  // the board slides in first
    press("KillRankListFrame/return");
    frames(5, 50);
    EXPECT_FALSE(board()->isVisible());
    EXPECT_FALSE(board()->getRootFrame()->isShown()) << "the frame goes with the board";
    EXPECT_FALSE(board()->getRootFrame()->isModal());
    // The second request shows that reopening asks the server again instead of reusing the old
    // answer.
    board()->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDBOSS_DAMAGE_RANK), 2) << "a board closed whole opens again";
}

// ---- on the map

TEST_F(WorldBossTest, OnTheBossesMapThePlayerFollowsTheFightInspiresAndRevives) {
    setVip(3);
    Value live = Value::list({pair("Aria", 5200000), pair("Bran", 4800000)});
    // One record opens both windows and fills them. The damage is 1562500 of 50000000, which is
    // 3.125% and reads 3.12%.
    deliverServerEvent(EventDefine::FINAL_BOSS_INFO,
                       Value::record({{"inside", 1}, {"maxHp", 50000000}, {"hp", 31250000}, {"startTime", GetServerTime() + 1200},
                                      {"damage", 1562500}, {"total", 50000000}, {"rank", 7}, {"partRank", live}}));
    ASSERT_TRUE(plate()->isVisible());
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_TRUE(boss->isEnterFinalBoss());
    EXPECT_EQ(title("BossHPFrame/damage"), text("MY_KILL_HARM") + "1562500(3.12%)");
    // Compares just the first eight bytes, the start of the first line, so the damage and share
    // that follow do not matter.
    EXPECT_EQ(rich("BossSKillFrame/rank_list").substr(0, 8), format(text("FINAL_BOSS_RANK"), 1, "Aria", "").substr(0, 8));
    snapshotIfRequested("BossHPFrame");
    snapshotIfRequested("BossSKillFrame");

    press("BossSKillFrame/inspire_btn");
    press("InspireSkillUpdateFrame/upgrade_btn");
    EXPECT_EQ(calls("SendAutoUpSkillMessage"), 1);
    // The new level arrives as a hero record while the dialog is open, and both the dialog and the
    // panel behind it have to follow.
    setRecord(opSaveRecordKey::worldbossInspire, 1);
    EXPECT_EQ(title("InspireSkillUpdateFrame/level"), "Lv.1:" + format(text("FINAL_BOSS_TIPS6"), 10));
    EXPECT_EQ(title("BossSKillFrame/inspire_level"), "Lv.1");
    press("InspireSkillUpdateFrame/close_btn");

    setRecord(opSaveRecordKey::worldbossWait, GetServerTime() + 20);
    press("BossSKillFrame/revive_btn");
    EXPECT_TRUE(window<BossWaiteFrame>("BossWaiteFrame")->isVisible());
    deliver(EventDefine::FINAL_BOSS_PLAYER_REVIVE, Value::table());
    EXPECT_FALSE(window<BossWaiteFrame>("BossWaiteFrame")->isVisible());
    EXPECT_FALSE(shown("BossSKillFrame/revive_bg"));

    // A record that breaks the rules changes nothing.
    expectErrorLine("FINAL_BOSS_INFO record refused");
    // The negative health makes the whole record refused, so its inside value of 0 must not close
    // the windows. The next record carries the same 0 without the bad field and does close them.
    deliverServerEvent(EventDefine::FINAL_BOSS_INFO, Value::record({{"hp", -5}, {"inside", 0}}));
    EXPECT_TRUE(plate()->isVisible());
    deliverServerEvent(EventDefine::FINAL_BOSS_INFO, Value::record({{"inside", 0}}));
    EXPECT_FALSE(plate()->isVisible());
    EXPECT_FALSE(panel()->isVisible());
}

}  // namespace
}  // namespace rpg::test
