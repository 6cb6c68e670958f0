// The tournament waiting rooms, the entrant and bet lists, the result screens and a match from the
// hub's enter to the next pairing, on the window layer over explicit frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareRegRankFrame.h"
#include "game/ui/Activity/Warfare/WarfareAccounts.h"
#include "game/ui/Activity/Warfare/WarfareHouses.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/ui/Activity/Warfare/WarfareLists.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Team/TeamMemberFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Common ground for the room, list and result tests: access to the three tournament activities and
// helpers for taps, teams and rich text. The tests write state into an activity or deliver a
// server event, and then look at what the windows show.
class TournamentTest : public WindowTest {
protected:
    void SetUp() override {
        // The base has to be set up before the activity system is asked. The activity is added
        // only if absent, so it is not registered twice; without it global() would have no
        // tournament to return.
        WindowTest::SetUp();
        // The cross-server tournament stands while it is announced.
        if (!GetActivity(ActivityDefine::GlobalWarfare))
            ActivitySystem::getInstance()->addActivity(GlobalWarfareActivity::New(ActivityDefine::GlobalWarfare));
    }
    static std::string text(const std::string& key) { return Localize_cns(key); }
    WarfareActivity* solo() { return GetActivityAs<WarfareActivity>(ActivityDefine::Warfare); }
    TeamWarfareActivity* team() { return GetActivityAs<TeamWarfareActivity>(ActivityDefine::TeamWarfare); }
    WarfareActivity* global() { return GetActivityAs<WarfareActivity>(ActivityDefine::GlobalWarfare); }
    // A failed tap ends this helper but not the test that called it.
    void tapOk(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    }
    // Members are keyed by id, and their seats are numbered from 1 in the order the ids are given.
    // The captain is named separately and is not checked against the list.
    static void joinTeam(std::initializer_list<int64_t> ids, int64_t captain) {
        Value members = Value::table();
        int64_t seat = 0;
        for (int64_t id : ids)
            members.set(id, Value::record({{"id", id}, {"name", "M" + std::to_string(id)}, {"pos", ++seat}}));
        TeamSystem::getInstance()->setTeamInfo(Value::record({{"captainId", captain}, {"membersList", members}}));
    }
    // Removes line breaks so that the wrapped text can be compared with the string from the table;
    // "(none)" marks a control that is not a rich text.
    static std::string plain(ui::Control* c) {
        auto* r = dynamic_cast<ui::RichDisplayer*>(c);
        if (!r) return "(none)";
        std::string t = r->plainText();
        std::erase(t, '\n');
        return t;
    }
};

// ---- the rooms

class TournamentRoomTest : public TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        // Both tournaments stand in the matches at MATCH3, because a room closes itself outside
        // the matches. The round also goes into the countdown's text, so counting() relies on it.
        for (WarfareActivity* a : {solo(), static_cast<WarfareActivity*>(team())})
            a->setStage(Value::record({{"stage", WUDOU_STAGE::BISAI}, {"matchRound", MATCH_ROUND::MATCH3}}));
    }
    // The opponent's name, body and level are filled in even when targetId is 0. That way a test
    // can show that the id decides whether there is an opponent, not the presence of a name.
    static Value pairing(int64_t isWait, int64_t leftTime, int64_t targetId = 0) {
        return Value::record({{"isWait", isWait}, {"leftTime", leftTime}, {"targetId", targetId},
                              {"targetBody", 18001}, {"targetLevel", 41}, {"targetName", "Rival"},
                              {"targetReady", 1}, {"myWinCount", 0}, {"emWinCount", 0}});
    }
    TournamentRoomFrame* room(const char* name = "WarfareHouseFrame") { return window<TournamentRoomFrame>(name); }
    ui::Control* part(const std::string& name, const char* w = "WarfareHouseFrame") { return room(w)->mElemList[name]; }
    // An absent control counts as hidden here.
    bool shown(const std::string& name, const char* w = "WarfareHouseFrame") {
        ui::Control* c = part(name, w);
        return c && c->isVisible();
    }
    std::string clock() { return plain(part("tips_rd")); }
    // Builds the whole line the room shows while it counts: the warning text, then the time and
    // the name of the round from SetUp.
    std::string counting(const std::string& hms) {
        return text("WARFARE_CHAOSHIJINGGAO") + format(text("WARFARE_DAOJISHI1"), hms, roundStrOf(MATCH_ROUND::MATCH3));
    }
    // No showWnd is needed: updateWnd reads the pairing and shows the room by itself if the state
    // allows it. Any name but the solo room's puts the pairing into the team tournament.
    void enter(const Value& info, const char* name = "WarfareHouseFrame") {
        WarfareActivity* a = std::string(name) == "WarfareHouseFrame" ? solo() : team();
        a->setPrepareInfo(info);
        room(name)->updateWnd();
    }
};

TEST_F(TournamentRoomTest, TheCountdownShowsAtOnceThenTheWholeSecondsLeft) {
    // 3725 s are 1 h, 2 min and 5 s.
    enter(pairing(1, 3725));
    ASSERT_TRUE(room()->isVisible());
    const auto& draws = room()->getRootFrame()->draws();
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](const auto& op) { return op->image == "wuDouHui_03"; }))
        << "the backdrop";
    EXPECT_EQ(part("title")->title(), text("WARFARE_BANJUESAI"));
    EXPECT_EQ(clock(), counting("01:02:05"));
    snapshotIfRequested("WarfareHouseFrame_waiting", room()->getRootFrame());
    frames(1, 1000);
    EXPECT_EQ(clock(), counting("01:02:04"));
    // The count starts again from the full 3725 s. After 1.2 s, 3723.8 s are left, shown as
    // 01:02:03. Had the first second still counted, 3722.8 s would be left and the clock would
    // read 01:02:02.
    room()->refreshFrame();
    frames(1, 1200);
    EXPECT_EQ(clock(), counting("01:02:03")) << "a refresh restarts the count; 1.2 s leave 3723.8 s";

    enter(pairing(1, 90000));
    // Hours are not carried over into days: 90000 s stay 25 hours.
    EXPECT_EQ(clock(), counting("25:00:00"));
    enter(pairing(1, 0));
    EXPECT_EQ(clock(), counting("00:00:00"));
    // Unlike the hub, where a left time of 0 starts no timer, the room starts one and its first
    // tick ends it.
    EXPECT_NE(room()->timeTickAction, 0);
    frames(1, 1000);
    EXPECT_EQ(room()->timeTickAction, 0) << "the first tick ends it";

    // Waiting for the pairing's time stops a count left from before.
    enter(pairing(1, 50));
    // isWait 0 replaces the countdown with a fixed text. The three seconds run below would let a
    // tick left from the count of 50 s write over it.
    enter(pairing(0, 50));
    EXPECT_EQ(room()->timeTickAction, 0);
    EXPECT_EQ(clock(), text("WARFARE_DENGDAIZHUNBEI"));
    frames(3, 1000);
    EXPECT_EQ(clock(), text("WARFARE_DENGDAIZHUNBEI"));
}

TEST_F(TournamentRoomTest, TheOpponentTheScoreAndTheStamps) {
    // Each row gives the pairing's values and the hero's ready state first, then which stamps and
    // whether the score are expected.
    struct Case {
        int64_t targetId, targetReady, mine, theirs;
        Value ready;  // isReadyToFight
        bool rightStamp, score, leftStamp;
    };
    // A nil ready state stamps the hero just as true does; only an explicit false leaves the stamp
    // off. The score appears as soon as either side has a win, so 1:0 and 0:2 show it and 0:0 does
    // not. The right stamp needs an opponent, as the first row shows.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, Value(), false, false, true},
        {7, 1, 0, 0, Value(false), false, false, false},
        {7, 0, 1, 0, Value(true), true, true, true},
        {7, 0, 0, 2, Value(), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.targetId << " " << c.targetReady << " " << c.mine << ":" << c.theirs);
        Value info = pairing(0, 0, c.targetId);
        info.set("targetReady", c.targetReady);
        info.set("myWinCount", c.mine);
        info.set("emWinCount", c.theirs);
        // Set before enter(), since the room reads the ready state while it draws the pairing.
        solo()->setReadyToFight(c.ready);
        enter(info);
        EXPECT_EQ(shown("right_icon_ready"), c.rightStamp);
        EXPECT_EQ(shown("right_icon_not_appear"), c.targetId == 0);
        // The score is made of three controls, which must appear together.
        EXPECT_EQ(shown("myWin") && shown("colon") && shown("emWin"), c.score);
        if (c.score) {
            EXPECT_EQ(part("myWin")->title() + ":" + part("emWin")->title(),
                      std::to_string(c.mine) + ":" + std::to_string(c.theirs));
        }
        EXPECT_EQ(shown("left_icon_ready"), c.leftStamp);
        EXPECT_EQ(part("left_name")->title(), "Hero");
        // The record says "Rival" in every row, yet without a targetId the name stays blank.
        EXPECT_EQ(part("right_name")->title(), c.targetId ? "Rival" : "");
        // The opponent's head carries data for a tap only while there is an opponent. The redraw
        // for a pairing without one must not leave an entry behind.
        EXPECT_EQ(room()->controlDataTable.count("right_icon_btn"), c.targetId ? 1u : 0u);
    }
    solo()->setReadyToFight(Value(true));
    room()->onHeroPrepare();
    EXPECT_TRUE(shown("left_icon_ready"));
}

TEST_F(TournamentRoomTest, UpdatesWaitForTheBattleSkipTheGateAndTipAfterElimination) {
    setFight(true);
    // The update is held back during the battle and shows the room right at its end, without a
    // frame being run.
    enter(pairing(0, 0));
    EXPECT_FALSE(room()->isVisible());
    setFight(false);
    EXPECT_TRUE(room()->isVisible()) << "one show at the battle's end";

    room()->hideWnd();
    wm().showWindow("WarfareOpenFrame");
    // An update while the gate is visible is passed over, not kept for later: the room appears
    // below only because updateWnd is called again.
    room()->updateWnd();
    EXPECT_FALSE(room()->isVisible()) << "the gate plays";
    window("WarfareOpenFrame")->hideWnd();

    room()->updateWnd();
    ASSERT_TRUE(room()->isVisible());
    solo()->setFailWar(true);
    room()->updateWnd();
    EXPECT_FALSE(room()->isVisible());
    // The room is hidden already, but an update of an eliminated hero gives the tip again, hence
    // two equal tips in the list.
    room()->updateWnd();
    EXPECT_EQ(tagTips(), (std::vector<std::string>{text("WARFARE_YIBEITAOTAI"), text("WARFARE_YIBEITAOTAI")}));

    // Out of the matches the room goes.
    solo()->setFailWar(false);
    room()->updateWnd();
    // The activity's stage changes first and the event follows, because the room looks up the
    // stage when the event arrives.
    solo()->setStage(Value::record({{"stage", WUDOU_STAGE::JIESHU}}));
    deliver(EventDefine::WARFARE_STAGE_UPDATE);
    EXPECT_FALSE(room()->isVisible());
    EXPECT_EQ(timersOf(room()), 0);
}

TEST_F(TournamentRoomTest, ReadyOpensTheEditorOnTheQueueAndSendsTheFormationBySlot) {
    // The queue is keyed by slot, so slots 1 and 4 are taken and the gap between them is part of
    // the data.
    Value queue = Value::table();
    queue.set(1, 1001);
    queue.set(4, 1002);
    solo()->setWarfareQueue(queue);
    // Per pet, the first number decides: 0 keeps 1001 out of the fight, whatever the second number
    // is, and 1 lets 1002 in. A pet without an entry, such as 1003, may fight too.
    Value tear = Value::table();
    tear.set(1001, Value::list({0, 5}));
    tear.set(1002, Value::list({1, 5}));
    solo()->setTearQueue(tear);
    enter(pairing(1, 30));
    // The same button is tapped in two waiting states. Only ZHUNBEI opens the editor; in DENGDAI
    // the tap gets through but has no effect.
    solo()->setWarState(WAR_WAITTING_STATE::DENGDAI);
    tapOk("WarfareHouseFrame/ready");
    // Fetching the window does not show it, so its visibility is still the tap's doing.
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    EXPECT_FALSE(editor->isVisible()) << "waiting: nothing";
    solo()->setWarState(WAR_WAITTING_STATE::ZHUNBEI);
    tapOk("WarfareHouseFrame/ready");
    ASSERT_TRUE(editor->isVisible());
    auto* house = window<WarfareHouseFrame>("WarfareHouseFrame");
    EXPECT_FALSE(house->isPetFightAble(1001).get("enable").truthy());
    EXPECT_EQ(house->isPetFightAble(1001).get("message").toString(), text("SKYTOWER_BUXIAJINZHI"));
    EXPECT_TRUE(house->isPetFightAble(1002).get("enable").truthy());
    EXPECT_TRUE(house->isPetFightAble(1003).get("enable").truthy());

    // The formation has six places, with 0 for an empty one. Only the filled places are sent, each
    // with its slot counted from 1: place 2 gives slot 2 with 1002, and place 5 gives slot 5 with
    // 1005.
    house->sendPrepareQueue(0, {0, 1002, 0, 0, 1005, 0});
    const Value sent = lastSent(opCodes::C2G_WUDOU_SET_READY).get("queue");
    ASSERT_EQ(sent.len(), 2u);
    EXPECT_EQ(sent.get(1).get("slot").toInteger(), 2);
    EXPECT_EQ(sent.get(1).get("entry").toInteger(), 1002);
    EXPECT_EQ(sent.get(2).get("slot").toInteger(), 5);
    house->sendPrepareQueue(0, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(lastSent(opCodes::C2G_WUDOU_SET_READY).get("queue").len(), 0u) << "an empty queue is sent";
}

TEST_F(TournamentRoomTest, TheTeamRoomShowsThreeASideAndReadiesThroughTheTeamWindow) {
    Value info = pairing(1, 20, 9);
    // One mark speaks for the whole opposing team, so it sets the stamps of all three members at
    // once.
    info.set("targetReady", true);
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        info.set("myName" + k, "Me" + k);
        info.set("myBody" + k, 18000);
        info.set("myLevel" + k, 40);
        info.set("targetName" + k, "Foe" + k);
    }
    enter(info, "WarfareTeamHouseFrame");
    const char* w = "WarfareTeamHouseFrame";
    ASSERT_TRUE(room(w)->isVisible());
    snapshotIfRequested("WarfareTeamHouseFrame_paired", room(w)->getRootFrame());
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        EXPECT_EQ(part("left" + k + "_name", w)->title(), "Me" + k);
        EXPECT_EQ(part("right" + k + "_name", w)->title(), "Foe" + k);
        EXPECT_TRUE(shown("right_icon" + k + "_ready", w));
        EXPECT_TRUE(shown("left_icon" + k + "_ready", w));
    }
    // Storing nil takes the mark away, which stands for a pairing whose answer has no targetReady.
    info.set("targetReady", Value());
    enter(info, w);
    EXPECT_FALSE(shown("right_icon2_ready", w)) << "no mark: no stamps";

    // The hero leads a team of one, so the button acts for the captain.
    joinTeam({10001}, 10001);
    clearSent();
    tapOk("WarfareTeamHouseFrame/ready");
    auto* members = window<TeamMemberFrame>("TeamMemberFrame");
    EXPECT_TRUE(members->isVisible());
    // The team window is shared with other uses, and its type tells it which one it serves.
    EXPECT_EQ(members->getWindowType(), 4);
    // The notice tells the team how far the captain is: 1 when the ready button opens the window,
    // 2 once the queue has been sent. The key names the activity it belongs to.
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_MEMBER_NOTICE).get("value").toInteger(), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_MEMBER_NOTICE).get("key").toInteger(), ConfigTeamStatus::ACTIVITY_TEAMWARFARE);
    EXPECT_TRUE(window<WarfareTeamHouseFrame>(w)->sendPrepareQueue().truthy());
    EXPECT_EQ(lastSent(opCodes::C2G_WUDOUTEAM_SET_READY).get("ready").toInteger(), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_MEMBER_NOTICE).get("value").toInteger(), 2);
    members->hideWnd();

    Value tear = Value::table();
    tear.set(1001, Value::list({0}));
    team()->setTearQueue(tear);
    EXPECT_FALSE(team()->onTeamPetLimit(1001).get("enable").truthy()) << "greyed in the picker";

    // Leaving stops the tournament's screen.
    team()->clearCalls();
    team()->setFailWar(true);
    room(w)->updateWnd();
    EXPECT_FALSE(room(w)->isVisible());
    EXPECT_EQ(team()->calls(), std::vector<std::string>{"StopActivity"});
}

// ---- the lists

class TournamentListTest : public TournamentTest {
protected:
    // Row k, counted from 1, has the id 499 + k and the name P followed by k. The index grows by 2
    // instead of 1, so row 2 carries index 3 and a rank taken from the row number would be
    // noticed.
    static Value entrants(int n, int64_t firstIndex = 1) {
        Value list = Value::table();
        for (int i = 0; i < n; ++i)
            list.push(Value::record({{"id", 500 + i}, {"name", "P" + std::to_string(i + 1)}, {"body", 18000},
                                     {"index", firstIndex + i * 2}, {"force", 1000 + i}, {"level", 30}}));
        return list;
    }
    TournamentListFrame* list(const char* name) { return window<TournamentListFrame>(name); }
    // Rows are counted from 1, and their controls are named after the row and the part. Long lists
    // make only the rows near the view, so a far row must be scrolled to before its parts are
    // read.
    ui::Control* rowPart(const char* name, int k, const char* part) {
        return list(name)->mElemList[std::string("list_item") + std::to_string(k) + "_" + part];
    }
};

TEST_F(TournamentListTest, RegisteredListsShowTheFirstHundredAndBetListsAll) {
    struct Case {
        const char* window;
        WarfareActivity* object;
        bool apply;
        int shownRows;
    };
    // All lists get 150 entries. Only the solo list of registered heroes stops at 100; the bet
    // list and the cross-server list show every entry.
    const std::vector<Case> cases = {
        {"WarfareRegRankFrame", solo(), true, 100},
        {"WarfareBetFrame", solo(), false, 150},
        {"GlobalWarfareRegRankFrame", global(), true, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        WarfareActivity* a = c.object;
        // The registered lists and the bet lists read different data of the same activity, so the
        // entries must go to the matching setter.
        if (c.apply) a->setApplyList(entrants(150));
        else a->setPlayerList(entrants(150));
        list(c.window)->showWnd();
        frames(5, 50);
        EXPECT_EQ(list(c.window)->scroll->shownCount(), c.shownRows);
        EXPECT_EQ(rowPart(c.window, 2, "rank")->title(),
                  std::string(c.window) == "GlobalWarfareRegRankFrame" ? format(text("PAI_HANG_MING_CI"), 3)
                                                                        : text("WARFARE_BAOMINGPAIMING") + "3")
            << "the entry's own index";
        list(c.window)->hideWnd();
    }
    // An empty list shows no rows.
    solo()->setApplyList(Value::table());
    // The window was shown with 150 entries before. The new show has to clear those rows, not only
    // add none.
    list("WarfareRegRankFrame")->showWnd();
    EXPECT_EQ(list("WarfareRegRankFrame")->scroll->shownCount(), 0);
}

TEST_F(TournamentListTest, TheCurrentBetIsDisabledAndABetTapSendsItsId) {
    solo()->setPlayerList(entrants(3));
    // 501 is the id of row 2.
    solo()->setBetPlayerId(Value(501));
    list("WarfareBetFrame")->showWnd();
    snapshotIfRequested("WarfareBetFrame_bet", list("WarfareBetFrame")->getRootFrame());
    EXPECT_EQ(rowPart("WarfareBetFrame", 2, "bet")->title(), text("WARFARE_YIYAZHU"));
    EXPECT_FALSE(rowPart("WarfareBetFrame", 2, "bet")->isEnabled());
    EXPECT_EQ(rowPart("WarfareBetFrame", 1, "bet")->title(), text("WARFARE_YAZHU"));
    // The button is disabled, so the handler is called directly, with the button as the event's
    // window, to reach its own check for the current bet.
    list("WarfareBetFrame")->onClickBet(Value::record({{"window", Value(rowPart("WarfareBetFrame", 2, "bet"))}}));
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_BET_PLAYER), 0) << "the current bet sends nothing";
    // The tap changes nothing in the row, so the button can be tapped again and sends a second
    // request. The mark moves only when the server's answer comes in.
    tapOk("WarfareBetFrame/list_item3_bet");
    tapOk("WarfareBetFrame/list_item3_bet");
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_BET_PLAYER), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_WUDOU_BET_PLAYER).get("roleId").toInteger(), 502);
    EXPECT_EQ(rowPart("WarfareBetFrame", 3, "bet")->title(), text("WARFARE_YAZHU")) << "until the next refresh";

    // The bet list's answer refreshes the shown list.
    deliverServerEvent(EventDefine::WUDOU_WAR_PLAYERLIST,
                       Value::record({{"team", 0}, {"list", entrants(3)}, {"betId", 502}}));
    EXPECT_EQ(rowPart("WarfareBetFrame", 3, "bet")->title(), text("WARFARE_YIYAZHU"));
    EXPECT_TRUE(rowPart("WarfareBetFrame", 2, "bet")->isEnabled());

    // A hidden bet list's update waits for its next show.
    list("WarfareBetFrame")->hideWnd();
    // Five entries instead of three, so the count after the next show tells whether the list was
    // filled anew.
    solo()->setPlayerList(entrants(5));
    list("WarfareBetFrame")->updateWnd();
    list("WarfareBetFrame")->showWnd();
    EXPECT_EQ(list("WarfareBetFrame")->scroll->shownCount(), 5);
}

TEST_F(TournamentListTest, AFarRowOfALongBetListBetsOnItsEntrantAndAnAnswerBringsTheViewBack) {
    solo()->setPlayerList(entrants(300));
    // The id 749 belongs to row 250, far below the first view.
    solo()->setBetPlayerId(Value(500 + 249));
    TournamentListFrame* bets = list("WarfareBetFrame");
    bets->showWnd();
    frames(5, 50);
    EXPECT_EQ(bets->scroll->shownCount(), 300);
    EXPECT_LT(bets->scroll->madeCount(), 20) << "only the rows near the view are made";
    // Brings row 249 into view and has it made, along with its neighbours 250 and 251, which are
    // read next.
    ASSERT_NE(scrollToRow(bets->scroll, 249), nullptr);
    EXPECT_EQ(rowPart("WarfareBetFrame", 249, "name")->title(), "P249");
    EXPECT_EQ(rowPart("WarfareBetFrame", 250, "bet")->title(), text("WARFARE_YIYAZHU"));
    EXPECT_FALSE(rowPart("WarfareBetFrame", 250, "bet")->isEnabled());
    tapOk("WarfareBetFrame/list_item251_bet");
    // Row 251 has the id 500 + 250. Rows may be reused while scrolling, so this checks that the
    // button sends the entrant now shown in its row.
    EXPECT_EQ(lastSent(opCodes::C2G_WUDOU_BET_PLAYER).get("roleId").toInteger(), 750);

    // The answer refills the list from the top.
    deliverServerEvent(EventDefine::WUDOU_WAR_PLAYERLIST,
                       Value::record({{"team", 0}, {"list", entrants(300)}, {"betId", 750}}));
    // The view had been near row 250, so position 0 means the answer moved it.
    EXPECT_EQ(bets->scroll->getScrollWidget()->scrollPos().y, 0);
    EXPECT_EQ(rowPart("WarfareBetFrame", 1, "name")->title(), "P1");
    // The refill went back to the top, so the far rows have to be brought into view again before
    // they are read.
    ASSERT_NE(scrollToRow(bets->scroll, 251), nullptr);
    EXPECT_EQ(rowPart("WarfareBetFrame", 251, "bet")->title(), text("WARFARE_YIYAZHU"));
    EXPECT_TRUE(rowPart("WarfareBetFrame", 250, "bet")->isEnabled());
}

TEST_F(TournamentListTest, ACrossServerNameLosesItsServerAsPlainText) {
    struct Case {
        std::string name, server, shown;
    };
    // Every occurrence goes, so "Bran(2)x(2)" becomes "Branx". Brackets and dots are taken
    // literally: as a pattern, "." would empty "a.b", but only the dot is removed. A server that
    // does not occur in the name, or an empty one, leaves the name as it is.
    for (const Case& c : {Case{"[S.1]Aria", "[S.1]", "Aria"}, Case{"Bran(2)x(2)", "(2)", "Branx"},
                          Case{"Cora", "S9", "Cora"}, Case{"Dax", "", "Dax"}, Case{"a.b", ".", "ab"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withoutServerName(c.name, c.server), c.shown);
    }
    // The name holds the server once more in front, as a field of its own does. The row shows the
    // two apart, while the head keeps the whole name as its data.
    Value rows = Value::list({Value::record({{"id", 1}, {"name", "[S.1]Aria"}, {"serverName", "[S.1]"}, {"index", 1},
                                             {"level", 50}, {"force", 9}})});
    global()->setApplyList(rows);
    window("GlobalWarfareRegRankFrame")->showWnd();
    auto* frame = window<GlobalWarfareRegRankFrame>("GlobalWarfareRegRankFrame");
    EXPECT_EQ(frame->mElemList["list_item1_name"]->title(), "Aria");
    EXPECT_EQ(frame->mElemList["list_item1_server"]->title(), "[S.1]");
    EXPECT_EQ(frame->controlDataTable.at("list_item1_head").toString(), "[S.1]Aria") << "the card of the whole name";
}

TEST_F(TournamentListTest, TeamRowsNumberByPositionAndShowThreeMembers) {
    // The rows carry no index, so the rank can come only from the position. The numbers come from
    // the loops: row 2 is team 1, so its third member is "T13" with level 40 + 3.
    Value teams = Value::table();
    for (int i = 0; i < 2; ++i) {
        Value row = Value::record({{"id", 90 + i}, {"force", 5000}});
        for (int n = 1; n <= 3; ++n) {
            const std::string k = std::to_string(n);
            row.set("name" + k, "T" + std::to_string(i) + k);
            row.set("level" + k, 40 + n);
            row.set("vip" + k, n);
        }
        teams.push(row);
    }
    team()->setApplyList(teams);
    list("WarfareTeamRegRankFrame")->showWnd();
    EXPECT_EQ(rowPart("WarfareTeamRegRankFrame", 2, "rank")->title(), text("WARFARE_BAOMINGPAIMING") + "2");
    EXPECT_EQ(rowPart("WarfareTeamRegRankFrame", 2, "name3")->title(), "T13");
    EXPECT_EQ(rowPart("WarfareTeamRegRankFrame", 2, "level3")->title(), "Lv 43");
    EXPECT_EQ(rowPart("WarfareTeamRegRankFrame", 2, "vip3")->title(), "3");
    snapshotIfRequested("WarfareTeamRegRankFrame_rows", list("WarfareTeamRegRankFrame")->getRootFrame());
    frames(5, 50);  // the list slides in first
    tapOk("WarfareTeamRegRankFrame/list_item1_vip1");
    EXPECT_TRUE(list("WarfareTeamRegRankFrame")->isVisible()) << "a badge tap does nothing";
    // A new registered list while shown is drawn again.
    deliverServerEvent(EventDefine::WUDOU_WAR_APPLYLIST, Value::record({{"team", 1}, {"list", Value::list({teams.get(2)})}}));
    EXPECT_EQ(list("WarfareTeamRegRankFrame")->scroll->shownCount(), 1);
    EXPECT_EQ(rowPart("WarfareTeamRegRankFrame", 1, "name1")->title(), "T11");
    tapOk("WarfareTeamRegRankFrame/return");
    // The return button starts a slide, and the window is hidden only once the slide has run.
    frames(5, 50);
    EXPECT_FALSE(list("WarfareTeamRegRankFrame")->isVisible()) << "the slide out hides it";
}

// ---- the result screens

class TournamentResultTest : public TournamentTest {
protected:
    // Counts how often a result screen handed control back through the callback of its fight.
    int calls = 0;
    // Builds the event that ends a fight. A null listName leaves the list out. The callback comes
    // with its owner in obj, since a screen does not call it without one; it holds this fixture,
    // so it may run only while the test lives.
    void fightEnd(int fightType, const char* listName, const Value& list, bool won = true) {
        Value param = Value::record({{"fightType", fightType}});
        if (listName) param.set(listName, list);
        Value fn = Value::function([this](std::span<const Value>) {
            ++calls;
            return Value();
        });
        deliver(won ? EventDefine::COMBAT_FIGHT_WIN : EventDefine::COMBAT_FIGHT_LOST,
                Value::record({{"param", param}, {"callBack", fn}, {"obj", Value(FightSystem::getInstance())}}));
    }
    // Two entrants in one flat list with five values each: id, name, body, level and force. The
    // hero is always one of the two. With firstId 10001 the hero comes first and bears the name
    // "First"; otherwise the hero is second, as "Hero".
    static Value soloList(int64_t firstId) {
        return Value::list({firstId, "First", 18000, 40, 900, firstId == 10001 ? 7 : 10001,
                            firstId == 10001 ? "Other" : "Hero", 18001, 41, 800});
    }
    // The trailing underscore sets the windows apart from solo() and team(), which return the
    // activities.
    BaseWnd* solo_() { return window("WarfareAccountFrame"); }
    BaseWnd* team_() { return window("WarfareTeamAccountFrame"); }
    ui::Control* part(BaseWnd* w, const std::string& name) { return w->mElemList[name]; }
    // Gives only the three kinds of pairing query, in the order they were sent, so other messages
    // do not disturb the comparison.
    std::vector<int> prepares() {
        std::vector<int> ids;
        for (const auto& s : sent())
            if (s.id == opCodes::C2G_WUDOU_GET_PREPARE || s.id == opCodes::C2G_WUDOUSERVER_GET_PREPARE ||
                s.id == opCodes::C2G_WUDOUTEAM_GET_PREPARE)
                ids.push_back(s.id);
        return ids;
    }
};

TEST_F(TournamentResultTest, TheSoloResultPutsTheHeroOnTopWonOrLost) {
    // The event for a won or a lost fight is combined with both list orders. The marks follow the
    // order alone: the hero listed first gets "sheng" whichever event came.
    for (bool win : {true, false}) {
        for (bool heroFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << win << heroFirst);
            fightEnd(opFightType::FIGHT_TYPE_WUDOU, "wudouList", soloList(heroFirst ? 10001 : 7), win);
            ASSERT_TRUE(solo_()->isVisible());
            EXPECT_EQ(part(solo_(), "top_mark")->image(), heroFirst ? "sheng" : "bai");
            EXPECT_EQ(part(solo_(), "bottom_mark")->image(), heroFirst ? "bai" : "sheng");
            // The hero is found by id and drawn on top. When the list begins with the other
            // entrant, the two halves change places, so the top shows level 41 and force 800 from
            // the second half.
            EXPECT_EQ(part(solo_(), "top_name")->title(), heroFirst ? "First" : "Hero");
            EXPECT_EQ(part(solo_(), "top_level")->title(), heroFirst ? "Lv 40" : "Lv 41");
            EXPECT_EQ(part(solo_(), "top_force")->title(), format(text("FIGHT_CAMPAIGN_ZHANLI"), heroFirst ? 900 : 800));
            if (win && heroFirst) snapshotIfRequested("WarfareAccountFrame_won", solo_()->getRootFrame());
            tapOk("WarfareAccountFrame/return");
        }
    }
    // One call for each of the four closes by the button.
    EXPECT_EQ(calls, 4);
    // No list: an empty screen that still closes.
    fightEnd(opFightType::FIGHT_TYPE_WUDOU, nullptr, Value());
    EXPECT_EQ(part(solo_(), "top_name")->title(), "");
    tapOk("WarfareAccountFrame/return");
    EXPECT_EQ(calls, 5);
    // A callback without its owner is not called: the return only hides.
    Value fn = Value::function([this](std::span<const Value>) {
        ++calls;
        return Value();
    });
    deliver(EventDefine::COMBAT_FIGHT_WIN,
            Value::record({{"param", Value::record({{"fightType", opFightType::FIGHT_TYPE_WUDOU}})}, {"callBack", fn}}));
    tapOk("WarfareAccountFrame/return");
    EXPECT_FALSE(solo_()->isVisible());
    EXPECT_EQ(calls, 5);
}

TEST_F(TournamentResultTest, TheSoloCloseSendsThePrepareQueriesOfTheRunningTournaments) {
    struct Case {
        bool global, team;
        std::vector<int> sent;
    };
    // The solo query goes out in every case and comes first. The cross-server query and then the
    // team query join it only while their tournaments run.
    const std::vector<Case> cases = {
        {false, false, {opCodes::C2G_WUDOU_GET_PREPARE}},
        {true, true,
         {opCodes::C2G_WUDOU_GET_PREPARE, opCodes::C2G_WUDOUSERVER_GET_PREPARE, opCodes::C2G_WUDOUTEAM_GET_PREPARE}},
        {false, true, {opCodes::C2G_WUDOU_GET_PREPARE, opCodes::C2G_WUDOUTEAM_GET_PREPARE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.global << c.team);
        global()->setStart(c.global);
        team()->setStart(c.team);
        fightEnd(opFightType::FIGHT_TYPE_WUDOU, "wudouList", soloList(10001));
        // Cleared after the show, so that only what the hide sends is compared.
        clearSent();
        solo_()->hideWnd();  // any hide, not only the button
        EXPECT_EQ(prepares(), c.sent);
    }
    EXPECT_EQ(calls, 0) << "a hide without the button hands nothing back";
}

TEST_F(TournamentResultTest, AnotherKindsEventWhileShownKeepsTheShownFightsCallback) {
    fightEnd(opFightType::FIGHT_TYPE_WUDOU, "wudouList", soloList(10001));
    ASSERT_TRUE(solo_()->isVisible());
    // A counter of its own tells the second fight's callback from the one that fightEnd passes.
    int otherCalls = 0;
    Value other = Value::function([&](std::span<const Value>) {
        ++otherCalls;
        return Value();
    });
    const Value teamFight = Value::record({{"fightType", opFightType::FIGHT_TYPE_WUDOUTEAM}});
    deliver(EventDefine::COMBAT_FIGHT_LOST,
            Value::record({{"param", teamFight}, {"callBack", other}, {"obj", Value(FightSystem::getInstance())}}));
    EXPECT_TRUE(team_()->isVisible()) << "the team screen takes its own kind";
    clearSent();
    // The team screen stands over it: the solo screen's button, as its tap would run it.
    window<WarfareAccountFrame>("WarfareAccountFrame")->onReturn(Value());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_EQ(prepares(), std::vector<int>{opCodes::C2G_WUDOU_GET_PREPARE});
    team_()->hideWnd();
    // Hidden, it keeps each event's record and shows for none but its own.
    deliver(EventDefine::COMBAT_FIGHT_LOST,
            Value::record({{"param", teamFight}, {"callBack", other}, {"obj", Value(FightSystem::getInstance())}}));
    EXPECT_FALSE(solo_()->isVisible());
    // The record is kept even though the screen stays hidden, so param describes the last event,
    // not the last fight shown.
    EXPECT_EQ(window<WarfareAccountFrame>("WarfareAccountFrame")->param.get("fightType").toInteger(),
              opFightType::FIGHT_TYPE_WUDOUTEAM);
    team_()->hideWnd();
}

TEST_F(TournamentResultTest, TheTeamResultFindsTheHeroInTeamOneAndAMemberClosesByItself) {
    Value list = Value::table();
    // Six members with three values each: names stand at 1, 4, 7, 10, 13 and 16, and the other
    // places are filled with a number. Places 1 to 9 are team 1, and 10 to 18 are team 2. There
    // are no ids, so the hero is found by name.
    for (int i = 1; i <= 18; ++i) list.push(Value((i - 1) % 3 == 0 ? Value("N" + std::to_string(i)) : Value(18000)));
    list.set(13, "Hero");  // the hero as team 2's second member
    fightEnd(opFightType::FIGHT_TYPE_WUDOUTEAM, "wudouTeamList", list);
    ASSERT_TRUE(team_()->isVisible());
    // The hero's team is drawn on the left. As team 2 it gets "bai", and team 1 moves to the
    // right; found in team 1 it gets "sheng".
    EXPECT_EQ(part(team_(), "left_mark")->image(), "bai");
    EXPECT_EQ(part(team_(), "left2_name")->title(), "Hero") << "team 2 on the left";
    EXPECT_EQ(part(team_(), "right1_name")->title(), "N1");
    tapOk("WarfareTeamAccountFrame/return");
    // The old place gets its own name back first, so the hero stands in the list only once.
    list.set(13, "N13");
    list.set(4, "Hero");
    fightEnd(opFightType::FIGHT_TYPE_WUDOUTEAM, "wudouTeamList", list);
    EXPECT_EQ(part(team_(), "left_mark")->image(), "sheng");
    EXPECT_EQ(part(team_(), "left2_name")->title(), "Hero");
    snapshotIfRequested("WarfareTeamAccountFrame_won", team_()->getRootFrame());
    tapOk("WarfareTeamAccountFrame/return");
    // Team 1's first and third members find the hero as well.
    for (const int at : {1, 7}) {
        SCOPED_TRACE(at);
        // Resets all three names of team 1, since the hero may still stand at the place of the
        // step before.
        for (const int name : {1, 4, 7}) list.set(name, "N" + std::to_string(name));
        list.set(at, "Hero");
        fightEnd(opFightType::FIGHT_TYPE_WUDOUTEAM, "wudouTeamList", list);
        EXPECT_EQ(part(team_(), "left_mark")->image(), "sheng");
        tapOk("WarfareTeamAccountFrame/return");
    }
    list.set(1, "N1");
    list.set(7, "N7");
    list.set(4, "Hero");

    // A member who is not the captain: the screen closes itself after 2000 ms as the button does.
    joinTeam({7, 10001}, 7);
    // The closes above have raised the counter, so it starts again for the close by time.
    calls = 0;
    clearSent();
    fightEnd(opFightType::FIGHT_TYPE_WUDOUTEAM, "wudouTeamList", list);
    // 1.9 s are short of the limit, and two more frames make 2.1 s.
    frames(19, 100);
    EXPECT_TRUE(team_()->isVisible());
    frames(2, 100);
    EXPECT_FALSE(team_()->isVisible());
    EXPECT_EQ(calls, 1);
    // Closing the team result asks for the team's health again, here without a tap.
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUTEAM_QUERY_HPRP), 1);
    // The captain's screen waits for the button.
    joinTeam({7, 10001}, 10001);
    fightEnd(opFightType::FIGHT_TYPE_WUDOUTEAM, "wudouTeamList", list);
    frames(30, 100);
    EXPECT_TRUE(team_()->isVisible());
    // For the captain no timer is started at all, so nothing is left to close the screen after the
    // 3 s.
    EXPECT_EQ(timersOf(team_()), 0);
}

TEST_F(TournamentResultTest, RelicFightsShowTheirSidesAndAMiniMineOnlyATip) {
    // An attacker's record holds the name second and the level third. Only one of three seats is
    // filled, so the other two must be drawn empty.
    const Value attackers = Value::list({Value::list({1, "Ann", 33, 18000})});
    fightEnd(opFightType::FIGHT_TYPE_RELIC, "relicFightInfo",
             Value::record({{"leftWin", true}, {"leftTeam", attackers}, {"isPvP", false}}));
    ASSERT_TRUE(team_()->isVisible());
    EXPECT_EQ(part(team_(), "title")->title(), text("REILC_TEAM_CONTENT9"));
    EXPECT_EQ(part(team_(), "left_mark")->image(), "sheng");
    EXPECT_EQ(part(team_(), "left1_name")->title(), "Ann");
    EXPECT_EQ(part(team_(), "left1_level")->title(), "Lv 33");
    // An empty seat keeps a plain frame and a blank name, so nothing of an earlier result stays in
    // it.
    EXPECT_EQ(part(team_(), "left2_frame")->image(), "kuang_1");
    EXPECT_EQ(part(team_(), "left2_name")->title(), "");
    // With isPvP false there are no defending players. The first seat on the right shows a fixed
    // text without a level, and the third stays empty.
    EXPECT_EQ(part(team_(), "right1_name")->title(), text("MY_RELIC_TEXT9"));
    EXPECT_EQ(part(team_(), "right1_level")->title(), "");
    EXPECT_EQ(part(team_(), "right3_frame")->image(), "kuang_1");
    // 3 s are longer than the 2 s after which a team member's tournament result closes by itself.
    frames(30, 100);
    EXPECT_TRUE(team_()->isVisible()) << "a relic result waits for the button";
    clearSent();
    tapOk("WarfareTeamAccountFrame/return");
    EXPECT_EQ(calls, 1);
    // The return hands back to the fight as usual, but the health query belongs to the team
    // tournament and is left out.
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUTEAM_QUERY_HPRP), 0);

    fightEnd(opFightType::FIGHT_TYPE_MINIRELICMINE, nullptr, Value());
    EXPECT_FALSE(team_()->isVisible());
    EXPECT_EQ(tagTips(), std::vector<std::string>{text("REILC_TEAM_CONTENT10")});
    // Still 1 from the relic fight before: for this kind no screen opens, and the event's callback
    // is not called either.
    EXPECT_EQ(calls, 1);
}

// ---- a match from end to end

TEST_F(TournamentRoomTest, AMatchRunsFromTheHubsEnterToTheNextPairing) {
    // The stage comes from SetUp. Being registered is what makes the enter button open the gate
    // and ask for the pairing, not for the replays.
    solo()->setApply(true);
    solo()->setStageInfo(Value::record({{"stage", WUDOU_STAGE::BISAI}, {"applyCount", 8}}));
    wm().showWindow("WarfareFrame");
    frames(5, 50);
    clearSent();
    tapOk("WarfareFrame/enter");
    EXPECT_TRUE(window("WarfareOpenFrame")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_GET_PREPARE), 1);

    // The pairing's answer while the gate plays shows nothing; the next one shows the room.
    const Value answer = Value::record({{"team", 0}, {"info", pairing(1, 30, 7)}, {"isOnWarStage", true}});
    deliverServerEvent(EventDefine::WUDOU_WAR_PREPARE, answer);
    EXPECT_FALSE(room()->isVisible());
    // 2.1 s let the gate play to its end. The room does not catch up on the first answer by
    // itself, which is why the same answer is delivered again.
    frames(21, 100);
    deliverServerEvent(EventDefine::WUDOU_WAR_PREPARE, answer);
    ASSERT_TRUE(room()->isVisible());
    EXPECT_EQ(part("right_name")->title(), "Rival");

    tapOk("WarfareHouseFrame/ready");
    // One pet in the first place of six gives a queue with a single entry.
    window<WarfareHouseFrame>("WarfareHouseFrame")->sendPrepareQueue(0, {1001, 0, 0, 0, 0, 0});
    EXPECT_EQ(lastSent(opCodes::C2G_WUDOU_SET_READY).get("queue").len(), 1u);
    // The editor is closed by hand, since sending the formation directly does not go through its
    // own buttons.
    window("EmbattleFrame")->hideWnd();

    // The fight: the screens are saved, the result shows, its close brings the next pairing.
    setFight(true);
    int handedBack = 0;
    Value fn = Value::function([&](std::span<const Value>) {
        ++handedBack;
        return Value();
    });
    // The list holds only the hero's five values and no opponent, and the result must still be
    // shown.
    deliver(EventDefine::COMBAT_FIGHT_WIN,
            Value::record({{"param", Value::record({{"fightType", opFightType::FIGHT_TYPE_WUDOU},
                                                    {"wudouList", Value::list({10001, "Hero", 18000, 30, 500})}})},
                           {"callBack", fn}, {"obj", Value(FightSystem::getInstance())}}));
    ASSERT_TRUE(window("WarfareAccountFrame")->isVisible());
    // The battle has to be over before the next pairing arrives, because the room holds its
    // updates back while a fight runs.
    setFight(false);
    // Drops the query of the enter button, so the one counted below is sent by the result's close.
    clearSent();
    tapOk("WarfareAccountFrame/return");
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_GET_PREPARE), 1);
    // A different id, name and score set this pairing apart from the first, so the checks below
    // cannot pass on what the room drew before the fight.
    Value next = pairing(1, 30, 8);
    next.set("targetName", "Next");
    next.set("myWinCount", 1);
    deliverServerEvent(EventDefine::WUDOU_WAR_PREPARE, Value::record({{"team", 0}, {"info", next}}));
    EXPECT_TRUE(room()->isVisible());
    EXPECT_EQ(part("right_name")->title(), "Next");
    EXPECT_EQ(part("myWin")->title(), "1");
}

}  // namespace
}  // namespace rpg::test
