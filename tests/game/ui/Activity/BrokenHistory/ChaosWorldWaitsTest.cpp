/*
 * Checks the timed dialogs, which are the penalty and the revive wait, and the list of killers.
 * The dialogs take their end times from the hero's saved records, as absolute server seconds, so a
 * test writes the record first, shows the window and then steps frames or moves the clock. The
 * killer list works on events instead: showing it requests the names, a delivered list fills the
 * rows, and a tapped name asks for a place that a later event answers. Two fixtures split these
 * subjects and share the chaos world setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Format.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/BrokenHistory/BrokenDieTiemFrame.h"
#include "game/ui/Activity/BrokenHistory/ChaosWorldFixture.h"
#include "game/ui/Activity/BrokenHistory/RevengeListFrame.h"
#include "game/ui/Activity/FinalBoss/BossWaiteFrame.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/WngMrg.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// ---- the penalty and the revive waits

class ChaosWorldWaitsTest : public ChaosWorldTest {
protected:
    BrokenDieTiemFrame* penalty() { return window<BrokenDieTiemFrame>("BrokenDieTiemFrame"); }
    BossWaiteFrame* wait() { return window<BossWaiteFrame>("BossWaiteFrame"); }
    // Gives an empty string when the control is missing or isn't rich text, so a search for the
    // price then fails instead of crashing.
    std::string priceLine() {
        auto* t = dynamic_cast<ui::RichDisplayer*>(control("BrokenDieTiemFrame/priceText"));
        return t ? t->markup() : "";
    }
};

TEST_F(ChaosWorldWaitsTest, ThePenaltyCostsTwoDiamondsForEachStartedMinute) {
    struct Case {
        int64_t left;
        int64_t price;
        const char* clock;
    };
    // The price is twice the minutes rounded up: 60 s is one minute and costs 2, 61 s starts a
    // second and costs 4, 1801 s starts the 31st and costs 62. The pairs sit on both sides of a
    // minute boundary.
    const Case cases[] = {{1, 2, "00:00:01"}, {60, 2, "00:01:00"}, {61, 4, "00:01:01"}, {1800, 60, "00:30:00"},
                          {1801, 62, "00:30:01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        setRecord(opSaveRecordKey::robberPunishTime, GetServerTime() + c.left);
        penalty()->showWnd();
        // Read before any frame runs, so the show itself has to fill in both clock and price.
        EXPECT_EQ(title("BrokenDieTiemFrame/timeText"), c.clock);
        EXPECT_NE(priceLine().find(format(text("HUNDUNSHIJIE18"), std::to_string(c.price))), std::string::npos)
            << priceLine();
        // Exactly the price clears; one diamond less opens the top-up screen and sends nothing.
        const int clears = sentCount(opCodes::C2G_ROBBER_CLEAR_PUNISH);
        updateHero(Value::record({{"gold", c.price - 1}}));
        press("BrokenDieTiemFrame/clear_btn");
        EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_CLEAR_PUNISH), clears);
        EXPECT_TRUE(wm().isVisible("PayFrame"));
        answerMonthCard();
        ASSERT_FALSE(tagTexts().empty());
        EXPECT_EQ(tagTexts().front(), text("NOT_HAVE_ENOUGH_GOLD"));
        wm().hideWindow("PayFrame");
        // One diamond more than in the refused try, which puts the limit exactly at the price.
        updateHero(Value::record({{"gold", c.price}}));
        press("BrokenDieTiemFrame/clear_btn");
        EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_CLEAR_PUNISH), clears + 1);
        EXPECT_TRUE(penalty()->isVisible()) << "it waits for the record to change";
        // Nothing changed the record, so the dialog is still open and has to be hidden by hand
        // before the next case sets a new end time.
        penalty()->hideWnd();
        frames(30, 100);
    }
}

TEST_F(ChaosWorldWaitsTest, ThePenaltyClosesAtTheFirstTickPastItsDeadline) {
    // Three ends that are already over: kNow seconds back, which is 0 while the clock stands at
    // the fixture's time, one second ago, and exactly now. The last shows that the deadline itself
    // counts as past.
    for (int64_t back : {kNow, int64_t{1}, int64_t{0}}) {
        const int64_t end = GetServerTime() - back;
        SCOPED_TRACE(end);
        setRecord(opSaveRecordKey::robberPunishTime, end);
        penalty()->showWnd();
        // No frame has run since the show, so the dialog must close within showWnd and leave no
        // timer behind.
        EXPECT_FALSE(penalty()->isVisible());
        EXPECT_EQ(timersOf(penalty()), 0);
    }
    setRecord(opSaveRecordKey::robberPunishTime, GetServerTime() + 3);
    penalty()->showWnd();
    snapshotIfRequested("BrokenDieTiemFrame");
    // Kept in a variable because the modal flag is read again after the dialog has closed.
    ui::Control* frame = penalty()->getRootFrame();
    EXPECT_TRUE(frame->isModal()) << "a small modal dialog";
    EXPECT_FLOAT_EQ(frame->screenRect().left, (640 - BrokenDieTiemFrame::kWidth) / 2) << "centred";
    frames(1, 1000);
    EXPECT_TRUE(penalty()->isVisible());
    // At most two of the three seconds will have gone by the next tick, so only the cleared record
    // can explain the closing.
    setRecord(opSaveRecordKey::robberPunishTime, 0);  // cleared
    frames(1, 1000);
    EXPECT_FALSE(penalty()->isVisible());
    EXPECT_FALSE(frame->isModal()) << "no longer modal once hidden";
    EXPECT_EQ(wm().isVisible("BrokenDieTiemFrame"), false);
}

TEST_F(ChaosWorldWaitsTest, TheWaitDialogCountsTheWorldBossWaitUnlessTheSiegeOpenedIt) {
    auto* boss = addActivity<FinalBossActivity>(ActivityDefine::FinalBoss);
    auto* siege = addActivity<MonAggressActivity>(ActivityDefine::MonAggress);
    // Both waits go into one table with different ends, 65 s and 3725 s (one hour, two minutes,
    // five seconds), so the title tells which record the dialog reads.
    Value records = Value::table();
    const int64_t now = GetServerTime();
    records.set(opSaveRecordKey::worldbossWait, Value::list({now + 65}));
    records.set(opSaveRecordKey::monsterSiegeWait, Value::list({now + 3725}));
    updateHero(Value::record({{"saveRecord", records}}));
    const std::string boss65 = text("FINAL_BOSS_WAITTIEM") + ":00:01:05";
    wait()->showWnd();
    EXPECT_EQ(wait()->activityIndex(), ActivityDefine::FinalBoss);
    EXPECT_EQ(title("BossWaiteFrame/timeText"), boss65);
    // The revive button goes to the activity the dialog was opened for, here the world boss. The
    // dialog stays open, because the press only asks for the revive.
    press("BossWaiteFrame/revive_btn");
    EXPECT_EQ(boss->calls(), std::vector<std::string>{"SendClearTimeMessage"});
    EXPECT_TRUE(wait()->isVisible());
    wait()->hideWnd();

    // Opening by activity index switches both the record read and the receiver of the button; the
    // siege is also handed the window's name.
    wait()->showFrameWithActIndex(ActivityDefine::MonAggress);
    EXPECT_EQ(title("BossWaiteFrame/timeText"), text("FINAL_BOSS_WAITTIEM") + ":01:02:05");
    press("BossWaiteFrame/revive_btn");
    EXPECT_EQ(siege->calls(), std::vector<std::string>{"quickRestore BossWaiteFrame"});
    deliver(EventDefine::FINAL_BOSS_PLAYER_REVIVE, Value::table());
    EXPECT_FALSE(wait()->isVisible()) << "the revive closes it";

    // The siege choice must not outlast its show, or the world boss wait would display the siege's
    // time.
    wait()->showWnd();
    EXPECT_EQ(title("BossWaiteFrame/timeText"), boss65) << "a plain show is the world boss's again";
    press("BossWaiteFrame/close_btn");
    EXPECT_FALSE(wait()->isVisible()) << "the close button closes it";
    wait()->showWnd();
    // The clock jumps to the deadline and a single tick closes the dialog, so the time left is
    // worked out from the server clock and not by counting ticks.
    setServerTime(now + 65);
    frames(1, 1000);
    EXPECT_FALSE(wait()->isVisible());
    EXPECT_EQ(timersOf(wait()), 0);
}

// ---- the killers

class ChaosWorldRevengeTest : public ChaosWorldTest {
protected:
    RevengeListFrame* list() { return window<RevengeListFrame>("RevengeListFrame"); }
    // Row 1 gets kNow and each following row is one minute older, which gives the rows different
    // times to check.
    void giveKillers(const std::vector<std::string>& names) {
        Value l = Value::table();
        for (size_t i = 0; i < names.size(); ++i)
            l.push(Value::record({{"time", kNow - static_cast<int64_t>(i) * 60}, {"name", names[i]}}));
        deliverServerEvent(EventDefine::ROBBER_KILLLIST_UPDATE, Value::record({{"killerList", l}}));
    }
    float contentHeight() { return list()->scroll()->contentSize().h; }
    // Rows and lines are numbered from 1. A missing row gives an empty string.
    std::string line(int n) {
        auto* l = dynamic_cast<ui::RichDisplayer*>(
            control("RevengeListFrame/revengeScroll/" + RevengeListFrame::rowName(n) + "/" + RevengeListFrame::lineName(n)));
        return l ? l->markup() : "";
    }
    // The rows print local time, so the zone is fixed for the whole life of the fixture; otherwise
    // the expected hours would depend on the machine.
    ScopedTimeZone zone_{"UTC0"};
    bool rowShown(int n) { return shown("RevengeListFrame/revengeScroll/" + RevengeListFrame::rowName(n)); }
    // A tap on row n's name link, as the rich text reports it.
    void tapName(int n) {
        auto* line = dynamic_cast<ui::RichDisplayer*>(
            control("RevengeListFrame/revengeScroll/" + RevengeListFrame::rowName(n) + "/" + RevengeListFrame::lineName(n)));
        // A failed ASSERT leaves only this helper: the test is marked as failed but goes on after
        // the call.
        ASSERT_NE(line, nullptr);
        const std::string& markup = line->markup();
        // The command is cut out of the row's own markup: the 5 skips cmd=" and the text runs to
        // the next quote. The handler thus gets the name in the form the row wrote it, not the
        // plain name.
        const size_t at = markup.find("cmd=\"");
        ASSERT_NE(at, std::string::npos) << markup;
        const size_t end = markup.find('"', at + 5);
        list()->onClickName(Value::record({{"command", markup.substr(at + 5, end - at - 5)}}));
    }
    void givePlace(int64_t area, int index) {
        deliver(EventDefine::ROBBER_KILL_POS, Value::record({{"mapId", area}, {"index", index}}));
    }
};

TEST_F(ChaosWorldRevengeTest, TheListTakesTwelveRowsAndNeverLessThanItsView) {
    list()->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_KILLER_LIST), 1);
    giveKillers({});
    // 720 is the lower limit of the content height, and it holds even for an empty list.
    EXPECT_FLOAT_EQ(contentHeight(), 720);
    EXPECT_FALSE(rowShown(1));
    giveKillers(std::vector<std::string>(12, "Raven"));
    // Twelve rows make 960, or 80 each, so nine rows fill the 720 and only longer lists grow the
    // content.
    EXPECT_FLOAT_EQ(contentHeight(), 960);
    // Month, day, hour and minute are not padded, so eight o'clock sharp reads 8:0. The second row
    // is 60 seconds older and reads 7:59.
    EXPECT_NE(line(1).find("2027-1-15 8:0"), std::string::npos) << "the local date and time, plain numbers: " << line(1);
    EXPECT_NE(line(2).find("2027-1-15 7:59"), std::string::npos) << line(2);
    snapshotIfRequested("RevengeListFrame");
    // Going from twelve names to three must also hide rows filled before; rows 4 to 9 would
    // otherwise keep showing old killers.
    giveKillers({"A", "B", "C"});
    EXPECT_FLOAT_EQ(contentHeight(), 720);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(rowShown(n), n <= 3) << n;
}

TEST_F(ChaosWorldRevengeTest, ThePlaceNamesTheLastNameTappedAndIsDroppedAfterTheHide) {
    // The name holds characters that rich text could read as markup, among them #br, so it has to
    // be escaped in the row and restored on the tap.
    const std::string odd = "Ra|v#en#br";
    list()->showWnd();
    giveKillers({"Raven", odd});
    auto* line = dynamic_cast<ui::RichDisplayer*>(control("RevengeListFrame/revengeScroll/revenge_item2/revenge_line2"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->markup().find("<br"), std::string::npos) << "a name cannot break the line";
    tapName(1);
    EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_KILL_POS).get("name").toString(), "Raven");
    tapName(2);
    EXPECT_EQ(list()->rememberedName(), odd) << "the tap gives the name back as sent";
    // The event carries an area and an index but no name, so the list has to remember the name
    // tapped last.
    givePlace(50016, 3);
    EXPECT_NE(dialogText().find("Cinder Gate"), std::string::npos) << dialogText();
    EXPECT_NE(dialogText().find(text("HUNDUNSHIJIE13")), std::string::npos);
    // The first dialog is answered away, because dialogText would otherwise still return its text
    // in the next check.
    answerDialog(true);
    givePlace(12345, 1);
    EXPECT_EQ(dialogText(), "") << "an area without a map";
    list()->hideWnd();
    EXPECT_FALSE(list()->getRootFrame()->isVisible());
    // Uses the area that opened a dialog before, so only the hide can be the reason that none
    // appears now.
    givePlace(50016, 1);
    EXPECT_EQ(dialogText(), "") << "no place after the hide";
}

}  // namespace
}  // namespace rpg::test
