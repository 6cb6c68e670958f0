// The cross-server tournament's hub and waiting room, the tournament rankings and the replay lists,
// on the window layer over explicit frames; and a cross-server match from the hub's transfer to the
// next pairing.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/DevCommands.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareFrame.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareHouseFrame.h"
#include "game/ui/Activity/Warfare/WarfareRecords.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/UIChatViewer.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Whole seconds, and the fixed "now" of the suite: times are written as offsets from it, so a case
// with start -10 and close 100 began ten seconds ago and runs for another hundred.
constexpr int64_t kNow = 1'800'000'000;

// Base fixture for the groups below. The state under test sits in the activity objects, which the
// accessors here fetch anew at each call; the windows paint from those objects, so a test writes
// the activity first and redraws the window after.
class GlobalTournamentTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Added only when absent, since global() is dereferenced without a null check throughout
        // the tests.
        if (!GetActivity(ActivityDefine::GlobalWarfare))
            ActivitySystem::getInstance()->addActivity(GlobalWarfareActivity::New(ActivityDefine::GlobalWarfare));
        // The switch is a global that outlives a test, so it is cleared on both sides: here
        // against a value left by something else, and in TearDown so that the hub test which turns
        // it on does not change the tests after it.
        GLOBAL_WUDOU_TEST = false;
        setServerTime(kNow);
    }
    void TearDown() override {
        GLOBAL_WUDOU_TEST = false;
        WindowTest::TearDown();
    }
    static std::string text(const std::string& key) { return Localize_cns(key); }
    GlobalWarfareActivity* global() { return GetActivityAs<GlobalWarfareActivity>(ActivityDefine::GlobalWarfare); }
    WarfareActivity* solo() { return GetActivityAs<WarfareActivity>(ActivityDefine::Warfare); }
    WarfareActivity* team() { return GetActivityAs<WarfareActivity>(ActivityDefine::TeamWarfare); }
    // ASSERT_TRUE leaves just this helper when the tap is refused; the calling test runs on, and
    // its next expectation may fail as well. The path and the reason are printed, so read the
    // first failure.
    void tapOk(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    }
    // Reads the text a rich line would show, without its line breaks, so that wrapping does not
    // affect a comparison. A null control or one of another type gives "(none)", because
    // dynamic_cast yields null for both.
    static std::string plain(ui::Control* c) {
        auto* r = dynamic_cast<ui::RichDisplayer*>(c);
        if (!r) return "(none)";
        std::string t = r->plainText();
        std::erase(t, '\n');
        return t;
    }
    // False stands for a hidden part and also for one the window does not have, so a misspelt name
    // reads as hidden. Where the difference matters, look at the element itself.
    static bool shown(BaseWnd* w, const std::string& name) {
        ui::Control* c = w->mElemList[name];
        return c && c->isVisible();
    }
};

// ---- the hub

class GlobalHubTest : public GlobalTournamentTest {
protected:
    GlobalWarfareFrame* hub() { return window<GlobalWarfareFrame>("GlobalWarfareFrame"); }
    // Reads the text whether or not the line is visible; the countdown test uses this to see the
    // last text after the line is hidden.
    std::string line() { return plain(hub()->mElemList["rd"]); }
    // The line's texts as the player reads them: the mark's colour token keeps a blank in front.
    std::string countdown(const std::string& hms) { return " " + text("GLOBAL_KAISHIDAOJISHI") + " " + hms; }
    std::string noEvent() { return " " + text("GLOBAL_BUNENGTIAOFU"); }
    // Writes the activity alone. Tests follow it with open() or updateWnd() to have the hub paint
    // the new times.
    void times(int64_t start, int64_t close, bool scheduled) {
        global()->setActTime(Value::record({{"startTime", start}, {"closeTime", close}}));
        global()->setThereActive(scheduled);
    }
    // A hidden hub goes through the window manager, a shown one is just redrawn. The five frames
    // add up to 250 ms, less than one countdown second, so a start three seconds ahead still reads
    // 00:00:03 afterwards.
    void open() {
        if (!hub()->isVisible()) wm().showWindow("GlobalWarfareFrame");
        else hub()->updateWnd();
        frames(5, 50);  // the grow-out
    }
};

// Each row is one combination of start, close and the scheduled flag. The paint depends on the
// times, while the button also asks for the flag: a running event with nothing scheduled looks the
// same as a normal one but answers the tap with a tip.
TEST_F(GlobalHubTest, TheStateAgainstTheServerClockAndWhatTheButtonDoes) {
    // The two strings carry the expectations by being empty or not. An empty line means the strip
    // is hidden and the in-progress mark shows; an empty tip means the tap sends exactly one
    // transfer request.
    struct Case {
        const char* what;
        int64_t start, close;  // from now
        bool scheduled;
        std::string line;      // "" the line hidden
        std::string tip;       // "" the transfer is sent
    };
    const std::string none = noEvent();
    // The countdown is in hours, minutes and seconds with no day part: 3725 s is 1 h, 2 min and 5
    // s, so 01:02:05, and 90000 s gives 25:00:00. Equal start and close count as running when now
    // is on them, but as no event, not as a countdown, when they lie ahead.
    const std::vector<Case> cases = {
        {"start equal to close, now on both: running", 0, 0, true, "", ""},
        {"start equal to close, later: no event", 5, 5, true, none, text("GLOBAL_WUFUJINRU")},
        {"running", -10, 100, true, "", ""},
        {"running but nothing scheduled", -10, 100, false, "", text("GLOBAL_BUNENGTIAOFU")},
        {"before the start, nothing scheduled", 100, 200, false, none, text("GLOBAL_WUFUJINRU")},
        {"over", -200, -100, true, none, text("GLOBAL_WUFUJINRU")},
        {"coming", 3725, 9000, true, countdown("01:02:05"), text("GLOBAL_WUFUJINRU")},
        {"coming past a day", 90000, 99000, true, countdown("25:00:00"), text("GLOBAL_WUFUJINRU")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for every row, so that the offsets are measured from the same moment whatever
        // the frames and taps of the row before did to the clock.
        setServerTime(kNow);
        times(kNow + c.start, kNow + c.close, c.scheduled);
        open();
        EXPECT_EQ(shown(hub(), "rd_bg"), !c.line.empty());
        if (!c.line.empty()) {
            EXPECT_EQ(line(), c.line);
        }
        EXPECT_EQ(shown(hub(), "state_title"), c.line.empty()) << "the in-progress mark only while running";
        // Cleared after the hub is open, so the count below holds what the tap sent and nothing
        // from the opening.
        clearSent();
        tapOk("GlobalWarfareFrame/btn");
        EXPECT_EQ(sentCount(opCodes::C2G_CENTERSERVER_WUDOU), c.tip.empty() ? 1 : 0);
        if (!c.tip.empty()) {
            EXPECT_EQ(tagTips().back(), c.tip);
        }
        if (c.line.empty() && c.start == -10) {
            snapshotIfRequested("GlobalWarfareFrame_running", hub()->getRootFrame());
        }
        if (c.start == 3725) {
            snapshotIfRequested("GlobalWarfareFrame_coming", hub()->getRootFrame());
        }
        // Hidden so that the next row enters through showWindow again and not through the redraw
        // of a shown hub.
        hub()->hideWnd();
    }
}

// The start is three seconds away. One tick leaves two, where the button still sends nothing; two
// more ticks reach zero, and the running mark and the working button must follow with no updateWnd
// in between.
TEST_F(GlobalHubTest, ACountdownReachingTheStartSwitchesToRunningWithoutARedraw) {
    times(kNow + 3, kNow + 100, true);
    open();
    EXPECT_EQ(line(), countdown("00:00:03"));
    frames(1, 1000);
    EXPECT_EQ(line(), countdown("00:00:02"));
    clearSent();
    tapOk("GlobalWarfareFrame/btn");
    EXPECT_EQ(sentCount(opCodes::C2G_CENTERSERVER_WUDOU), 0);
    frames(2, 1000);
    EXPECT_FALSE(shown(hub(), "rd_bg"));
    EXPECT_TRUE(shown(hub(), "state_title"));
    // The strip is hidden by now, yet its text stays at the last value painted.
    EXPECT_EQ(line(), countdown("00:00:00"));
    EXPECT_EQ(hub()->timerList.count("tick"), 0u) << "the countdown ends itself";
    tapOk("GlobalWarfareFrame/btn");
    EXPECT_EQ(sentCount(opCodes::C2G_CENTERSERVER_WUDOU), 1);

    // A redraw restarts the countdown rather than adding a second one, and one that finds no event
    // stops it: the old start turns nothing to running.
    times(kNow + 600, kNow + 900, true);
    // Two redraws in a row must leave one timer, not two. A second one would go on by itself after
    // the first was replaced.
    hub()->updateWnd();
    hub()->updateWnd();
    EXPECT_EQ(timersOf(hub()), 1);
    // Start equal to close and not now means no event, so this redraw has to remove the timer that
    // the redraws before it started for kNow + 600.
    times(kNow + 610, kNow + 610, true);
    hub()->updateWnd();
    EXPECT_EQ(timersOf(hub()), 0);
    // One frame of 700 s carries the hub past the former start at 600 s. Had that countdown
    // survived, the running mark would show here.
    frames(1, 700 * 1000);
    EXPECT_EQ(line(), noEvent());
    EXPECT_FALSE(shown(hub(), "state_title"));
}

// Covers the state before times arrive, the debug switch, and times delivered by the layer to a
// hidden and to a shown hub.
TEST_F(GlobalHubTest, WithoutTimesTheButtonDoesNothingAndTheDebugSwitchTransfersOnceTimesCame) {
    open();
    EXPECT_EQ(line(), countdown("00:00:00")) << "the initial line";
    // Turned on before any times are set: the tap must give neither a request nor a tip, which
    // shows that the check for times comes ahead of the switch.
    GLOBAL_WUDOU_TEST = true;
    tapOk("GlobalWarfareFrame/btn");
    EXPECT_EQ(sentCount(opCodes::C2G_CENTERSERVER_WUDOU), 0);
    EXPECT_TRUE(tagTips().empty());

    // Over and not scheduled: the switch transfers all the same.
    times(kNow - 200, kNow - 100, false);
    hub()->updateWnd();
    EXPECT_EQ(line(), noEvent());
    // With the switch off, an event that is over answers this tap with a tip, as in the "over" row
    // of the table test. Here the request goes out and no tip appears.
    tapOk("GlobalWarfareFrame/btn");
    EXPECT_EQ(sentCount(opCodes::C2G_CENTERSERVER_WUDOU), 1);
    EXPECT_TRUE(tagTips().empty());

    // A redraw while hidden changes nothing; the layer's times reach a shown hub.
    hub()->hideWnd();
    // The times are emptied first, so what the hub paints after the delivery can come only from
    // the delivered record.
    global()->setActTime(Value());
    deliver(EventDefine::WUDOUSERVER_ACT_TIME,
            Value::record({{"startTime", kNow - 5}, {"closeTime", kNow + 5}, {"isThereActive", 1}}));
    EXPECT_FALSE(hub()->isVisible());
    // The activity takes the flag even though the window stays hidden, and the number 1 in the
    // record reads as true.
    EXPECT_TRUE(global()->isThereActive());
    open();
    EXPECT_TRUE(shown(hub(), "state_title"));
    deliver(EventDefine::WUDOUSERVER_ACT_TIME,
            Value::record({{"startTime", kNow + 60}, {"closeTime", kNow + 120}, {"isThereActive", 0}}));
    // The shown hub repaints without a call from the test. The start is 60 s ahead but nothing is
    // scheduled, so the text is the no-event one and not a countdown.
    EXPECT_EQ(line(), noEvent());
    // Announced before the delivery that logs it. The record has a text as its start, so it is
    // refused as a whole: the valid close time in it is not taken either, and the start from the
    // delivery before remains.
    expectErrorLine("WUDOUSERVER_ACT_TIME record refused (whole start and close times, or neither), dropped");
    deliver(EventDefine::WUDOUSERVER_ACT_TIME, Value::record({{"startTime", "soon"}, {"closeTime", kNow}}));
    EXPECT_EQ(global()->getActTime().get("startTime").toInteger(), kNow + 60) << "a bad record changes nothing";
}

TEST_F(GlobalHubTest, TheRingTurnsWhileShownAndEveryTimerDiesAtHide) {
    times(kNow + 600, kNow + 900, true);
    open();
    // The pointer is kept across the hide and the second open, so the test also relies on the
    // window reusing the same action and not making a new one.
    RotateAction* ring = hub()->actionList.at("shop_frame");
    EXPECT_TRUE(ring->isRunning());
    // 80 frames of 500 ms are 40 s. The start is 600 s away, so the countdown is still alive after
    // them and accounts for the single timer counted below.
    frames(80, 500);  // past one turn
    EXPECT_TRUE(ring->isRunning()) << "it starts its next turn";
    EXPECT_EQ(timersOf(hub()), 1);
    hub()->hideWnd();
    EXPECT_FALSE(ring->isRunning());
    EXPECT_EQ(timersOf(hub()), 0);
    EXPECT_TRUE(hub()->timerList.empty());
    open();
    EXPECT_TRUE(ring->isRunning());
}

TEST_F(GlobalHubTest, TheListButtonsSendTheirQueriesAndReturnGoesBackToTheTournamentPage) {
    open();
    struct Case {
        const char* button;
        int request;
    };
    // Each button is checked twice over: the expected request went out once, and the total of one
    // message shows that nothing else went with it.
    for (const Case& c : {Case{"reg_rank", opCodes::C2G_WUDOUSERVER_QUERY_APPLYLIST},
                          Case{"pre_rank", opCodes::C2G_WUDOUSERVER_RANKLIST},
                          Case{"video", opCodes::C2G_WUDOUSERVER_VIEDOLIST}}) {
        SCOPED_TRACE(c.button);
        clearSent();
        tapOk(std::string("GlobalWarfareFrame/") + c.button);
        EXPECT_EQ(sentCount(c.request), 1);
        EXPECT_EQ(sent().size(), 1u);
    }
    tapOk("GlobalWarfareFrame/rule");
    EXPECT_TRUE(window("BossExplainFrame")->isVisible());
    window("BossExplainFrame")->hideWnd();

    tapOk("GlobalWarfareFrame/return");
    // The tap starts the shrink and the hub is hidden at its end, so the 300 ms of frames must
    // pass before visibility is checked.
    frames(6, 50);
    EXPECT_FALSE(hub()->isVisible()) << "hidden at the shrink's end";
    EXPECT_TRUE(window("ActivityFrame")->isVisible());

    // The shop's stock is awaited: the last tap here.
    open();
    tapOk("GlobalWarfareFrame/shop");
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_SELL_LIST).get("entryId").toInteger(), Activity_GlobalWarfare::SELLID);
    EXPECT_TRUE(window("GlobalWarfareExchangeFrame")->isVisible());
}

// ---- the waiting room

class GlobalRoomTest : public GlobalTournamentTest {
protected:
    // Puts the activity into the state where the room stays open: started, not eliminated and
    // ready. Ready matters for tests that are not about the editor, since an entrant who is not
    // ready gets it opened over the room during preparation.
    void SetUp() override {
        GlobalTournamentTest::SetUp();
        global()->setStart(true);
        global()->setFailWar(false);
        global()->setReadyToFight(Value(true));
    }
    GlobalWarfareHouseFrame* room() { return window<GlobalWarfareHouseFrame>("GlobalWarfareHouseFrame"); }
    ui::Control* part(const std::string& name) { return room()->mElemList[name]; }
    bool on(const std::string& name) { return shown(room(), name); }
    // Builds a full server record. An opponent's body, level and name are present even with
    // targetId 0, which lets a test show that the id alone decides whether they are used. isWait 1
    // with leftTime above zero is the preparation; 0 and 0 is plain waiting.
    static Value pairing(int64_t isWait, int64_t leftTime, int64_t targetId = 0) {
        return Value::record({{"isWait", isWait}, {"leftTime", leftTime}, {"targetId", targetId},
                              {"targetBody", 18001}, {"targetLevel", 41}, {"targetName", "Rival"},
                              {"targetReady", 1}, {"myWinCount", 0}, {"emWinCount", 0},
                              {"matchRound", MATCH_ROUND::MATCH8}});
    }
    // The record is stored first because the room paints from the activity. updateWnd also shows a
    // hidden room, so this serves both as entering and as a later refresh.
    void enter(const Value& info) {
        global()->setPrepareInfo(info);
        room()->updateWnd();
    }
    std::string strip() { return plain(part("daojishi_rd")); }
    std::string counting(const std::string& hms) { return format(text("GLOBAL_DAOJISHI"), " " + hms); }
    // Counts from the start of the test or from the last clearSent, so the expected numbers in a
    // test add up as it goes on.
    int polls() { return sentCount(opCodes::C2G_WUDOUSERVER_GET_PREPARE); }
    EmbattleFrame* editor() { return window<EmbattleFrame>("EmbattleFrame"); }
    void closeEditor() {
        if (editor()->isVisible()) editor()->hideWnd();
    }
};

// Frames of 2999 ms and then 1 ms pin the poll to the exact millisecond: none before 3000 ms have
// passed, one when they have.
TEST_F(GlobalRoomTest, WithoutPreparationTimeItAsksEvery3000MsTheFirst3000MsAfterTheRefresh) {
    enter(pairing(0, 0));
    ASSERT_TRUE(room()->isVisible());
    ASSERT_TRUE(room()->chatViewer());
    EXPECT_TRUE(room()->chatViewer()->isVisible()) << "the chat strip shows with the room";
    EXPECT_FALSE(on("daojishi_rd_bg"));
    EXPECT_EQ(plain(part("tips_rd")), text("WARFARE_DENGDAIZHUNBEI1"));
    EXPECT_EQ(part("schedule")->title(), format(text("WARFARE_ZHENGJUECHU"), 64));
    frames(1, 2999);
    EXPECT_EQ(polls(), 0);
    frames(1, 1);
    EXPECT_EQ(polls(), 1);
    // The refresh comes 2000 ms into an interval. If the old interval went on, its poll would fall
    // 1000 ms later, inside the next 2999 ms, so the count staying at 1 proves the restart.
    frames(1, 2000);
    room()->refreshFrame();
    frames(1, 2999);
    EXPECT_EQ(polls(), 1) << "a refresh restarts the poll";
    frames(1, 1);
    EXPECT_EQ(polls(), 2);
    frames(2, 3000);
    EXPECT_EQ(polls(), 4);

    room()->hideWnd();
    // Nine seconds would bring three more polls if the timer had survived the hide.
    frames(3, 3000);
    EXPECT_EQ(polls(), 4) << "hiding stops the poll";
    EXPECT_EQ(timersOf(room()), 0);
    EXPECT_FALSE(room()->chatViewer()->isVisible());
    enter(pairing(0, 0));
    EXPECT_TRUE(room()->chatViewer()->isVisible()) << "shown again with the room";
    room()->hideWnd();
}

// Preparation and polling take turns. With five seconds left, five ticks bring the strip to zero,
// the sixth ends the count and starts the poll, and the first query goes out 3000 ms after that, 9
// s from the refresh.
TEST_F(GlobalRoomTest, ThePreparationCountsToZeroThenTheQueriesResume) {
    enter(pairing(1, 5));
    EXPECT_TRUE(on("daojishi_rd_bg"));
    EXPECT_EQ(strip(), counting("00:00:05"));
    EXPECT_EQ(plain(part("tips_rd")), text("WARFARE_CHAOSHIJINGGAO"));
    snapshotIfRequested("GlobalWarfareHouseFrame_preparing", room()->getRootFrame());
    frames(5, 1000);
    EXPECT_EQ(strip(), counting("00:00:00"));
    // Not one query while the time runs, although more than 3000 ms have gone by.
    EXPECT_EQ(polls(), 0);
    frames(1, 1000);
    EXPECT_EQ(room()->timeTickAction, 0) << "the count is over";
    EXPECT_TRUE(room()->isPolling()) << "the end of the count restarts the poll";
    frames(1, 2999);
    EXPECT_EQ(polls(), 0);
    frames(1, 1);
    EXPECT_EQ(polls(), 1);

    // A refresh without preparation time stops a count left running and puts the waiting line back.
    enter(pairing(1, 50));
    // The count of 50 s has not moved yet when this waiting record arrives, so the refresh itself
    // has to stop it.
    enter(pairing(0, 0));
    EXPECT_EQ(room()->timeTickAction, 0);
    EXPECT_EQ(plain(part("tips_rd")), text("WARFARE_DENGDAIZHUNBEI1"));
    EXPECT_FALSE(on("daojishi_rd_bg"));
    // 60 s at one poll per 3 s are 20, on top of the one before. A count left running would have
    // ended inside this minute and restarted the poll, which would disturb the number.
    frames(60, 1000);
    EXPECT_EQ(polls(), 1 + 20) << "one poll every 3 s, no second one from a count's end";
}

// The room's counter decides: 1 after a hide, 2 once the first preparation refresh has opened the
// editor, 3 after the next refresh. The editor opens from 1 alone, so a player who closed it is
// not interrupted by the following records.
TEST_F(GlobalRoomTest, TheEditorOpensAtTheFirstPreparationOfAShowingOnly) {
    // Overrides the fixture's ready state, without which no refresh here would open the editor.
    global()->setReadyToFight(Value(false));
    enter(pairing(1, 30));
    EXPECT_TRUE(editor()->isVisible()) << "the first such refresh opens it";
    EXPECT_EQ(room()->sEmbattle, 2);
    EXPECT_FALSE(on("left_ready"));
    EXPECT_TRUE(on("left_notready"));
    EXPECT_EQ(part("embattle_title")->image(), "kuaFuDouji_zhunBei");
    closeEditor();
    enter(pairing(1, 20));
    EXPECT_FALSE(editor()->isVisible()) << "the next one leaves a closed editor closed";
    EXPECT_EQ(room()->sEmbattle, 3);

    room()->hideWnd();
    EXPECT_EQ(room()->sEmbattle, 1);
    enter(pairing(1, 20));
    EXPECT_TRUE(editor()->isVisible()) << "again after a hide and show";
    closeEditor();

    // While the stone overview shows, nothing opens and the counter stays.
    room()->hideWnd();
    wm().showWindow("GemPetArrayFrame");
    // The counter staying at 1 means the automatic opening is postponed and not used up while the
    // other window is in front.
    enter(pairing(1, 20));
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(room()->sEmbattle, 1);
    window("GemPetArrayFrame")->hideWnd();

    // A ready entrant: nothing opens.
    global()->setReadyToFight(Value());
    // The state was set to nil just before, and nil counts as ready: the ready mark shows. An
    // explicit false is what marks the hero as not ready.
    room()->refreshFrame();
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_TRUE(on("left_ready"));
    EXPECT_EQ(part("embattle_title")->image(), "kuaFuDouji_yiZhunBei");
    global()->setReadyToFight(Value(false));
    // Called directly, with no refresh of the room: the handler alone must bring the hero's marks
    // in line with the activity.
    room()->onHeroPrepare();
    EXPECT_TRUE(on("left_notready"));
}

// The opponent's flag reads the other way round from its name: targetReady 0 shows the ready mark
// and 1 the not-ready mark. With targetId 0 neither shows, whatever the flag says.
TEST_F(GlobalRoomTest, WinMarksOpponentAndReadiness) {
    struct Case {
        int64_t mine, theirs, targetId, targetReady;
        int leftMarks, rightMarks;
        bool rightReady, rightNotReady;
    };
    // Marks are capped, not wrapped: 5 wins light three and 9 wins light three. The last row also
    // shows that the win marks are painted without an opponent.
    const std::vector<Case> cases = {
        {2, 0, 7, 0, 2, 0, true, false},
        {0, 0, 7, 1, 0, 0, false, true},
        {5, 1, 7, 0, 3, 1, true, false},  // three marks a side
        {1, 9, 0, 0, 1, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mine << ":" << c.theirs << " target " << c.targetId);
        Value info = pairing(0, 0, c.targetId);
        info.set("myWinCount", c.mine);
        info.set("emWinCount", c.theirs);
        info.set("targetReady", c.targetReady);
        enter(info);
        // Mark n is lit when n is at most the number of wins, so 2 wins light marks 1 and 2 and
        // leave 3 dark.
        for (int n = 1; n <= 3; ++n) {
            const std::string k = std::to_string(n);
            EXPECT_EQ(on("left_win" + k), n <= c.leftMarks) << k;
            EXPECT_EQ(on("left_frame" + k), n <= c.leftMarks) << k;
            EXPECT_EQ(on("right_win" + k), n <= c.rightMarks) << k;
        }
        EXPECT_EQ(on("right_ready"), c.rightReady);
        EXPECT_EQ(on("right_notready"), c.rightNotReady);
    }
    snapshotIfRequested("GlobalWarfareHouseFrame_marks", room()->getRootFrame());
}

TEST_F(GlobalRoomTest, AnOpponentGoneKeepsTheOldPortraitAndTheHeroStandsLeft) {
    enter(pairing(0, 0));
    EXPECT_EQ(part("bust_right")->image(), "bust_3015") << "the build-time portrait";
    // The text set at build time has no blank after "Lv", while a painted level reads "Lv 41".
    // That tells an untouched label from one filled from a record.
    EXPECT_EQ(part("right_lv")->title(), "Lv23");
    EXPECT_EQ(part("left_name")->title(), "Hero");
    EXPECT_EQ(part("left_lv")->title(), "Lv " + std::to_string(GetHeroProperty("level").toInteger()));
    EXPECT_EQ(part("bust_left")->image(),
              "bust_" + PetSystem::getInstance()->getPetModel(GetHeroProperty("body").toInteger()));

    Value info = pairing(0, 0, 7);
    info.set("targetReady", 0);
    enter(info);
    const std::string portrait = part("bust_right")->image();
    EXPECT_EQ(portrait, "bust_" + PetSystem::getInstance()->getPetModel(18001));
    EXPECT_EQ(part("right_name")->title(), "Rival");
    EXPECT_EQ(part("right_lv")->title(), "Lv 41");
    EXPECT_TRUE(on("right_ready"));
    // This record still holds a body, a name and a level, but its targetId is 0. Portrait, name
    // and level stay as painted for the last opponent, and just the two readiness marks go.
    enter(pairing(0, 0, 0));
    EXPECT_EQ(part("bust_right")->image(), portrait);
    // The check for an empty list comes first because all_of is true for an empty range, and a
    // portrait that drew nothing would pass as mirrored.
    const auto mirrored = [&](const char* name) {
        const auto& draws = part(name)->draws();
        return !draws.empty() && std::all_of(draws.begin(), draws.end(), [](const auto& op) { return op->mirrored; });
    };
    EXPECT_TRUE(mirrored("bust_right")) << "the opponent faces the hero";
    EXPECT_FALSE(mirrored("bust_left"));
    EXPECT_EQ(part("right_name")->title(), "Rival");
    EXPECT_EQ(part("right_lv")->title(), "Lv 41");
    EXPECT_FALSE(on("right_ready"));
    EXPECT_FALSE(on("right_notready"));
}

TEST_F(GlobalRoomTest, AnEliminatedEntrantKeepsTheRoomAndItsQueriesAndAnEndedEventHidesIt) {
    Value info = pairing(0, 0, 7);
    enter(info);
    // The name and the round change along with the elimination, so a repaint would be seen at
    // once. The schedule still showing 64 proves that the new record was stored but not painted.
    global()->setFailWar(true);
    info.set("targetName", "Other");
    info.set("matchRound", MATCH_ROUND::MATCH2);
    global()->setPrepareInfo(info);
    room()->updateWnd();
    EXPECT_TRUE(room()->isVisible());
    EXPECT_EQ(part("right_name")->title(), "Rival") << "the content stays";
    EXPECT_EQ(part("schedule")->title(), format(text("WARFARE_ZHENGJUECHU"), 64));
    frames(2, 3000);
    EXPECT_EQ(polls(), 2) << "the queries go on";

    global()->setFailWar(false);
    global()->setPrepareInfo(Value());
    room()->refreshFrame();
    EXPECT_TRUE(room()->isVisible()) << "no pairing: nothing changes";

    // The pairing is put back before the event is ended, so the missing start flag is the one
    // thing that can explain the hiding.
    global()->setPrepareInfo(info);
    global()->setStart(false);
    room()->updateWnd();
    EXPECT_FALSE(room()->isVisible());
    EXPECT_EQ(timersOf(room()), 0);
    EXPECT_FALSE(room()->isPolling());
    // A second update of the hidden room must not bring it back or leave anything running for it.
    room()->updateWnd();
    EXPECT_FALSE(room()->isVisible()) << "a show that hides itself starts no ring";
}

// The stored formation is keyed by slot from 1, while the editor's array counts from 0: slots 2
// and 5 land at indices 1 and 4 of the six, with 0 for an empty place.
TEST_F(GlobalRoomTest, ReadySendsTheFormationBySlot) {
    Value queue = Value::table();
    queue.set(2, 1002);
    queue.set(5, 1005);
    global()->setWarfareQueue(queue);
    enter(pairing(0, 0));
    tapOk("GlobalWarfareHouseFrame/embattle");
    ASSERT_TRUE(editor()->isVisible()) << "a tap always opens the editor";
    EXPECT_EQ(editor()->getCurPetArrayList(), (PetArray{0, 1002, 0, 0, 1005, 0}));
    // Empty places are left out of the message and the others keep their slot, so six places
    // become two entries: slot 2 with 1002 and slot 5 with 1005.
    room()->sendPrepareQueue(0, {0, 1002, 0, 0, 1005, 0});
    const Value sent = lastSent(opCodes::C2G_WUDOUSERVER_SET_READY).get("queue");
    ASSERT_EQ(sent.len(), 2u);
    EXPECT_EQ(sent.get(1).get("slot").toInteger(), 2);
    EXPECT_EQ(sent.get(2).get("entry").toInteger(), 1005);
}

// ---- end to end

TEST_F(GlobalTournamentTest, FromTheHubsTransferToTheNextPairing) {
    // The base fixture is used here, so nothing presets start or readiness; they have to come from
    // the delivered pairing, as in play.
    global()->setActTime(Value::record({{"startTime", kNow - 60}, {"closeTime", kNow + 3600}}));
    global()->setThereActive(true);
    Value queue = Value::table();
    queue.set(1, 1001);
    // The single pet in slot 1 is followed through the whole path: from the activity into the
    // editor, and out again in the ready message checked below.
    global()->setWarfareQueue(queue);
    wm().showWindow("GlobalWarfareFrame");
    frames(5, 50);
    tapOk("GlobalWarfareFrame/btn");
    ASSERT_EQ(sentCount(opCodes::C2G_CENTERSERVER_WUDOU), 1);

    // The centre server's pairing: the room shows and opens the editor by itself.
    deliverServerEvent(EventDefine::WUDOU_WAR_PREPARE,
                       Value::record({{"team", 2}, {"isStart", 1}, {"ready", false},
                                      {"info", Value::record({{"isWait", 1}, {"leftTime", 40}, {"targetId", 7},
                                                              {"targetBody", 18001}, {"targetLevel", 50},
                                                              {"targetName", "S2.Rival"}, {"targetReady", 1},
                                                              {"myWinCount", 1}, {"emWinCount", 0},
                                                              {"matchRound", MATCH_ROUND::MATCH5}})}}));
    // The record said ready false with 40 s of preparation, the combination that shows the room
    // and opens the editor without a tap.
    auto* room = window<GlobalWarfareHouseFrame>("GlobalWarfareHouseFrame");
    ASSERT_TRUE(room->isVisible());
    EXPECT_EQ(room->mElemList["right_name"]->title(), "S2.Rival");
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    // Gives the editor 300 ms to finish opening before its button is tapped, and the sent list is
    // cleared so that the ready message is counted from that tap.
    frames(6, 50);
    clearSent();
    tapOk("EmbattleFrame/sureBtn");
    frames(6, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUSERVER_SET_READY), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_WUDOUSERVER_SET_READY).get("queue").get(1).get("entry").toInteger(), 1001);

    // The fight's result screen closes into the next pairing's query.
    Value fn = Value::function([](std::span<const Value>) { return Value(); });
    // Two groups of five values, the hero's and then the rival's, in one flat list.
    Value list = Value::list({10001, "Hero", 18000, 40, 900, 7, "S2.Rival", 18001, 50, 800});
    deliver(EventDefine::COMBAT_FIGHT_WIN,
            Value::record({{"param", Value::record({{"fightType", opFightType::FIGHT_TYPE_WUDOU}, {"wudouList", list}})},
                           {"callBack", fn},
                           {"obj", Value(FightSystem::getInstance())}}));
    ASSERT_TRUE(window("WarfareAccountFrame")->isVisible());
    // Cleared once the result screen is up, so the query counted below is the one sent by closing
    // it.
    clearSent();
    tapOk("WarfareAccountFrame/return");
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUSERVER_GET_PREPARE), 1);
}

// ---- the rankings

class RankingTest : public GlobalTournamentTest {
protected:
    TournamentRankFrame* rank(const char* name) { return window<TournamentRankFrame>(name); }
    // Row parts are registered under names such as "list_item7_server". The result is null when
    // the row has no such part, as with a placing on a medal row, and also when the row is not
    // made because it lies far from the view.
    ui::Control* rowPart(const char* name, int k, const std::string& part) {
        return rank(name)->mElemList["list_item" + std::to_string(k) + "_" + part];
    }
    // Every field is derived from the position, so a row can be traced back to its entry: entry 7
    // is P7 from S7 at level 37. The fields ending in 1 feed the team rows.
    static Value entries(int count) {
        Value list = Value::table();
        for (int k = 1; k <= count; ++k)
            list.push(Value::record({{"name", "P" + std::to_string(k)}, {"body", 18000}, {"level", 30 + k},
                                     {"sName", "S" + std::to_string(k)}, {"name1", "M" + std::to_string(k)},
                                     {"level1", 20}, {"vip1", 3}}));
        return list;
    }
};

// The placing is the smallest power of two that is not below the position: 5 gives 8, 9 gives 16,
// 65 gives 128 and 129 gives 256. The rows on both sides of 64 check the point where the
// cross-server window goes over to the bare number.
TEST_F(RankingTest, PlacingsComeFromThePositionAndTheCrossServerWindowDropsTheTextFrom128) {
    solo()->setRankList(entries(200));
    global()->setRankList(entries(200));
    struct Case {
        int position;
        std::string local, cross;
    };
    const std::string q = text("WARFARE_QIANG");
    const std::vector<Case> cases = {
        {4, "4" + q, "4" + q},       {5, "8" + q, "8" + q},     {9, "16" + q, "16" + q},
        {64, "64" + q, "64" + q},    {65, "128" + q, "128"},    {100, "128" + q, "128"},
        {129, "256" + q, "256"},
    };
    for (const char* w : {"WarfarePreRankFrame", "GlobalWarfareRankFrame"}) rank(w)->updateWnd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // Rows are made near the view alone, so both windows must be scrolled to the position
        // before its parts can be read.
        for (const char* w : {"WarfarePreRankFrame", "GlobalWarfareRankFrame"}) scrollToRow(rank(w)->scroll, c.position);
        EXPECT_EQ(rowPart("WarfarePreRankFrame", c.position, "placing")->title(), c.local);
        EXPECT_EQ(rowPart("GlobalWarfareRankFrame", c.position, "placing")->title(), c.cross);
        EXPECT_EQ(rowPart("GlobalWarfareRankFrame", c.position, "medal"), nullptr);
    }
    EXPECT_EQ(rank("GlobalWarfareRankFrame")->scroll->shownCount(), 200) << "no row limit";
    scrollToRow(rank("GlobalWarfareRankFrame")->scroll, 7);
    EXPECT_EQ(rowPart("GlobalWarfareRankFrame", 7, "server")->title(), "S7");
    EXPECT_EQ(rowPart("GlobalWarfareRankFrame", 7, "level")->title(), "Lv 37");
}

TEST_F(RankingTest, AFarRowIsBuiltForItsPositionWhenTheViewReachesIt) {
    global()->setRankList(entries(1000));
    auto* w = rank("GlobalWarfareRankFrame");
    w->updateWnd();
    frames(5, 50);
    EXPECT_EQ(w->scroll->shownCount(), 1000);
    EXPECT_LT(w->scroll->madeCount(), 20);
    ASSERT_NE(scrollToRow(w->scroll, 900), nullptr);
    // The bracket goes on past the values of the table test: 900 lies above 512, so it reads 1024,
    // without the text.
    EXPECT_EQ(rowPart("GlobalWarfareRankFrame", 900, "placing")->title(), "1024");
    EXPECT_EQ(rowPart("GlobalWarfareRankFrame", 900, "name")->title(), "P900");
    // The row after the one scrolled to is tapped, which shows that a row built late sends the
    // name of its own entry and not of the one that row had at the start.
    tapOk("GlobalWarfareRankFrame/list_item901_head");
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "P901");
    // Back at the top the medals are built again for the first three.
    scrollToRow(w->scroll, 1);
    EXPECT_EQ(rowPart("GlobalWarfareRankFrame", 2, "medal")->image(), "yin");
    // A medal row has no placing part at all, also when it is built a second time after the view
    // was far away.
    EXPECT_EQ(rowPart("GlobalWarfareRankFrame", 2, "placing"), nullptr);
}

TEST_F(RankingTest, ThreeEntriesGiveMedalsOnlyAndAHeadOpensTheCardByName) {
    solo()->setRankList(entries(3));
    global()->setRankList(entries(3));
    rank("WarfarePreRankFrame")->updateWnd();
    rank("GlobalWarfareRankFrame")->updateWnd();
    const char* medals[] = {"jin", "yin", "tong"};
    const char* titles[] = {"WARFARE_GUANJUN", "WARFARE_YAJUN", "WARFARE_JIJUN"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rowPart("WarfarePreRankFrame", k, "medal")->image(), medals[k - 1]);
        EXPECT_EQ(rowPart("WarfarePreRankFrame", k, "medal_title")->title(), text(titles[k - 1]));
        EXPECT_EQ(rowPart("GlobalWarfareRankFrame", k, "medal")->image(), medals[k - 1]);
        // Null and not just hidden: the cross-server window does not make the title under the
        // medal.
        EXPECT_EQ(rowPart("GlobalWarfareRankFrame", k, "medal_title"), nullptr) << "the medal alone";
        EXPECT_EQ(rowPart("WarfarePreRankFrame", k, "placing"), nullptr);
    }
    frames(5, 50);
    snapshotIfRequested("GlobalWarfareRankFrame", rank("GlobalWarfareRankFrame")->getRootFrame());
    tapOk("GlobalWarfareRankFrame/list_item2_head");
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "P2");
    tapOk("GlobalWarfareRankFrame/return");
    // The tap starts the slide, and the window counts as visible until it is over.
    frames(6, 50);
    EXPECT_FALSE(rank("GlobalWarfareRankFrame")->isVisible()) << "the slide out hides it";

    // An empty list: the title and the tabs, no rows.
    solo()->setRankList(Value::table());
    rank("WarfarePreRankFrame")->refreshFrame();
    EXPECT_EQ(rank("WarfarePreRankFrame")->scroll->shownCount(), 0);
}

TEST_F(RankingTest, UpdateShowsTheSoloTabAndTheDisabledTeamTabTakesNoTap) {
    solo()->setRankList(entries(5));
    team()->setRankList(entries(2));
    auto* w = rank("WarfarePreRankFrame");
    w->loadWnd();
    // The team tab is made current while the window is hidden. updateWnd has to undo that, and the
    // row count tells the tabs apart: five solo entries against two team ones.
    w->setSelected("checkBox2");
    w->updateWnd();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->curIndex, "checkBox1") << "every show opens on the solo tab";
    EXPECT_EQ(w->scroll->shownCount(), 5);
    frames(5, 50);
    snapshotIfRequested("WarfarePreRankFrame", w->getRootFrame());
    // The tap may be refused or may land without effect; either is accepted as long as the tab
    // does not change.
    EXPECT_FALSE(tap("WarfarePreRankFrame/checkBox2").ok && w->curIndex == "checkBox2");
    EXPECT_EQ(w->curIndex, "checkBox1");

    // The team rows, when the tab is made current from outside.
    w->setSelected("checkBox2");
    // refreshFrame repaints the current tab. updateWnd would not do here, because it goes back to
    // the solo tab.
    w->refreshFrame();
    EXPECT_EQ(w->scroll->shownCount(), 2);
    EXPECT_TRUE(rowPart("WarfarePreRankFrame", 1, "name1")->isVisible());
    EXPECT_EQ(rowPart("WarfarePreRankFrame", 1, "name1")->title(), "M1");
    EXPECT_EQ(rowPart("WarfarePreRankFrame", 1, "vip1")->image(), "VIP3");
    EXPECT_FALSE(rowPart("WarfarePreRankFrame", 1, "head")->isVisible());
    tapOk("WarfarePreRankFrame/checkBox1");
    EXPECT_EQ(w->curIndex, "checkBox1");
    EXPECT_EQ(w->scroll->shownCount(), 5);
    EXPECT_EQ(rowPart("WarfarePreRankFrame", 1, "name")->title(), "P1");

    // The layer's answer refills a shown window on its tab.
    solo()->setRankList(entries(4));
    // A record without a team field goes to the solo list. The activity held four entries just
    // before, so six rows show that the answer replaced them and repainted the open window.
    deliverServerEvent(EventDefine::WUDOU_RANK_LIST, Value::record({{"ranks", entries(6)}}));
    EXPECT_EQ(w->scroll->shownCount(), 6);
    // Team 2 sends the list to the cross-server activity, and its ranking window comes up by
    // itself.
    deliverServerEvent(EventDefine::WUDOU_RANK_LIST, Value::record({{"team", 2}, {"ranks", entries(2)}}));
    EXPECT_TRUE(rank("GlobalWarfareRankFrame")->isVisible());
    expectErrorLine("WUDOU_RANK_LIST record refused (a list of records), dropped");
    // The ranks are numbers and not records, so the list is refused and the six entries from the
    // earlier answer stay.
    deliverServerEvent(EventDefine::WUDOU_RANK_LIST, Value::record({{"ranks", Value::list({1, 2})}}));
    EXPECT_EQ(solo()->getRankList().len(), 6u);
}

// ---- the replays

class ReplayTest : public GlobalTournamentTest {
protected:
    TournamentVideoFrame* videos(const char* name = "WarfarePreVideoFrame") {
        return window<TournamentVideoFrame>(name);
    }
    WarfarePreVideoFrame* local() { return window<WarfarePreVideoFrame>("WarfarePreVideoFrame"); }
    // The tab is part of the name because the window keeps one list per tab, so
    // "list_checkBox1_item1_video" and the same part under checkBox2 can exist side by side.
    ui::Control* rowPart(const char* w, const char* tab, int k, const std::string& part) {
        return videos(w)->mElemList[std::string("list_") + tab + "_item" + std::to_string(k) + "_" + part];
    }
    // The rest of a record follows from the left name: the right one is the same with an
    // apostrophe, and the video id is the code of the first letter, 65 for "A". Names with the
    // same first letter therefore share an id.
    static Value record(const std::string& left, int64_t round, Value winSide = Value(1)) {
        return Value::record({{"round", round}, {"leftName", left}, {"rightName", left + "'"}, {"leftBody", 18000},
                              {"leftLevel", 30}, {"rightBody", 18001}, {"rightLevel", 31}, {"winSide", winSide},
                              {"ownerId", 100}, {"videoId", static_cast<int64_t>(left[0])}});
    }
    static Value abc() { return Value::list({record("A", 4), record("B", 3), record("C", 2)}); }
    // Reads every row from 1 to the shown count, so it suits short lists whose rows are all made;
    // a row that is not made has no name part to read.
    std::vector<std::string> order(const char* w, const char* tab) {
        std::vector<std::string> names;
        for (int k = 1; k <= videos(w)->scrollOf(tab)->shownCount(); ++k)
            names.push_back(rowPart(w, tab, k, "leftName")->title());
        return names;
    }
    static Value stage(int64_t s) { return Value::record({{"stage", s}}); }
};

// The solo window has two faces. While matches run it keeps the order of the list, takes the match
// title and offers the refresh button; otherwise it shows the last record first. A stage record
// without a stage field counts as no match.
TEST_F(ReplayTest, RowOrderTitleAndRefreshByStage) {
    solo()->setVideoList(abc());
    global()->setVideoList(abc());
    const std::vector<std::string> reversed = {"C", "B", "A"}, inOrder = {"A", "B", "C"};
    struct Case {
        Value stage;
        bool matches;
    };
    for (const Case& c : {Case{Value(), false}, Case{stage(WUDOU_STAGE::BAOMING), false},
                          Case{Value::record({{"leftTime", 3}}), false}, Case{stage(WUDOU_STAGE::BISAI), true}}) {
        SCOPED_TRACE(c.stage.isNil() ? "no stage" : c.stage.get("stage").toString());
        solo()->setStage(c.stage);
        // Set to the match stage in every round of the loop, and the cross-server window still
        // keeps its own title: it does not look at the stage.
        global()->setStage(stage(WUDOU_STAGE::BISAI));
        videos()->updateWnd();
        videos("GlobalWarfareVideoFrame")->updateWnd();
        EXPECT_EQ(order("WarfarePreVideoFrame", "checkBox1"), c.matches ? inOrder : reversed);
        EXPECT_EQ(videos()->mElemList["title"]->title(),
                  text(c.matches ? "WARFARE_BISAIZHANKUANG" : "WARFARE_SHANGJIELUXIANG"));
        EXPECT_EQ(shown(videos(), "refresh"), c.matches);
        EXPECT_EQ(order("GlobalWarfareVideoFrame", "checkBox1"), inOrder) << "the cross-server list keeps its order";
        EXPECT_EQ(videos("GlobalWarfareVideoFrame")->mElemList["title"]->title(), text("WARFARE_SHANGJIELUXIANG"));
        if (c.matches) {
            frames(5, 50);
            snapshotIfRequested("WarfarePreVideoFrame_matches", videos()->getRootFrame());
        }
    }
    frames(5, 50);
    snapshotIfRequested("GlobalWarfareVideoFrame", videos("GlobalWarfareVideoFrame")->getRootFrame());
    // This window was shown last, so it is taken away before the taps go to the solo one.
    videos("GlobalWarfareVideoFrame")->hideWnd();

    // Each refresh sends the shown tab's query, without limit.
    clearSent();
    tapOk("WarfarePreVideoFrame/refresh");
    tapOk("WarfarePreVideoFrame/refresh");
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_VIEDOLIST), 2);
    local()->hideWnd();
    // The team tab goes by the stage of the team activity; without this its refresh button would
    // not be there to tap.
    team()->setStage(stage(WUDOU_STAGE::BISAI));
    local()->setVideoList("checkBox2");
    local()->updateWnd();
    frames(8, 50);  // the list slides in first
    tapOk("WarfarePreVideoFrame/refresh");
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUTEAM_VIEDOLIST), 1);
    // Still the two from before: the refresh on the team tab sent the team query and left the solo
    // one alone.
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_VIEDOLIST), 2);
}

TEST_F(ReplayTest, RoundTextsWinFlagAndReplayButtons) {
    struct Case {
        Value round;
        Value vs;
        std::string local, cross;
    };
    // The label is the round's text followed by the score in brackets when there is one. Round 8
    // has a text in the cross-server window alone. Rounds 1 and 9 and a missing round have none,
    // but a score still shows, so round 1 with 2 gives "(2)".
    const std::vector<Case> cases = {
        {Value(2), Value(), text("WARFARE_JUESAI"), text("WARFARE_JUESAI")},
        {Value(7), Value("3:1"), text("WARFARE_32QIANGSAI") + "(3:1)", text("WARFARE_32QIANGSAI") + "(3:1)"},
        {Value(8), Value(), "", text("WARFARE_64QIANGSAI")},
        {Value(1), Value(2), "(2)", "(2)"},
        {Value(9), Value(), "", ""},
        {Value(), Value(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round.toString());
        Value r = record("A", 0);
        r.set("round", c.round);
        r.set("vs", c.vs);
        solo()->setVideoList(Value::list({r}));
        global()->setVideoList(Value::list({r}));
        videos()->updateWnd();
        videos("GlobalWarfareVideoFrame")->updateWnd();
        EXPECT_EQ(rowPart("WarfarePreVideoFrame", "checkBox1", 1, "round")->title(), c.local);
        EXPECT_EQ(rowPart("GlobalWarfareVideoFrame", "checkBox1", 1, "round")->title(), c.cross);
    }
    // The flag stands over the winner's half.
    for (const Value& side : {Value(fightSide::FIGHT_LEFT), Value(2), Value(), Value("1")}) {
        SCOPED_TRACE(side.toString());
        solo()->setVideoList(Value::list({record("A", 2, side)}));
        videos()->refreshFrame();
        // A number equal to the left side is required. The text "1", a missing value and 2 all put
        // the flag on the right half.
        const bool left = side.isNumber() && side.toInteger() == fightSide::FIGHT_LEFT;
        EXPECT_EQ(rowPart("WarfarePreVideoFrame", "checkBox1", 1, "win")->x() < TournamentVideoFrame::kRowW / 2, left);
    }
    // Replays go by the remembered pair; the cross-server one by its own call.
    videos("GlobalWarfareVideoFrame")->hideWnd();
    frames(5, 50);
    tapOk("WarfarePreVideoFrame/list_checkBox1_item1_video");
    // Asking for a replay brings up this waiting window, which is hidden again before the next
    // tap.
    window("WaitFightVideoFrame")->hideWnd();
    videos()->hideWnd();
    videos("GlobalWarfareVideoFrame")->updateWnd();
    frames(5, 50);
    tapOk("GlobalWarfareVideoFrame/list_checkBox1_item1_video");
    window("WaitFightVideoFrame")->hideWnd();
    // The requests are read from the end of the list, since the system is shared and may hold
    // earlier ones: second to last is the solo replay, last the cross-server one.
    const std::vector<Value>& asked = FightSystem::getInstance()->fightVideos();
    ASSERT_GE(asked.size(), 2u);
    // The id comes from the record's first letter and the role from its ownerId, 100; together
    // they are the pair that names a replay.
    EXPECT_EQ(asked[asked.size() - 2].get("videoId").toInteger(), 'A');
    EXPECT_EQ(asked[asked.size() - 2].get("roleId").toInteger(), 100);
    EXPECT_FALSE(asked[asked.size() - 2].get("global").truthy());
    EXPECT_TRUE(asked.back().get("global").truthy());
    tapOk("GlobalWarfareVideoFrame/list_checkBox1_item1_rightHead_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "A'");
}

TEST_F(ReplayTest, TheTeamTabChosenFromOutsideCannotBeTappedBackAndTabsSendNothing) {
    solo()->setVideoList(abc());
    // A team record has no plain leftName or rightName. Its sides are numbered fields, filled in
    // the loop: leftName1 to leftName3, and the same for Level and Vip and for the right side.
    Value teamRecord = Value::record({{"round", 3}, {"winSide", 2}, {"ownerId", 5}, {"videoId", 9}});
    for (const char* side : {"left", "right"})
        for (int n = 1; n <= 3; ++n) {
            const std::string k = std::to_string(n), s = side;
            teamRecord.set(s + "Name" + k, s + k);
            teamRecord.set(s + "Level" + k, 40 + n);
            teamRecord.set(s + "Vip" + k, n);
        }
    team()->setVideoList(Value::list({teamRecord}));
    local()->setVideoList("checkBox2");
    EXPECT_FALSE(local()->isVisible()) << "choosing the tab shows nothing";
    // The tab chosen while hidden is kept by this update, unlike in the ranking window, which
    // returns to the solo tab at every show.
    local()->updateWnd();
    EXPECT_EQ(local()->curIndex, "checkBox2");
    EXPECT_TRUE(local()->mElemList["list_checkBox2"]->isVisible());
    EXPECT_FALSE(local()->mElemList["list_checkBox1"]->isVisible());
    EXPECT_EQ(rowPart("WarfarePreVideoFrame", "checkBox2", 1, "rightName2")->title(), "right2");
    EXPECT_EQ(rowPart("WarfarePreVideoFrame", "checkBox2", 1, "leftLevel3")->title(), "Lv 43");
    EXPECT_EQ(rowPart("WarfarePreVideoFrame", "checkBox2", 1, "leftVip1")->image(), "VIP1");
    frames(5, 50);
    snapshotIfRequested("WarfarePreVideoFrame_team", local()->getRootFrame());

    // Cleared here so that the check after both tab taps covers exactly those two.
    clearSent();
    tapOk("WarfarePreVideoFrame/checkBox1");
    EXPECT_EQ(local()->curIndex, "checkBox1");
    // No stage was set in this test, so the solo list appears with its last record first.
    EXPECT_EQ(order("WarfarePreVideoFrame", "checkBox1"), (std::vector<std::string>{"C", "B", "A"}));
    tap("WarfarePreVideoFrame/checkBox2");
    EXPECT_EQ(local()->curIndex, "checkBox1") << "the team tab takes no taps";
    EXPECT_TRUE(sent().empty()) << "tabs show what the objects hold";

    // The tab survives a hide.
    local()->hideWnd();
    local()->updateWnd();
    EXPECT_EQ(local()->curIndex, "checkBox1");
}

TEST_F(ReplayTest, ARepaintKeepsTheScrollPosition) {
    Value list = Value::table();
    // Thirty rows make the list longer than the view, so that it can scroll. The letters start
    // over after Z, so row 27 is "A" again.
    for (int k = 0; k < 30; ++k) list.push(record(std::string(1, static_cast<char>('A' + k % 26)), 2));
    global()->setVideoList(list);
    auto* w = videos("GlobalWarfareVideoFrame");
    w->updateWnd();
    frames(5, 50);
    ui::ScrollArea* area = w->scrollOf("checkBox1")->getScrollWidget();
    area->scrollTo(0, 900);
    // Read back and not taken as 900, because the scroll area may stop earlier at its end. It must
    // be above zero, or keeping the position would prove nothing.
    const float y = area->scrollPos().y;
    ASSERT_GT(y, 0);
    w->updateWnd();
    EXPECT_EQ(area->scrollPos().y, y);
    deliverServerEvent(EventDefine::WUDOU_VIDEO_LIST, Value::record({{"team", 2}, {"videos", list}}));
    EXPECT_EQ(area->scrollPos().y, y) << "the layer's answer repaints in place";
}

TEST_F(ReplayTest, ALongListPaintsTheRowsTheViewReachesAndTheirButtonsActOnThem) {
    // 300 fights, last record first (no match under way): row k shows fight 301 - k.
    Value list = Value::table();
    for (int k = 1; k <= 300; ++k) {
        Value r = record("F" + std::to_string(k), 2);
        // Overrides the id derived from the first letter, which would be the same for all 300
        // names beginning with "F".
        r.set("videoId", 7000 + k);
        list.push(r);
    }
    solo()->setVideoList(list);
    videos()->updateWnd();
    frames(5, 50);
    UIScrollList* rows = videos()->scrollOf("checkBox1");
    EXPECT_EQ(rows->shownCount(), 300);
    EXPECT_LT(rows->madeCount(), 20) << "only the rows near the view are made";
    EXPECT_EQ(rowPart("WarfarePreVideoFrame", "checkBox1", 1, "leftName")->title(), "F300");
    // Down, to the very end, and far back up, so rows are made in both directions and not just
    // while moving on.
    for (int k : {250, 300, 120}) {
        SCOPED_TRACE(k);
        ASSERT_NE(scrollToRow(rows, k), nullptr);
        EXPECT_EQ(rowPart("WarfarePreVideoFrame", "checkBox1", k, "leftName")->title(), "F" + std::to_string(301 - k));
        EXPECT_EQ(rowPart("WarfarePreVideoFrame", "checkBox1", 1, "leftName"), nullptr) << "the top rows went";
    }
    tapOk("WarfarePreVideoFrame/list_checkBox1_item120_video");
    window("WaitFightVideoFrame")->hideWnd();
    // Row 120 shows fight 301 - 120 = 181, hence video id 7181. The row below it shows fight 180,
    // whose name the head button sends.
    EXPECT_EQ(FightSystem::getInstance()->fightVideos().back().get("videoId").toInteger(), 7000 + 181);
    tapOk("WarfarePreVideoFrame/list_checkBox1_item121_leftHead_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "F180");

    // A shorter answer while scrolled down: the view moves up as far as it must, the rows near it
    // show the new list.
    solo()->setVideoList(Value::list({record("X", 2), record("Y", 2), record("Z", 2)}));
    // The view stood around row 120 and just three rows remain, so the position must fall to 0.
    // The rows now made have to carry the new names, again in reverse.
    videos()->refreshFrame();
    EXPECT_EQ(rows->shownCount(), 3);
    EXPECT_EQ(rows->getScrollWidget()->scrollPos().y, 0);
    EXPECT_EQ(order("WarfarePreVideoFrame", "checkBox1"), (std::vector<std::string>{"Z", "Y", "X"}));
}

}  // namespace
}  // namespace rpg::test
