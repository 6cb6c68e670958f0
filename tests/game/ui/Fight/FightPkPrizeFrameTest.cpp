/*
 * Tests the window that shows a field battle's result, with the player on the left and the
 * opponent on the right. A test delivers a win or a loss through result(), then reads what the
 * window drew through rows(), status() and part(). The delivered record supplies the rewards,
 * statuses and opponent, while the team, temple, camp war or trial state set beforehand decides
 * which of them appear. Tapping return closes the window and runs the event's continuation, which
 * the fixture counts. Tests with several results close the window between them, so each result
 * starts from a hidden window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Fight/FightPkPrizeFrame.h"
#include "support/SampleGame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using namespace opFightType;
using opStatusType::STATUS_TYPE_BAOTU;
using opStatusType::STATUS_TYPE_EREN;
using opStatusType::STATUS_TYPE_MOTOU;
using opStatusType::STATUS_TYPE_TEAM;
using Rows = std::vector<std::string>;

// Turns a control's title colour back into a name, so that an expected row can be written as plain
// text. A control without a title colour gives "none" and a colour outside the five names gives
// "other", so an unexpected colour fails the comparison in readable form.
std::string colorName(const ui::Control* c) {
    const auto color = c->titleColor();
    if (!color) return "none";
    for (const char* name : {"lime", "red", "cyan", "navajowhite", "white"})
        if (ui::colorByName(name) == *color) return name;
    return "other";
}

class FightPkPrizeFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Value info = sample::hero();
        // The left portrait follows from this body: 18000 is expected as the image pet_3000.
        info.set("body", 18000);
        RoleSystem::getInstance()->setHeroInfo(info);
    }
    FightPkPrizeFrame* frame() { return window<FightPkPrizeFrame>("FightPkPrizeFrame"); }
    ui::Control* part(const std::string& name) { return frame()->mElemList[name]; }

    // The fields in order are the look, the name, the level and the player's id. Look 18001 is
    // expected as the portrait pet_3001, and 20002 is the key under which the temple test stores
    // this player's holdings.
    static Value opponent() { return Value::list({18001, "Rival", 41, 20002}); }
    // A field battle's result with the continuation that counts its calls.
    void result(bool won, const Value& common, int fightType = FIGHT_TYPE_PK) {
        Value param = Value::record({{"fightType", fightType}, {"commonList", common}});
        // The continuation holds the fixture by pointer, so it can run only while the test lives.
        // It notes its first argument, which lets a test check that the window hands on the
        // event's obj.
        Value fn = Value::function([this](std::span<const Value> args) {
            ++calls;
            if (!args.empty()) lastOwner = args[0].object();
            return Value();
        });
        deliver(won ? EventDefine::COMBAT_FIGHT_WIN : EventDefine::COMBAT_FIGHT_LOST,
                Value::record({{"param", param}, {"callBack", fn}, {"obj", Value(FightSystem::getInstance())}}));
    }
    // The shown reward rows of a side, "icon text colour" each.
    Rows rows(const std::string& side) {
        Rows out;
        for (int i = 1; i <= FightPkPrizeFrame::kRows; ++i) {
            const std::string row = side + "_row" + std::to_string(i) + "_";
            // A row counts by its background alone. Hidden rows are left out instead of giving
            // empty strings, so an empty list means that the side shows no reward.
            if (!part(row + "bg")->isVisible()) continue;
            ui::Control* text = part(row + "text");
            out.push_back(part(row + "icon")->image() + " " + text->title() + " " + colorName(text));
        }
        return out;
    }
    // The side's status row as "icon text", or "" when hidden.
    std::string status(const std::string& side) {
        if (!part(side + "_status_bg")->isVisible()) return "";
        return part(side + "_status_icon")->image() + " " + part(side + "_status_text")->title();
    }
    template <class T>
    T* running(const char* id) {
        T* a = T::New(id);
        // The temple test later clears this mark alone, leaving the activity registered, to hand
        // the rows over to the camp war.
        a->setInside(true);
        ActivitySystem::getInstance()->addActivity(a);
        return a;
    }

    // Adds up over the whole test and is not reset between results, so the expected values are
    // running totals.
    int calls = 0;
    Object* lastOwner = nullptr;
};

// The left side shows the record's change and the right side the same change with its sign turned:
// {40019, 5} gives "5 cyan" on the left and "-5 red" on the right. Losses are red, while a gained
// fragment has the colour of its kind, cyan for 40019 and navajowhite for 40020.
TEST_F(FightPkPrizeFrameTest, FragmentAndTicketRows) {
    struct Case {
        const char* what;
        bool won;
        Value common;
        Rows mine, theirs;
    };
    // A ticket of 0 does not mean that nothing happened: with the lost battle it stands for one
    // ticket gone, -1 on the left and 1 on the right. Entry 40001 yields no row although its count
    // is 5.
    const Case cases[] = {
        {"won fragment", true, Value::record({{"piece", Value::list({40019, 5})}}),
         {"suiPian_lan 5 cyan"}, {"suiPian_lan -5 red"}},
        {"lost fragment", false, Value::record({{"piece", Value::list({40019, -5})}}),
         {"suiPian_lan -5 red"}, {"suiPian_lan 5 cyan"}},
        {"ticket alone, won one", true, Value::record({{"ticket", 1}}), {"TB_lingPai 1 lime"}, {"TB_lingPai -1 red"}},
        {"fragment first, then the ticket lost", false,
         Value::record({{"piece", Value::list({40020, -2})}, {"ticket", 0}}),
         {"suiPian_jin -2 red", "TB_lingPai -1 red"}, {"suiPian_jin 2 navajowhite", "TB_lingPai 1 lime"}},
        {"no fragment kind", true, Value::record({{"piece", Value::list({40001, 5})}}), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        result(c.won, c.common);
        ASSERT_TRUE(frame()->isVisible());
        EXPECT_EQ(rows("left"), c.mine);
        EXPECT_EQ(rows("right"), c.theirs);
        EXPECT_EQ(part("titleImage")->image(), c.won ? "shengLi" : "shiBai");
        EXPECT_EQ(part("left_mark")->image(), c.won ? "sheng" : "bai");
        EXPECT_EQ(part("right_mark")->image(), c.won ? "bai" : "sheng");
        EXPECT_EQ(part("left_name")->title(), "Hero");
        EXPECT_EQ(part("left_level")->title(), "Lv30");
        EXPECT_EQ(part("left_head")->image(), "pet_3000");
        ASSERT_TRUE(tap("FightPkPrizeFrame/return"));
    }
}

// A plain team member sees no status of their own, while the opponent's status does not depend on
// the player's team.
TEST_F(FightPkPrizeFrameTest, OwnStatusOnlyOutsideATeamOrForItsCaptain) {
    struct Case {
        const char* what;
        bool team, captain, shown;
    };
    const Case cases[] = {
        {"no team", false, false, true},
        {"a member", true, false, false},
        {"the captain", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamSystem::getInstance()->setTeam(c.team, c.captain);
        // The villain bit comes before the others; team bits are no field status.
        result(true, Value::record({{"status", STATUS_TYPE_EREN | STATUS_TYPE_MOTOU | STATUS_TYPE_TEAM},
                                    {"targetStatus", STATUS_TYPE_BAOTU | STATUS_TYPE_MOTOU}}));
        EXPECT_EQ(status("left"), c.shown ? "TB_eRen " + Localize_cns("HUNDUNSHIJIE43") : "");
        EXPECT_EQ(status("right"), "TB_baoTu " + Localize_cns("HUNDUNSHIJIE44")) << "the opponent's in any case";
        ASSERT_TRUE(tap("FightPkPrizeFrame/return"));
    }
    // The last case left the player as captain, so the team rule does not hide the left row here.
    // It stays empty because the team bit alone maps to no status, just as 0 does on the right.
    result(true, Value::record({{"status", STATUS_TYPE_TEAM}, {"targetStatus", 0}}));
    EXPECT_EQ(status("left"), "");
    EXPECT_EQ(status("right"), "");
}

// With both activities running, the temple decides the rows, and prize, ticket and status in the
// same record are ignored. Once the temple is over, the same kind of record is read by the camp
// war's rules.
TEST_F(FightPkPrizeFrameTest, LightTempleTakesTheRowsOverTheCampWar) {
    auto* temple = running<LightTempleActivity>(ActivityDefine::LightTemple);
    running<CampWarActivity>(ActivityDefine::CampWar);
    // Each pair is {big, small} under a player's id, 20002 for the opponent and 10001 for the
    // hero. A zero gets no row, so {3, 0} shows only the big piece, while {1, 4} shows both.
    temple->setBuffInfo(20002, Value::list({3, 0}));
    temple->setBuffInfo(10001, Value::list({1, 4}));
    struct Case {
        const char* what;
        bool won;
        Value common;
        Rows mine, theirs;
    };
    // The order is own points, own coins, opponent's points, opponent's coins. The camp war cases
    // below show it: {5, 100, 0, 7} gives 100 coins and 5 points on the left, and only 7 coins on
    // the right because 0 points get no row.
    const Value prize = Value::list({5, 100, 3, 7});
    const Case cases[] = {
        {"pieces told, big before small", true,
         Value::record({{"piece", Value::record({{"smallCount", -1}, {"bigCount", 2}})},
                        {"prize", prize}, {"ticket", 1}, {"status", STATUS_TYPE_EREN}}),
         {"shenxiang_b_2 2 lime", "shenxiang_a_2 -1 red"}, {"shenxiang_b_2 -2 red", "shenxiang_a_2 1 lime"}},
        {"won: the opponent's holdings", true, Value::record({{"target", opponent()}, {"prize", prize}}),
         {"shenxiang_b_2 3 lime"}, {"shenxiang_b_2 -3 red"}},
        {"lost: the player's own", false, Value::record({{"target", opponent()}}),
         {"shenxiang_b_2 -1 red", "shenxiang_a_2 -4 red"}, {"shenxiang_b_2 1 lime", "shenxiang_a_2 4 lime"}},
        {"won without an opponent: nothing held", true, Value::record({{"ticket", 1}}), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        result(c.won, c.common);
        EXPECT_EQ(rows("left"), c.mine);
        EXPECT_EQ(rows("right"), c.theirs);
        EXPECT_EQ(status("left"), "") << "no status row in the temple";
        ASSERT_TRUE(tap("FightPkPrizeFrame/return"));
    }

    // The temple over: the camp war's coins and points, a ticket over its first row.
    temple->setInside(false);
    result(true, Value::record({{"prize", Value::list({5, 100, 0, 7})}}));
    EXPECT_EQ(rows("left"), (Rows{"jinBi_da 100 lime", "icon_zy_jifen_1 5 lime"}));
    EXPECT_EQ(rows("right"), (Rows{"jinBi_da 7 lime"}));
    ASSERT_TRUE(tap("FightPkPrizeFrame/return"));
    // The ticket takes the place of the coins and not of the points: the left side keeps its 5
    // points in the second row, and the right side, which had coins only, is left with the lost
    // ticket.
    result(true, Value::record({{"prize", Value::list({5, 100, 0, 7})}, {"ticket", 1}}));
    EXPECT_EQ(rows("left"), (Rows{"TB_lingPai 1 lime", "icon_zy_jifen_1 5 lime"}));
    EXPECT_EQ(rows("right"), (Rows{"TB_lingPai -1 red"}));
}

// The card is asked for by the opponent's name, so the button makes sense only when the record
// names a player.
TEST_F(FightPkPrizeFrameTest, OpponentCardOnlyForARealPlayer) {
    result(true, Value::record({{"target", opponent()}}));
    EXPECT_EQ(part("right_name")->title(), "Rival");
    EXPECT_EQ(part("right_level")->title(), "Lv41");
    EXPECT_EQ(part("right_head")->image(), "pet_3001");
    ASSERT_TRUE(tap("FightPkPrizeFrame/playerInfo"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Rival");
    EXPECT_TRUE(frame()->isVisible()) << "the result stays open under the card";
    frame()->hideWnd();

    // The trial robot: its look, name and level, and no card to open.
    auto* trial = running<TestBrokenHistoryActivity>(ActivityDefine::TestBrokenHistory);
    // The result delivered next has no target, so the right side has to come from this robot. Its
    // look 301 is used in the portrait's name as it stands.
    trial->PkRobot(Value::record({{"id", 9}, {"body", 301}, {"name", "Dummy"}, {"level", 12}}));
    result(false, Value::record({{"ticket", 0}}));
    EXPECT_EQ(part("right_name")->title(), "Dummy");
    EXPECT_EQ(part("right_level")->title(), "Lv12");
    EXPECT_EQ(part("right_head")->image(), "pet_301");
    EXPECT_FALSE(part("playerInfo")->isVisible());
    // The tap has to fail as well, since a hidden button must not take input.
    EXPECT_FALSE(tap("FightPkPrizeFrame/playerInfo"));
}

// Follows one continuation from delivery to its single run. The window may be hidden and shown
// again, but the continuation is used up by the first return.
TEST_F(FightPkPrizeFrameTest, OneCallbackPerLeaveAndOnlyFieldBattlesShow) {
    EXPECT_EQ(registrationsOf(frame()),
              (std::multiset<std::string>{EventDefine::COMBAT_FIGHT_LOST, EventDefine::COMBAT_FIGHT_WIN}))
        << "made at start, listening before any battle";
    result(true, Value::record({{"ticket", 1}}), FIGHT_TYPE_COMMON);
    EXPECT_FALSE(frame()->isVisible()) << "other kinds belong to the other screens";

    result(true, Value::record({{"target", opponent()}, {"ticket", 1}}));
    // Five seconds pass, and neither the window closes nor the continuation runs without a tap.
    frames(50, 100);
    EXPECT_TRUE(frame()->isVisible()) << "no timer closes it";
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(tap("FightPkPrizeFrame/return"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastOwner, FightSystem::getInstance());
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_FALSE(frame()->getRootFrame()->isVisible());

    // A later non-field result keeps its record but leaves the screen alone; showing again calls once.
    result(false, Value::record({{"ticket", 0}}), FIGHT_TYPE_RELIC);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_EQ(frame()->param.get("fightType").toInteger(), FIGHT_TYPE_RELIC);
    // The relic result did not open the window, yet its continuation was stored with its record.
    // Opening by hand and tapping return therefore brings the total from 1 to 2, and the second
    // round finds nothing left to run.
    frame()->showWnd();
    ASSERT_TRUE(tap("FightPkPrizeFrame/return"));
    frame()->showWnd();
    ASSERT_TRUE(tap("FightPkPrizeFrame/return"));
    EXPECT_EQ(calls, 2) << "a continuation runs once";
    EXPECT_EQ(registrationsOf(frame()).size(), 2u) << "kept after the hide";

    // A result without an owner only hides.
    deliver(EventDefine::COMBAT_FIGHT_WIN,
            Value::record({{"param", Value::record({{"fightType", FIGHT_TYPE_PK}, {"commonList", Value::table()}})},
                           {"callBack", Value::function([this](std::span<const Value>) { ++calls; return Value(); })}}));
    // The record does carry a continuation, but without obj it is not run, so the total stays at
    // 2.
    ASSERT_TRUE(tap("FightPkPrizeFrame/return"));
    EXPECT_EQ(calls, 2);
}

TEST_F(FightPkPrizeFrameTest, Snapshot) {
    // Outside a team the player's own status row is drawn too, so the picture covers rewards and
    // statuses on both sides.
    TeamSystem::getInstance()->setTeam(false);
    result(true, Value::record({{"target", opponent()},
                                {"piece", Value::list({40019, 5})},
                                {"ticket", 1},
                                {"status", STATUS_TYPE_EREN},
                                {"targetStatus", STATUS_TYPE_MOTOU}}));
    frames(2, 16);
    // One row for the fragment and one for the ticket. Checking this before the picture separates
    // wrong data from wrong drawing.
    EXPECT_EQ(rows("left").size(), 2u);
    EXPECT_TRUE(drawsAPicture("FightPkPrizeFrame", frame()->getRootFrame()));
}

}  // namespace
}  // namespace rpg::test
