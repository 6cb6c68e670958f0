/*
 * Drives the sky-tower page of the leaderboard hub with answers made here and checks its rows,
 * dots, turn buttons and band title. A test opens the page through the hub, builds a table of
 * bands, delivers it as the SKYTOWER_TOP_RANK event and reads the controls by path or through the
 * page object. Bands and rows count from 1, while the page view counts its pages from 0, so band 2
 * is page 1. The page stays the same object through a test, so a second answer also shows whether
 * anything of the first is left over.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/NumberText.h"
#include "game/ui/Activity/SkyTower/SkyTowerRankFrame.h"
#include "game/ui/Ranklist/RanklistFixture.h"
#include "game/ui/Ranklist/SkyTowerRankWnd.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class SkyTowerRankWndTest : public RanklistTest {
protected:
    // The hub has to be open before its tab strip can be tapped, and the page is fetched only
    // after tab 8 has been chosen.
    SkyTowerRankWnd* open() {
        openHub();
        pressTab(8);
        return hub()->pageAs<SkyTowerRankWnd>("SkyTowerRankWnd");
    }
    static Value player(const std::string& name, int64_t time = 125) {
        return Value::record({{"name", name}, {"body", 301}, {"force", 1234567}, {"layer", 42}, {"time", time}});
    }
    // Bands of that many players, named after band and place ("b2p7").
    static Value bands(const std::vector<int>& counts) {
        // The place in the list is the band number. A count of 0 still adds a band, so {5, 4, 0}
        // answers with three bands, the last one empty, while {5, 4} answers with two.
        Value list = Value::table();
        for (size_t b = 0; b < counts.size(); ++b) {
            Value band = Value::table();
            for (int n = 1; n <= counts[b]; ++n)
                band.push(player("b" + std::to_string(b + 1) + "p" + std::to_string(n)));
            list.push(band);
        }
        return list;
    }
    // A nil list sends a table without the enemyList field at all, which is a different answer
    // from an enemyList that holds no bands.
    void give(const Value& list) {
        deliverServerEvent("SKYTOWER_TOP_RANK", list.isNil() ? Value::table() : Value::record({{"enemyList", list}}));
    }
    // The band number is part of the control names as well as of the list's. row(2, 3, "time")
    // ends in "pageView/rankList2/b2_window3/b2_time3".
    std::string row(int band, int n, const std::string& part) {
        const std::string b = "b" + std::to_string(band) + "_";
        return pagePath("SkyTowerRank_wnd", "pageView/rankList" + std::to_string(band) + "/" + b + "window" +
                                                std::to_string(n) + "/" + b + part + std::to_string(n));
    }
    std::string page(const std::string& rest) { return pagePath("SkyTowerRank_wnd", rest); }
    bool enabled(const std::string& name) {
        ui::Control* c = control(page(name));
        return c && c->isEnabled();
    }
    // The shown dots, "o" unselected and "x" selected.
    std::string dots(SkyTowerRankWnd* p) {
        // The walk stops at the first number that has no dot. A hidden dot adds no letter, so the
        // string's length is the number of dots in view, and a string without an "x" means that
        // the selected band has no visible dot.
        std::string out;
        for (int b = 1; ui::Control* d = p->dot(b); ++b)
            if (d->isVisible()) out += d->image() == "dian_XuanZhong" ? "x" : "o";
        return out;
    }
    // Rows are kept as controls and hidden when not needed, so visible ones are counted up to the
    // first number without a cell, not up to the first hidden row.
    int rowsShown(SkyTowerRankWnd* p, int band) {
        int n = 0;
        for (int k = 1; ui::Control* c = p->cellPart(band, k, "window"); ++k) n += c->isVisible() ? 1 : 0;
        return n;
    }
    void swipeView(float dx) {
        // A negative dx drags to the left and turns to the next band. The frames afterwards let
        // the view settle on a page before it is asked for one.
        auto r = ui::testing::swipe(control(page("pageView")), dx, 0);
        ASSERT_TRUE(r.ok) << r.reason;
        frames(6, 50);
    }
    void button(const char* name) {
        press(page(name));
        frames(6, 50);
    }
};

TEST_F(SkyTowerRankWndTest, TheBandTableIsReadOnceWhenTheManagerStarts) {
    // The table is checked before open(), so its three rows cannot have come from showing the
    // page.
    ASSERT_TRUE(SkyTowerForceRangeConfig.isTable());
    EXPECT_EQ(SkyTowerForceRangeConfig.tablePtr()->size(), 3u);
    EXPECT_EQ(SkyTowerForceRangeConfig.get(2).get("minForce").toInteger(), 100000);
    EXPECT_EQ(SkyTowerForceRangeConfig.get(2).get("maxForce").toInteger(), 299999);
    SkyTowerRankWnd* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->classCount(), 3);
    EXPECT_EQ(p->pageView()->pageCount(), 3);
    EXPECT_EQ(lastSent(opCodes::C2G_GET_DAILY_RANK).get("rankType").toInteger(), opDailyIndex::Six);
}

TEST_F(SkyTowerRankWndTest, RowsShowNameForceFloorAndTimeWithMedalsInEveryBand) {
    SkyTowerRankWnd* p = open();
    Value list = bands({4, 4});
    // Minutes and seconds are written without padding: 60 is "1:0" and 125, two minutes and five
    // seconds, is "2:5".
    const int64_t times[] = {59, 60, 125, 600};
    const char* shown[] = {"0:59", "1:0", "2:5", "10:0"};
    // The change reaches the answer because get() gives access to the same nested table, not to a
    // copy. With a copy, each row would keep the default 125.
    for (int n = 1; n <= 4; ++n) list.get(1).get(n).set("time", times[n - 1]);
    give(list);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(title(row(1, n, "time")), shown[n - 1]) << n;
    EXPECT_EQ(title(row(1, 1, "name")), "b1p1");
    // The expected text goes through the same shortener as the page, so this checks the prefix and
    // the use of the short form, not the shortener's own rounding.
    EXPECT_EQ(title(row(1, 1, "force")), "战力" + MakeLongNumberShort(Value(1234567)));
    EXPECT_EQ(title(row(1, 1, "layer")), "42");
    for (int band : {1, 2}) {
        SCOPED_TRACE(band);
        EXPECT_EQ(p->cellPart(band, 1, "rank")->image(), "jin");
        EXPECT_EQ(p->cellPart(band, 2, "rank")->image(), "yin");
        EXPECT_EQ(p->cellPart(band, 3, "rank")->image(), "tong");
        // From the fourth place on the medal gives way to the place number.
        EXPECT_FALSE(p->cellPart(band, 4, "rank")->isVisible());
        EXPECT_TRUE(p->cellPart(band, 4, "rank_num")->isVisible());
    }
    EXPECT_FLOAT_EQ(p->rankList(1)->contentSize().h, 4 * SkyTowerRankWnd::kRowH);
}

TEST_F(SkyTowerRankWndTest, SwipesAndButtonsTurnTheBandsWithinTheirLimits) {
    SkyTowerRankWnd* p = open();
    give(bands({5, 3, 2}));
    EXPECT_EQ(p->curClassIndex, 1);
    EXPECT_FALSE(enabled("upBtn"));
    EXPECT_TRUE(enabled("downBtn"));
    EXPECT_EQ(dots(p), "xoo");
    EXPECT_EQ(title(page("classBar/classTitle")), "战力区间：0~99999");

    struct Step {
        const char* how;  // "swipe-" turns on, "swipe+" back, or a button
        int band;
        bool up, down;
        const char* dots;
    };
    // The steps form one chain, each starting where the one before it ended: 1, 2, 3, 3, 2, 1, 1.
    // The repeated "swipe-" at band 3 and "swipe+" at band 1 check that a swipe past the end stays
    // put. Reordering them would change the expected values.
    const Step steps[] = {
        {"swipe-", 2, true, true, "oxo"},    {"downBtn/downArrow", 3, true, false, "oox"}, {"swipe-", 3, true, false, "oox"},
        {"upBtn/upTitle", 2, true, true, "oxo"},     {"swipe+", 1, false, true, "xoo"},  {"swipe+", 1, false, true, "xoo"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.how + std::string(" to ") + std::to_string(s.band));
        const std::string how = s.how;
        if (how == "swipe-") swipeView(-120);
        else if (how == "swipe+") swipeView(120);
        else {
            // These paths name the arrow or the title inside a button. pressOver() touches the
            // screen at that spot, so the button around it may take the tap.
            pressOver(page(s.how));
            frames(6, 50);
        }
        EXPECT_EQ(p->curClassIndex, s.band);
        EXPECT_EQ(p->pageView()->currentPage(), s.band - 1);
        EXPECT_EQ(enabled("upBtn"), s.up);
        EXPECT_EQ(enabled("downBtn"), s.down);
        EXPECT_EQ(dots(p), s.dots);
    }
    // The buttons at the limits of the view do nothing, whatever their state.
    p->onCliclDownNext();
    // The chain ended on page 0, so this is the first page. The Down handler is tried on the first
    // page and the Up handler on the last, the reverse of the buttons, where upBtn is off on band
    // 1 and downBtn on band 3.
    EXPECT_EQ(p->pageView()->currentPage(), 0);
    p->pageView()->setCurrentPage(2);
    p->onCliclUpNext();
    EXPECT_EQ(p->pageView()->currentPage(), 2);
    EXPECT_EQ(title(page("classBar/classTitle")), "战力区间：300000~99999999");
    snapshotIfRequested("Ranklist_SkyTowerRankWnd_band3", hub()->getRootFrame());
}

TEST_F(SkyTowerRankWndTest, BeforeAnyAnswerThereAreThreeBands) {
    SkyTowerRankWnd* p = open();
    // With no answer yet the count equals the three rows of the band table, so the view can
    // already be turned although it has no rows to show.
    EXPECT_EQ(p->rankTotalClass, 3);
    swipeView(-120);
    EXPECT_EQ(p->curClassIndex, 2);
    EXPECT_TRUE(enabled("upBtn"));
    EXPECT_TRUE(enabled("downBtn"));
    EXPECT_EQ(dots(p), "oxo");
    EXPECT_EQ(rowsShown(p, 2), 0);
}

TEST_F(SkyTowerRankWndTest, MissingBandsAndShorterAnswersShowNoRows) {
    SkyTowerRankWnd* p = open();
    give(bands({5, 4, 0}));
    EXPECT_EQ(rowsShown(p, 3), 0) << "an empty band";
    EXPECT_FLOAT_EQ(p->rankList(3)->contentSize().h, 0);
    // Band 1 goes from five players to two on the same page object, so three rows already drawn
    // have to be hidden again.
    give(bands({2, 4}));
    EXPECT_EQ(rowsShown(p, 1), 2) << "fewer entries hide the rest";
    EXPECT_EQ(rowsShown(p, 2), 4);
    // Page 2 is band 3, which the last answer does not hold. The view may still stand there with
    // its title, but neither of the two visible dots is selected.
    p->pageView()->setCurrentPage(2);
    EXPECT_EQ(dots(p), "oo") << "no dot for a band the answer lacks";
    EXPECT_EQ(title(page("classBar/classTitle")), "战力区间：300000~99999999");
    give(bands({3}));
    EXPECT_EQ(rowsShown(p, 2), 0) << "fewer bands hide every row of the others";
    EXPECT_EQ(dots(p), "o");
    // An answer without a list brings the count to 0, unlike the time before any answer, when it
    // is 3.
    give(Value());
    EXPECT_EQ(p->rankTotalClass, 0);
    EXPECT_EQ(rowsShown(p, 1), 0);
    EXPECT_EQ(dots(p), "");
    EXPECT_FALSE(shown(page("classBar")));
    EXPECT_FALSE(enabled("downBtn"));
}

TEST_F(SkyTowerRankWndTest, BandsPastTheTableAndPlayersPast50AreDropped) {
    SkyTowerRankWnd* p = open();
    // Both error lines are announced before the answer that causes them. Four bands are cut to the
    // table's three, and the 51 players of band 1 to 50.
    expectErrorLine("SKYTOWER_TOP_RANK holds 4 bands, the band table 3");
    expectErrorLine("SKYTOWER_TOP_RANK band 1 holds 51 players, at most 50");
    give(bands({51, 1, 1, 1}));
    EXPECT_EQ(p->rankTotalClass, 3);
    EXPECT_EQ(rowsShown(p, 1), 50);
    // There is no 51st cell at all, rather than a hidden one.
    EXPECT_EQ(p->cellPart(1, 51, "window"), nullptr);
    EXPECT_EQ(dots(p), "xoo");
}

TEST_F(SkyTowerRankWndTest, ARowTapOpensThePlayerOfTheBandInView) {
    SkyTowerRankWnd* p = open();
    give(bands({3, 3}));
    struct Case {
        int band, n;
        const char* part;
        std::string name;
    };
    // The tap is tried on three different parts of a row, and each has to lead to the player of
    // that row.
    for (const Case& c : {Case{1, 2, "name", "b1p2"}, Case{1, 1, "head", "b1p1"}, Case{1, 3, "rank_bg", "b1p3"}}) {
        SCOPED_TRACE(c.part);
        // Clearing first makes sure that cardAsked() reads the request of this tap. It then
        // answers the request, reads the send type and hides the card again, which leaves the hub
        // free for the next case.
        clearSent();
        pressOver(row(c.band, c.n, c.part));
        EXPECT_EQ(cardAsked(), std::make_pair(c.name, 1)) << "the sky-tower line-up";
        frames(40, 100);
    }
    swipeView(-120);
    // Shown again, the view keeps band 2 and taps look names up under it.
    pressTab(4);
    pressTab(8);
    // Page 1 is band 2, the one swiped to before the page was left for tab 4.
    EXPECT_EQ(p->pageView()->currentPage(), 1);
    EXPECT_EQ(p->curClassIndex, 2);
    // No new answer is delivered after coming back, so these rows can only come from the one kept
    // by the page.
    EXPECT_EQ(rowsShown(p, 2), 3) << "the last answer is drawn again at once";
    clearSent();
    pressOver(row(2, 3, "time"));
    EXPECT_EQ(cardAsked(), std::make_pair(std::string("b2p3"), 1));
    snapshotIfRequested("Ranklist_SkyTowerRankWnd_band2", hub()->getRootFrame());
    button("close_btn");
    frames(10, 50);
    EXPECT_FALSE(hub()->isVisible()) << "the whole hub closes";
}

// The previous band's arrow is the next band's picture mirrored left to right, in its own place
// (a scale of -1 would turn it upside down about its centre).
TEST_F(SkyTowerRankWndTest, ThePreviousArrowIsTheNextArrowsPictureMirroredInPlace) {
    open();
    // The scale is held at 1 for both arrows, so the turn has to come from the mirrored flag of
    // the draw operations.
    for (const auto& [name, mirrored] : {std::pair{"upBtn/upArrow", true}, {"downBtn/downArrow", false}}) {
        ui::Control* arrow = control(page(name));
        ASSERT_NE(arrow, nullptr) << name;
        EXPECT_FLOAT_EQ(arrow->scale(), 1) << name;
        EXPECT_EQ(arrow->image(), "jianTou") << name;
        // Without this check an arrow that draws nothing would pass, because the loop below would
        // have nothing to compare.
        ASSERT_FALSE(arrow->draws().empty()) << name;
        for (const auto& op : arrow->draws()) EXPECT_EQ(op->mirrored, mirrored) << name;
    }
}

}  // namespace
}  // namespace rpg::test
