/*
 * Tests the seven role and legion boards with one table, kBoards, which says for each how to reach
 * it, which answer it hears and what its rows should show. A test opens a board by its taps,
 * delivers generated rows through give, and compares the cells with texts computed from the same
 * row number. Further tests cover what a page keeps between answers: its rows while hidden, and
 * the player's own rank. Those pick boards by index, so the order of kBoards matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/LazyRows.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Ranklist/RankListPages.h"
#include "game/ui/Ranklist/RanklistFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// A row as the server fills it for a board: entry n of a list, ranked value v.
using RowOf = std::function<Value(int n)>;

std::string playerName(int n) { return "Player " + std::to_string(n); }
int64_t playerId(int n) { return 20000 + n; }

// The row function makes what the server sends and the name, level and value functions what the
// player sees. A change in a row's layout or numbers has to be made on both sides.
struct Board {
    const char* cls;
    const char* wnd;
    std::vector<std::string> taps;  // from a fresh hub to the page
    int rankType;
    const char* event;
    RowOf row;
    // What row n shows: its name line, its level line, its value (text or VIP image; "" for none).
    std::function<std::string(int n)> name, level, value;
    bool vipBadge;
};

// Positions differ between boards: the power board has look fourth and level fifth, the VIP board
// the other way round. Role rows carry the player's id second, while legion rows have 0 there and
// name their leader further on. Large values are shown in units of 10000, so row 7 of the power
// board, 2000000 - 70000 = 1930000, reads 193万. VIP levels run from 1 to 9 and wrap, so row 9 is
// VIP1 again.
const Board kBoards[] = {
    {"RoleLevelRankWnd", "RoleLevel_wnd", {"m3"}, 1, "RANKLIST_ROLE_LEVEL",
     [](int n) { return Value::list({70 - n, playerId(n), playerName(n), 301}); }, playerName,
     [](int n) { return "Lv." + std::to_string(70 - n); }, [](int) { return std::string(); }, false},
    {"UnderlingPowerRankWnd", "UnderlingPower_wnd", {"m3", "r2"}, 2, "RANKLIST_ROLE_PLR_FORCE",
     [](int n) { return Value::list({2000000 - n * 10000, playerId(n), playerName(n), 301, 40}); }, playerName,
     [](int) { return std::string("Lv.40"); }, [](int n) { return std::to_string(200 - n) + "万"; }, false},
    {"UnderlingCountRankWnd", "UnderlingCount_wnd", {"m3", "r3"}, 3, "RANKLIST_ROLE_PLR_COUNT",
     [](int n) { return Value::list({90 - n, playerId(n), playerName(n), 301, 41}); }, playerName,
     [](int) { return std::string("Lv.41"); }, [](int n) { return std::to_string(90 - n); }, false},
    {"VIPLevelRankWnd", "VIPLevel_wnd", {"m3", "r4"}, 4, "RANKLIST_ROLE_VIP_LEVEL",
     [](int n) { return Value::list({1 + n % 9, playerId(n), playerName(n), 42, 301}); }, playerName,
     [](int) { return std::string("Lv.42"); }, [](int n) { return "VIP" + std::to_string(1 + n % 9); }, true},
    {"LegionLevelRankWnd", "LegionLevel_wnd", {"m6"}, 5, "RANKLIST_LEGION_LEVEL",
     [](int n) { return Value::list({9, 0, "Legion " + std::to_string(n), 0, playerName(n), 301, 50}); },
     playerName, [](int) { return std::string("Lv.50"); }, [](int) { return std::string(); }, false},
    {"LegionPopularityRankWnd", "LegionPopularity_wnd", {"m6", "l2"}, 6, "RANKLIST_LEGION_POPULARITY",
     [](int n) { return Value::list({5000 - n, 0, "Legion " + std::to_string(n), 8, 0, playerName(n), 301, 51}); },
     playerName, [](int) { return std::string("Lv.51"); }, [](int n) { return std::to_string(5000 - n); }, false},
    {"LegionTotalPowerRankWnd", "LegionTotalPower_wnd", {"m6", "l3"}, 7, "RANKLIST_LEGION_TOTALPOWER",
     [](int n) { return Value::list({30000000 - n * 10000, 0, "Legion " + std::to_string(n), 8, 0, playerName(n), 301, 52}); },
     playerName, [](int) { return std::string("Lv.52"); }, [](int n) { return std::to_string(3000 - n) + "万"; }, false},
};

class RankListPagesTest : public RanklistTest {
protected:
    RankListPage* open(const Board& b) {
        openHub();
        for (const std::string& t : b.taps) {
            // The digit after the letter is the tab number, so "r2" presses role tab 2.
            const int n = t[1] - '0';
            if (t[0] == 'm') pressTab(n);
            else if (t[0] == 'r') pressRole(n);
            else pressLegion(n);
        }
        return hub()->pageAs<RankListPage>(b.cls);
    }
    void give(const Board& b, int count, const std::function<Value(int)>& row = {}) {
        Value list = Value::table();
        // An empty function counts as false, so the board's own rows are used unless a test passes
        // others. A count of 0 sends an empty list.
        for (int n = 1; n <= count; ++n) list.push(row ? row(n) : b.row(n));
        deliverServerEvent(b.event, Value::record({{"ranklist", list}}));
    }
    std::string cellPath(const Board& b, int n, const char* part) {
        return pagePath(b.wnd, "rank_list/window" + std::to_string(n) + "/" + part + std::to_string(n));
    }
};

TEST_F(RankListPagesTest, EachBoardDrawsItsRowsInRankOrderWithMedalsThenDigits) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.cls);
        clearSent();
        RankListPage* page = open(b);
        ASSERT_NE(page, nullptr);
        // A board under a second tab takes two taps and may send two requests. The last one
        // belongs to the page under test.
        EXPECT_EQ(lastSent(opCodes::C2G_ROLE_RANK).get("rankType").toInteger(), b.rankType);
        EXPECT_EQ(lastSent(opCodes::C2G_ROLE_RANK).get("index").toInteger(), 1);
        give(b, 60);
        EXPECT_EQ(page->entryCount(), 60);
        // The list has its full height at once, although far rows are not made until they are
        // needed.
        EXPECT_EQ(page->scroll_view()->contentSize().h, 60 * RankRowsPage::kRowH);
        // Rows 3 and 4 lie on either side of the change from medals to digits, and row 60 is the
        // last.
        for (int n : {1, 2, 3, 4, 60}) {
            SCOPED_TRACE(n);
            // This lookup has to come before page->cell(n): naming the path is what makes a far
            // row such as 60.
            ASSERT_NE(control(cellPath(b, n, "head")), nullptr) << "a far row is made when named";
            const RankRowsPage::Cell* c = page->cell(n);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->medal->isVisible(), n <= 3);
            EXPECT_EQ(c->digits->isVisible(), n > 3);
            if (n <= 3) {
                EXPECT_EQ(c->medal->image(), (std::vector<std::string>{"jin", "yin", "tong"}[n - 1]));
            }
            EXPECT_EQ(c->name->title(), b.name(n));
            EXPECT_EQ(c->level->title(), b.level(n));
            EXPECT_EQ(c->head->image(), PetSystem::getInstance()->getPetIconImage(301).first);
            const std::string value = b.value(n);
            // The VIP board shows its value as a picture, so the image name is compared. Boards
            // with an empty value have nothing to compare here.
            if (b.vipBadge) {
                EXPECT_EQ(control(cellPath(b, n, "vip"))->image(), value);
            } else if (!value.empty()) {
                EXPECT_EQ(title(cellPath(b, n, "value")), value);
            }
        }
        // True for class names that begin with "Legion"; the other boards have no legion name in
        // their rows.
        if (std::string(b.cls).rfind("Legion", 0) == 0) {
            EXPECT_EQ(title(cellPath(b, 2, "legionname")), "Legion 2");
        }

        // A head opens its player (a legion's leader) by name for the campaign line-up; the rest of
        // the row nothing.
        clearSent();
        pressOver(cellPath(b, 2, "name"));
        pressOver(cellPath(b, 2, "rank_bg"));
        EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);
        press(cellPath(b, 2, "head"));
        EXPECT_EQ(cardAsked(), std::make_pair(playerName(2), 3));

        // A shorter answer hides the rows past it and shortens the list.
        give(b, 5);
        // Rows 5 and 6 are the last kept and the first hidden, so a list cut one row off would
        // fail.
        EXPECT_EQ(page->entryCount(), 5);
        EXPECT_EQ(page->scroll_view()->contentSize().h, 5 * RankRowsPage::kRowH);
        EXPECT_FALSE(shown(pagePath(b.wnd, "rank_list/window6")));
        EXPECT_TRUE(shown(pagePath(b.wnd, "rank_list/window5")));
        give(b, 0);
        EXPECT_EQ(page->scroll_view()->contentSize().h, 0);
        EXPECT_FALSE(shown(pagePath(b.wnd, "rank_list/window1")));
        hub()->hideWnd();
    }
}

TEST_F(RankListPagesTest, AShownAgainPageKeepsItsRowsUntilTheAnswerAndHearsNothingWhileHidden) {
    const Board& b = kBoards[1];
    open(b);
    give(b, 3);
    // Moves to role tab 1, which hides the board under test without closing the hub.
    pressRole(1);
    EXPECT_FALSE(hub()->page(b.cls)->shown());
    EXPECT_TRUE(registrationsOf(hub()->page(b.cls)).empty());
    give(b, 1, [](int) { return Value::list({1, 1, "Late", 301, 1}); });  // arrives while hidden
    clearSent();
    pressRole(2);
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_RANK), 1);
    // The late answer had a single row. Had it been drawn, row 3 would be hidden and row 1
    // renamed, so finding row 3 as before shows that it was ignored.
    EXPECT_EQ(title(cellPath(b, 3, "name")), playerName(3));
    EXPECT_TRUE(shown(cellPath(b, 3, "name")));
}

TEST_F(RankListPagesTest, TheOwnRankLineKeepsTheLastRankFoundAndTheLevelFollowsTheHero) {
    struct Case {
        const Board& board;
        std::string before;  // the value text before any answer holding the hero
        std::string found;   // after the hero at position 7
    };
    // The found texts come from row 7: 2000000 - 70000 gives 193万, 90 - 7 gives 83, and 1 + 7 % 9
    // gives VIP level 8. The level board shows the hero's own level instead, 30, and not row 7's
    // 63.
    const Case cases[] = {
        {kBoards[0], "我的等级：30 level", "我的等级：30 level"},
        {kBoards[1], "我的战力：未上榜", "我的战力：193万"},
        {kBoards[2], "我的宠物数：未上榜", "我的宠物数：83"},
        {kBoards[3], "我的VIP等级：未上榜", "我的VIP等级：8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board.cls);
        // The hero's level is set before opening, because the level board shows it before any
        // answer has come.
        setUpHero(Value::record({{"level", 30}}));
        open(c.board);
        const std::string rank = pagePath(c.board.wnd, "myrank_bar/myrank");
        const std::string value = pagePath(c.board.wnd, "myrank_bar/myvalue");
        // Each board keeps its own rank: a case starts unranked although the one before it ended
        // at 7.
        EXPECT_EQ(title(rank), "我的排名：未上榜");
        EXPECT_EQ(title(value), c.before);
        give(c.board, 10);
        EXPECT_EQ(title(rank), "我的排名：未上榜") << "an answer without the hero";
        EXPECT_EQ(title(value), c.before);
        // The hero at 7 (and a stale copy at 2: the last match counts).
        auto withHero = [&](int n) {
            Value row = c.board.row(n);
            // Position 2 is the player's id. Taking the first match would give rank 2 and 198万 on
            // the power board, which tells the two rules apart.
            if (n == 2 || n == 7) row.set(2, kHero);
            return row;
        };
        give(c.board, 10, withHero);
        EXPECT_EQ(title(rank), "我的排名：7");
        EXPECT_EQ(title(value), c.found);
        setUpHero(Value::record({{"level", 31}}));
        // The hero is missing from this answer, so the rank and value stay as last found. The
        // level board alone changes, as its line reads the hero's new level of 31.
        give(c.board, 10);
        EXPECT_EQ(title(rank), "我的排名：7") << "kept from the answer that held the hero";
        EXPECT_EQ(title(value), c.board.rankType == 1 ? std::string("我的等级：31 level") : c.found);
        if (c.board.rankType == 1) snapshotIfRequested("Ranklist_RoleLevelRankWnd", hub()->getRootFrame());
        hub()->hideWnd();
    }
}

TEST_F(RankListPagesTest, ALegionLevelEntryWithoutItsLeadersLevelShowsTheLegions) {
    const Board& b = kBoards[4];
    open(b);
    // Rows 1 and 3 end before the leader's level, and row 2 has 44 added as its seventh value. Row
    // 1 then falls back to the legion's level, 8 - 1 = 7, while row 2 shows 44 and not 6.
    give(b, 3, [](int n) {
        Value row = Value::list({8 - n, 0, "Legion " + std::to_string(n), 0, playerName(n), 301});
        if (n == 2) row.push(44);
        return row;
    });
    EXPECT_EQ(title(cellPath(b, 1, "level")), "Lv.7");
    EXPECT_EQ(title(cellPath(b, 2, "level")), "Lv.44");
    EXPECT_EQ(title(cellPath(b, 3, "legionlevel")), "Lv.5");
    EXPECT_FALSE(control(pagePath(b.wnd, "myrank_bar"))) << "legion boards have no own-rank line";
    snapshotIfRequested("Ranklist_LegionLevelRankWnd", hub()->getRootFrame());
}

TEST_F(RankListPagesTest, MalformedRowsShowEmptyTextsAndOpenNothing) {
    const Board& b = kBoards[0];
    open(b);
    // One entry is no list at all, and the other is a list with the wrong kind of value in every
    // place. Both still take up a row, so the rows after a bad entry would keep their ranks.
    Value list = Value::list({"not a row", Value::list({Value::table(), "id", Value::table(), "look"})});
    deliverServerEvent(b.event, Value::record({{"ranklist", list}}));
    EXPECT_EQ(title(cellPath(b, 1, "name")), "");
    // The prefix is always written, so an unreadable level leaves "Lv." with nothing after it.
    EXPECT_EQ(title(cellPath(b, 2, "level")), "Lv.");
    clearSent();
    press(cellPath(b, 1, "head"));
    press(cellPath(b, 2, "head"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);
    // Here the list itself is a text. It counts as no entries and clears the two rows drawn
    // before.
    deliverServerEvent(b.event, Value::record({{"ranklist", "none"}}));
    EXPECT_EQ(hub()->pageAs<RankListPage>(b.cls)->entryCount(), 0);
}

}  // namespace
}  // namespace rpg::test
