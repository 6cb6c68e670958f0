// The entry pages of the legion war, camp war, monster siege, martial tournament and maze palace,
// on the window layer over explicit frames, with the clock in a fixed zone and the activity objects'
// state set as the server's answers set it.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/ui/Activity/ActivityHubFixture.h"
#include "game/ui/Activity/CampWar/CampWarExchangeFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionFrame.h"
#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"
#include "game/ui/Activity/OrdinaryActivity/CampWarWindow.h"
#include "game/ui/Activity/OrdinaryActivity/LegionWarfareWindow.h"
#include "game/ui/Activity/OrdinaryActivity/MonAggressWindow.h"
#include "game/ui/Activity/OrdinaryActivity/PuzzlePalaceWindow.h"
#include "game/ui/Activity/OrdinaryActivity/WarfareWindow.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/ui/Activity/Warfare/WarfareRecords.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Days are numbered from Monday as 0, which makes Thursday 3 and Saturday 5.
constexpr int kThursday = 3, kSaturday = 5;

// Shared helpers for the page tests below. The readers shown, title and rich take a path relative
// to ActivityFrame and accept a missing control, so a wrong path ends in a failed comparison and
// not in a null access.
class EntryPagesTest : public ActivityHubTest {
protected:
    // The clock is set before the page opens because the pages work out their first countdown text
    // from the server time while they are being shown.
    void showAt(const std::string& page, int64_t time) {
        setServerTime(time);
        openPage(page);
    }
    // Runs n separate frames of 1000 ms and not one long frame, so a one-second timer gets a tick
    // for each second: second(3) is three ticks.
    void second(int n = 1) { frames(n, 1000); }
    int timers(const std::string& page) { return timersOf(host()->page(page)); }
    // A path without a control reads as not shown, the same as a hidden control.
    bool shown(const std::string& path) {
        ui::Control* c = control("ActivityFrame/" + path);
        return c && c->isShown();
    }
    // For a missing control the returned text names the path, so the failed comparison prints
    // which one was looked for.
    std::string title(const std::string& path) {
        ui::Control* c = control("ActivityFrame/" + path);
        return c ? c->title() : "(no " + path + ")";
    }
    std::string rich(const std::string& path) {
        // The cast gives null both for a missing control and for one that is not a rich text, so
        // both end in the same "(no path)" answer.
        auto* c = dynamic_cast<ui::RichDisplayer*>(control("ActivityFrame/" + path));
        if (!c) return "(no " + path + ")";
        std::string text = c->plainText();  // wrapped rows read as one line
        std::erase(text, '\n');
        return text;
    }
    // Takes the full path with "ActivityFrame/" in front, unlike shown, title and rich, which add
    // it themselves. The ASSERT leaves this helper only, so after a failed tap the calling test
    // still runs on.
    void tapOk(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    }
    // Builds the body of an ACTIVITY_STATE_LIST event: a table under "stateList" in which the
    // activity's index is the key and true the value. Activities that are not running are simply
    // absent from it.
    static Value stateList(int id) {
        Value flags = Value::table();
        flags.set(static_cast<int64_t>(id), true);
        return Value::record({{"stateList", flags}});
    }
};

// ---- the legion war

class LegionWarPageTest : public EntryPagesTest {
protected:
    LegionWarfareActivity* war() { return GetActivityAs<LegionWarfareActivity>(ActivityDefine::LegionWarfare); }
    static constexpr const char* kP = "legionWarfarePanel/";
    // Folds visibility and text into one string: a hidden line reads "-", so a single comparison
    // checks both.
    std::string line(const char* mode) { return shown(std::string(kP) + mode) ? title(std::string(kP) + mode) : "-"; }
    // Builds the expected line from two text keys: key is the sentence and stage the number of the
    // LEGION_WARFARE_CONTENT text put into it. With stage 56 and 1, 2, 5 the sentence receives the
    // text of LEGION_WARFARE_CONTENT56, then hours, minutes and seconds as plain numbers.
    static std::string countdown(const char* key, int stage, int64_t h, int64_t m, int64_t s) {
        return format(text(key), text("LEGION_WARFARE_CONTENT" + std::to_string(stage)), h, m, s);
    }
};

TEST_F(LegionWarPageTest, TheStatusChoosesTheHighlightTheHintAndTheCountedLine) {
    const int64_t now = weekTime(kSaturday, 19, 0);
    // ahead is the number of seconds until the next change of status; 0 stands for no next change
    // at all. counting says whether one timer must be running, which does not depend on a line
    // being visible.
    struct Case {
        int status;
        int64_t ahead;
        bool champion, out, hint;
        std::string championLine, outLine;
        bool counting;
    };
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, and 90061 into 25 hours, 1 minute
    // and 1 second, so hours run past 24 instead of turning into days. Statuses 1, 7 and 15 show
    // no line but still run the timer because a next change is set; status 2 has none and runs no
    // timer.
    const Case cases[] = {
        {3, 3725, true, false, false, countdown("LEGION_WARFARE_CONTENT52", 56, 1, 2, 5), "-", true},
        {5, 60, false, true, false, "-", countdown("LEGION_WARFARE_CONTENT52", 54, 0, 1, 0), true},
        {11, 90061, false, false, false, "-", countdown("LEGION_WARFARE_CONTENT53", 54, 25, 1, 1), true},
        {14, 59, false, false, false, countdown("LEGION_WARFARE_CONTENT53", 57, 0, 0, 59), "-", true},
        {1, 600, false, false, true, "-", "-", true},
        {2, 0, true, false, false, "-", "-", false},
        {7, 600, false, false, false, "-", "-", true},
        {15, 600, false, false, false, "-", "-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status));
        // Hiding first makes each case go through a full show, so no timer or line of the case
        // before can carry over into it.
        host()->hideWnd();
        // The next change is an absolute server time. For ahead 0 a plain 0 is passed and not now
        // + 0, because the two mean different things: no next change, against one that is due this
        // very second.
        war()->setCurLegionWarStatus(c.status, c.ahead ? now + c.ahead : 0);
        showAt("LegionWarfareWindow", now);
        EXPECT_EQ(shown(std::string(kP) + "legionWar_championGlow"), c.champion);
        EXPECT_EQ(shown(std::string(kP) + "legionWar_outGlow"), c.out);
        EXPECT_EQ(shown(std::string(kP) + "legionWar_applyHint"), c.hint);
        EXPECT_EQ(line("legionWar_championTime"), c.championLine);
        EXPECT_EQ(line("legionWar_outTime"), c.outLine);
        EXPECT_EQ(timers("LegionWarfareWindow"), c.counting ? 1 : 0);
        if (c.status == 3) snapshotIfRequested("ActivityFrame_LegionWarfareWindow_champion", host()->getRootFrame());
        if (c.status == 1) snapshotIfRequested("ActivityFrame_LegionWarfareWindow_apply", host()->getRootFrame());
    }

    // The first tick comes a second after the show, and counts down.
    host()->hideWnd();
    war()->setCurLegionWarStatus(3, now + 3725);
    showAt("LegionWarfareWindow", now);
    second();
    EXPECT_EQ(line("legionWar_championTime"), countdown("LEGION_WARFARE_CONTENT52", 56, 1, 2, 4));

    // A negative next change shows no line and leaves the running timer alone.
    war()->setCurLegionWarStatus(3, -5);
    // Setting the status on the activity does not repaint the page by itself; here the event makes
    // it read the new values at once.
    deliver(EventDefine::LEGION_WARFARE_GET_STATUS);
    EXPECT_EQ(line("legionWar_championTime"), "-");
    EXPECT_EQ(timers("LegionWarfareWindow"), 1);
}

TEST_F(LegionWarPageTest, APassingChangeHidesTheLineAndStopsTheTimerUntilTheNextStatus) {
    const int64_t now = weekTime(kSaturday, 20, 0);
    war()->setCurLegionWarStatus(4, now + 2);
    showAt("LegionWarfareWindow", now);
    // Two ticks bring the remainder from 2 to 0, and 0 is still drawn. The third tick below takes
    // it to -1, which hides the line and stops the timer.
    second(2);
    EXPECT_EQ(line("legionWar_outTime"), countdown("LEGION_WARFARE_CONTENT52", 55, 0, 0, 0));
    war()->setCurLegionWarStatus(13, now + 2);  // read by the tick: the highlight follows it
    second();
    EXPECT_EQ(line("legionWar_outTime"), "-");
    EXPECT_EQ(line("legionWar_championTime"), "-");
    EXPECT_FALSE(shown(std::string(kP) + "legionWar_outGlow"));
    EXPECT_EQ(timers("LegionWarfareWindow"), 0);
    second(3);
    EXPECT_EQ(line("legionWar_championTime"), "-") << "nothing changes until the next status";

    // Six seconds have been played since now was taken, so the next change is measured from the
    // running clock. With now + 30 the line would show 24 seconds instead of 30.
    war()->setCurLegionWarStatus(2, GetServerTime() + 30);
    deliver(EventDefine::LEGION_WARFARE_GET_STATUS);
    EXPECT_EQ(line("legionWar_championTime"), countdown("LEGION_WARFARE_CONTENT52", 57, 0, 0, 30));
    EXPECT_EQ(timers("LegionWarfareWindow"), 1);
    host()->hideWnd();
    EXPECT_EQ(timers("LegionWarfareWindow"), 0);
    deliver(EventDefine::LEGION_WARFARE_GET_STATUS);  // heard by no page while hidden
    EXPECT_EQ(timers("LegionWarfareWindow"), 0);
}

TEST_F(LegionWarPageTest, ThePageTellsTheWarOfEachShowAndHideAndPassesEveryChoiceOn) {
    // The call log keeps growing over the life of the activity, so it is emptied before the show
    // whose calls are compared.
    war()->clearCalls();
    showAt("LegionWarfareWindow", weekTime(kMonday, 10, 0));
    EXPECT_EQ(war()->calls(), (std::vector<std::string>{"onStart"}));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUERY_STATUS), 1) << "the war asks for its status";
    // The three taps are repeated under different statuses to show that the page itself refuses
    // none of them: the decision, and any tip that goes with it, is left to the war's own methods.
    for (int status : {0, 3, 12}) {
        war()->setCurLegionWarStatus(status, 0);
        deliver(EventDefine::LEGION_WARFARE_GET_STATUS);
        tapOk("ActivityFrame/legionWarfarePanel/legionWar_champion");
        tapOk("ActivityFrame/legionWarfarePanel/legionWar_out");
        tapOk("ActivityFrame/legionWarfarePanel/legionWar_apply");
    }
    // The log still starts with the onStart of the show, followed by one group of three calls for
    // each status, ten entries in all.
    std::vector<std::string> expected{"onStart"};
    for (int k = 0; k < 3; ++k) expected.insert(expected.end(), {"enterChampionModel", "enterOutModel", "sendMsgToApplyWar"});
    EXPECT_EQ(war()->calls(), expected);
    EXPECT_TRUE(tagTips().empty()) << "the page shows no tip of its own";

    // Another page of the host hides this one again: onStop each time.
    war()->clearCalls();
    host()->hideWnd();
    openPage("FinalBossWindow");
    // One onStop comes from hiding the host and a second from opening the other page, with no
    // onStart between them, so the war has to accept onStop while it is already stopped.
    EXPECT_EQ(war()->calls(), (std::vector<std::string>{"onStop", "onStop"}));

    host()->hideWnd();
    openPage("LegionWarfareWindow");
    // Clearing after the page has opened leaves the log with nothing but what the tap causes, so
    // the single stage query below belongs to the hub.
    clearSent();
    tapOk("ActivityFrame/legionWarfarePanel/legionWar_global");
    auto* hub = window<GlobalLegionFrame>("GlobalLegionFrame");
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX), 1);
    EXPECT_EQ(timersOf(hub), 0) << "a show does not paint the hub: no countdown runs before updateWnd";
}

// ---- the camp war

class CampWarPageTest : public EntryPagesTest {
protected:
    CampWarActivity* war() { return GetActivityAs<CampWarActivity>(ActivityDefine::CampWar); }
    CampWarWindow* page() { return dynamic_cast<CampWarWindow*>(host()->page("CampWarWindow")); }
    static constexpr const char* kP = "campWarPanel/";
    std::string timeLine() { return title(std::string(kP) + "time"); }
    bool glow() { return shown(std::string(kP) + "enter_btn/animbox"); }
    bool mark(const char* name) { return shown(std::string(kP) + name); }
    // Both values are replaced together: leaving timeLeft out sets it to 0 and does not keep the
    // value of an earlier call.
    void setInfo(const Value& info, int64_t timeLeft = 0) {
        war()->setWarInfo(info);
        war()->setActTimeLeft(timeLeft);
    }
};

TEST_F(CampWarPageTest, TheCountdownRunsToTheNextEveningOfTuesdayToThursday) {
    struct Case {
        int day, hour, minute, second;
        std::string line;
        bool counting;
    };
    // The war's window runs from 21:00:00 up to but not including 21:30:00 on Tuesday, Wednesday
    // and Thursday. From Thursday 21:30 the next start is Tuesday 21:00, five days less half an
    // hour, or 119:30:00. From Sunday 23:00:30 it is 46 hours less 30 seconds, or 45:59:30. Inside
    // the window a fixed text stands in place of the count.
    const Case cases[] = {
        {kWednesday, 21, 15, 0, text("CAMPWAR_KAIQISHIJIAN"), false},
        {kTuesday, 20, 59, 59, countdown("00:00:01"), true},
        {kMonday, 21, 0, 0, countdown("24:00:00"), true},
        {kThursday, 21, 30, 0, countdown("119:30:00"), true},
        {kThursday, 21, 29, 59, text("CAMPWAR_KAIQISHIJIAN"), false},
        {kSunday, 23, 0, 30, countdown("45:59:30"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        host()->hideWnd();
        showAt("CampWarWindow", weekTime(c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(timeLine(), c.line);
        // The count has a check of its own because the page also repeats its query every five
        // seconds while it is shown, whether a countdown runs or not.
        EXPECT_EQ(page()->countdownRuns(), c.counting);
    }
    snapshotIfRequested("ActivityFrame_CampWarWindow_waiting", host()->getRootFrame());

    host()->hideWnd();
    showAt("CampWarWindow", weekTime(kTuesday, 20, 59, 59));
    // This one tick moves the clock from 20:59:59 to 21:00:00, so the page has to switch to the
    // fixed text and stop its count without a show, a refresh or a server event.
    second();
    EXPECT_EQ(timeLine(), text("CAMPWAR_KAIQISHIJIAN"));
    EXPECT_FALSE(page()->countdownRuns());
    host()->hideWnd();
    EXPECT_EQ(timers("CampWarWindow"), 0);
}

TEST_F(CampWarPageTest, TheServerReportingTheWarEarlyShowsTheGlowAndEndsTheCountAtTheNextTick) {
    // No time left is given, so it is 0: the war is not running and the last winner's mark may be
    // shown.
    setInfo(Value::record({{"lastWin", CampWarSide::MONV}, {"nwCount", 12}, {"mvCount", 30}}));
    showAt("CampWarWindow", weekTime(kTuesday, 20, 50));
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_QUERY_INFO), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ACTIVITY_TIME_INFO).get("actIndexList").get(1).toInteger(),
              OrdinaryActivityIndex::ZHENYING);
    EXPECT_TRUE(mark("campWar_monvWin"));
    EXPECT_FALSE(mark("campWar_nvwangWin"));
    EXPECT_EQ(title(std::string(kP) + "campWar_monvCount"), format(text("CAMPWAR_MONVZHENYING"), 30));
    EXPECT_FALSE(glow());

    // A list naming another activity comes first, to show that the page looks for its own index
    // and does not react to the event as such.
    deliverServerEvent(EventDefine::ACTIVITY_STATE_LIST, stateList(OrdinaryActivityIndex::DOUJI));
    EXPECT_FALSE(glow()) << "another activity's state";
    deliverServerEvent(EventDefine::ACTIVITY_STATE_LIST, stateList(OrdinaryActivityIndex::ZHENYING));
    EXPECT_TRUE(glow());
    // The log holds a single entry, so the list that named the other activity made no call on the
    // war.
    EXPECT_EQ(war()->calls(), (std::vector<std::string>{"setServerOpen true"}));
    EXPECT_EQ(timeLine(), countdown("00:10:00")) << "the count waits for its tick";
    // The tick finds the war reported open and ends the count, though the clock reads 20:50:01 and
    // nearly ten minutes were left. The winner's mark goes in the same step.
    second();
    EXPECT_EQ(timeLine(), text("CAMPWAR_KAIQISHIJIAN"));
    EXPECT_FALSE(mark("campWar_monvWin"));
    EXPECT_FALSE(page()->countdownRuns());
    snapshotIfRequested("ActivityFrame_CampWarWindow_open", host()->getRootFrame());

    // A running war hides the winner's mark at every refresh.
    setInfo(Value::record({{"lastWin", CampWarSide::MONV}}), 600);
    host()->updateWnd("CampWarWindow");
    EXPECT_FALSE(mark("campWar_monvWin"));
}

TEST_F(CampWarPageTest, TheSideIsTakenOnceAShowAndSentWithEnter) {
    // Level 45, together with the 900 seconds left set below, passes the level and time checks of
    // the enter button, so its taps reach the server.
    setUpHero(Value::record({{"level", 45}}));
    setInfo(Value::table(), 900);
    showAt("CampWarWindow", weekTime(kWednesday, 21, 5));
    EXPECT_FALSE(mark("campWar_nvwangChosen"));
    EXPECT_FALSE(mark("campWar_monvChosen"));
    tapOk("ActivityFrame/campWarPanel/enter_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_ZHENXING_ENTER).get("side").toInteger(), 0) << "no side sends 0";

    // From no side to a side: the next refresh shows it; a later change waits for the next show.
    setInfo(Value::record({{"mySide", CampWarSide::NVWANG}}), 900);
    host()->updateWnd("CampWarWindow");
    EXPECT_TRUE(mark("campWar_nvwangChosen"));
    setInfo(Value::record({{"mySide", CampWarSide::MONV}}), 900);
    host()->updateWnd("CampWarWindow");
    EXPECT_TRUE(mark("campWar_nvwangChosen"));
    EXPECT_FALSE(mark("campWar_monvChosen"));
    tapOk("ActivityFrame/campWarPanel/enter_btn");
    // The request carries the side the page took when it first saw one, NVWANG, although the
    // activity's info already says MONV. What the player sees marked and what is sent stay the
    // same until the next show.
    EXPECT_EQ(lastSent(opCodes::C2G_ZHENXING_ENTER).get("side").toInteger(), CampWarSide::NVWANG);
    host()->hideWnd();
    openPage("CampWarWindow");
    EXPECT_TRUE(mark("campWar_monvChosen"));
    EXPECT_FALSE(mark("campWar_nvwangChosen"));
}

TEST_F(CampWarPageTest, EnterRefusesInOrderWithOneTipAndSendsNothing) {
    struct Case {
        int64_t level;
        int64_t timeLeft;
        bool team;
        const char* tip;
    };
    // The team is set in all three cases, so the first two also prove order: level 39 gives the
    // level's tip and 0 seconds left the time's tip, both ahead of the team's. Level 40 is already
    // high enough, and only in the last case is the team the sole reason to refuse.
    const Case cases[] = {
        {39, 900, true, "CAMPWAR_DENGJIXIANSHI"},
        {40, 0, true, "HUODONGWEIKAIQI"},
        {40, 900, true, "CAMPWAR_BUNENGZUDUI"},
    };
    // The page is shown once and stays open over the cases, so the button must read the level, the
    // time left and the team at the moment of the tap.
    showAt("CampWarWindow", weekTime(kWednesday, 21, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        setUpHero(Value::record({{"level", c.level}}));
        setInfo(Value::table(), c.timeLeft);
        TeamSystem::getInstance()->setTeam(c.team);
        // Tips pile up from case to case, so the size before the tap is kept and exactly one more
        // is expected.
        const size_t before = tagTips().size();
        tapOk("ActivityFrame/campWarPanel/enter_btn");
        ASSERT_EQ(tagTips().size(), before + 1);
        EXPECT_EQ(tagTips().back(), text(c.tip));
        EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_ENTER), 0);
    }
}

TEST_F(CampWarPageTest, ThePageAsksEveryFiveSecondsWhileShownAndTheShopAfterItsList) {
    showAt("CampWarWindow", weekTime(kMonday, 10, 0));
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_QUERY_INFO), 1);
    // The first query goes out with the show. Four seconds later there is still one, the fifth
    // second brings the second and five more the third; the ten seconds after hiding would have
    // brought two more had the repeat not stopped.
    second(4);
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_QUERY_INFO), 1);
    second();
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_QUERY_INFO), 2);
    second(5);
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_QUERY_INFO), 3);
    host()->hideWnd();
    second(10);
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_QUERY_INFO), 3);
    // Nothing on the page keeps turning once it is hidden.
    const ui::Control* panel = page()->mElemList[CampWarWindow::kPanel];
    // Each running controller is followed from its window up through all parents, so an animation
    // on a control deep inside the panel is caught as well as one on the panel itself.
    for (const auto& r : ui::UiSystem::get().controllers().running())
        for (const ui::Control* c = r.window; c; c = c->parent()) EXPECT_NE(c, panel) << r.id;

    openPage("CampWarWindow");
    clearSent();
    tapOk("ActivityFrame/campWarPanel/shop_btn");
    const Value ask = lastSent(opCodes::C2G_ITEM_SELL_LIST);
    EXPECT_EQ(ask.get("seller").toInteger(), Message_C2G_ITEM_SELL_LIST::NPC_TYPE);
    EXPECT_EQ(ask.get("entryId").toInteger(), ZHENYING_SELLID);
    // Guards the two indexed reads that follow: with fewer messages the test ends here and does
    // not read past the end of the log.
    ASSERT_GE(sent().size(), 2U);
    EXPECT_EQ(sent()[0].id, opCodes::C2G_ITEM_SELL_LIST) << "the list is asked before the shop shows";
    EXPECT_EQ(sent()[1].id, opCodes::C2G_ZHENXING_UPDATE_POINT);
    auto* shop = window<CampWarExchangeFrame>("CampWarExchangeFrame");
    EXPECT_TRUE(shop->isVisible());
}

// ---- the monster siege

class SiegePageTest : public EntryPagesTest {
protected:
    MonAggressActivity* siege() { return GetActivityAs<MonAggressActivity>(ActivityDefine::MonAggress); }
    static constexpr const char* kP = "monAggressPanel/";
    bool bossShown() { return shown(std::string(kP) + "monAggress_boss"); }
    std::string bossLine() { return rich(std::string(kP) + "monAggress_boss/monAggress_bossLine"); }
    // A hidden countdown reads "-", which keeps it apart from one that is visible and has run down
    // to 00:00:00.
    std::string actTime() {
        return shown(std::string(kP) + "monAggress_actTime") ? rich(std::string(kP) + "monAggress_actTime") : "-";
    }
    std::string portrait() { return control("ActivityFrame/monAggressPanel/monAggress_boss/Image")->image(); }
    // Puts the values on the activity first and then refreshes the page, which reads them from
    // there. nextBoss is an absolute server time, and 0 means that no further boss is counted to.
    void update(const Value& info, int64_t nextBoss) {
        siege()->setActInfo(info);
        siege()->setNextBossTime(nextBoss);
        host()->updateWnd("MonAggressWindow");
    }
    // Whether the event countdown shows that time left.
    bool actTimeShows(const std::string& hms) { return actTime().find(hms) != std::string::npos; }
};

TEST_F(SiegePageTest, AnOpeningWithinFiveMinutesCountsToTheFirstBossThenAsks) {
    // The seconds until the opening must be set before the show, because the page decides there
    // whether to count or to ask for the siege's info. 120 seconds appear as 2 and 0, minutes and
    // seconds as plain numbers.
    siege()->setActivityOpenLeft(120);
    showAt("MonAggressWindow", weekTime(kMonday, 19, 28));
    EXPECT_EQ(sentCount(opCodes::C2G_MONSTER_SIEGE_INFO), 0);
    EXPECT_EQ(lastSent(opCodes::C2G_ACTIVITY_TIME_INFO).get("actIndexList").get(1).toInteger(),
              OrdinaryActivityIndex::MOWUGONGCHENG);
    EXPECT_TRUE(bossShown());
    EXPECT_EQ(portrait(), "pet_4038");
    EXPECT_EQ(bossLine(), format(text("MONAGGRESS_JINGONGDAOJISHI1"), 2, 0));
    EXPECT_EQ(actTime(), "-");
    snapshotIfRequested("ActivityFrame_MonAggressWindow_firstBoss", host()->getRootFrame());
    // 119 ticks leave one second on the line. The next one brings the count to 0, which hides the
    // boss, stops the timer and sends the info request that the show had held back.
    second(119);
    EXPECT_EQ(bossLine(), format(text("MONAGGRESS_JINGONGDAOJISHI1"), 0, 1));
    auto* glow = dynamic_cast<ui::AnimBox*>(host()->page("MonAggressWindow")->mElemList["Enter_anmiation"]);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isPlaying()) << "the enter glow loops";
    second();
    EXPECT_FALSE(bossShown());
    EXPECT_EQ(sentCount(opCodes::C2G_MONSTER_SIEGE_INFO), 1);
    EXPECT_EQ(timers("MonAggressWindow"), 0);

    struct Case {
        int64_t openLeft;
        bool counting;
    };
    // 300 seconds is the last value that still counts, and 301 is the first that is too early. At
    // 0 or below there is no opening left to count to, so in those cases the page asks the server
    // at once and runs no timer.
    for (const Case c : {Case{300, true}, Case{301, false}, Case{0, false}, Case{-40, false}}) {
        SCOPED_TRACE(c.openLeft);
        host()->hideWnd();
        clearSent();
        siege()->setActivityOpenLeft(c.openLeft);
        openPage("MonAggressWindow");
        EXPECT_EQ(sentCount(opCodes::C2G_MONSTER_SIEGE_INFO), c.counting ? 0 : 1);
        EXPECT_EQ(bossShown(), c.counting);
        EXPECT_EQ(timers("MonAggressWindow"), c.counting ? 1 : 0);
    }
}

TEST_F(SiegePageTest, TheEventCountdownStartsOnlyWithinItsHalfHourAndEndsBelowZero) {
    const int64_t now = weekTime(kMonday, 20, 0);
    showAt("MonAggressWindow", now);
    // The event lasts 1800 seconds from openTime, so exactly 0 are left here and the line is still
    // shown. The next tick would make it -1: the timer ends and the text is not rewritten.
    update(Value::record({{"openTime", now - 1800}, {"round", 5}, {"bossId", 305}}), 0);
    EXPECT_TRUE(actTimeShows("00:00:00")) << actTime();
    second();
    EXPECT_TRUE(actTimeShows("00:00:00")) << "the last text stays";
    EXPECT_EQ(timers("MonAggressWindow"), 0);

    host()->hideWnd();
    openPage("MonAggressWindow");
    // One second past the half hour, the count never starts and the line stays hidden. The time is
    // read from the clock again because a tick has passed since now was taken.
    update(Value::record({{"openTime", GetServerTime() - 1801}, {"round", 5}}), 0);
    EXPECT_EQ(actTime(), "-");
    EXPECT_EQ(timers("MonAggressWindow"), 0);

    update(Value::record({{"openTime", GetServerTime()}, {"round", 1}}), 0);
    EXPECT_TRUE(actTimeShows("00:30:00")) << "the whole half hour counts: " << actTime();
    host()->hideWnd();
    openPage("MonAggressWindow");
    update(Value::record({{"openTime", GetServerTime() - 1790}, {"round", 5}}), 0);
    EXPECT_TRUE(actTimeShows("00:00:10")) << actTime();
    // Without a next boss time the line names the round in progress, and round 5 goes with the
    // text WU. With one, as in the next test, it names the round to come, and round 2 goes with
    // SAN.
    EXPECT_EQ(bossLine(), format(text("MONAGGRESS_JINGONGDAOJISHI"), text("WU")));
    snapshotIfRequested("ActivityFrame_MonAggressWindow_running", host()->getRootFrame());
}

TEST_F(SiegePageTest, TheNextBossCountdownKeepsWhatItStartedWith) {
    const int64_t now = weekTime(kMonday, 20, 0);
    showAt("MonAggressWindow", now);
    // 90 seconds appear as "01" and "30", two-digit strings, where the count to the first boss
    // uses plain numbers.
    update(Value::record({{"openTime", now - 100}, {"round", 2}, {"bossId", 302}}), now + 90);
    EXPECT_EQ(bossLine(), format(text("MONAGGRESS_JINGONGDAOJISHI2"), text("SAN"), "01", "30"));
    // The new boss time is 300 seconds after now and the round is 3, yet the running count keeps
    // its own end and numeral, so the tick moves the line from 01:30 to 01:29.
    update(Value::record({{"openTime", now - 100}, {"round", 3}, {"bossId", 303}}), now + 300);
    second();
    EXPECT_EQ(bossLine(), format(text("MONAGGRESS_JINGONGDAOJISHI2"), text("SAN"), "01", "29"))
        << "a second update keeps the first boss time and numeral";
    // With the tick before, this makes the full 90 seconds, and at 0 the boss is hidden. The event
    // opened 100 seconds before now, so it has 1800 - 100 - 90 = 1610 seconds left and its timer
    // goes on.
    second(89);
    EXPECT_FALSE(bossShown());
    EXPECT_EQ(timers("MonAggressWindow"), 1) << "only the event countdown runs";

    // Past the fifth wave the numeral is the text of an empty key.
    update(Value::record({{"openTime", GetServerTime() - 100}, {"round", 5}, {"bossId", 305}}), GetServerTime() + 61);
    EXPECT_EQ(bossLine(), format(text("MONAGGRESS_JINGONGDAOJISHI2"), text(""), "01", "01"));
    EXPECT_TRUE(bossShown());
}

TEST_F(SiegePageTest, ThePortraitOpensTheShownBossAndEnterRefusesATeam) {
    siege()->setActivityOpenLeft(0);
    showAt("MonAggressWindow", weekTime(kMonday, 20, 0));
    auto* intro = window<MonAggressIntroFrame>("MonAggressIntroFrame");
    // The portrait is hidden as long as no info has arrived and cannot be tapped, so its handler
    // is called directly.
    dynamic_cast<MonAggressWindow*>(host()->page("MonAggressWindow"))->onClickPortrait(Value());
    EXPECT_FALSE(intro->isVisible()) << "no boss before any info";

    update(Value::record({{"openTime", GetServerTime()}, {"round", 1}, {"bossId", 302}}), 0);
    EXPECT_EQ(portrait(), "pet_4041");
    // The id 999 matches no boss row, so the refresh leaves the portrait of 302 in place and does
    // not blank it.
    update(Value::record({{"openTime", GetServerTime()}, {"round", 1}, {"bossId", 999}}), 0);
    EXPECT_EQ(portrait(), "pet_4041") << "a boss without a row keeps the portrait";
    update(Value::record({{"openTime", GetServerTime()}, {"round", 1}, {"bossId", 303}}), 0);
    tapOk("ActivityFrame/monAggressPanel/monAggress_boss/Image");
    // The tap opens the boss of the latest info, 303, and the introduction's picture is looked up
    // from that id.
    EXPECT_EQ(intro->bossId, 303);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(control("MonAggressIntroFrame/picture")->image(), "pet_4044");
    intro->hideWnd();
    intro->showWithBOssEntry(999);
    EXPECT_FALSE(intro->isVisible()) << "a boss without a row hides the introduction";

    TeamSystem::getInstance()->setTeam(true);
    tapOk("ActivityFrame/monAggressPanel/enter_btn");
    EXPECT_EQ(tagTips().back(), text("MONAGGRESS_ZUDUILANJIE"));
    EXPECT_EQ(sentCount(opCodes::C2G_MONSTER_SIEGE_ENTER), 0);
    // Taking the team away is the one change between the two taps, so the team alone made the
    // first one fail.
    TeamSystem::getInstance()->setTeam(false);
    tapOk("ActivityFrame/monAggressPanel/enter_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_MONSTER_SIEGE_ENTER), 1);

    deliverServerEvent(EventDefine::ACTIVITY_STATE_LIST, stateList(OrdinaryActivityIndex::MOWUGONGCHENG));
    EXPECT_TRUE(shown("monAggressPanel/Enter_anmiation"));
    host()->hideWnd();
    EXPECT_EQ(timers("MonAggressWindow"), 0);
}

// ---- the martial tournament

class TournamentPageTest : public EntryPagesTest {
protected:
    WarfareActivity* solo() { return GetActivityAs<WarfareActivity>(ActivityDefine::Warfare); }
    WarfareActivity* team() { return GetActivityAs<WarfareActivity>(ActivityDefine::TeamWarfare); }
    WarfareWindow* page() { return dynamic_cast<WarfareWindow*>(host()->page("WarfareWindow")); }
    std::string row(const char* name) {
        return shown(std::string("warfareWnd/") + name) ? rich(std::string("warfareWnd/") + name) : "-";
    }
    // leftTime is a number of seconds still to run and not a point in time, unlike the next change
    // of the legion war. matchRound counts from 1, and the default 0 is no round.
    static Value stage(int s, int64_t leftTime, int64_t matchRound = 0) {
        return Value::record({{"stage", s}, {"leftTime", leftTime}, {"matchRound", matchRound}});
    }
    static std::string soon(const std::string& hms) { return format(text("WARFARE_JIJIANGKAISHIWUDOUDAHUI"), hms); }
    // The record goes onto the solo activity before the event is sent, because the event carries
    // no data and the page reads the activity when it hears it. An empty Value is allowed and
    // stands for no stage at all.
    void stageUpdate(const Value& record) {
        solo()->setStage(record);
        deliver(EventDefine::WARFARE_STAGE_UPDATE);
    }
};

TEST_F(TournamentPageTest, TheSoloRowCountsDownFromLeftTimeToZeroThenStops) {
    solo()->setStage(stage(WUDOU_STAGE::BAOMINGJIESHU, 3725));
    showAt("WarfareWindow", weekTime(kTuesday, 19, 0));
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_QUERY_STAGE), 1);
    EXPECT_EQ(row("solo_rd"), soon("01:02:05"));
    EXPECT_EQ(row("team_rd"), "-");
    snapshotIfRequested("ActivityFrame_WarfareWindow_soon", host()->getRootFrame());
    // One second after the show the page refreshes itself and starts again from the record's 3725,
    // so two seconds of play leave 3724, or 01:02:04, and not 3723.
    second(2);
    EXPECT_EQ(row("solo_rd"), soon("01:02:04")) << "the delay's refresh a second after the show starts it again";
    // The count stands at 3724, so as many ticks bring it to 0. The timer is still set at that
    // point, since it is the tick after 0 that stops it; timerTick 0 means that no timer runs.
    second(3724);
    EXPECT_EQ(row("solo_rd"), soon("00:00:00"));
    EXPECT_NE(page()->timerTick, 0);
    second();
    EXPECT_EQ(row("solo_rd"), soon("00:00:00"));
    EXPECT_EQ(page()->timerTick, 0);

    // A stage update restarts the count from the record.
    stageUpdate(stage(WUDOU_STAGE::BAOMINGJIESHU, 100));
    EXPECT_EQ(row("solo_rd"), soon("00:01:40"));
    EXPECT_NE(page()->timerTick, 0);
    stageUpdate(stage(WUDOU_STAGE::BAOMINGJIESHU, 0));
    EXPECT_EQ(row("solo_rd"), soon("00:00:00"));
    EXPECT_EQ(page()->timerTick, 0) << "leftTime 0 starts no count";
}

TEST_F(TournamentPageTest, TheRunningStageShowsItsRoundForGoodAndAnUnknownRoundEmpty) {
    solo()->setStage(stage(WUDOU_STAGE::BAOMINGJIESHU, 4));
    showAt("WarfareWindow", weekTime(kTuesday, 19, 59));
    // The refresh after the first second starts the count again at 4, and the two remaining ticks
    // leave 2. The count is therefore still alive when the stage changes to the running one.
    second(3);
    EXPECT_EQ(row("solo_rd"), soon("00:00:02"));
    stageUpdate(stage(WUDOU_STAGE::BISAI, 0, 5));
    const std::string running = format(text("WARFARE_ZHENGZAIJUXING"), RoundStr[4]);
    EXPECT_EQ(row("solo_rd"), running);
    // Four seconds are more than the two that were left, so a count that had survived the change
    // of stage would have written over the row by now.
    second(4);
    EXPECT_EQ(row("solo_rd"), running) << "no later tick overwrites it";
    snapshotIfRequested("ActivityFrame_WarfareWindow_running", host()->getRootFrame());

    struct Case {
        int64_t matchRound;
        std::string round;
    };
    // Rounds count from 1 and the names from 0, so round 1 takes RoundStr[0] and round 6 takes
    // RoundStr[5]. Rounds 7, 0 and -1 lie outside and must give an empty name, not an out-of-range
    // read.
    for (const Case& c : {Case{1, RoundStr[0]}, Case{6, RoundStr[5]}, Case{7, ""}, Case{0, ""}, Case{-1, ""}}) {
        SCOPED_TRACE(c.matchRound);
        stageUpdate(stage(WUDOU_STAGE::BISAI, 0, c.matchRound));
        EXPECT_EQ(row("solo_rd"), format(text("WARFARE_ZHENGZAIJUXING"), c.round));
    }
    // The sign-up stage hides the row even with 30 seconds left, so the stage decides and not the
    // time. An empty record hides it too.
    for (const Value& hidden : {stage(WUDOU_STAGE::BAOMING, 30), stage(WUDOU_STAGE::JIESHU, 0), Value()}) {
        stageUpdate(hidden);
        EXPECT_EQ(row("solo_rd"), "-");
    }
}

TEST_F(TournamentPageTest, ReplaysOpenAtOnceDuringTheMatchesAndAreAskedForOtherwise) {
    solo()->setStage(stage(WUDOU_STAGE::BISAI, 0, 3));
    showAt("WarfareWindow", weekTime(kTuesday, 20, 10));
    // Showing the page has already sent the stage query, and the log is emptied so that the check
    // for no message covers the tap alone.
    clearSent();
    tapOk("ActivityFrame/warfareWnd/last_video_btn");
    auto* videos = window<WarfarePreVideoFrame>("WarfarePreVideoFrame");
    EXPECT_TRUE(videos->isVisible());
    EXPECT_EQ(videos->mElemList["title"]->title(), text("WARFARE_BISAIZHANKUANG"));
    EXPECT_TRUE(sent().empty());
    videos->hideWnd();

    stageUpdate(stage(WUDOU_STAGE::BAOMING, 0));
    EXPECT_EQ(row("solo_rd"), "-");
    tapOk("ActivityFrame/warfareWnd/last_video_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_VIEDOLIST), 1);
    EXPECT_FALSE(videos->isVisible());
    // The list's answer opens it.
    deliverServerEvent(EventDefine::WUDOU_VIDEO_LIST,
                       Value::record({{"videos", Value::list({Value::record({{"leftName", "Aria"}, {"rightName", "Bran"}})})}}));
    EXPECT_TRUE(videos->isVisible());
    // One video in the answer gives one visible row on the first tab.
    EXPECT_EQ(videos->scrollOf("checkBox1")->shownCount(), 1);
    videos->hideWnd();

    tapOk("ActivityFrame/warfareWnd/last_rank_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_RANKLIST), 1);
    EXPECT_FALSE(tap("ActivityFrame/warfareWnd/rule_btn").ok) << "the ranking is awaited";
    deliverServerEvent(EventDefine::WUDOU_RANK_LIST, Value::record({{"ranks", Value::table()}}));
    auto* ranking = window<WarfarePreRankFrame>("WarfarePreRankFrame");
    EXPECT_TRUE(ranking->isVisible()) << "the ranking's answer opens it";
    ranking->hideWnd();
    // The same button that refused the tap while the ranking was awaited works again once the
    // answer has come and the ranking is closed.
    tapOk("ActivityFrame/warfareWnd/rule_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_SELL_LIST).get("entryId").toInteger(), WUDOU_SELLID);
    EXPECT_TRUE(wm().getWindow("WarfareExchangeFrame")->isVisible());
}

TEST_F(TournamentPageTest, HidingStopsBothCountsAndTheNextShowRefreshesTheSoloRowOnly) {
    solo()->setStage(stage(WUDOU_STAGE::BAOMINGJIESHU, 600));
    team()->setStage(stage(WUDOU_STAGE::BAOMINGJIESHU, 300));
    showAt("WarfareWindow", weekTime(kTuesday, 19, 0));
    // A show paints the solo row only, so this refresh is needed to fill the team row and start
    // its count, which gives the two timers checked below.
    host()->updateWnd("WarfareWindow");
    const std::string teamSoon = format(text("WARFARE_JIJIANGKAISHIZUDUIWUDOU"), "00:05:00");
    EXPECT_EQ(row("team_rd"), teamSoon);
    EXPECT_EQ(timers("WarfareWindow"), 2);
    host()->hideWnd();
    EXPECT_EQ(timers("WarfareWindow"), 0);

    // Both records change while the page is hidden, so the next show reveals which row it reads
    // afresh: the solo row has the new round, and the team row keeps its old text until a refresh.
    solo()->setStage(stage(WUDOU_STAGE::BISAI, 0, 2));
    team()->setStage(stage(WUDOU_STAGE::BISAI, 0, 2));
    openPage("WarfareWindow");
    EXPECT_EQ(row("solo_rd"), format(text("WARFARE_ZHENGZAIJUXING"), RoundStr[1]));
    EXPECT_EQ(row("team_rd"), teamSoon) << "the team row waits for the next update";
    host()->updateWnd("WarfareWindow");
    EXPECT_EQ(row("team_rd"), format(text("WARFARE_ZHANGZAIJUXINGZUDUI"), RoundStr[1]));
}

TEST_F(TournamentPageTest, TheModeButtonsOpenTheirHubsUnderTheNamesTheHubsGrowFrom) {
    showAt("WarfareWindow", weekTime(kTuesday, 19, 0));
    for (const char* name : {"solo_mode", "team_mode", "global_mode"})
        EXPECT_NE(control(std::string("ActivityFrame/warfareWnd/") + name), nullptr) << name;
    EXPECT_FALSE(control("ActivityFrame/warfareWnd/team_mode")->isEnabled());
    EXPECT_FALSE(control("ActivityFrame/warfareWnd/global_mode")->isVisible());

    // The team hub's return shows the page again and stops its tournament.
    page()->onClickTeam(Value());
    auto* teamHub = window<WarfareTeamFrame>("WarfareTeamFrame");
    EXPECT_TRUE(teamHub->isVisible());
    EXPECT_FALSE(host()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUTEAM_QUERY_DETAIL), 1);
    frames(5, 50);
    tapOk("WarfareTeamFrame/return");
    frames(5, 50);
    EXPECT_TRUE(host()->isVisible());
    EXPECT_EQ(host()->wndIndex, "WarfareWindow");
    // The log holds the stop alone: opening the team hub this way records no StartActivity, while
    // the solo hub, in the last test, records one.
    EXPECT_EQ(team()->calls(), (std::vector<std::string>{"StopActivity"}));
}

// ---- the maze palace

class MazePageTest : public EntryPagesTest {
protected:
    PuzzlePalaceActivity* maze() { return GetActivityAs<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace); }
    // The waiting line receives hours, minutes and seconds as plain numbers and does not split
    // hours into days: five days, six hours and 30 minutes are passed as 126, 30, 0.
    static std::string wait(int64_t h, int64_t m, int64_t s) { return format(text("PUZZLE_PALACE_CONTENT22"), h, m, s); }
    std::string timeLine() { return title("puzzlePalacePanel/time"); }
};

TEST_F(MazePageTest, TheTimeLineCountsToFriday1830AndShowsTheRunningTimeOrTheEnd) {
    struct Case {
        int day, hour, minute, second;
        std::string line;
        bool counting;
    };
    const std::string running = text("GRADE_HIMI6") + " ";
    // The maze is open on Friday from 18:30:00 for 20 minutes. At the opening second the line
    // already shows the 20:00 still to run, and at 18:50:00 it shows the end text with no timer.
    // Saturday at midnight is six days and 18:30 before the next opening, 144 + 18 hours and 30
    // minutes, which gives 162, 30, 0.
    const Case cases[] = {
        {kFriday, 18, 29, 59, wait(0, 0, 1), true},
        {kFriday, 18, 30, 0, running + "20:00", true},
        {kFriday, 18, 10, 0, wait(0, 20, 0), true},
        {kFriday, 18, 49, 59, running + "00:01", true},
        {kFriday, 18, 50, 0, text("LIGHT_TEMPLE_CONTENT12"), false},
        {kThursday, 18, 30, 0, wait(24, 0, 0), true},
        {kSaturday, 0, 0, 0, wait(162, 30, 0), true},
        {kSunday, 12, 0, 0, wait(126, 30, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second));
        host()->hideWnd();
        showAt("PuzzlePalaceWindow", weekTime(c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(timeLine(), c.line);
        EXPECT_EQ(timers("PuzzlePalaceWindow"), c.counting ? 1 : 0);
    }
    snapshotIfRequested("ActivityFrame_PuzzlePalaceWindow_waiting", host()->getRootFrame());

    // Shown at 19:00 on Friday nothing counts, so the text stays.
    host()->hideWnd();
    showAt("PuzzlePalaceWindow", weekTime(kFriday, 19, 0));
    second(3);
    EXPECT_EQ(timeLine(), text("LIGHT_TEMPLE_CONTENT12"));
    EXPECT_EQ(timers("PuzzlePalaceWindow"), 0);

    // Left open across the end, the tick shows the end text and keeps running.
    host()->hideWnd();
    // Two ticks reach 18:50:00, the same moment as the case above that shows the end text without
    // a timer; here the timer was started by the show, and reaching the end does not stop it.
    showAt("PuzzlePalaceWindow", weekTime(kFriday, 18, 49, 58));
    second(2);
    EXPECT_EQ(timeLine(), text("LIGHT_TEMPLE_CONTENT12"));
    EXPECT_EQ(timers("PuzzlePalaceWindow"), 1);
    host()->hideWnd();
    EXPECT_EQ(timers("PuzzlePalaceWindow"), 0);
}

TEST_F(MazePageTest, TheBestRecordShowsOnlyWithANameAndEveryShowAsksToStart) {
    // The log is emptied before the first show, so that the requests to start can be counted
    // exactly at the end of the test.
    maze()->clearCalls();
    showAt("PuzzlePalaceWindow", weekTime(kMonday, 9, 0));
    EXPECT_EQ(title("puzzlePalacePanel/puzzle_best/puzzle_name"), text("PUZZLE_PALACE_CONTENT2"));
    EXPECT_EQ(title("puzzlePalacePanel/puzzle_best/puzzle_floor"), text("PUZZLE_PALACE_CONTENT3"));

    maze()->setBestRecord(Value::record({{"name", "Aria"}, {"body", 301}, {"floor", 12}}));
    host()->updateWnd("PuzzlePalaceWindow");
    EXPECT_EQ(title("puzzlePalacePanel/puzzle_best/puzzle_name"), "Aria");
    EXPECT_EQ(title("puzzlePalacePanel/puzzle_best/puzzle_floor"), text("PUZZLE_PALACE_CONTENT4") + "12");
    EXPECT_NE(control("ActivityFrame/puzzlePalacePanel/puzzle_best/puzzle_head")->image(), "");
    const auto& panelDraws = control("ActivityFrame/puzzlePalacePanel/puzzle_best")->draws();
    // An empty list would satisfy all_of without a single draw having been looked at, so the panel
    // must have drawn something first.
    ASSERT_FALSE(panelDraws.empty());
    EXPECT_TRUE(std::all_of(panelDraws.begin(), panelDraws.end(), [](const auto& op) { return op->mirrored; }))
        << "the panel's background is drawn mirrored";
    snapshotIfRequested("ActivityFrame_PuzzlePalaceWindow_record", host()->getRootFrame());

    // Body and floor are filled in but the name is empty, and the name alone decides: the
    // placeholder texts return, the head is cleared and the frame goes back to kuang_1, so nothing
    // of the earlier record remains.
    maze()->setBestRecord(Value::record({{"name", ""}, {"body", 301}, {"floor", 9}}));
    host()->updateWnd("PuzzlePalaceWindow");
    EXPECT_EQ(title("puzzlePalacePanel/puzzle_best/puzzle_name"), text("PUZZLE_PALACE_CONTENT2"));
    EXPECT_EQ(title("puzzlePalacePanel/puzzle_best/puzzle_floor"), text("PUZZLE_PALACE_CONTENT3"));
    EXPECT_EQ(control("ActivityFrame/puzzlePalacePanel/puzzle_best/puzzle_frame")->image(), "kuang_1");
    EXPECT_EQ(control("ActivityFrame/puzzlePalacePanel/puzzle_best/puzzle_head")->image(), "");

    host()->hideWnd();
    openPage("PuzzlePalaceWindow");
    tapOk("ActivityFrame/puzzlePalacePanel/enter_btn");
    // Two shows give two requestStart calls and the enter button one sendMsgToStart. The refreshes
    // in between add nothing, so asking belongs to the show and not to updateWnd.
    EXPECT_EQ(maze()->calls(), (std::vector<std::string>{"requestStart", "requestStart", "sendMsgToStart"}));
}

// ---- from the main screen

TEST_F(EntryPagesTest, APlayerOpensTheSoloHubFromTheWeeklyList) {
    setServerTime(weekTime(kMonday, 12, 0));
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUODONG, true);
    // After each tap six frames of 50 ms are played, 300 ms in all, so that the next window has
    // time to come up before it is tapped.
    const auto step = [&](const std::string& path) {
        tapOk(path);
        frames(6, 50);
    };
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/richang");
    step("OrdinaryActivityFrame/checkBox2");
    // The list is delivered with no activity marked as running, and the row's button must lead to
    // the page all the same.
    deliverServerEvent(EventDefine::ACTIVITY_STATE_LIST, Value::record({{"stateList", Value::table()}}));
    ui::Control* row = list()->rowWindow(2);
    ASSERT_NE(row, nullptr);
    // Checks that row 2 really is the tournament before its button is tapped, so a change in the
    // order of the list fails here and not later on a wrong page.
    ASSERT_EQ(list()->mElemList[OrdinaryActivityFrame::rowPart(row, "title")]->title(), text("WARFARE_TITLE"));
    step("OrdinaryActivityFrame/" + OrdinaryActivityFrame::rowPart(row, "btn"));
    ASSERT_TRUE(host()->isVisible());
    EXPECT_EQ(host()->wndIndex, "WarfareWindow");
    EXPECT_TRUE(shown("warfareWnd"));
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_QUERY_STAGE), 1);

    // Opening the page has sent its own stage query; clearing the log keeps the detail query below
    // tied to the solo button.
    clearSent();
    step("ActivityFrame/warfareWnd/solo_mode");
    auto* hub = window<WarfareFrame>("WarfareFrame");
    EXPECT_TRUE(hub->isVisible());
    EXPECT_FALSE(host()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_QUERY_DETAIL), 1);
    auto* solo = GetActivityAs<WarfareActivity>(ActivityDefine::Warfare);
    EXPECT_EQ(solo->calls(), (std::vector<std::string>{"StartActivity"}));
    step("WarfareFrame/return");
    EXPECT_FALSE(hub->isVisible());
    // The return button closes the hub and stops the tournament. The log was not cleared since the
    // hub opened, so it shows the start and the stop as one pair in order.
    EXPECT_EQ(solo->calls(), (std::vector<std::string>{"StartActivity", "StopActivity"}));
}

}  // namespace
}  // namespace rpg::test
