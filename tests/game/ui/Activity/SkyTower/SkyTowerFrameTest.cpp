/*
 * Drives the tower's hub window the way a player would: a test sets the floor record, clock, team
 * or hero, shows the hub, taps a control, then reads what was drawn, sent or called. The fixture's
 * tower object logs its calls, and the sent messages, tips and timers can be counted. Many tests
 * run a table of cases against the same hub, so each pass has to hide the window and clear the
 * logs before the next one means anything. Animations are stepped with simulated frames, so the
 * time checks count frames instead of waiting.
 */
#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/messages/SkyTowerMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/SkyTower/SkyTowerRankFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerServerPrizeFrame.h"
#include "core/Format.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/Team/TeamFrame.h"
#include "SkyTowerFixture.h"

namespace rpg::test {
namespace {

using Calls = std::vector<std::string>;

class SkyTowerFrameTest : public SkyTowerTest {};

// A missing jump counts as 1 and a missing floor as 0: floor 7 without a jump shows 7 + 1 = 8, and
// no record at all shows 0 + 1 = 1.
TEST_F(SkyTowerFrameTest, TheShownFloorIsTheRecordsFloorPlusItsJump) {
    struct Case {
        const char* what;
        Value record;
        int64_t shown;
    };
    const Case cases[] = {
        {"floor 12, jump 3", Value::record({{"currentFloor", 12}, {"jumpFloor", 3}}), 15},
        {"no record", Value(), 1},
        {"no jump", Value::record({{"currentFloor", 7}}), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record has to be in place before the show, since the show is what draws the floor
        // here and also sends the ranking request checked below.
        tower->setFloorRecord(c.record);
        hub()->showWnd();
        EXPECT_EQ(hub()->curLayer, c.shown);
        ASSERT_FALSE(hub()->drawnFloors.empty());
        EXPECT_EQ(hub()->drawnFloors.back(), c.shown);
        EXPECT_EQ(lastSent(opCodes::C2G_GET_DAILY_RANK).get("rankType").toInteger(), opDailyIndex::Six);
        hub()->hideWnd();
    }
}

// Rows that break two rules at once pin the order: at 23:55 on the top floor the clock's tip wins
// over the floor's, and at 23:59 a team member gets the clock's tip rather than the team's.
TEST_F(SkyTowerFrameTest, TheStartChecksTheClockFirstThenTheFloorThenTheTeam) {
    struct Case {
        const char* what;
        int hour, minute;
        int64_t current;
        bool inTeam, captain;
        const char* tip;  // nullptr: no tip
        bool sent;
        Calls calls;
    };
    // The limit applies to the floor about to be entered, not to the one recorded. Each case uses
    // a jump of 3, so top - 3 lands exactly on the top floor and may start, while top - 2 lands
    // one above it and is refused.
    const int64_t top = opSkyTowerMaxFloor;
    const Case cases[] = {
        {"23:54 alone", 23, 54, 12, false, false, nullptr, true, {}},
        {"the highest floor itself", 12, 0, top - 3, false, false, nullptr, true, {}},
        {"above the highest floor", 12, 0, top - 2, false, false, "SKYTOWER_MORE_FLOOR_NO_OPEN", false, {}},
        {"23:55 before the floor check", 23, 55, top, false, false, "SKYTOWER_RESET_TIPS", false, {}},
        {"23:59 before the team check", 23, 59, 12, true, false, "SKYTOWER_RESET_TIPS", false, {}},
        {"a member", 12, 0, 12, true, false, "TEAM_MEMBER_NO_DO", false, {}},
        {"a captain: team entry", 12, 0, 12, true, true, nullptr, false, {"showFrameAndSetCallBack 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        at(c.hour, c.minute);
        record(c.current, 3);
        team(c.inTeam, c.captain);
        hub()->showWnd();
        // Showing the hub sends a request of its own, so the logs are emptied after the show; what
        // they hold from here on comes from the tap.
        clearSent();
        tower->clearCalls();
        // A case without a tip is proved by an unchanged number of tip texts, because the last tip
        // could still be one from an earlier case.
        const size_t tipsBefore = tagTexts().size();
        {
            const auto r = tap("SkyTowerFrame/start");
            ASSERT_TRUE(r) << r.reason;
        }
        if (c.tip) { EXPECT_EQ(lastTip(), text(c.tip)); }
        else { EXPECT_EQ(tagTexts().size(), tipsBefore); }
        EXPECT_EQ(sentCount(opCodes::C2G_DAILY_ENTER_FLOOR), c.sent ? 1 : 0);
        if (c.sent) { EXPECT_EQ(lastSent(opCodes::C2G_DAILY_ENTER_FLOOR).get("index").toInteger(), opDailyIndex::Six); }
        // A captain's start sends no floor request at all: it goes through the tower's team call
        // instead, which is why that row has no tip, no message and one logged call.
        EXPECT_EQ(tower->calls(), c.calls);
        // The floor entry (the answer that also ends the wait) confirms only a start of this hub's own.
        deliverAnswer<G2C_SKYTOWER_ENTER_FLOOR>(opCodes::G2C_SKYTOWER_ENTER_FLOOR,
                                                [](G2C_SKYTOWER_ENTER_FLOOR& m) { m.floor = 15; });
        EXPECT_EQ(std::count(tower->calls().begin(), tower->calls().end(), "onSureEnterTower"), c.sent ? 1 : 0);
        // A further entry event must not confirm a second time: the count stays at 1 after a start
        // that was sent and at 0 after one that was refused or handed to the team.
        deliver(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, Value::record({{"index", ActivityDefine::SkyTower}}));
        EXPECT_EQ(std::count(tower->calls().begin(), tower->calls().end(), "onSureEnterTower"), c.sent ? 1 : 0);
        // An accepted start leaves the hub's buttons off, so they are switched on again or the
        // next case's tap would do nothing.
        hub()->setAllBtnEnable(true);
        hub()->hideWnd();
    }
}

TEST_F(SkyTowerFrameTest, TheTeamButtonOpensTheTeamListWithoutATeam) {
    record(12, 3);
    hub()->showWnd();
    clearSent();
    ASSERT_TRUE(tap("SkyTowerFrame/team"));
    auto* list = window<TeamFrame>("TeamFrame");
    EXPECT_TRUE(list->isVisible());
    // The list's type and the activity in its query must be the same constant, otherwise the
    // window would show one activity's teams while asking for another's.
    EXPECT_EQ(list->getType(), ConfigTeamStatus::ACTIVITY_1);
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_ACTIVITY_QUERY).get("activity").toInteger(), ConfigTeamStatus::ACTIVITY_1);
    list->hideWnd();
}

// The checks run in the order count, floor, team. The count is the kept one plus the unused VIP
// grant: level 2 with one used gives 0 + (1 - 1) = 0 and is refused, level 4 with none used gives
// 0 + (2 - 0) = 2. The second row is both at floor 0 + 1 = 1 and in a team, and gets the floor's
// tip.
TEST_F(SkyTowerFrameTest, RestartsFollowTheCountsTheFloorAndTheTeam) {
    struct Case {
        const char* what;
        int64_t kept, vipLevel, vipUsed;  // VIP level 2 grants one restart a day, level 4 two
        int64_t current, jump;
        bool inTeam;
        const char* tip;
        const char* confirm;
    };
    const Case cases[] = {
        {"no count at all", 0, 2, 1, 12, 3, false, "SKYTOWER_VIP_COUNT1", nullptr},
        {"VIP count 2 at floor 1 in a team", 0, 4, 0, 0, 1, true, "SKYTOWER_FLOOR_ONE", nullptr},
        {"VIP count 2 in a team", 0, 4, 0, 12, 3, true, "SKYTOWER_HAVE_TEAM_NO_RESTART", nullptr},
        {"VIP count 2 alone", 0, 4, 0, 12, 3, false, nullptr, "TOWER_RESET_CONFIRM"},
        {"a kept count without VIP", 1, 2, 1, 12, 3, false, nullptr, "SKYTOWER_VIP_COUNT"},
    };
    auto* pay = window<PayFrame>("PayFrame");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value saved = Value::table();
        // Both counts are stored as one-element lists inside the hero's save record, and they are
        // written before the hub is shown so that the restart tap works with this case's numbers.
        saved.set(opSaveRecordKey::dailyActivity, Value::list({c.kept}));
        saved.set(opSaveRecordKey::skyTowerVipRestart, Value::list({c.vipUsed}));
        updateHero(Value::record({{"VIP_level", c.vipLevel}, {"saveRecord", saved}}));
        record(c.current, c.jump);
        // In a team the hero is made its captain, so the refusal comes from having a team at all
        // and not from being an ordinary member.
        team(c.inTeam, c.inTeam);
        hub()->showWnd();
        clearSent();
        {
            const auto r = tap("SkyTowerFrame/restart");
            ASSERT_TRUE(r) << r.reason;
        }
        if (c.tip) { EXPECT_EQ(lastTip(), text(c.tip)); }
        // The dialog's control may not exist until a confirmation has been asked for, so a null
        // pointer counts as not visible.
        ui::Control* dialog = control("ConfirmFrame/wnd");
        EXPECT_EQ(dialog && dialog->isVisible(), c.confirm != nullptr);
        if (c.confirm) {
            ASSERT_TRUE(tap("ConfirmFrame/wnd/ok"));
            // The key tells which outcome OK must have. The reset key sends exactly one reset
            // request. The other belongs to a kept count with the VIP grant used up (1 - 1 = 0):
            // OK sends no reset, and the top-up screen opens once the month card answer is in.
            const bool reset = std::string(c.confirm) == "TOWER_RESET_CONFIRM";
            EXPECT_EQ(sentCount(opCodes::C2G_DAILY_RESET_RECORD), reset ? 1 : 0);
            if (!reset) {
                answerMonthCard();
                EXPECT_TRUE(pay->isVisible()) << "the top-up screen";
                pay->hideWnd();
            }
        }
        hub()->hideWnd();
    }
    // Without VIP restarts the button gives way to the two hints.
    updateHero(Value::record({{"VIP_level", 0}}));
    // The level dropped to 0 while the hub was hidden, so this show decides between the button and
    // the hints.
    hub()->showWnd();
    EXPECT_FALSE(control("SkyTowerFrame/restart")->isVisible());
    EXPECT_TRUE(control("SkyTowerFrame/reset_tips")->isVisible());
    hub()->hideWnd();
}

TEST_F(SkyTowerFrameTest, ThePrizeChoiceIsSentAtHideOnlyWhenItChanged) {
    // Made, never loaded nor shown: the stage sheet reads pet experience.
    EXPECT_EQ(hub()->getSavePrizeType(), opSkyTowerRewardChoose::petExp);
    // A value that is no known prize kind is ignored and the previous choice stays, so a bad
    // number cannot replace a valid one.
    hub()->setSavePrizeType(Value(7));
    EXPECT_EQ(hub()->getSavePrizeType(), opSkyTowerRewardChoose::petExp) << "an unknown kind";
    struct Case {
        const char* what;
        Calls rows;  // taps, in order
        int sent;
    };
    const Case cases[] = {
        {"pet, player, pet again", {"prize_row2", "prize_row1", "prize_row2"}, 0},
        {"player", {"prize_row1"}, opSkyTowerRewardChoose::playerExp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The choice outlives the hub's hide, so each case first puts it back to pet experience;
        // the comparison at hide needs a known starting value.
        hub()->setSavePrizeType(Value(opSkyTowerRewardChoose::petExp));
        hub()->showWnd();
        clearSent();
        for (const std::string& row : c.rows) ASSERT_TRUE(tap("SkyTowerFrame/prizeChooseWnd/" + row));
        EXPECT_EQ(sentCount(opCodes::C2G_SKYTOWER_REWARD_CHOOSE), 0) << "not before the hide";
        // The hide compares the final choice with the one the hub opened with, not the number of
        // taps: pet, player, pet ends where it began and sends nothing, while a single tap on the
        // player row sends one request.
        hub()->hideWnd();
        EXPECT_EQ(sentCount(opCodes::C2G_SKYTOWER_REWARD_CHOOSE), c.sent ? 1 : 0);
        if (c.sent) { EXPECT_EQ(lastSent(opCodes::C2G_SKYTOWER_REWARD_CHOOSE).get("saveChooseType").toInteger(), c.sent); }
        EXPECT_EQ(hub()->getSavePrizeType(), c.sent ? c.sent : opSkyTowerRewardChoose::petExp);
    }
    // Disabled, the rows take no taps.
    hub()->showWnd();
    hub()->setAllBtnEnable(false);
    // The last case left player experience chosen, so the tick stands on row 1. The tap itself
    // lands on row 2, but the hub ignores it while its buttons are off.
    ASSERT_TRUE(tap("SkyTowerFrame/prizeChooseWnd/prize_row2"));
    EXPECT_TRUE(hubPart("prize_tick1")->isVisible());
    hub()->hideWnd();
}

// The climb's time is shared out over its floors: 4800 ms over 4 floors is one step per 1200 ms.
// Floors 10 and 11 are drawn at once, 12 after 12 frames of 100 ms (not yet after 11), 13 after 24
// and 14 after 36. With a single floor there is nothing left to step through, so 40 frames add
// nothing.
TEST_F(SkyTowerFrameTest, TheFloorCountsUpOverTheClimb) {
    struct Case {
        const char* what;
        int64_t jump;
        double ms;
        std::vector<std::pair<int, std::vector<int64_t>>> at;  // after so many 100 ms frames: the floors drawn
    };
    const Case cases[] = {
        {"four floors in 4800 ms", 4, 4800, {{0, {10, 11}}, {11, {10, 11}}, {12, {10, 11, 12}}, {36, {10, 11, 12, 13, 14}}}},
        {"one floor shows the new number at once", 1, 2800, {{0, {10, 11}}, {40, {10, 11}}}},
        {"a jump below one counts as one", 0, 2800, {{0, {10, 11}}, {40, {10, 11}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record(10, 1);
        hub()->showWnd();
        // With refreshing held back, the record update below moves the hub's current floor but
        // leaves the drawn counter alone, so the count-up can still start from the old number.
        hub()->setRefreshFloorEnable(false);
        record(10, c.jump);
        // Drops the floor drawn by the show, so the list holds just what the count-up draws.
        hub()->drawnFloors.clear();
        deliver(EventDefine::DAILY_ACTIVITY_RECORD_UPDATE, Value::record({{"index", ActivityDefine::SkyTower}}));
        // A jump recorded as 0 is added as it is here, giving 10, although the count-up treats it
        // as 1 and draws 10 and 11.
        EXPECT_EQ(hub()->curLayer, 10 + c.jump) << "the shown floor follows the record";
        EXPECT_TRUE(hub()->drawnFloors.empty()) << "the counter waits for the count-up";
        hub()->refreshFloorAnimation(c.ms);
        int done = 0;
        for (const auto& [frameCount, floors] : c.at) {
            // The checkpoints are frame totals since the start, so only the difference is
            // advanced: for totals 0, 11, 12 and 36 that is 0, 11, 1 and 24 frames.
            frames(frameCount - done, 100);
            done = frameCount;
            EXPECT_EQ(hub()->drawnFloors, floors) << "after " << frameCount * 100 << " ms";
        }
        // Another 6000 ms is longer than the longest climb, so by now no timer may be left on the
        // hub, and the hold on the counter must have been lifted by the count-up itself.
        frames(60, 100);
        EXPECT_EQ(timersOf(hub()), 0) << "the count-up stops itself";
        EXPECT_TRUE(hub()->refreshFloor);
        hub()->hideWnd();
    }
}

// The next personal milestone above the record (the store's caption once none is left) and the
// server's first clear, shown only while a milestone above the record is unclaimed: personal
// milestones at floors 5, 10, 20 and 30, server ones at 10, 20 (claimed) and 30.
TEST_F(SkyTowerFrameTest, TheHintsNameTheNextPersonalAndServerMilestones) {
    Value claimed = Value::table();
    // The table is keyed by milestone number, so key 2 marks the second server milestone, floor
    // 20, as taken.
    claimed.set(2, Value::list({0, "Ann", 301}));
    window<SkyTowerServerPrizeFrame>("SkyTowerServerPrizeFrame")->updatePrizeStateList(claimed);
    const std::string prize = text("SKYTOWER_FLOOR_GET_PRIZE");
    struct Case {
        int64_t current;
        std::string tips;
        bool serverShown;
        std::string serverTips;
    };
    // Milestones are compared with the recorded floor, not the shown one: record 4 shows floor 5,
    // yet the hint still names 5. At 10 the personal hint goes on to 20, while the server hint
    // skips the claimed 20 and names 30. At 30 nothing lies above, so the server hint is hidden.
    const Case cases[] = {
        {4, format(prize, 5), true, text("CHAMPION_SERVER_FIRST") + format(prize, 10)},
        {10, format(prize, 20), true, text("CHAMPION_SERVER_FIRST") + format(prize, 30)},
        {30, text("CHAMPION_STORE"), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.current));
        record(c.current, 1);
        hub()->showWnd();
        EXPECT_EQ(hubPart("tips")->title(), c.tips);
        EXPECT_EQ(hubPart("server_tips_bg")->isVisible(), c.serverShown);
        if (c.serverShown) {
            EXPECT_EQ(hubPart("server_tips")->title(), c.serverTips);
        }
        hub()->hideWnd();
    }
    // A record update while shown hides a server hint whose milestone is passed.
    record(10, 1);
    hub()->showWnd();
    ASSERT_TRUE(hubPart("server_tips_bg")->isVisible());
    // Changing the record does not redraw anything by itself; the update event that follows does.
    record(30, 1);
    deliver(EventDefine::DAILY_ACTIVITY_RECORD_UPDATE, Value::record({{"index", ActivityDefine::SkyTower}}));
    EXPECT_FALSE(hubPart("server_tips_bg")->isVisible());
    EXPECT_EQ(hubPart("tips")->title(), text("CHAMPION_STORE"));
}

// The milestone answers ("singletower", "servertower") redraw the hints; other excite data leaves
// them as they were drawn.
TEST_F(SkyTowerFrameTest, OnlyTheMilestoneAnswersRedrawTheHints) {
    record(4, 1);
    hub()->showWnd();
    const std::string drawn = hubPart("tips")->title();
    ASSERT_EQ(drawn, format(text("SKYTOWER_FLOOR_GET_PRIZE"), 5));
    record(10, 1);
    // The record has already moved to 10, so a redraw would name floor 20; an unchanged text
    // proves that this event was ignored.
    deliver(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "recharge"}}));
    EXPECT_EQ(hubPart("tips")->title(), drawn);
    for (const char* kind : {"singletower", "servertower"}) {
        SCOPED_TRACE(kind);
        record(4, 1);
        deliver(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "recharge"}}));
        record(10, 1);
        deliver(EventDefine::EXCITE_DATA, Value::record({{"exciteType", kind}}));
        EXPECT_EQ(hubPart("tips")->title(), format(text("SKYTOWER_FLOOR_GET_PRIZE"), 20));
        // Puts the floor 4 hint back on screen, so the next kind has to change the text and cannot
        // pass on what the previous one drew.
        record(4, 1);
        deliver(EventDefine::EXCITE_DATA, Value::record({{"exciteType", kind}}));
    }
}

// The two prize rows say what they give; a tap on a row moves the tick to it, and none moves while
// the buttons are off.
TEST_F(SkyTowerFrameTest, APrizeRowTapMovesTheTick) {
    record(10, 1);
    hub()->setSavePrizeType(Value(opSkyTowerRewardChoose::petExp));
    hub()->showWnd();
    EXPECT_EQ(hubPart("prize_text1")->title(), text("SKYTOWER_PLYAER_EXP"));
    EXPECT_EQ(hubPart("prize_text2")->title(), text("SKYTOWER_PET_EXP"));
    // Reads both ticks afresh at each call, row 1 first, so a tick left on the old row shows up as
    // well as one missing from the new row.
    auto ticks = [&] { return std::make_pair(hubPart("prize_tick1")->isVisible(), hubPart("prize_tick2")->isVisible()); };
    EXPECT_EQ(ticks(), std::make_pair(false, true));
    ASSERT_TRUE(tap("SkyTowerFrame/prizeChooseWnd/prize_row1"));
    EXPECT_EQ(ticks(), std::make_pair(true, false));
    ASSERT_TRUE(tap("SkyTowerFrame/prizeChooseWnd/prize_row2"));
    EXPECT_EQ(ticks(), std::make_pair(false, true));
    hub()->setAllBtnEnable(false);
    tap("SkyTowerFrame/prizeChooseWnd/prize_row1");
    EXPECT_EQ(ticks(), std::make_pair(false, true)) << "no choice while the buttons are off";
}

// A captain's team is told before the stop is requested, and the expected lists check that order.
// A member can't close the hub: the tap gives a tip, calls nothing and leaves the window up.
TEST_F(SkyTowerFrameTest, TheCloseWaitsWithoutInputAndAMemberStays) {
    struct Case {
        const char* what;
        bool inTeam, captain;
        Calls calls;
        bool closes;
    };
    const Case cases[] = {
        {"alone", false, false, {"requestStop"}, true},
        {"the captain", true, true, {"requestStopNoticMember", "requestStop"}, true},
        {"a member", true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        team(c.inTeam, c.captain);
        hub()->showWnd();
        hub()->setAllBtnEnable(true);
        tower->clearCalls();
        ASSERT_TRUE(tap("SkyTowerFrame/return"));
        EXPECT_EQ(tower->calls(), c.calls);
        if (!c.closes) {
            EXPECT_EQ(lastTip(), text("TEAM_MEMBER_NO_DO"));
            EXPECT_TRUE(hub()->isVisible());
            hub()->hideWnd();
            continue;
        }
        EXPECT_FALSE(ui::UiSystem::get().inputEnabled()) << "no input while the close waits";
        // After 100 ms the close is still pending, by 200 ms the input is back, and up to 300 ms
        // more let the window slide out.
        frames(1, 100);
        EXPECT_TRUE(hub()->isVisible());
        frames(1, 100);
        EXPECT_TRUE(ui::UiSystem::get().inputEnabled());
        frames(3, 100);
        EXPECT_FALSE(hub()->isVisible()) << "slid out";
    }
    // Hidden while the close waits: the delay ends with the hub and the input comes back.
    team(false);
    hub()->showWnd();
    ASSERT_TRUE(tap("SkyTowerFrame/return"));
    hub()->hideWnd();
    // Input is switched off for the whole UI, not just for this window, so a hide during the wait
    // has to give it back; a leftover timer would later act on a hidden hub.
    EXPECT_TRUE(ui::UiSystem::get().inputEnabled());
    EXPECT_EQ(timersOf(hub()), 0);
}

// The hub shows one class out of the answer. It first looks for the hero's name in the lists and
// falls back to the class of the formation's force when the name is in none of them.
TEST_F(SkyTowerFrameTest, TheTopThreeShowTheHerosClassByNameBeforeItsForce) {
    // The formation's force (one pet of 1000) falls in class 1; the hero stands second in class 2.
    PetSystem::getInstance()->setPetInfo(Value("900"), Value::record({{"entry", 301}, {"combateForce", 1000}}));
    CampaignSystem::getInstance()->updateCampaignArray({301, 0, 0, 0, 0, 0}, BattleQueueType::Campaign);
    const std::string hero = GetHeroProperty("name").toString();
    auto entry = [](const std::string& name, int layer) { return Value::record({{"name", name}, {"layer", layer}}); };
    // Four players for three rows, so the last one must not appear.
    const Value classOne = Value::list({entry("Ann", 40), entry("Bob", 39), entry("Cid", 38), entry("Dee", 37)});
    const Value classTwo = Value::list({entry("Eve", 60), entry(hero, 55)});
    hub()->showWnd();
    struct Case {
        const char* what;
        Value list;
        std::vector<std::string> names;  // rows 1 to 3; "" for an empty row
        std::string own;
    };
    const Case cases[] = {
        {"found by name in class 2", Value::list({classOne, classTwo}), {"Eve", hero, ""},
         text("CHAMPION_MY_RANK_TITLE1") + "2"},
        {"not found: the force's class", Value::list({classOne}), {"Ann", "Bob", "Cid"}, text("SKYTOWER_NO_RANK1")},
        {"an empty answer", Value(), {"", "", ""}, text("SKYTOWER_NO_RANK1")},
    };
    // The hub stays open between the cases, so each answer must overwrite the one before: the
    // empty answer has to clear the three rows the second case filled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(EventDefine::SKYTOWER_TOP_RANK, Value::record({{"enemyList", c.list}}));
        if (c.names[0] == "Ann") { EXPECT_EQ(hubPart("rank_layer1")->title(), format(text("SKYTOWER_FLOOR_TEST"), 40)); }
        EXPECT_EQ(hubPart("my_rank")->title(), c.own);
        for (int k = 1; k <= 3; ++k) {
            const std::string& name = c.names[static_cast<size_t>(k - 1)];
            // A row without a player shows its placeholder, so the placeholder's visibility is the
            // exact opposite of having a name.
            EXPECT_EQ(hubPart("rank_none" + std::to_string(k))->isVisible(), name.empty()) << "row " << k;
            if (!name.empty()) { EXPECT_EQ(hubPart("rank_name" + std::to_string(k))->title(), name); }
        }
    }
    hub()->hideWnd();
}

TEST_F(SkyTowerFrameTest, ASubWindowClosingOverTheHubShowsTheWaitingMessages) {
    hub()->showWnd();
    // The show may already have added to the counter, so the test compares with this value and not
    // with zero.
    const int before = waitMsgListShows();
    auto* rules = window<BaseWnd>("SkyTowerDescribeFrame");
    ASSERT_TRUE(tap("SkyTowerFrame/describ"));
    EXPECT_TRUE(rules->isVisible());
    rules->hideWnd();
    EXPECT_EQ(waitMsgListShows(), before + 1);
    // Another window hiding, or the hub not on top, shows nothing.
    window<BaseWnd>("PayFrame")->showWnd();
    window<BaseWnd>("PayFrame")->hideWnd();
    EXPECT_EQ(waitMsgListShows(), before + 1);
    hub()->hideWnd();
}

}  // namespace
}  // namespace rpg::test
