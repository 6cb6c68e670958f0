/*
 * Delivers won and lost battle results as events and checks which of the five result windows
 * opens, how often the continuation has run by then, and that leaving the window runs it exactly
 * once more. The test walks one table of cases, and each row passes through the fixture's
 * result(), shown() and calls. The rows share the same windows and the same counter, so a row has
 * to end with no result window open before the next one can be judged. Rows without an exit
 * control end after the first checks, since they expect no window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/StandInWnd.h"
#include "support/SampleGame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using namespace opFightType;

// The result windows hear every result; each answers its own kinds of battle, and a kind
// with no window of its own calls the continuation at once or leaves it to other subsystems.
class FightResultRoutingTest : public WindowTest {
protected:
    // The base set-up runs first because the role system and the window lookups below build on it.
    // The hero is in place before the first window is fetched and before a result arrives.
    void SetUp() override {
        WindowTest::SetUp();
        RoleSystem::getInstance()->setHeroInfo(sample::hero());
        for (const char* name : kResultWindows) window(name);  // made at start: fetch them
    }
    static constexpr const char* kResultWindows[] = {"FightPrizeFrame", "FightLostFrame", "FightPkPrizeFrame",
                                                     "WarfareAccountFrame", "WarfareTeamAccountFrame"};

    // Sends one result in the shape the windows listen for. The kind is written twice, to the
    // fight system and into the event's param, so a listener reads the same kind from either
    // place. The callBack value stands for the continuation of the battle flow, and here it only
    // counts its runs.
    void result(bool won, int fightType, const Value& common) {
        FightSystem::getInstance()->setCurFightType(fightType);
        deliver(won ? EventDefine::COMBAT_FIGHT_WIN : EventDefine::COMBAT_FIGHT_LOST,
                Value::record({{"param", Value::record({{"fightType", fightType}, {"commonList", common}})},
                               {"callBack", Value::function([this](std::span<const Value>) {
                                    // The lambda holds a pointer to the fixture, so it may only be
                                    // called while the running test is alive.
                                    ++calls;
                                    return Value();
                                })},
                               {"obj", Value(FightSystem::getInstance())}}));
    }
    // Joins the names of all visible result windows with spaces, in the order of kResultWindows.
    // Two windows open together would give "FightPrizeFrame FightLostFrame", which equals no
    // expected value, so comparing with a single name also proves that the others stayed closed.
    std::string shown() {
        std::string out;
        for (const char* name : kResultWindows)
            if (window(name)->isVisible()) out += (out.empty() ? "" : " ") + std::string(name);
        return out.empty() ? "none" : out;
    }

    // Runs of the continuation since the current row began. The fixture lives through the whole
    // table, so the loop sets it back to zero for each row.
    int calls = 0;
};

TEST_F(FightResultRoutingTest, WhichWindowAnswersWhichResult) {
    const Value items = Value::record({{"itemList", Value::list({Value::list({6001, 2, 0})})}});
    const Value none = Value::table();
    struct Case {
        bool won;
        int fightType;
        const char* what;
        Value common;
        const char* window;  // the window shown, or "none"
        // Runs counted right after delivery, before a frame passes or a tap is made. Zero together
        // with "none" means that these windows neither show the result nor continue the battle.
        int callsAtOnce;
        // Null in the rows that open no window, where there is nothing to leave.
        const char* exit;  // the control that leaves it
    };
    const char* prize = "FightPrizeFrame";
    const char* lost = "FightLostFrame";
    const char* pk = "FightPkPrizeFrame";
    const char* solo = "WarfareAccountFrame";
    const char* team = "WarfareTeamAccountFrame";
    const Case cases[] = {
        {true, FIGHT_TYPE_COMMON, "story stage", items, prize, 0, "FightPrizeFrame/return"},
        {true, FIGHT_TYPE_DAILY, "daily", items, prize, 0, "FightPrizeFrame/return"},
        {true, FIGHT_TYPE_CHAMPION, "arena", items, prize, 0, "FightPrizeFrame/return"},
        {true, FIGHT_TYPE_RECRUIT, "recruit with items", items, prize, 0, "FightPrizeFrame/return"},
        {true, FIGHT_TYPE_RECRUIT, "recruit without items: closes through confirm", none, "none", 1, nullptr},
        {true, FIGHT_TYPE_TASK, "task", items, prize, 0, "FightPrizeFrame/return"},
        {true, FIGHT_TYPE_EVENT, "event", items, prize, 0, "FightPrizeFrame/return"},
        {true, FIGHT_TYPE_FOREST, "forest", items, prize, 0, "FightPrizeFrame/return"},
        {true, FIGHT_TYPE_DEADFIELD, "dead field", items, prize, 0, "FightPrizeFrame/return"},
        {true, FIGHT_TYPE_WORLDBOSS, "world boss: called back at once", items, "none", 1, nullptr},
        {true, FIGHT_TYPE_PK, "field battle", none, pk, 0, "FightPkPrizeFrame/return"},
        {true, FIGHT_TYPE_WUDOU, "tournament", items, solo, 0, "WarfareAccountFrame/return"},
        {true, FIGHT_TYPE_WUDOUTEAM, "team tournament", items, team, 0, "WarfareTeamAccountFrame/return"},
        {true, FIGHT_TYPE_RELIC, "relic", items, team, 0, "WarfareTeamAccountFrame/return"},
        {true, FIGHT_TYPE_MINIRELICMINE, "relic mine", items, "none", 0, nullptr},

        {false, FIGHT_TYPE_COMMON, "story stage", none, lost, 0, "FightLostFrame/returnBtn"},
        {false, FIGHT_TYPE_DAILY, "daily", none, lost, 0, "FightLostFrame/returnBtn"},
        {false, FIGHT_TYPE_CHAMPION, "arena", none, lost, 0, "FightLostFrame/returnBtn"},
        {false, FIGHT_TYPE_RECRUIT, "recruit", none, lost, 0, "FightLostFrame/returnBtn"},
        {false, FIGHT_TYPE_TASK, "task", none, lost, 0, "FightLostFrame/returnBtn"},
        {false, FIGHT_TYPE_EVENT, "event", none, lost, 0, "FightLostFrame/returnBtn"},
        {false, FIGHT_TYPE_FOREST, "forest", none, lost, 0, "FightLostFrame/returnBtn"},
        {false, FIGHT_TYPE_DEADFIELD, "dead field: called back at once", none, "none", 1, nullptr},
        {false, FIGHT_TYPE_WORLDBOSS, "world boss: called back at once", none, "none", 1, nullptr},
        {false, FIGHT_TYPE_PK, "field battle", none, pk, 0, "FightPkPrizeFrame/return"},
        {false, FIGHT_TYPE_WUDOU, "tournament", none, solo, 0, "WarfareAccountFrame/return"},
        {false, FIGHT_TYPE_WUDOUTEAM, "team tournament", none, team, 0, "WarfareTeamAccountFrame/return"},
        {false, FIGHT_TYPE_RELIC, "relic", none, team, 0, "WarfareTeamAccountFrame/return"},
        {false, FIGHT_TYPE_MINIRELICMINE, "relic mine", none, "none", 0, nullptr},
    };
    std::vector<std::string> waiting;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.won ? "won: " : "lost: ") + c.what);
        if (c.won && isStandIn(window(prize))) {
            waiting.push_back(c.what);
            continue;
        }
        calls = 0;
        result(c.won, c.fightType, c.common);
        EXPECT_EQ(shown(), c.window);
        EXPECT_EQ(calls, c.callsAtOnce);
        // From here on a window is open and callsAtOnce was 0, so the counts below start from
        // zero.
        if (!c.exit) continue;
        // 300 frames of 20 ms make 6 seconds. The wait serves two checks: the exit control can be
        // tapped afterwards, and time alone neither closes the window nor runs the continuation.
        frames(300, 20);  // past any reveal
        EXPECT_EQ(calls, 0) << "no window closes by itself here";
        // A failed tap ends the whole test rather than the row, because a window left open would
        // spoil shown() for the rows that follow.
        ASSERT_TRUE(tap(c.exit));
        EXPECT_EQ(shown(), "none");
        EXPECT_EQ(calls, 1) << "leaving calls back once";
    }
    // The skip is reported after the loop, so failures in the lost rows are already recorded by
    // then and still fail the test.
    if (!waiting.empty())
        GTEST_SKIP() << "the victory window is still a stand-in; " << waiting.size() << " won rows wait for it";
}

}  // namespace
}  // namespace rpg::test
