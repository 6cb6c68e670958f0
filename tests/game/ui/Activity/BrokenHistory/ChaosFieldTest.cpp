/*
 * Drives the windows a hero sees inside a chaos field and checks them against the field record the
 * server sends. An entry delivers the whole record through ROBBER_ENTER; the activity keeps it and
 * shows the windows, and later partial records arrive through ROBBER_FRAME_UPDATE or are set on
 * the activity directly. The windows paint from that shared record, so a test changes it first,
 * then triggers a repaint, and then reads titles, images and sent messages. Countdowns move only
 * as the tests run frames, mostly of one second. Most tests start with enterField(), and those
 * that use the menu's inner buttons open its drawer and let it slide before pressing them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/BrokenHistory/AutoFireButtonFrame.h"
#include "game/ui/Activity/BrokenHistory/BossTipsFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyLayer.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"
#include "game/ui/Activity/BrokenHistory/ChaosWorldFixture.h"
#include "game/ui/Activity/BrokenHistory/FieldBanners.h"
#include "game/ui/Activity/BrokenHistory/StateFrame.h"
#include "game/ui/Activity/FinalBoss/FinalBossBanners.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Inside a field area: the entry's field record delivered as the server sends it, the field's
// windows shown by the activity.
class ChaosFieldTest : public ChaosWorldTest {
protected:
    void SetUp() override {
        ChaosWorldTest::SetUp();
        // configRobber() hands out the shared settings by reference, and one test writes a best
        // count of 0 into them. The copy lets TearDown put them back for the tests that follow.
        savedSettings_ = configRobber();
    }
    void TearDown() override {
        // Restored before the base class takes the world down.
        configRobber() = savedSettings_;
        ChaosWorldTest::TearDown();
    }
    // A complete, valid record: area 50014, room 1, ten people, no kills, next update in 600
    // seconds. The given changes are laid over it, and a nil value takes a key out, which is how a
    // test enters without an area.
    static Value fieldRecord(std::initializer_list<std::pair<const std::string, Value>> changes = {}) {
        Value r = Value::record({{"areaId", 50014}, {"menuIndex", 1}, {"room", 1}, {"killCount", 0}, {"personCount", 10},
                                 {"Time", kNow + 600}, {"BuffTime", 0}, {"multiple", 1}, {"bossTime", kNow + 1800},
                                 {"monsterTime", kNow + 600}, {"statusList", Value::list({"DS01_lieShaZhe"})}});
        for (const auto& [k, v] : changes) r.set(k, v);
        return r;
    }
    // Delivers the record and runs 250 ms so the windows can settle. That is less than a second,
    // so countdowns still show their first value afterwards.
    void enterField(const Value& record = fieldRecord()) {
        deliver(EventDefine::ROBBER_ENTER, record);
        frames(5, 50);
    }
    // Takes just the keys a test wants to change. An empty table changes nothing but still makes
    // the bar paint again.
    void update(const Value& record) { deliver(EventDefine::ROBBER_FRAME_UPDATE, record); }

    BrokenHistroyLayer* bar() { return window<BrokenHistroyLayer>("BrokenHistroyLayer"); }
    BrokenHistroyMenuFrame* menu() { return window<BrokenHistroyMenuFrame>("BrokenHistroyMenuFrame"); }
    AutoFireButtonFrame* autoFire() { return window<AutoFireButtonFrame>("AutoFireButtonFrame"); }
    StateFrame* strip() { return window<StateFrame>("StateFrame"); }
    StateExplain* explain() { return window<StateExplain>("StateExplain"); }
    BrokeyHistroyBossRefreshTimeFrame* bossTimes() {
        return window<BrokeyHistroyBossRefreshTimeFrame>("BrokeyHistroyBossRefreshTimeFrame");
    }
    std::string costLine() {
        auto* t = dynamic_cast<ui::RichDisplayer*>(control("BrokenHistroyLayer/cost_text"));
        return t ? t->plainText() : "";
    }
    // A rich text's rows read as one line.
    std::string richText(const std::string& path) {
        auto* t = dynamic_cast<ui::RichDisplayer*>(control(path));
        // A missing or plain control gives a text that names its path, so a failed comparison
        // tells which control was wrong.
        if (!t) return "<no rich text " + path + ">";
        std::string text = t->plainText();
        // Where a rich text wraps depends on its width, so the line breaks become spaces before it
        // is compared.
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    std::string richMarkup(const std::string& path) {
        auto* t = dynamic_cast<ui::RichDisplayer*>(control(path));
        return t ? t->markup() : "";
    }

private:
    RobberSettings savedSettings_;
};

// ---- the bar

TEST_F(ChaosFieldTest, TheEntryShowsTheBarMenuAndStripsWithTheRoomsRecord) {
    enterField();
    // The list of windows is the activity's own, so a window added there is checked here too. The
    // tips banner is excused because it hides itself without a tip.
    for (const std::string& name : BrokenHistoryActivity::fieldWindows())
        EXPECT_TRUE(wm().isVisible(name) || name == "BrokenHistroyTipsFrame") << name << " (the banner waits for a tip)";
    EXPECT_TRUE(field->GetIsBrokenActivity());
    EXPECT_EQ(title("BrokenHistroyLayer/prize_title"), text("SKYTOWER_CURPRIZE") + text("ZHUANGBEISUCAI"));
    // The record's Time is 600 seconds ahead, hence ten minutes.
    EXPECT_EQ(title("BrokenHistroyLayer/count_down"), text("COUNT_DOWN") + "00:10:00");
    // The bar spans the bottom of the screen, under the other windows.
    const ui::Control* frame = bar()->getRootFrame();
    // From y 860 with a height of 100 the bar ends at 960, and it covers the full width of 640.
    EXPECT_EQ(std::vector<float>({frame->x(), frame->y(), frame->width(), frame->height()}),
              std::vector<float>({0, 860, 640, 100}));
    EXPECT_EQ(frame->layer(), ui::Layer::Bottom);
    snapshotIfRequested("BrokenHistroyLayer");
}

TEST_F(ChaosFieldTest, KillsShowOneDigitImageEachFromX90) {
    enterField();
    using Digits = std::vector<std::pair<std::string, float>>;
    // Digits stand 27 apart, starting at 90: four of them end at 90 + 3 * 27 = 171. The order of
    // the rows matters: 7 follows 1234, so the three images left over must be gone, and 1050
    // checks that inner and last zeros are drawn.
    const struct {
        int64_t kills;
        Digits digits;
    } cases[] = {
        {0, {{"num4_0", 90}}},
        {1234, {{"num4_1", 90}, {"num4_2", 117}, {"num4_3", 144}, {"num4_4", 171}}},
        {7, {{"num4_7", 90}}},
        {1050, {{"num4_1", 90}, {"num4_0", 117}, {"num4_5", 144}, {"num4_0", 171}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kills);
        update(Value::record({{"killCount", c.kills}}));
        EXPECT_EQ(bar()->shownDigits(), c.digits);
    }
    field->takeFieldRecord(Value::record({{"killCount", Value()}}));
}

TEST_F(ChaosFieldTest, TheCrowdTipAndBarMeasureAgainstTwiceTheBest) {
    enterField();
    // The shares in the table are worked out for a best of 30, so another setting must stop the
    // test here.
    ASSERT_EQ(bar()->bestPlayerCount(), 30);
    // The bar is full at twice the best, 60 people. 30 people fill half and still get the calm
    // tip, 31 is the first count above the best and turns it red, and 200 is held at a full bar.
    const struct {
        int64_t people;
        const char* tip;
        const char* colour;
        double share;
    } cases[] = {
        {0, "HUNDUNSHIJIE28", "cyan", 0}, {30, "HUNDUNSHIJIE28", "cyan", 0.5}, {31, "HUNDUNSHIJIE29", "red", 31.0 / 60},
        {60, "HUNDUNSHIJIE29", "red", 1}, {200, "HUNDUNSHIJIE29", "red", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.people);
        update(Value::record({{"personCount", c.people}}));
        EXPECT_EQ(title("BrokenHistroyLayer/people_count"), std::to_string(c.people));
        EXPECT_EQ(title("BrokenHistroyLayer/people_tip"), text(c.tip));
        EXPECT_EQ(control("BrokenHistroyLayer/people_tip")->titleColor(), ui::colorByName(c.colour));
        EXPECT_DOUBLE_EQ(bar()->crowdShare(), c.share);
    }
}

TEST_F(ChaosFieldTest, ABestCountOfZeroDrawsAnEmptyCrowdBar) {
    // Twice a best of 0 would be a division by zero, so the share has to come out as 0. The
    // setting is text here and must be in place before the entry paints the bar.
    configRobber().bestPlayerCount = Value("0");
    enterField(fieldRecord({{"personCount", 5}}));
    EXPECT_EQ(bar()->crowdShare(), 0);
    EXPECT_EQ(title("BrokenHistroyLayer/people_tip"), text("HUNDUNSHIJIE29")) << "any crowd is above a best of 0";
}

TEST_F(ChaosFieldTest, TheMultipleTitlesThePrizeAndTheExtraMultipleRaisesTheCost) {
    enterField();
    const std::string prize = text("SKYTOWER_CURPRIZE") + text("ZHUANGBEISUCAI");
    // The two multiples act on different things. The record's multiple adds a note to the prize
    // title and leaves the cost at 5; the extra one leaves the title alone and gives 5 * (1 +
    // extra), so 10 for 1 and 15 for 2.
    const struct {
        int64_t multiple;
        int64_t extra;
        std::string title;
        int64_t cost;
    } cases[] = {
        {1, 0, prize, 5},
        {2, 0, prize + "(" + format(text("MULTIPLE"), 2) + ")", 5},
        {1, 1, prize, 10},
        {1, 2, prize, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        // Set before the update, because it is the update that repaints the cost line.
        field->setDoubleMultiple(c.extra);
        update(Value::record({{"multiple", c.multiple}}));
        EXPECT_EQ(title("BrokenHistroyLayer/prize_title"), c.title);
        // The bar's plain text carries no markup, so the expected line is the wording up to its
        // first '#' followed by the bare number.
        EXPECT_EQ(costLine(), format(text("XIAOHAOTILI"), c.cost).substr(0, format(text("XIAOHAOTILI"), c.cost).find('#')) +
                                  std::to_string(c.cost));
    }
}

TEST_F(ChaosFieldTest, WithoutACurrentTabTheSavedTargetGivesItAndBecomesTheRoom) {
    // The saved target is area 50015 and room 3. It is stored before the entry, which itself
    // brings no area.
    field->saveActivityData(Value(1), Value::list({50015, 3}));
    enterField(fieldRecord({{"areaId", Value()}}));
    // With the current room cleared as well, the repaint from the empty update has only the saved
    // target to go by. It titles the prize from it and writes it back as the current room.
    field->setCurRoom(Value(), Value());
    update(Value::table());
    EXPECT_EQ(title("BrokenHistroyLayer/prize_title"), text("SKYTOWER_CURPRIZE") + text("JINBI"));
    EXPECT_EQ(std::get<0>(field->getCurRoom()).toInteger(), 50015);
    EXPECT_EQ(std::get<1>(field->getCurRoom()).toInteger(), 3);
}

TEST_F(ChaosFieldTest, AnUpdateTimeAlreadyPastAsksOnceAndANewUpdateReplacesTheCountdown) {
    // An update time five seconds ago is shown as zero rather than as a negative clock, and the
    // bar asks the server for a new one.
    enterField(fieldRecord({{"Time", kNow - 5}}));
    EXPECT_EQ(title("BrokenHistroyLayer/count_down"), text("COUNT_DOWN") + "00:00:00");
    frames(5, 1000);
    // Five seconds have passed, yet one request was sent and no timer is left: an unanswered
    // request is not repeated each second.
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_UPDATE_MSG), 1);
    EXPECT_EQ(timersOf(bar()), 0);
    update(Value::record({{"Time", GetServerTime() + 100}}));
    EXPECT_EQ(title("BrokenHistroyLayer/count_down"), text("COUNT_DOWN") + "00:01:40");
    // Arrives while the countdown of 100 seconds is still running. The old timer must be dropped,
    // or two would tick and the clock would lose two seconds at a time.
    update(Value::record({{"Time", GetServerTime() + 3600}}));
    EXPECT_EQ(timersOf(bar()), 1) << "one countdown";
    frames(2, 1000);
    EXPECT_EQ(title("BrokenHistroyLayer/count_down"), text("COUNT_DOWN") + "00:59:58");
    bar()->hideWnd();
    EXPECT_EQ(timersOf(bar()), 0);
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_UPDATE_MSG), 1);
}

// ---- the menu

TEST_F(ChaosFieldTest, TheMenuOpensClosedAndHidesTheStripsWhileOpen) {
    // HDtanChu opens the drawer and HDshouHui closes it. While it is open the status strip and the
    // boss times are hidden, and they come back at the close if they still have something to show.
    enterField();
    ASSERT_TRUE(strip()->isVisible());
    ASSERT_TRUE(bossTimes()->isVisible());
    EXPECT_FALSE(menu()->isOpen());
    EXPECT_EQ(menu()->getRootFrame()->x(), BrokenHistroyMenuFrame::kClosedX);
    press("BrokenHistroyMenuFrame/HDtanChu");
    // 300 ms for the drawer to reach its end position.
    frames(6, 50);
    EXPECT_TRUE(menu()->isOpen());
    EXPECT_EQ(menu()->getRootFrame()->x(), BrokenHistroyMenuFrame::kOpenX);
    EXPECT_FALSE(strip()->isVisible());
    EXPECT_FALSE(bossTimes()->isVisible());
    strip()->showWnd();
    EXPECT_FALSE(strip()->isVisible()) << "a strip shown while the menu is open hides itself";
    press("BrokenHistroyMenuFrame/HDshouHui");
    frames(6, 50);
    EXPECT_EQ(menu()->getRootFrame()->x(), BrokenHistroyMenuFrame::kClosedX);
    EXPECT_TRUE(strip()->isVisible());
    EXPECT_TRUE(bossTimes()->isVisible());
    // With nothing to show the strip goes again at its refresh.
    press("BrokenHistroyMenuFrame/HDtanChu");
    // The statuses run out while the strip is hidden, so the close refreshes a strip with an empty
    // list and it hides again.
    field->setStatusList(Value::table());
    press("BrokenHistroyMenuFrame/HDshouHui");
    EXPECT_FALSE(strip()->isVisible());
    // A new show starts closed whatever it was.
    press("BrokenHistroyMenuFrame/HDtanChu");
    // Hidden while open, so the next show has to reset both the open flag and the position.
    menu()->hideWnd();
    menu()->showWnd();
    EXPECT_FALSE(menu()->isOpen());
    EXPECT_EQ(menu()->getRootFrame()->x(), BrokenHistroyMenuFrame::kClosedX);
}

TEST_F(ChaosFieldTest, TheBoxExchangeNeedsTheAreasDebrisAndOpensTheDebrisBox) {
    const struct {
        int64_t area;
        // An area known to have no debris, 50019, turns the button off. An area without any row,
        // 999, leaves it on.
        bool enabled;
    } cases[] = {{50019, false}, {50014, true}, {999, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        enterField(fieldRecord({{"areaId", c.area}}));
        EXPECT_EQ(control("BrokenHistroyMenuFrame/exchange_btn")->isEnabled(), c.enabled);
        // Closed so that the next entry shows the menu anew and works out the button for its own
        // area.
        menu()->hideWnd();
    }
    // In an area with debris the button opens the debris box of the field's map.
    MapSystem::getInstance()->enterMap(50014, 20, 20, 1, 1);
    // The record names the area, but the debris box takes its prizes from the map the hero stands
    // on, which is why the map was entered first.
    enterField(fieldRecord({{"areaId", 50014}}));
    press("BrokenHistroyMenuFrame/HDtanChu");  // the drawer opens first
    frames(12, 20);
    press("BrokenHistroyMenuFrame/exchange_btn");
    frames(12, 20);
    EXPECT_TRUE(wm().isVisible("TimeBoxEquipLottoFrame"));
}

TEST_F(ChaosFieldTest, AMembersFormationTapOnlyFloatsATipAndTheCaptainsAsksThePreparation) {
    enterField();
    // team(2) seats the hero second, as a member, and team(1) below makes him captain.
    giveTeam(team_sample::team(2));
    press("BrokenHistroyMenuFrame/HDtanChu");  // the drawer opens first
    frames(12, 20);
    press("BrokenHistroyMenuFrame/formation_btn");
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().front(), text("HUNDUNSHIJIE23"));
    EXPECT_FALSE(wm().isVisible("EmbattleFrame"));
    EXPECT_TRUE(fieldCalls("SendOpenPrepareFrameMSG").empty());
    giveTeam(team_sample::team(1));
    press("BrokenHistroyMenuFrame/formation_btn");
    // A captain with a team only sends the request to prepare; the editor does not open on the tap
    // itself.
    EXPECT_EQ(fieldCalls("SendOpenPrepareFrameMSG").size(), 1u);
    EXPECT_FALSE(wm().isVisible("EmbattleFrame"));
}

// A hero without a team gets the editor straight from the button. Leaving it with an empty
// formation raises a question, and a yes runs the same formation tap again.
TEST_F(ChaosFieldTest, AnEmptyFormationsDialogReopensTheEditor) {
    enterField();
    press("BrokenHistroyMenuFrame/HDtanChu");  // the drawer opens first
    frames(12, 20);
    press("BrokenHistroyMenuFrame/formation_btn");
    frames(6, 50);
    ASSERT_TRUE(wm().isVisible("EmbattleFrame"));
    press("EmbattleFrame/returnBtn");
    frames(6, 50);
    EXPECT_FALSE(wm().isVisible("EmbattleFrame"));
    EXPECT_NE(dialogText().find(text("HUNDUNSHIJIE21")), std::string::npos) << dialogText();
    answerDialog(true);
    frames(6, 50);
    EXPECT_TRUE(wm().isVisible("EmbattleFrame")) << "confirming taps formation again";
    // A formation with a pet asks nothing after the editor.
    giveFormation();
    press("EmbattleFrame/returnBtn");
    frames(6, 50);
    // No question is pending: the formation given above is enough to leave the editor quietly.
    EXPECT_EQ(dialogText(), "");
}

// ---- auto fight

TEST_F(ChaosFieldTest, AutoFightLastsTenMinutesAndTheVipBonusWithTheTipBelowLevelThree) {
    // The first clock is ten minutes plus the bonus of the VIP level: 2 more at level 2, 5 more at
    // level 3 and 15 more at level 8. Level 2 is the last that sees the tip and level 3 the first
    // that does not.
    const struct {
        int vip;
        const char* first;
        bool tip;
    } cases[] = {{0, "00:10:00", true}, {2, "00:12:00", true}, {3, "00:15:00", false}, {8, "00:25:00", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vip);
        // The level is set before the switch is pressed, since the countdown takes its length at
        // that moment.
        updateHero(Value::record({{"VIP_level", c.vip}}));
        enterField();
        press("AutoFireButtonFrame/auto_btn");
        EXPECT_TRUE(field->getAutoFire());
        EXPECT_EQ(title("AutoFireButtonFrame/auto_btn"), text("HUNDUNSHIJIE32"));
        EXPECT_EQ(control("AutoFireButtonFrame/auto_btn")->image(), "ziDongZhanDou_pressed");
        EXPECT_EQ(title("AutoFireButtonFrame/count_down"), c.first);
        // The press starts the countdown and then refreshes the window, which hides the tip; the
        // tip is decided again at each tick.
        EXPECT_FALSE(shown("AutoFireButtonFrame/vip_tip")) << "the refresh hides it after the first tick";
        frames(1, 1000);
        EXPECT_EQ(shown("AutoFireButtonFrame/vip_tip"), c.tip);
        frames(9, 1000);
        // A refresh in mid-count must leave the running countdown alone. The tip goes out with it
        // and returns a second later for levels 0 and 2.
        autoFire()->onRefresh();
        EXPECT_FALSE(shown("AutoFireButtonFrame/vip_tip")) << "a refresh hides the tip until the next tick";
        frames(1, 1000);
        EXPECT_EQ(shown("AutoFireButtonFrame/vip_tip"), c.tip);
        EXPECT_NE(title("AutoFireButtonFrame/count_down"), c.first) << "a refresh does not restart it";
        // The second press switches off: clock emptied, image back to the default, countdown
        // stopped.
        press("AutoFireButtonFrame/auto_btn");
        EXPECT_EQ(title("AutoFireButtonFrame/count_down"), "");
        EXPECT_EQ(control("AutoFireButtonFrame/auto_btn")->image(), "ziDongZhanDou_default");
        EXPECT_FALSE(autoFire()->countdownRunning());
    }
}

TEST_F(ChaosFieldTest, TheSwitchIsTheCaptainsAndOffInAreasWithoutAutoFight) {
    // Two conditions have to hold together: the hero is no mere member of a team, and the area
    // allows auto fight. Seat 2 fails the first in a good area, seat 1 in area 50019 fails the
    // second.
    const struct {
        int heroSeat;  // 0: no team
        int64_t area;
        bool enabled;
    } cases[] = {{0, 50014, true}, {1, 50014, true}, {2, 50014, false}, {1, 50019, false}, {0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroSeat) + " " + std::to_string(c.area));
        if (c.heroSeat) giveTeam(team_sample::team(c.heroSeat));
        enterField(fieldRecord({{"areaId", c.area}}));
        EXPECT_EQ(control("AutoFireButtonFrame/auto_btn")->isEnabled(), c.enabled);
        // Leaves the field so that the next row starts from an entry of its own.
        field->SendLeave();
    }
}

// Auto fight has two stages. The countdown runs out after ten minutes and switches it off, then an
// idle watch counts a minute outside battle and makes the hero leave unless the screen is touched.
TEST_F(ChaosFieldTest, AfterTheRunOutTheIdleMinuteCountsOutsideBattleOnlyAndATouchEndsIt) {
    // One course of events after the run-out; the numbers are seconds, which are also frames here.
    struct Case {
        const char* what;
        int battleSeconds;  // a battle begins at the run-out
        int touchAt;        // seconds of idle after which the screen is touched; 0 never
        int leavesAt;       // idle seconds after the battle at which the hero leaves; 0 never
    };
    const Case cases[] = {{"idle", 0, 0, 61}, {"battle of five minutes", 300, 0, 61}, {"a touch", 0, 59, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterField();
        press("AutoFireButtonFrame/auto_btn");
        autoFire()->hideWnd();
        EXPECT_FALSE(autoFire()->getRootFrame()->isVisible());
        // After 600 ticks the clock stands at zero and auto fight is still on. The next tick is
        // the one that switches it off and starts the watch.
        frames(600, 1000);
        EXPECT_TRUE(field->getAutoFire()) << "the countdown counts on while hidden";
        frames(1, 1000);
        EXPECT_FALSE(field->getAutoFire()) << "its run-out switches auto fight off";
        EXPECT_TRUE(autoFire()->idleWatchRunning());
        // 300 seconds of battle are five times the idle minute. If they counted, the hero would be
        // gone before the loop below began.
        if (c.battleSeconds) {
            setFight(true);
            frames(c.battleSeconds, 1000);
            FightSystem::getInstance()->setFightEnding(false);
            setFight(false);
        }
        for (int s = 1; s <= 62; ++s) {
            // The touch comes before the 59th second runs, just short of the limit, and the loop
            // goes on past 61 to show that no leave follows.
            if (c.touchAt && s == c.touchAt) deliver(EventDefine::ROOTWINDOW_MOUSE_DOWN);
            frames(1, 1000);
            const bool left = !fieldCalls("SendLeave").empty();
            // Checked at each second so that a leave that comes too early is caught with its time,
            // and not just a missing one.
            if (c.leavesAt && s < c.leavesAt) {
                ASSERT_FALSE(left) << s;
            }
            if (c.leavesAt && s == c.leavesAt) {
                ASSERT_TRUE(left) << s;
            }
        }
        if (!c.leavesAt) {
            EXPECT_TRUE(fieldCalls("SendLeave").empty());
        }
        // However the watch ended, by a leave or by a touch, its timer and its event registrations
        // must be gone, or they would act in the next field.
        EXPECT_FALSE(autoFire()->idleWatchRunning());
        EXPECT_TRUE(registrationsOf(autoFire()).empty());
        // Forgets the recorded SendLeave, which the next case would otherwise take for its own.
        field->clearCalls();
    }
}

TEST_F(ChaosFieldTest, AnUnloadEndsTheCountdownAndTheWatch) {
    enterField();
    press("AutoFireButtonFrame/auto_btn");
    autoFire()->hideWnd();
    autoFire()->unLoadWnd();
    EXPECT_EQ(timersOf(autoFire()), 0);
    // 700 seconds go past the run-out at 601. Auto fight staying on shows that the countdown died
    // with the window and never reached its end.
    frames(700, 1000);
    EXPECT_TRUE(field->getAutoFire()) << "nothing runs on freed controls";
}

// ---- the status strip and its explanation

TEST_F(ChaosFieldTest, TheStripShowsTheHeldStatusesInPlaces65Apart) {
    // The false in second place stands for a status not held. It is skipped without leaving a gap,
    // so three icons stand at 0, 65 and 130 and the fourth stays hidden.
    enterField(fieldRecord({{"statusList", Value::list({"ZT_eRen", false, "DS02_xinYunXing", "DS04_buSi"})}}));
    EXPECT_EQ(strip()->shownList(), (std::vector<std::string>{"ZT_eRen", "DS02_xinYunXing", "DS04_buSi"}));
    for (int k = 1; k <= 3; ++k) {
        ui::Control* icon = control("StateFrame/state_image_" + std::to_string(k));
        ASSERT_TRUE(icon && icon->isShown()) << k;
        EXPECT_EQ(icon->x(), 65.0f * static_cast<float>(k - 1));
    }
    EXPECT_FALSE(shown("StateFrame/state_image_4"));
    EXPECT_EQ(strip()->getRootFrame()->width(), 210);
    field->setStatusList(Value::table());
    // The list alone does not repaint the strip; this event does.
    deliver(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER);
    EXPECT_FALSE(strip()->isVisible()) << "nothing to show";
}

TEST_F(ChaosFieldTest, TheStripsOwnRecordFollowsTheLayersCalls) {
    enterField();
    // The steps build on each other: the third takes away what the first put in. An unknown buff
    // name adds nothing.
    const struct {
        const char* call;
        Value args;
        int64_t status;  // the hero's, for onRefresh; -1: none
        const char* key;
        Value held;
    } steps[] = {
        {"gain", Value::record({{"buffName", "kuangnu"}}), 0, "kuangnu", Value("DS03_kuangNu")},
        {"gain", Value::record({{"buffName", "nosuch"}}), 0, "nosuch", Value()},
        {"lose", Value::record({{"buffName", "kuangnu"}}), 0, "kuangnu", Value()},
        {"killer", Value(), opStatusType::STATUS_TYPE_BAOTU, "sharen", Value("ZT_baoTu")},
        {"killer", Value(), opStatusType::STATUS_TYPE_TEAM, "sharen", Value("")},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(std::string(c.call) + " " + c.key);
        // onRefresh2 adds a buff by name and onRefresh3 removes it, while onRefresh works out the
        // killer entry from the hero's status.
        if (std::string(c.call) == "gain") strip()->onRefresh2(c.args);
        if (std::string(c.call) == "lose") strip()->onRefresh3(c.args);
        if (std::string(c.call) == "killer") {
            updateHero(Value::record({{"status", c.status}}));
            strip()->onRefresh();
        }
        EXPECT_EQ(strip()->statusList().get(c.key), c.held);
    }
    // Whatever the calls above wrote into the strip's own record, the icons still come from the
    // list in the field record.
    EXPECT_EQ(strip()->shownList(), std::vector<std::string>{"DS01_lieShaZhe"}) << "the strip paints the activity's list";
}

TEST_F(ChaosFieldTest, ATappedIconIsExplainedWithItsTitleContentAndKillerTime) {
    // A tap on one icon, with the hero's status and the killer points behind it, and the three
    // texts the popup must show.
    const struct {
        const char* icon;
        int64_t status;
        Value points;  // nil: no killer buff
        std::string title;
        std::string content;
        std::string time;
    } cases[] = {
        {"DS03_kuangNu", opStatusType::STATUS_TYPE_EREN, Value(10), format(text("HUNDUNSHIJIE48"), text("HUNDUNSHIJIE51")),
         text("HUNDUNSHIJIE55"), ""},
        {"ZT_eRen", opStatusType::STATUS_TYPE_EREN | opStatusType::STATUS_TYPE_MOTOU, Value(10),
         format(text("HUNDUNSHIJIE35"), text("HUNDUNSHIJIE36")), "PLAYER_PK_BUFF_CONTENT1",
         format(text("PLAYER_PK_BUFF_TIME_TIPS"), 1, 0)},
        {"ZT_moTou", opStatusType::STATUS_TYPE_MOTOU, Value(7), format(text("HUNDUNSHIJIE35"), text("HUNDUNSHIJIE38")),
         "PLAYER_PK_BUFF_CONTENT3", format(text("PLAYER_PK_BUFF_TIME_TIPS"), 0, 42)},
        {"ZT_baoTu", opStatusType::STATUS_TYPE_BAOTU, Value(0), format(text("HUNDUNSHIJIE35"), text("HUNDUNSHIJIE37")),
         "PLAYER_PK_BUFF_CONTENT2", text("PLAYER_PK_BUFF_TIME_TIPS1")},
        {"ZT_baoTu", opStatusType::STATUS_TYPE_BAOTU, Value(), format(text("HUNDUNSHIJIE35"), text("HUNDUNSHIJIE37")),
         "PLAYER_PK_BUFF_CONTENT2", ""},
        {"ZT_eRen", opStatusType::STATUS_TYPE_TEAM, Value(3), "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon + std::string(" ") + std::to_string(c.status));
        updateHero(Value::record({{"status", c.status}}));
        // The points sit in the record at the third place of the buff's list, and nil stands for
        // the buff not being there.
        BuffSystem::getInstance()->setActBuffInfo(
            "killer", c.points.isNil() ? Value() : Value::list({1, 2, Value::record({{"point", c.points}})}));
        // The icon under test is second in the list, so its place is state_image_2 in each round.
        enterField(fieldRecord({{"statusList", Value::list({"DS01_lieShaZhe", c.icon})}}));
        press("StateFrame/state_image_2");
        ASSERT_TRUE(explain()->isVisible());
        EXPECT_EQ(title("StateExplain/status_title"), c.title);
        // The killer grades' contents carry colour tokens: their plain text is checked by its start.
        const std::string content = richText("StateExplain/content");
        if (c.content.rfind("PLAYER", 0) == 0) {
            EXPECT_EQ(content.substr(0, 6), text(c.content).substr(0, 6)) << content;
        }
        else EXPECT_EQ(content, c.content);
        EXPECT_EQ(title("StateExplain/time_line"), c.time);
        explain()->hideWnd();
    }
}

TEST_F(ChaosFieldTest, TheKillerCountdownEndsTheStatusAndABattleKeepsThePopupFromComingBack) {
    updateHero(Value::record({{"status", opStatusType::STATUS_TYPE_EREN}}));
    // The end is 90 seconds ahead, which the popup shows as 01:30.
    enterField(fieldRecord({{"statusList", Value::list({"ZT_eRen"})}, {"BuffTime", kNow + 90}}));
    press("StateFrame/state_image_1");
    explain()->onStratTimer();
    EXPECT_EQ(title("StateExplain/time_line"), "01:30" + text("HUNDUNSHIJIE22"));
    int refreshes = 0;
    // Counts how often the strips are told to refresh. The handler holds a reference to a local
    // variable, so it has to be unregistered before the test ends.
    const EventHandler count = makeEventHandler([&refreshes](Object*, const Value&) { ++refreshes; });
    RegisterEvent(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER, count, nullptr);
    // 90 seconds bring the clock to zero and one more tick ends it. The end must announce itself
    // once and close the popup.
    frames(91, 1000);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(explain()->isVisible());
    UnRegisterEvent(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER, count, nullptr);

    // Without an end time the countdown ends at once.
    field->takeFieldRecord(Value::record({{"BuffTime", 0}}));
    press("StateFrame/state_image_1");
    explain()->onStratTimer();
    EXPECT_FALSE(explain()->isVisible());

    press("StateFrame/state_image_1");
    wm().pushShowStatck();
    // The battle begins after the windows were saved and ends before they are restored. The bar
    // comes back from the stack and shows that the restore did work; the popup was removed from
    // it.
    setFight(true);
    setFight(false);
    wm().popShowStatck();
    EXPECT_FALSE(explain()->isVisible()) << "taken out of the saved windows at the battle's start";
    EXPECT_TRUE(bar()->isVisible());
}

// ---- the boss times and the boss popup

TEST_F(ChaosFieldTest, TheBossCountdownReadsBothTimesAndAsksWhenNotTold) {
    // The boss is three hours away and the monsters two seconds, so the two lines reach their ends
    // apart. Once the monster line reads as waiting, the countdown has to run on for the boss.
    enterField(fieldRecord({{"bossTime", kNow + 3 * 3600}, {"monsterTime", kNow + 2}}));
    EXPECT_EQ(title("BrokeyHistroyBossRefreshTimeFrame/boss_line"), text("BOSSNPC") + text("REFRESHTIMEREMAIN") + "03:00:00");
    frames(2, 1000);
    EXPECT_EQ(title("BrokeyHistroyBossRefreshTimeFrame/monster_line"), text("HARDNPC") + ":" + text("WAITTINGTOKILL"));
    EXPECT_TRUE(bossTimes()->countdownRunning());
    bossTimes()->hideWnd();
    EXPECT_FALSE(bossTimes()->countdownRunning());

    // -1 stands for a time the server has not told and 0 for one that has passed. One unknown time
    // is enough to ask again, while two passed ones are an answer and show the waiting text.
    const struct {
        int64_t boss, monster;
        bool asks;
    } cases[] = {{0, -1, true}, {-1, 0, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.boss) + " " + std::to_string(c.monster));
        // Earlier shows may have asked already, so each row is measured from the count before it.
        const int asked = sentCount(opCodes::C2G_ROBBER_REFRESH_TIME);
        field->setBossRefreshTime(c.boss, c.monster);
        bossTimes()->showWnd();
        EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_REFRESH_TIME), asked + (c.asks ? 1 : 0));
        if (c.asks) {
            EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_REFRESH_TIME).get("mapId").toInteger(), 50014);
        } else {
            EXPECT_EQ(title("BrokeyHistroyBossRefreshTimeFrame/boss_line"), text("BOSSNPC") + ":" + text("WAITTINGTOKILL"));
        }
        bossTimes()->hideWnd();
    }
}

TEST_F(ChaosFieldTest, TheBossAreaShowsOneLineAndAMembersCountdownAsksForItsRoom) {
    enterField(fieldRecord({{"areaId", KILL_BOSS_BROKEN_AREA}}));
    EXPECT_TRUE(shown("BrokeyHistroyBossRefreshTimeFrame/boss_line"));
    EXPECT_FALSE(shown("BrokeyHistroyBossRefreshTimeFrame/monster_line"));
    field->SendLeave();
    const int asked = sentCount(opCodes::C2G_ROBBER_REFRESH_TIME);
    giveTeam(team_sample::team(1));
    // The saved list holds area, room and a third number, 4, which the member's request must carry
    // as hightId.
    field->saveActivityData(Value(1), Value::list({50015, 2, 4}));
    enterField(fieldRecord({{"areaId", 50015}}));
    // With the same record and the same saved target only the hero's seat differs, so the request
    // below can come from nothing but his being a member.
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_REFRESH_TIME), asked) << "the captain asks nothing";
    field->SendLeave();
    giveTeam(team_sample::team(2));
    enterField(fieldRecord({{"areaId", 50015}}));
    ASSERT_EQ(sentCount(opCodes::C2G_ROBBER_REFRESH_TIME), asked + 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_REFRESH_TIME).get("hightId").toInteger(), 4);
    EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_REFRESH_TIME).get("mapId").toInteger(), 50015);
}

TEST_F(ChaosFieldTest, TheBossPopupExplainsTheBossAndShowsThreePrizes) {
    auto* tips = window<BossTipsFrame>("BossTipsFrame");
    // The popup has three slots. Tab 1, boss 2 has four prizes, of which the fourth is dropped and
    // the equipment in second place shows its icon without a name. The other rows cover a single
    // prize without a name and a boss with none.
    const struct {
        int tab;
        int boss;
        std::vector<std::string> names;  // under the three slots
        int icons;
    } cases[] = {
        {1, 2, {"Dragon Scale", "", "Iron Ore"}, 3},  // four prizes, the second an equipment
        {2, 1, {"", "", ""}, 1},
        {4, 1, {"", "", ""}, 0},
    };
    const Value row = robberRowOfArea(Value(50014));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        tips->loadWnd();
        // Chosen before the show, which paints the explanation and the prizes of that tab and
        // boss.
        tips->setIndex(row, c.tab, c.boss);
        tips->showWnd();
        frames(5, 50);
        EXPECT_EQ(title("BossTipsFrame/title_bg/title"), text("HUNDUNSHIJIE42"));
        EXPECT_EQ(richText("BossTipsFrame/content"), row.get("BossExplain" + std::to_string(c.tab)).get(c.boss).toString());
        int icons = 0;
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(title("BossTipsFrame/name" + std::to_string(n)), c.names[n - 1]) << n;
            // Adds one for each slot whose image is set, so a slot counts by its icon even where
            // the name is blank.
            icons += !control("BossTipsFrame/frame" + std::to_string(n) + "/item" + std::to_string(n))->image().empty();
        }
        EXPECT_EQ(icons, c.icons);
        if (c.icons == 0) {
            // An empty slot stays silent when tapped and opens no item tips.
            press("BossTipsFrame/frame1/item1");
            EXPECT_FALSE(wm().isVisible("ItemHintFrame"));
        }
        tips->hideWnd();
    }
    tips->setIndex(row, 1, 1);
    tips->showWnd();
    frames(12, 20);  // the tips slide in first
    press("BossTipsFrame/frame3/item3");
    EXPECT_TRUE(wm().isVisible("ItemHintFrame"));
}

// ---- the banners and the leave buttons

TEST_F(ChaosFieldTest, TheTrialBannerStaysDownInABattleAndWritesInItsColour) {
    auto* banner = window<TestPalyRobberTipsFrame>("TestPalyRobberTipsFrame");
    // The banner refuses to show during a battle, and it can be shown again once the battle is
    // over.
    setFight(true);
    banner->showWnd();
    EXPECT_FALSE(banner->isVisible());
    setFight(false);
    banner->showWnd();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_NE(richText("TestPalyRobberTipsFrame/text").find(text("FINAL_BOSS_TIPS1")), std::string::npos);
    frames(12, 50);
    // Without a colour the text is written in white; a colour that is given replaces it. The
    // markup is searched for the colour and the plain text for the wording.
    for (const auto& [colour, expected] : {std::pair{Value(), "white"}, std::pair{Value("cyan"), "cyan"}}) {
        banner->SetContext("Beat the robot", colour);
        EXPECT_NE(richMarkup("TestPalyRobberTipsFrame/text").find(expected), std::string::npos)
            << richMarkup("TestPalyRobberTipsFrame/text");
        EXPECT_EQ(richText("TestPalyRobberTipsFrame/text"), "Beat the robot");
    }
    frames(12, 50);
    EXPECT_FALSE(banner->isVisible()) << "the slide out ends hidden";
    banner->showWnd();
    // 100 ms into the slide in, so the call below meets a banner still on its way. It has to turn
    // the slide round and not run both at once.
    frames(2, 50);
    EXPECT_TRUE(banner->slidingIn());
    banner->FrameHideAction();
    EXPECT_FALSE(banner->slidingIn());
    EXPECT_TRUE(banner->slidingOut());
}

TEST_F(ChaosFieldTest, ABannerShowsANewTipForThreeSecondsAndHidesOnTheSameTipOrNone) {
    auto* boss = addActivity<FinalBossActivity>(ActivityDefine::FinalBoss);
    for (const char* name : {"BrokenHistroyTipsFrame", "FinalBossTipsFrame"}) {
        SCOPED_TRACE(name);
        auto* banner = window<FieldTipsBanner>(name);
        // The two banners share their behaviour but read their tip from different activities, so
        // the tip goes to the one that belongs to the banner under test.
        auto setTip = [&](const Value& tip) {
            if (std::string(name) == "FinalBossTipsFrame") boss->setTipsContent(tip);
            else field->setTipsContent(tip);
        };
        // A banner remembers the last tip it showed. The second "A" is therefore old news and
        // hides it, and an empty tip clears the memory, so the next "A" counts as new. "B" differs
        // from the tip before and shows at once.
        const struct {
            Value tip;
            bool shows;
        } steps[] = {{Value("A"), true}, {Value("A"), false}, {Value(), false}, {Value("A"), true}, {Value("B"), true}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.tip.toString());
            setTip(s.tip);
            banner->showWnd();
            EXPECT_EQ(banner->isVisible(), s.shows);
            if (s.shows) {
                EXPECT_EQ(richText(std::string(name) + "/tips"), s.tip.toString());
            }
            // 2.9 seconds in, a shown banner is still up; the two frames after it pass the
            // three-second mark.
            frames(29, 100);
            EXPECT_EQ(banner->isVisible(), s.shows);
            frames(2, 100);
            EXPECT_FALSE(banner->isVisible()) << "three seconds";
        }
    }
}

TEST_F(ChaosFieldTest, TheLeaveButtonsLeaveAtOnceOrAfterAYes) {
    enterField();
    press("LeaveButtonFrame/leave_btn");
    EXPECT_EQ(fieldCalls("FindLeaveNpc").size(), 1u);
    auto* boss = addActivity<FinalBossActivity>(ActivityDefine::FinalBoss);
    window("FinalBossLeaveButtonFrame")->showWnd();
    // The no comes first because the recorded calls add up: none may be there after it, and
    // exactly one after the yes.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        const size_t sentBefore = sent().size();
        press("FinalBossLeaveButtonFrame/leave_btn");
        EXPECT_NE(dialogText().find(text("FINAL_BOSS_GUANBIQUEDING")), std::string::npos);
        answerDialog(yes);
        const auto& calls = boss->calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "StopActivity"), yes ? 1 : 0);
        if (!yes) {
            // Declining must not send the server anything, neither a leave nor any other message.
            EXPECT_EQ(sent().size(), sentBefore);
        }
    }
}

// ---- the whole road

TEST_F(ChaosFieldTest, FromTheRoomListToTheFieldAndOut) {
    // With a formation ready, confirming the editor goes straight to the entry without the
    // question about an empty one.
    giveFormation();
    // Two rooms with 10 and 30 people; the second is entered, and the record below repeats its 30.
    openRooms(50014, {10, 30});
    press("BrokenHistroyActivityListFrame/roomScroll/" + BrokenHistroyActivityListFrame::rowName(2) + "/" +
          BrokenHistroyActivityListFrame::enterName(2));
    // The server's go-ahead for the chosen room, which opens the formation editor. The entry
    // request is sent when the editor is confirmed.
    deliver(EventDefine::ROBBER_TEST_ENTER, Value::record({{"isTeam", 1}}));
    frames(5, 50);
    press("EmbattleFrame/sureBtn");
    frames(6, 50);
    ASSERT_EQ(sentCount(opCodes::C2G_ROBBER_ENTER), 1);
    deliverServerEvent(EventDefine::ROBBER_ENTER, fieldRecord({{"room", 2}, {"personCount", 30}, {"killCount", 3}}));
    frames(5, 50);
    EXPECT_FALSE(rooms()->isVisible());
    EXPECT_FALSE(map()->isVisible());
    // The entry closes the map and the room list; the area popup stays until it is closed.
    popup()->hideWnd();
    for (const char* name : {"BrokenHistroyLayer", "BrokenHistroyMenuFrame", "StateFrame", "BrokeyHistroyBossRefreshTimeFrame",
                             "AutoFireButtonFrame", "LeaveButtonFrame"})
        EXPECT_TRUE(wm().isVisible(name)) << name;
    EXPECT_EQ(bar()->shownDigits(), (std::vector<std::pair<std::string, float>>{{"num4_3", 90}}));
    // 30 people against twice the best count of 30 fill half the bar.
    EXPECT_DOUBLE_EQ(bar()->crowdShare(), 0.5);
    EXPECT_EQ(strip()->shownList(), std::vector<std::string>{"DS01_lieShaZhe"});
    press("BrokenHistroyMenuFrame/HDtanChu");
    frames(6, 50);
    snapshotIfRequested("BrokenHistroyMenuFrame");
    press("LeaveButtonFrame/leave_btn");
    EXPECT_EQ(fieldCalls("FindLeaveNpc").size(), 1u);
    // The leave button asked for the way to the leave NPC, and that alone does not end the stay.
    // The leave is made here by hand, and it takes down all the windows of the field.
    field->SendLeave();
    for (const std::string& name : BrokenHistoryActivity::fieldWindows()) EXPECT_FALSE(wm().isVisible(name)) << name;
}

TEST_F(ChaosFieldTest, AFieldRecordWithABadCountIsDroppedWhole) {
    enterField();
    // One fault in each record: a negative count, a text for a number, a fraction for a time, a
    // number for a list. The first also carries a valid personCount of 3, which must not slip in,
    // so the room still has 10 people at the end.
    const Value bad[] = {Value::record({{"killCount", -1}, {"personCount", 3}}),
                         Value::record({{"personCount", "many"}}), Value::record({{"Time", 1.5}}),
                         Value::record({{"statusList", 4}})};
    for (const Value& r : bad) {
        expectErrorLine("ROBBER field record refused");
        EXPECT_FALSE(field->takeFieldRecord(r));
    }
    EXPECT_EQ(field->GetKillCount().toInteger(), 0);
    EXPECT_EQ(field->GetBrokenHistoryInfo().get("personCount").toInteger(), 10);
}

}  // namespace
}  // namespace rpg::test
