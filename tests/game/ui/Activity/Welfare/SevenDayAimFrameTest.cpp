/*
 * Drives the seven day goal window with role ages, server records and taps, then checks its
 * controls, its stored records and the messages it sends. The age decides which day is current, so
 * a test sets it before the login event or the show; the records then fill the goal list, the
 * reminder dots and the completion panel. Requests get no automatic answer: a test delivers the
 * day's record itself when it needs rows. Sent messages pile up across steps, so counts and
 * lookups are made after a clearSent or read the latest message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/Activity/Welfare/SevenDayAimFrame.h"
#include "game/ui/Activity/Welfare/WelfareFixture.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/PushEventFrame.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// A goal record: progress, target, finished, claimed.
Value goal(int64_t progress, int64_t target, int64_t finished, int64_t claimed) {
    return Value::list({progress, target, finished, claimed});
}

// The sample day 1 (goals 1 to 3 of kind 1, 4 and 5 of kind 2): goal 1 finished, goal 2 under way,
// goal 3 claimed; goal 4 finished, goal 5 under way.
Value dayOne() {
    Value g = Value::table();
    g.set(1, goal(10, 10, 1, 0));
    g.set(2, goal(1, 3, 0, 0));
    g.set(3, goal(1, 1, 1, 1));
    // Goal 3 is left out of the list but still counts as finished, so with goal 1 it makes the 2/3
    // that the completion panel shows for kind 1.
    g.set(4, goal(1, 1, 1, 0));
    g.set(5, goal(0, 1, 0, 0));
    return g;
}

// The keys are the goal indexes, not positions, so a test can send a partial day such as goals 1
// and 4 only. The same builder makes a claim map, as in the refused claim of kind 3.
Value goals(std::initializer_list<std::pair<int64_t, Value>> list) {
    Value g = Value::table();
    for (const auto& [index, record] : list) g.set(index, record);
    return g;
}

// Wraps the welfare fixture with shortcuts for this one window. Control names are given relative
// to SevenDayAimFrame, and a nested child is written with a slash, such as menu1/menu1_tips.
class SevenDayTest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        // An age of 100 seconds puts the role in day 1, the starting point for tests that set no
        // age of their own. The base set-up must have run first.
        madeAgo(100);
    }
    void TearDown() override {
        // The game mode and the jump opener are global state that outlives a test. Both are put
        // back here, so a test that ends early on a failed ASSERT cannot pass its mode or its
        // opener on to the next one.
        GAME_MODE = GAME_NORMAL;
        FastJumpSystem::getInstance()->setOpener("Campaign", nullptr);
        WelfareFixture::TearDown();
    }
    SevenDayAimFrame* aims() { return window<SevenDayAimFrame>("SevenDayAimFrame"); }
    // Ages are counted back from kNow, so madeAgo(kDay - 3) means a role whose second day begins
    // in three seconds.
    void madeAgo(int64_t seconds) { RoleSystem::getInstance()->setRoleCreateTime(kNow - seconds); }
    // Plays the server's record for one day. Leaving out the claims sends an empty table, which
    // means no completion prize of that day has been claimed yet.
    void dayNews(int64_t day, const Value& goalMap, const Value& claims = Value::table()) {
        deliverServerEvent(EventDefine::SEVEN_DAY_DAY_NEWS,
                           Value::record({{"dayIndex", day}, {"prizeInfo", goalMap}, {"dailyPrizeInfo", claims}}));
    }
    // Shows the window and runs ten frames of 20 ms, so its first ticks are done before a test
    // reads it. Tests about the show itself call showWindow directly instead.
    void open() {
        wm().showWindow("SevenDayAimFrame");
        frames(10, 20);
    }
    // Keeps the sending order and any repeats, so comparing with a one-element list also proves
    // that the day was asked for just once.
    std::vector<int64_t> queriedDays() {
        std::vector<int64_t> days;
        for (const auto& s : sent())
            if (s.id == opCodes::C2G_SEVEN_DAY_PRIZE_INFO) days.push_back(s.fields.get("dayIndex").toInteger());
        return days;
    }
    ui::Control* at(const std::string& name) { return control("SevenDayAimFrame/" + name); }
    bool on(const std::string& name) { return shown("SevenDayAimFrame/" + name); }
    std::string titleOf(const std::string& name) {
        ui::Control* c = at(name);
        // A missing control yields a text holding its name, so the comparison fails with a
        // readable message instead of reading through a null pointer.
        return c ? c->title() : "<no " + name + ">";
    }
    std::string richOf(const std::string& name) {
        // A control that exists but is not a rich text box gives the same placeholder as a missing
        // one.
        auto* box = dynamic_cast<ui::RichDisplayer*>(at(name));
        return box ? box->plainText() : "<no " + name + ">";
    }
    void press(const std::string& name) {
        auto r = tap("SevenDayAimFrame/" + name);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(r.ok) << name << ": " << r.reason;
        frames(2, 20);
    }
    std::vector<int64_t> tipDays() {
        std::vector<int64_t> days;
        // The table pointer below points into this value, so it has to stay alive in a local until
        // the loop is done.
        const Value tips = aims()->getShowTips();
        if (const Table* t = tips.tablePtr())
            for (const auto& [day, flag] : *t) days.push_back(day.toInteger());
        // The reminder set is a table keyed by day; sorting frees the comparisons from its
        // iteration order.
        std::sort(days.begin(), days.end());
        return days;
    }
    Value bagItem(int32_t id, int32_t entry, int32_t count) {
        // Items enter the bag the way the server sends them. Sending a known id again changes that
        // stack, as when item 501 goes from 5 to 25.
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = itemRefStore::MiniPacket;
            m.item = {id, entry, count, {}, {}};
        });
        return Value(static_cast<Object*>(ItemSystem::getInstance()->getItemById(id)));
    }
};

// ---- the period, the day and the login queries

TEST_F(SevenDayTest, TheDayFollowsTheRolesAgeAndTheLoginQueriesTheDaysReached) {
    struct Case {
        int64_t age;
        int day;
        std::vector<int64_t> login;
    };
    // The day is the number of whole days lived plus one: an age of kDay + 3600 gives 1 + 1 = 2,
    // and 7 * kDay - 1 is the last second of day 7. The login asks for day 1 up to the current
    // day.
    for (const Case& c : {Case{100, 1, {1}}, Case{kDay + 3600, 2, {1, 2}}, Case{3 * kDay + 3600, 4, {1, 2, 3, 4}},
                          Case{7 * kDay - 1, 7, {1, 2, 3, 4, 5, 6, 7}}}) {
        SCOPED_TRACE(c.age);
        madeAgo(c.age);
        clearSent();
        // The login queries are not answered here, so a later case may start with the dispatcher
        // already waiting. The check below then could prove nothing and is skipped.
        const bool waitedBefore = GameNetDispatcher::getInstance()->isWaiting();
        deliver(EventDefine::PLAYER_CREAT_TIME);
        EXPECT_EQ(queriedDays(), c.login);
        if (!waitedBefore) {
            EXPECT_TRUE(GameNetDispatcher::getInstance()->isWaiting()) << "the login query waits for its answer";
        }
        // Drops the login queries, so that the list checked after the show holds only what the
        // window itself asked for.
        clearSent();
        open();
        EXPECT_EQ(aims()->curDayIndex, c.day);
        EXPECT_EQ(aims()->curShowDayIndex, c.day);
        EXPECT_EQ(queriedDays(), std::vector<int64_t>{c.day}) << "the shown day, once";
        EXPECT_FLOAT_EQ(at("day_btn" + std::to_string(c.day))->y(), SevenDayAimFrame::kShownDayY);
        // Day 7 has no following button to look at. For the other cases the next day's button must
        // carry the picture of a day not yet reached.
        if (c.day < 7) {
            EXPECT_EQ(at("day_btn" + std::to_string(c.day + 1))->image(), "icon_day_2");
        }
        // The next case needs a fresh show, since the current and shown day are taken from the new
        // age at that point.
        aims()->hideWnd();
    }
}

TEST_F(SevenDayTest, PastThePeriodOrOutsideNormalPlayTheWindowWillNotStay) {
    // One second more than the last age accepted above, so this is the first moment outside the
    // period.
    madeAgo(7 * kDay);
    clearSent();
    deliver(EventDefine::PLAYER_CREAT_TIME);
    EXPECT_TRUE(queriedDays().empty());
    // No frames are run before the check: the show itself has to hide the window again, without a
    // query and without leaving a timer behind.
    wm().showWindow("SevenDayAimFrame");
    EXPECT_FALSE(aims()->isVisible()) << "hidden at once";
    EXPECT_TRUE(queriedDays().empty());
    EXPECT_EQ(timersOf(aims()), 0);

    madeAgo(100);
    // Here the age is valid and only the game mode is wrong. This refusal comes with a tick, not
    // at the show, hence the two frames.
    GAME_MODE = GAME_TEST;
    wm().showWindow("SevenDayAimFrame");
    frames(2, 20);
    EXPECT_FALSE(aims()->isVisible()) << "closed at its first tick";
    EXPECT_EQ(timersOf(aims()), 0);
    EXPECT_FALSE(control("SevenDayAimFrame")->isShown());

    // Without a hero record the login asks nothing.
    GAME_MODE = GAME_NORMAL;
    setHero(Value());
    clearSent();
    deliver(EventDefine::PLAYER_CREAT_TIME);
    EXPECT_TRUE(queriedDays().empty());
}

TEST_F(SevenDayTest, ADayChangeWhileShownQueriesTheShownDayAndTheCountdownRuns) {
    // Three seconds before day 2. Opening uses up 10 * 20 ms = 0.2 s, so the text is compared
    // without its last digit.
    madeAgo(kDay - 3);
    open();
    EXPECT_EQ(aims()->curDayIndex, 1);
    EXPECT_NE(richOf("time_text").find("00:00:0"), std::string::npos) << richOf("time_text");
    clearSent();
    // Five seconds in one-second steps pass the day's end with about two to spare, so the
    // countdown starts again just below 24 hours and reads 23:59:5x.
    frames(5, 1000);
    EXPECT_EQ(aims()->curDayIndex, 2);
    EXPECT_EQ(aims()->curShowDayIndex, 1) << "the shown day stays";
    // The query names day 1, which is still on show, and not day 2, which has just begun.
    EXPECT_EQ(queriedDays(), std::vector<int64_t>{1});
    EXPECT_EQ(at("day_btn2")->image(), "icon_day_1");
    EXPECT_NE(richOf("time_text").find("23:59:5"), std::string::npos) << richOf("time_text");
}

// ---- the records and the reminders

TEST_F(SevenDayTest, TheReminderSetAsTheRulesGiveIt) {
    struct Case {
        const char* what;
        Value goalMap;
        Value claims;
        int64_t day;
        bool inSet;
    };
    // Claims are keyed by kind: this one says that kind 1's completion prize has been taken and
    // says nothing about kind 2.
    Value kindOneClaimed = Value::table();
    kindOneClaimed.set(1, 1);
    // Two ways lead into the set: a finished goal not yet claimed, or a completion prize still
    // open with no unfinished goal left. An empty map has nothing unfinished, so only the claim
    // decides. In the second kind's case goal 4 is unfinished and keeps the day out, although kind
    // 1 is complete. Day 5 enters even though the role is in day 1.
    const std::vector<Case> cases{
        {"an empty goal map without the kind's claim", Value::table(), Value::table(), 1, true},
        {"an empty goal map with the kind claimed", Value::table(), kindOneClaimed, 1, false},
        {"an unfinished goal of kind 2 beside finished ones", goals({{1, goal(1, 1, 1, 1)}, {4, goal(0, 1, 0, 0)}}),
         Value::table(), 1, false},
        {"an unfinished goal of kind 1", goals({{1, goal(0, 1, 0, 0)}, {4, goal(1, 1, 1, 1)}}), Value::table(), 1, false},
        {"a finished unclaimed goal of a later day", goals({{1, goal(1, 1, 1, 0)}, {2, goal(0, 1, 0, 0)}}), kindOneClaimed, 5,
         true},
        {"every goal claimed, the kind's prize too", goals({{1, goal(1, 1, 1, 1)}}), kindOneClaimed, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ending the game state empties the stored records. Without it, day 5 from one case would
        // still be in the set when the next expects day 1 or nothing.
        deliver(EventDefine::PRECEDURE_DEACTIVE, Value::record({{"state", PRECEDURE_GAME}}));
        dayNews(c.day, c.goalMap, c.claims);
        EXPECT_EQ(tipDays(), c.inSet ? std::vector<int64_t>{c.day} : std::vector<int64_t>{});
    }

    // The completion branch reads the kind shown last: kind 2 once picked, kind 1 again at the next show.
    deliver(EventDefine::PRECEDURE_DEACTIVE, Value::record({{"state", PRECEDURE_GAME}}));
    // Every goal of both kinds is claimed and only kind 2's completion prize is open. With kind 1
    // as the shown kind the day stays out of the set.
    dayNews(1, goals({{1, goal(1, 1, 1, 1)}, {4, goal(1, 1, 1, 1)}}), kindOneClaimed);
    EXPECT_TRUE(tipDays().empty());
    open();
    dayNews(1, goals({{1, goal(1, 1, 1, 1)}, {4, goal(1, 1, 1, 1)}}), kindOneClaimed);
    // The records are unchanged; picking kind 2 alone turns the open prize into a reminder, and
    // hiding and showing the window takes it away again.
    press("menu2");
    EXPECT_EQ(tipDays(), std::vector<int64_t>{1});
    EXPECT_TRUE(on("day_btn1/day_btn1_tips"));
    aims()->hideWnd();
    open();
    EXPECT_TRUE(tipDays().empty());

    // Another state's end keeps the records; the game state's end empties them.
    deliver(EventDefine::PRECEDURE_DEACTIVE, Value::record({{"state", PRECEDURE_LOGIN}}));
    EXPECT_EQ(aims()->savePrizeInfo.size(), 1u);
    deliver(EventDefine::PRECEDURE_DEACTIVE, Value::record({{"state", PRECEDURE_GAME}}));
    EXPECT_TRUE(aims()->savePrizeInfo.empty());
    EXPECT_TRUE(aims()->saveDailyPrizeInfo.empty());
}

TEST_F(SevenDayTest, ARecordNotWholeIsDroppedWithAnErrorLine) {
    struct Case {
        const char* what;
        Value record;
    };
    // Each record breaks one rule: days run from 1 to 7, a goal has four numbers, the finished
    // flag is 0 or 1, and claims exist for kinds 1 and 2 only.
    const std::vector<Case> cases{
        {"a day past 7", Value::record({{"dayIndex", 8}, {"prizeInfo", goals({{1, goal(1, 1, 1, 0)}})}})},
        {"a goal of three numbers", Value::record({{"dayIndex", 1}, {"prizeInfo", goals({{1, Value::list({1, 1, 1})}})}})},
        {"a finished flag of 2", Value::record({{"dayIndex", 1}, {"prizeInfo", goals({{1, goal(1, 1, 2, 0)}})}})},
        {"a claim of kind 3",
         Value::record({{"dayIndex", 1}, {"prizeInfo", Value::table()}, {"dailyPrizeInfo", goals({{3, Value(1)}})}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected line is announced before the record is delivered, because the refusal is
        // logged while the event is being handled.
        expectErrorLine("SEVEN_DAY_DAY_NEWS record refused");
        deliverServerEvent(EventDefine::SEVEN_DAY_DAY_NEWS, c.record);
        EXPECT_TRUE(aims()->savePrizeInfo.empty());
    }
}

// ---- the goal list

TEST_F(SevenDayTest, TheGoalListOrdersButtonsAndTheCompletionPanel) {
    open();
    EXPECT_FALSE(on("aim_list/aim_row1")) << "empty until the answer";
    dayNews(1, dayOne());
    // Kind 1: goal 1 (finished) before goal 2 (under way); goal 3 is claimed and left out.
    EXPECT_EQ(aims()->rowGoals, (std::map<int, int64_t>{{1, 1}, {2, 2}}));
    // Three goals of kind 1 give two rows, since the claimed one gets none; the third row must be
    // hidden rather than left blank.
    EXPECT_FALSE(on("aim_list/aim_row3"));
    EXPECT_EQ(titleOf("aim_row1_claim"), Localize_cns("LINGQU"));
    EXPECT_TRUE(at("aim_row1_claim")->isEnabled());
    EXPECT_FALSE(at("aim_row1_go")->isVisible());
    EXPECT_EQ(titleOf("aim_row2_go"), Localize_cns("TASK_PANEL_QIANWANG")) << "a goal with a jump";
    EXPECT_TRUE(at("aim_row2_go")->isEnabled());
    EXPECT_EQ(titleOf("aim_row2_progress"), "1/3");
    EXPECT_FALSE(at("aim_row2_tips")->isVisible()) << "goal 2 has no description";
    // A goal without a description gets the short row. Row 2 still starts a full kRowH plus the
    // gap below row 1, because the offset follows the height of the row above it.
    EXPECT_FLOAT_EQ(at("aim_row2")->height(), SevenDayAimFrame::kRowShortH);
    EXPECT_FLOAT_EQ(at("aim_row2")->y(), at("aim_row1")->y() + SevenDayAimFrame::kRowH + SevenDayAimFrame::kRowGap);
    EXPECT_EQ(titleOf("finish_count"), Localize_cns("SEVEN_DAY_AIM_CONTENT7") + ":2/3");
    EXPECT_EQ(titleOf("finish_btn"), Localize_cns("TASK_PANEL_WEIWANCHENG"));
    EXPECT_FALSE(at("finish_btn")->isEnabled());
    EXPECT_EQ(titleOf("finish_title"), format(Localize_cns("SEVEN_DAY_AIM_CONTENT14"), Localize_cns("SEVEN_DAY_AIM_CONTENT10")));
    // Goal 1 lights kind 1's dot and goal 4 lights kind 2's; either of them is enough for the dot
    // on the day button.
    EXPECT_TRUE(at("menu1/menu1_tips")->isVisible());
    EXPECT_TRUE(at("menu2/menu2_tips")->isVisible());
    EXPECT_TRUE(at("day_btn1/day_btn1_tips")->isVisible());

    // The claims send what they name; nothing is marked pending.
    press("aim_row1_claim");
    // For a goal the claim carries getIndex 1 and the goal's own index, here 1 from the first row.
    // The completion prize is sent with getIndex 2.
    const Value claim = lastSent(opCodes::C2G_SEVEN_DAY_GET_PRIZE);
    EXPECT_EQ(claim.get("getIndex").toInteger(), 1);
    EXPECT_EQ(claim.get("prizeIndex").toInteger(), 1);
    EXPECT_EQ(claim.get("dayIndex").toInteger(), 1);

    // Switching kinds asks nothing: goal 4 (finished) before goal 5, which has no jump.
    clearSent();
    press("menu2");
    EXPECT_EQ(sent().size(), 0u);
    EXPECT_EQ(aims()->rowGoals, (std::map<int, int64_t>{{1, 4}, {2, 5}}));
    // Without a jump there is nowhere to go, so an unfinished goal shows the claim button,
    // disabled and with the unfinished text, in place of the go button.
    EXPECT_EQ(titleOf("aim_row2_claim"), Localize_cns("TASK_PANEL_WEIWANCHENG"));
    EXPECT_FALSE(at("aim_row2_claim")->isEnabled());
    EXPECT_EQ(at("menu2/menu2_icon")->image(), "qiRiRenWu_icon2_pressed");
    EXPECT_EQ(at("menu1/menu1_icon")->image(), "qiRiRenWu_icon1_default");
    EXPECT_EQ(at("stone_btn/stone_bg")->image(), "qiRiRenWu_bg4");

    // A later day: one query; its unfinished goal shows the disabled go button, jump key or not.
    press("menu1");
    // The role is still in day 1, so day 3 can be looked at but not played. Kind 1 is picked first
    // because the first row checked below is a goal of that kind.
    press("day_btn3");
    EXPECT_EQ(queriedDays(), std::vector<int64_t>{3});
    dayNews(3, goals({{1, goal(12, 20, 0, 0)}, {2, goal(1, 2, 0, 0)}}));
    EXPECT_EQ(titleOf("aim_row1_go"), Localize_cns("SEVEN_DAY_FAST_JUMP_TIPS2")) << "with a jump key";
    EXPECT_FALSE(at("aim_row1_go")->isEnabled());
    press("menu2");
    EXPECT_EQ(titleOf("aim_row1_go"), Localize_cns("SEVEN_DAY_FAST_JUMP_TIPS2")) << "without one";
    EXPECT_FALSE(at("aim_row1_go")->isEnabled());
    EXPECT_FALSE(at("aim_row1_claim")->isVisible());
    // For a day other than the current one the title names the day by its number, while day 1
    // above used a fixed text.
    EXPECT_EQ(titleOf("finish_title"),
              format(Localize_cns("SEVEN_DAY_AIM_CONTENT14"), Localize_cns("SEVEN_DAY_INDEX") + "3"));
    snapshotIfRequested("SevenDayAimFrame_LaterDay", aims()->getRootFrame());
}

// Finished goals come first whatever their index; the unfinished ones follow by index.
TEST_F(SevenDayTest, FinishedGoalsComeFirstWhateverTheirIndex) {
    open();
    dayNews(1, goals({{1, goal(0, 10, 0, 0)}, {2, goal(3, 3, 1, 0)}, {3, goal(1, 1, 1, 0)}}));
    // Goals 2 and 3 are finished and keep their own order; goal 1 drops behind them despite having
    // the lowest index.
    EXPECT_EQ(aims()->rowGoals, (std::map<int, int64_t>{{1, 2}, {2, 3}, {3, 1}}));
    EXPECT_EQ(titleOf("aim_row1_claim"), Localize_cns("LINGQU"));
    EXPECT_EQ(titleOf("aim_row3_go"), Localize_cns("TASK_PANEL_QIANWANG"));
}

TEST_F(SevenDayTest, AllClaimedWithAndWithoutTheCompletionPrize) {
    Value kindOneClaimed = Value::table();
    kindOneClaimed.set(1, 1);
    open();
    // Both goals are claimed but no claim map is sent, so the list is empty and the prize is still
    // open: the finish panel stays and the done panel must wait.
    dayNews(1, goals({{1, goal(1, 1, 1, 1)}, {2, goal(3, 3, 1, 1)}}));
    EXPECT_FALSE(on("aim_list/aim_row1"));
    EXPECT_FALSE(on("done_panel"));
    EXPECT_TRUE(on("finish_panel"));
    EXPECT_EQ(titleOf("finish_btn"), Localize_cns("LINGQU"));
    EXPECT_TRUE(at("finish_btn")->isEnabled());
    press("finish_btn");
    const Value claim = lastSent(opCodes::C2G_SEVEN_DAY_GET_PRIZE);
    EXPECT_EQ(claim.get("getIndex").toInteger(), 2);
    EXPECT_EQ(claim.get("prizeIndex").toInteger(), 1);

    // The same goals again, now with kind 1's prize claimed. That entry alone swaps the finish
    // panel for the done panel.
    dayNews(1, goals({{1, goal(1, 1, 1, 1)}, {2, goal(3, 3, 1, 1)}}), kindOneClaimed);
    EXPECT_TRUE(on("done_panel"));
    EXPECT_FALSE(on("finish_panel"));

    // A kind without goal records reads 0/0 and can be claimed.
    press("menu2");
    // None of the records sent belongs to kind 2. Zero of zero counts as complete, and the claim
    // map covers only kind 1, so the button is enabled and the done panel hidden.
    EXPECT_EQ(titleOf("finish_count"), Localize_cns("SEVEN_DAY_AIM_CONTENT6") + ":0/0");
    EXPECT_TRUE(at("finish_btn")->isEnabled());
    EXPECT_FALSE(on("done_panel"));
}

TEST_F(SevenDayTest, AGoalShowsThreeOfItsFourRewards) {
    open();
    dayNews(1, goals({{3, goal(1, 1, 1, 0)}}));
    ASSERT_EQ(aims()->rowGoals, (std::map<int, int64_t>{{1, 3}}));
    EXPECT_EQ(at("aim_row1_cell1_frame")->image(), EquipQualityImage(103)) << "the tuple's own quality";
    EXPECT_EQ(titleOf("aim_row1_cell1_count"), "x1");
    EXPECT_NE(richOf("aim_row1_cell2_rich").find("10"), std::string::npos);
    EXPECT_TRUE(at("aim_row1_cell3_rich")->isVisible());
    EXPECT_EQ(control("SevenDayAimFrame/aim_row1_cell4_icon"), nullptr);
    // A reward's tips preview that entry at that quality.
    press("aim_row1_cell1_icon");
    // Stops the test here if the tap previewed nothing, as the next line reads through this
    // pointer.
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), 40024);
}

// A row filled again with other rewards keeps nothing of its last fill: goal 3's item cell becomes
// goal 2's coins, and its second cell (coins before) shows nothing.
TEST_F(SevenDayTest, ARefilledRewardCellKeepsNoPictureFromItsLastFill) {
    open();
    dayNews(1, goals({{3, goal(1, 1, 1, 0)}}));
    ASSERT_TRUE(at("aim_row1_cell1_icon")->isVisible());
    dayNews(1, goals({{2, goal(1, 1, 1, 0)}}));
    ASSERT_EQ(aims()->rowGoals, (std::map<int, int64_t>{{1, 2}}));
    // Coins are drawn in the cell's rich text alone, so the four item parts of the first fill must
    // all be hidden again.
    for (const char* part : {"_frame", "_icon", "_name", "_count"})
        EXPECT_FALSE(at(std::string("aim_row1_cell1") + part)->isVisible()) << part;
    EXPECT_TRUE(at("aim_row1_cell1_rich")->isVisible());
    for (const char* part : {"_frame", "_icon", "_name", "_count", "_rich"})
        EXPECT_FALSE(at(std::string("aim_row1_cell2") + part)->isVisible()) << part;
}

TEST_F(SevenDayTest, TheGoButtonJumpsAndAFalseJumpClosesTheWindow) {
    open();
    dayNews(1, dayOne());
    bool opened = false;
    // The lambda records the call and returns true, which counts as a jump that opened. It holds a
    // reference to a local, so the opener is removed before the test ends.
    FastJumpSystem::getInstance()->setOpener("Campaign", [&](const Value&) { return opened = true; });
    press("aim_row2_go");
    EXPECT_TRUE(opened);
    // A full second of frames gives a closing window time to vanish, so still being visible means
    // that no close was started.
    frames(20, 50);
    EXPECT_TRUE(aims()->isVisible()) << "a jump that opened keeps the window";
    // With no opener the same jump reports false, and the window closes itself. The jump is still
    // written to the jump list, as the last check shows.
    FastJumpSystem::getInstance()->setOpener("Campaign", nullptr);
    press("aim_row2_go");
    frames(20, 50);
    EXPECT_FALSE(aims()->isVisible());
    EXPECT_EQ(FastJumpSystem::getInstance()->jumps().back(), "Campaign");
}

// ---- the stone button

TEST_F(SevenDayTest, TheStoneButtonUsesComposesOrSaysThereIsTooLittle) {
    open();
    dayNews(1, Value::table());
    EXPECT_EQ(titleOf("stone_label"), Localize_cns("SEVEN_DAY_AIM_CONTENT15") + "0/10");
    press("stone_btn");
    EXPECT_EQ(dialogText(), Localize_cns("SEVEN_DAY_STONE_BTN_TIPS")) << "neither stone nor fragments";
    // The dialog has to be answered and given some frames to go away before the next press, or the
    // next text read could be the old one.
    answer(true);
    frames(4, 50);

    bagItem(501, 40067, 5);
    EXPECT_FALSE(at("stone_btn/stone_glow")->isVisible());
    press("stone_btn");
    EXPECT_EQ(dialogText(), Localize_cns("SEVEN_DAY_STONE_BTN_TIPS")) << "too few fragments";
    answer(true);
    frames(4, 50);

    // Ten fragments make one stone, so 25 of them allow two. Reaching the ten is what lights the
    // glow and makes the press open the deal window instead of the message.
    bagItem(501, 40067, 25);
    EXPECT_EQ(titleOf("stone_label"), Localize_cns("SEVEN_DAY_AIM_CONTENT15") + "25/10");
    EXPECT_TRUE(at("stone_btn/stone_glow")->isVisible());
    press("stone_btn");
    EXPECT_TRUE(wm().isVisible("DealItemFrame"));
    window<DealItemFrame>("DealItemFrame")->hideWnd();
    clearSent();
    // Called directly to pick an amount without the deal window. Three stones need 3 * 10 = 30
    // fragments and only 25 are held, so a tip appears and nothing is sent.
    aims()->onCompose(3);
    ASSERT_FALSE(tagTips().empty());
    EXPECT_EQ(tagTips().back(), format(Localize_cns("HECHENGSHULIANG"), 10));
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    aims()->onCompose(2);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 501);
    // The count sent is in fragments, not stones: 2 * 10 = 20.
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 20);

    // A stone held comes first: a question, and yes uses one.
    bagItem(502, 40043, 1);
    EXPECT_EQ(titleOf("stone_label"), Localize_cns("USE"));
    // The 25 fragments are still in the bag, so the question shows that a held stone wins over
    // composing.
    press("stone_btn");
    EXPECT_EQ(dialogText(), format(Localize_cns("ITEM_USE_TIPS"), ItemSystem::getInstance()->getItemTemplateInfo(40043).get("name")));
    // The compose above also sent an item use, so it is cleared to make sure the message checked
    // is the one caused by the answer.
    clearSent();
    answer(true);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 502);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 1);
}

// ---- from the main screen

TEST_F(SevenDayTest, ANewRolesIconQueriesShowsItsDotAndOpensAFilledWindow) {
    // The state and the push message frames have to be in place before the login event, because
    // that event is what puts the icon on the main screen.
    StateManager::getInstance()->changeState(state_type::LIVE_BASE_STATE);
    MsgSystem::getInstance()->initPushEventMsg();
    track(MsgSystem::getInstance()->getPushMsgFrame());
    track(MsgSystem::getInstance()->IconMsgFrame);
    track(MsgSystem::getInstance()->getPushEventMsg());
    clearSent();
    deliver(EventDefine::PLAYER_CREAT_TIME);
    EXPECT_EQ(queriedDays(), std::vector<int64_t>{1});
    ui::Control* slot = nullptr;
    // The icon is found by its push key rather than by position, since other entries may share the
    // list.
    for (const auto& e : MsgSystem::getInstance()->getPushMsgFrame()->showMsgList)
        if (e.userData.get("pushKey").toString() == "sevenDay") slot = e.window;
    ASSERT_NE(slot, nullptr);
    ui::Control* dot = slot->findChild("sevenDay_btn")->findChild("btnTips");
    ASSERT_NE(dot, nullptr);
    // One goal under way means nothing to claim, and it also keeps the completion prize shut, so
    // neither rule may light the dot.
    dayNews(1, goals({{2, goal(1, 3, 0, 0)}}));
    EXPECT_FALSE(dot->isVisible()) << "nothing to claim";
    dayNews(1, dayOne());
    EXPECT_TRUE(dot->isVisible());

    ASSERT_TRUE(tap(slot->findChild("sevenDay_btn")->path()));
    frames(1, 16);
    frames(20, 20);
    ASSERT_TRUE(aims()->isVisible());
    // The login already asked for day 1; the last query is compared because opening the window
    // asks for the shown day again.
    EXPECT_EQ(queriedDays().back(), 1);
    dayNews(1, dayOne());
    EXPECT_EQ(aims()->rowGoals.size(), 2u);
    press("aim_row1_claim");
    EXPECT_EQ(lastSent(opCodes::C2G_SEVEN_DAY_GET_PRIZE).get("prizeIndex").toInteger(), 1);
    snapshotIfRequested("SevenDayAimFrame", aims()->getRootFrame());
    press("return");
    // Closing runs as an animation, so the window counts as hidden only after these frames.
    frames(20, 20);
    EXPECT_FALSE(aims()->isVisible()) << "shrunk back into the icon";
}

}  // namespace
}  // namespace rpg::test
