/*
 * Checks the champion page of the rank list: the rows filled by CHAMPION_TOP_RANK and the own-rank
 * line filled by CHAMPION_REFRESH. Opening the page sends one request for each, and the two
 * answers are independent, so the top list leaves the rank line alone. The fixture's helpers build
 * entries and control paths, and the tests then read titles, sent requests and tips. The page must
 * be opened before an answer is delivered.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "game/ui/Ranklist/ChampionRankWnd.h"
#include "game/ui/Ranklist/RanklistFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class ChampionRankWndTest : public RanklistTest {
protected:
    ChampionRankWnd* open() {
        openHub();
        pressTab(7);
        return hub()->pageAs<ChampionRankWnd>("ChampionRankWnd");
    }
    static Value entry(Value id, const std::string& name, int level, int rank) {
        Value e = Value::record({{"name", name}, {"body", 301}, {"level", level}, {"rank", rank}});
        // A nil id leaves the key out altogether, which the page treats differently from an id of
        // 0.
        if (!id.isNil()) e.set("id", id);
        return e;
    }
    void giveTop(Value list) { deliverServerEvent("CHAMPION_TOP_RANK", Value::record({{"enemyList", list}})); }
    std::string cell(int n, const char* part) {
        // The row number occurs twice in a path: cell(2, "name") ends in rank_list/window2/name2.
        return pagePath("ChampionRank_wnd", "rank_list/window" + std::to_string(n) + "/" + part + std::to_string(n));
    }
    ui::RichDisplayer* line() {
        // The cast gives null if the control is missing or of another type, so the test asserts
        // the result before using it.
        return dynamic_cast<ui::RichDisplayer*>(control(pagePath("ChampionRank_wnd", "myrank_bar/myrank_txt")));
    }
};

TEST_F(ChampionRankWndTest, RowsStandInTheOrderReceivedAndATapAnywhereOnARowActs) {
    ChampionRankWnd* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_REFRESH), 1);
    // Out of rank order on purpose: the page neither sorts nor reads `rank`.
    giveTop(Value::list({entry(20002, "Ann", 35, 3), entry(20003, "Bob", 28, 1), entry(0, "Gone", 20, 2),
                         entry(Value(), "Nobody", 20, 4), entry(-5, "Robot", 10, 5)}));
    // Entries with a zero, missing or negative id still take a row; the id matters only when the
    // row is tapped.
    EXPECT_EQ(page->entryCount(), 5);
    EXPECT_EQ(title(cell(1, "name")), "Ann");
    EXPECT_EQ(title(cell(2, "name")), "Bob");
    EXPECT_EQ(title(cell(2, "level")), "Lv.28");
    // The medal goes by row position: Ann gets the first medal though her rank field says 3. From
    // row 4 on the check is for digits.
    EXPECT_EQ(page->cell(1)->medal->image(), "jin");
    EXPECT_TRUE(page->cell(4)->digits->isVisible());

    struct Case {
        int row;
        const char* part;
        std::pair<std::string, int> card;  // the card opened, or none
        bool offlineTip;
    };
    // The id decides the outcome: 20002 and 20003 open a card, 0 and -5 give the offline tip, and
    // the missing id in row 4 gives neither.
    const Case cases[] = {
        {1, "rank_bg", {"20002", 2}, false}, {1, "head", {"20002", 2}, false}, {1, "name", {"20002", 2}, false},
        {1, "level", {"20002", 2}, false},   {1, "rank", {"20002", 2}, false}, {2, "head_bg", {"20003", 2}, false},
        {3, "name", {"", 0}, true},          {5, "head", {"", 0}, true},       {4, "rank_bg", {"", 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + c.part);
        clearSent();
        // Tips pile up over the cases, so each case compares against the count before its own
        // press.
        const size_t tips = tagTips().size();
        pressOver(cell(c.row, c.part));
        EXPECT_EQ(cardAsked(), c.card);
        EXPECT_EQ(tagTips().size(), tips + (c.offlineTip ? 1 : 0));
        if (c.offlineTip) {
            EXPECT_EQ(tagTips().back(), "该玩家暂无信息");
        }
        frames(40, 100);
    }
}

TEST_F(ChampionRankWndTest, TheOwnRankLineShowsThePointsOfTheRanksRange) {
    open();
    ASSERT_NE(line(), nullptr);
    EXPECT_EQ(line()->plainText(), "") << "empty before the first refresh";
    giveTop(Value::list({entry(20002, "Ann", 35, 1)}));
    EXPECT_EQ(line()->plainText(), "") << "the top list leaves it";
    struct Case {
        Value rank;
        std::string text;
    };
    // Order matters: the nil rank follows a filled line to show that it is cleared, and rank 2
    // then shows that a cleared line fills again.
    const Case cases[] = {
        {1, "当前排名1，每日可获得500积分"},   {5, "当前排名5，每日可获得350积分"},
        {37, "当前排名37，每日可获得263积分"}, {300, "当前排名300，暂无积分奖励"},   // 0 points
        {9000, "当前排名9000，暂无积分奖励"},  // in no range
        {Value(), ""},
        {2, "当前排名2，每日可获得380积分"},
    };
    const float barW = control(pagePath("ChampionRank_wnd", "myrank_bar"))->width();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank.toString());
        deliverServerEvent("CHAMPION_REFRESH", c.rank.isNil() ? Value::table() : Value::record({{"rank", c.rank}}));
        EXPECT_EQ(line()->plainText(), c.text);
        EXPECT_EQ(line()->rowCount(), c.text.empty() ? 0u : 1u) << "one row, whatever the line before it was";
        EXPECT_FLOAT_EQ(line()->width(), line()->layoutWidth() + 30);
        // The control is 30 wider than its text and centred in the bar: with a bar of 400 and text
        // of 170 it would be 200 wide at x 100.
        EXPECT_FLOAT_EQ(line()->x(), (barW - line()->width()) / 2);
    }
    deliverServerEvent("CHAMPION_REFRESH", Value::record({{"rank", 37}}));
    snapshotIfRequested("Ranklist_ChampionRankWnd", hub()->getRootFrame());
}

}  // namespace
}  // namespace rpg::test
