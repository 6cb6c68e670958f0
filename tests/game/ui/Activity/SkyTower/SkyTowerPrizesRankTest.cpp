/*
 * Covers the tower's milestone prizes, its ranking by force class and the complete trip from the
 * world map into a floor and back. The tests feed server answers in as events and then read the
 * windows' rows, the requests sent and the tower's answers to the hub. Milestone lists arrive
 * under a kind name, "singletower" for personal and "servertower" for server firsts, and are keyed
 * by row number. The last test ties the windows together and steps through the entry and exit
 * animations frame by frame, so its order of frames and checks matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/messages/SkyTowerMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/WorldMapConfig.h"
#include "game/ui/Activity/SkyTower/SkyTowerFloorFrames.h"
#include "game/ui/Activity/SkyTower/SkyTowerRankFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerServerPrizeFrame.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "SkyTowerFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Finds the two windows by name and adds helpers for reading their rows and requests on top of the
// shared tower fixture.
class SkyTowerPrizesRankTest : public SkyTowerTest {
protected:
    SkyTowerServerPrizeFrame* prizes() { return window<SkyTowerServerPrizeFrame>("SkyTowerServerPrizeFrame"); }
    SkyTowerRankFrame* ranking() { return window<SkyTowerRankFrame>("SkyTowerRankFrame"); }
    // Personal and server milestones are asked for with the same message id, so counting by id
    // alone would mix them up; the kind field tells them apart.
    int sentOf(int id, const std::string& exciteType) {
        int n = 0;
        for (const auto& r : sent()) n += r.id == id && r.fields.get("exciteType").toString() == exciteType;
        return n;
    }
    // Gives nullptr for a row or cell that was never made, which lets a test check that a part is
    // absent as well as what it shows.
    ui::Control* prizePart(int tab, int k, const std::string& part) {
        const std::string name = SkyTowerServerPrizeFrame::rowPart(tab, k, part);
        return prizes()->mElemList.contains(name) ? prizes()->mElemList[name] : nullptr;
    }
};

// ---- milestones

TEST_F(SkyTowerPrizesRankTest, TheNearestServerMilestoneSkipsPassedAndLowerFloors) {
    // Milestones at floors 10, 20 and 30: none known yet, so each call asks.
    clearSent();
    // Floor 10 lies above 5, but without a list nobody can tell whether it is still free, so the
    // answer is "no floor" and a request goes out. The lookup on the next line asks again, hence
    // the two requests.
    EXPECT_EQ(prizes()->getNearRankPrize(5), SkyTowerServerPrizeFrame::kNoFloor);
    EXPECT_TRUE(prizes()->getFirstFloorEnterPlayer(20).isNil());
    EXPECT_EQ(sentOf(opCodes::C2G_EXCITE_DATA, "servertower"), 2);
    Value list = Value::table();
    list.set(2, Value::list({0, "Ann", 301}));
    // The answer is kept though the window is hidden: the tower asks again at each answer, so a list
    // dropped here would be asked for without end.
    ASSERT_FALSE(prizes()->isVisible());
    deliverServerEvent(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "servertower"}, {"exciteData", list}}));
    clearSent();
    struct Case {
        int64_t floor, near;
    };
    // With floor 20 taken by Ann: 5 gives 10; 10 is not above itself and 20 is taken, so it gives
    // 30; above 30 there is nothing.
    for (const Case& c : {Case{5, 10}, Case{10, 30}, Case{30, SkyTowerServerPrizeFrame::kNoFloor}})
        EXPECT_EQ(prizes()->getNearRankPrize(c.floor), c.near) << "floor " << c.floor;
    // Lists count from 1, so element 2 of the entry is the name. Floor 25 below is no milestone
    // and gives nil.
    EXPECT_EQ(prizes()->getFirstFloorEnterPlayer(20).get(2).toString(), "Ann");
    EXPECT_TRUE(prizes()->getFirstFloorEnterPlayer(25).isNil());
    EXPECT_EQ(sent().size(), 0u) << "a kept list asks nothing";
    // The tower object answers the hub through the window.
    record(10, 1);
    // Ann's claim on floor 20 closes it for the server hint, which goes on to 30, but not for the
    // personal one, which still names 20.
    EXPECT_EQ(tower->getServerNearFloor().toInteger(), 30);
    EXPECT_EQ(tower->getNearFloorByCurFloor().toInteger(), 20);
    record(30, 1);
    // The window's "no floor" value turns into nil here, so callers of the tower test for nil and
    // not for the window's constant.
    EXPECT_TRUE(tower->getServerNearFloor().isNil());
}

TEST_F(SkyTowerPrizesRankTest, PersonalRowsFollowTheirClaimStates) {
    prizes()->showWnd();
    const ui::Control* root = prizes()->getRootFrame();
    const std::pair<float, float> start{root->x(), root->y()};
    // The first 500 ms finish the slide; before that, the tab checked below might not be where a
    // tap can reach it.
    frames(10, 50);
    EXPECT_NE(std::make_pair(root->x(), root->y()), start) << "the window slides in";
    EXPECT_EQ(ui::testing::tapProblem(control("SkyTowerServerPrizeFrame/tab2")), "") << "slid in";
    EXPECT_EQ(sentOf(opCodes::C2G_EXCITE_DATA, "singletower"), 1);
    EXPECT_EQ(prizePart(2, 1, "_player")->title(), Localize_cns("PRIZE_NO_PLAYER")) << "no server answer yet";
    Value states = Value::table();
    // State 2 is claimed, 1 can be claimed and 0 is not reached yet. Row 4 is left out and must
    // look like state 0, and 99 matches no row and must do no harm.
    states.set(1, 2), states.set(2, 1), states.set(3, 0), states.set(99, 1);
    deliver(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "singletower"}, {"exciteData", states}}));
    struct Case {
        int k;
        bool enabled;
        const char* caption;
    };
    for (const Case& c : {Case{1, false, "YILINGQU"}, Case{2, true, "LINGQU"}, Case{3, false, "LINGQU"}, Case{4, false, "LINGQU"}}) {
        SCOPED_TRACE(c.k);
        ui::Control* get = prizePart(1, c.k, "_get");
        ASSERT_NE(get, nullptr);
        EXPECT_EQ(get->isEnabled(), c.enabled);
        EXPECT_EQ(get->title(), Localize_cns(c.caption));
    }
    clearSent();
    // Row 2 is the one row in state 1, and the claim must carry that same row number as its index.
    ASSERT_TRUE(tap("SkyTowerServerPrizeFrame/" + SkyTowerServerPrizeFrame::rowPart(1, 2, "_get")));
    const Value claim = lastSent(opCodes::C2G_EXCITE_GET_PRIZE);
    EXPECT_EQ(claim.get("exciteType").toString(), "singletower");
    EXPECT_EQ(claim.get("getIndex").toInteger(), 2);
    // Answers of another kind change nothing; a personal answer while the server tab shows still redraws.
    ASSERT_TRUE(tap("SkyTowerServerPrizeFrame/tab2"));
    EXPECT_EQ(sentOf(opCodes::C2G_EXCITE_DATA, "servertower"), 1);
    // An empty table under a foreign kind: if the window took it for its own, the claim states
    // would be wiped.
    deliver(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "singlejjc"}, {"exciteData", Value::table()}}));
    // The personal rows must be redrawn while the other tab is in front, or row 2 would still
    // offer its prize when the player goes back.
    states.set(2, 2);
    deliver(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "singletower"}, {"exciteData", states}}));
    EXPECT_EQ(prizePart(1, 2, "_get")->title(), Localize_cns("YILINGQU"));
    Value firsts = Value::table();
    firsts.set(2, Value::list({0, "Ann", 301}));
    deliver(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "servertower"}, {"exciteData", firsts}}));
    EXPECT_EQ(prizePart(2, 2, "_player")->title(), "Ann");
    EXPECT_EQ(prizePart(2, 1, "_player")->title(), Localize_cns("PRIZE_NO_PLAYER"));
    // A first passer's head opens the player's card; a row without one opens nothing.
    clearSent();
    // Row 1 has no first passer yet. The tap does land on the head, so the missing request comes
    // from the window's own check for a player.
    ASSERT_TRUE(tap("SkyTowerServerPrizeFrame/" + SkyTowerServerPrizeFrame::rowPart(2, 1, "_headFrame")));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);
    ASSERT_TRUE(tap("SkyTowerServerPrizeFrame/" + SkyTowerServerPrizeFrame::rowPart(2, 2, "_headFrame")));
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Ann");
    prizes()->hideWnd();
}

TEST_F(SkyTowerPrizesRankTest, ARowShowsItsFirstThreePrizes) {
    prizes()->showWnd();
    struct Case {
        const char* what;
        int k;
        std::vector<std::string> icons;  // cells 1 to 3 ("item" for an item's icon)
    };
    // Row 3 holds items alone and has one more than fits; row 2 mixes 100 diamonds, 2000 coins and
    // 5 of an item, with the currencies placed before the item.
    const Case cases[] = {
        {"four items show three", 3, {"item", "item", "item"}},
        {"diamonds, coins, then the first item", 2, {"zhuanShi", "jinBi", "item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int p = 1; p <= 3; ++p) {
            ui::Control* icon = prizePart(1, c.k, "_prize" + std::to_string(p) + "_icon");
            ASSERT_NE(icon, nullptr) << "cell " << p;
            const std::string& want = c.icons[static_cast<size_t>(p - 1)];
            if (want != "item") { EXPECT_EQ(icon->image(), want); }
            else { EXPECT_NE(icon->image(), "zhuanShi"); }
        }
        // The fourth cell is not created at all, rather than created and hidden.
        EXPECT_EQ(prizePart(1, c.k, "_prize4"), nullptr);
    }
    // Diamonds and coins show the bare amount, an item "x" and its count.
    EXPECT_EQ(prizePart(1, 2, "_prize1_num")->title(), "100");
    EXPECT_EQ(prizePart(1, 2, "_prize2_num")->title(), "2000");
    EXPECT_EQ(prizePart(1, 2, "_prize3_num")->title(), "x5");
    // Items the row gives no quality take the frame of the entry's own quality.
    const int64_t entries[] = {7004, 7001, 5002};
    bool anyQuality = false;
    for (int p = 1; p <= 3; ++p) {
        const Value q = GetItemImageNameByEntryId(Value(entries[p - 1])).quality;
        // An entry without a quality, or with one that has no frame image, falls back to the plain
        // frame "kuang_1".
        std::string frame = q.isNil() ? "" : EquipQualityImage(static_cast<int>(q.toInteger()));
        anyQuality = anyQuality || !frame.empty();
        EXPECT_EQ(prizePart(1, 3, "_prize" + std::to_string(p))->image(), frame.empty() ? "kuang_1" : frame) << p;
    }
    // If all three entries fell back to the plain frame, the loop would pass without ever checking
    // a quality frame.
    EXPECT_TRUE(anyQuality) << "the sample row holds an item of a fixed quality";
    prizes()->hideWnd();
}

// ---- ranking and classes

TEST_F(SkyTowerPrizesRankTest, ForcesFallInTheFirstClassThatHoldsThem) {
    struct Case {
        int64_t force;
        int cls;
    };
    ranking();  // made: the table is read
    // Both ends of a class belong to it: 99999 is still class 1 and 100000 is already class 2. A
    // force above the last class gives 0, which stands for no class.
    for (const Case& c : {Case{0, 1}, Case{99999, 1}, Case{100000, 2}, Case{99999999, 3}, Case{100000000, 0}})
        EXPECT_EQ(skytower::forceClassOf(c.force), c.cls) << c.force;
    // The table is global, so it is put back at the end for the tests that run later. The checks
    // in between are EXPECTs, which carry on after a failure, so the restore is still reached.
    const Value kept = SkyTowerForceRangeConfig;
    Value overlapping = Value::table();
    overlapping.set(1, Value::record({{"minForce", 0}, {"maxForce", 500}}));
    overlapping.set(2, Value::record({{"minForce", 400}, {"maxForce", 900}}));
    SkyTowerForceRangeConfig = overlapping;
    // 450 lies in both 0 to 500 and 400 to 900, and 900 is the upper end of class 2 and still
    // inside it.
    EXPECT_EQ(skytower::forceClassOf(450), 1) << "the lower class wins";
    EXPECT_EQ(skytower::forceClassOf(900), 2);
    SkyTowerForceRangeConfig = kept;
}

TEST_F(SkyTowerPrizesRankTest, TheRankingPagesByClassAndShowsTimesUnpadded) {
    // Minutes and seconds are joined without leading zeros: 125 s is 2 * 60 + 5, shown as "2:5"
    // and not "2:05".
    for (const auto& [seconds, shown] : std::vector<std::pair<int64_t, std::string>>{{125, "2:5"}, {60, "1:0"}, {3599, "59:59"}})
        EXPECT_EQ(skytower::timeText(seconds), shown);
    auto entry = [](const std::string& name, int layer) {
        return Value::record({{"name", name}, {"body", 301}, {"force", 5000}, {"layer", layer}, {"time", 125}});
    };
    ranking()->showWnd();
    const ui::Control* root = ranking()->getRootFrame();
    const std::pair<float, float> start{root->x(), root->y()};
    frames(5, 50);
    EXPECT_NE(std::make_pair(root->x(), root->y()), start) << "the window slides in";
    EXPECT_EQ(lastSent(opCodes::C2G_GET_DAILY_RANK).get("rankType").toInteger(), opDailyIndex::Six);
    // The pages come from the force table, which has three classes, while the dots and the down
    // button follow the answer, which has two. The checks below depend on that difference.
    ASSERT_EQ(ranking()->classCount(), 3);
    EXPECT_EQ(ranking()->pageView()->pageCount(), 3);
    const Value two = Value::list({Value::list({entry("Ann", 40), entry("Bob", 39), entry("Cid", 38), entry("Dee", 37)}),
                                   Value::list({entry("Eve", 60)})});
    deliver(EventDefine::SKYTOWER_TOP_RANK, Value::record({{"enemyList", two}}));
    EXPECT_EQ(ranking()->rowPart(1, 4, "time")->title(), "2:5");
    // Third place still gets a medal image; from fourth place on the rank is written in digits.
    EXPECT_TRUE(ranking()->rowPart(1, 3, "rank")->isVisible()) << "medal";
    EXPECT_TRUE(ranking()->rowPart(1, 4, "rank_num")->isVisible()) << "digits";
    EXPECT_TRUE(ranking()->dot(2)->isVisible());
    EXPECT_EQ(ranking()->dot(3), nullptr) << "two dots for two classes";
    EXPECT_FALSE(ranking()->mElemList["upBtn"]->isEnabled());
    ASSERT_TRUE(tap("SkyTowerRankFrame/downBtn"));
    // The page scrolls over several frames, so the class index and the buttons are read after 300
    // ms.
    frames(3, 100);
    EXPECT_EQ(ranking()->curClassIndex, 2);
    EXPECT_FALSE(ranking()->mElemList["downBtn"]->isEnabled()) << "the last class of the answer";
    // The dot of the class shown is the chosen one, whichever button moved there.
    EXPECT_EQ(ranking()->dot(2)->image(), "dian_XuanZhong");
    EXPECT_EQ(ranking()->dot(1)->image(), "dian_weiXuanZhong");
    ASSERT_TRUE(tap("SkyTowerRankFrame/upBtn"));
    frames(3, 100);
    EXPECT_EQ(ranking()->curClassIndex, 1);
    EXPECT_EQ(ranking()->dot(1)->image(), "dian_XuanZhong");
    EXPECT_EQ(ranking()->dot(2)->image(), "dian_weiXuanZhong");
    ASSERT_TRUE(tap("SkyTowerRankFrame/downBtn"));
    frames(3, 100);
    // The down button is off on class 2, the last one answered, but the page view itself has three
    // pages, so a swipe can go one further. The swipe back must bring the class index to 2 again.
    ui::testing::swipe(ranking()->pageView(), -300, 0);
    frames(3, 100);
    EXPECT_EQ(ranking()->pageView()->currentPage(), 2) << "a swipe still reaches the third page";
    ui::testing::swipe(ranking()->pageView(), 300, 0);
    frames(3, 100);
    EXPECT_EQ(ranking()->curClassIndex, 2);
    clearSent();
    // The control's name holds the class and the row: class 2, row 1 is Eve, so a tap that used
    // the wrong class would ask for Ann's card.
    ASSERT_TRUE(tap("SkyTowerRankFrame/" + std::string("c2_window1")));
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Eve");
    snapshotIfRequested("SkyTowerRankFrame");
    // An empty answer hides every row and the footer.
    deliver(EventDefine::SKYTOWER_TOP_RANK, Value::record({{"enemyList", Value()}}));
    EXPECT_FALSE(ranking()->rowPart(1, 1, "window")->isVisible());
    EXPECT_FALSE(ranking()->mElemList["footer"]->isVisible());
    EXPECT_FALSE(ranking()->dot(1)->isVisible());
    ranking()->hideWnd();
}

TEST_F(SkyTowerPrizesRankTest, AClassLongerThanFiftyShowsItsFirstFifty) {
    Value many = Value::table();
    for (int k = 1; k <= 52; ++k)
        many.push(Value::record({{"name", "P" + std::to_string(k)}, {"layer", 1}, {"time", 1}}));
    ranking()->showWnd();
    // The expected error has to be announced before the answer is delivered, because the delivery
    // is what writes it.
    expectErrorLine("holds 52 players, the first 50 shown");
    deliver(EventDefine::SKYTOWER_TOP_RANK, Value::record({{"enemyList", Value::list({many})}}));
    EXPECT_TRUE(ranking()->rowPart(1, 50, "window")->isVisible());
    // Rows past the fiftieth are never built, so the lookup finds nothing.
    EXPECT_EQ(ranking()->rowPart(1, 51, "window"), nullptr);
    // Exactly fifty is no overflow: no error line.
    many = Value::table();
    for (int k = 1; k <= 50; ++k) many.push(Value::record({{"name", "Q" + std::to_string(k)}, {"layer", 1}, {"time", 1}}));
    deliver(EventDefine::SKYTOWER_TOP_RANK, Value::record({{"enemyList", Value::list({many})}}));
    EXPECT_TRUE(ranking()->rowPart(1, 50, "window")->isVisible());
    ranking()->hideWnd();
}

// ---- the whole road

TEST_F(SkyTowerPrizesRankTest, FromTheWorldMapIntoAFloorAndBackOut) {
    // Nothing opens the hub directly here: the map entry sends the start request, and the hub is
    // up once the record answer has arrived.
    ExcuteWorldMapHandle("Tiankongzhita");
    EXPECT_EQ(sentCount(opCodes::C2G_SKYTOWER_START), 1);
    deliverAnswer<G2C_SKYTOWER_RECORD>(opCodes::G2C_SKYTOWER_RECORD, [](G2C_SKYTOWER_RECORD& m) {
        m.currentFloor = 12, m.jumpFloor = 3, m.maxFloor = 12, m.prizeType = opSkyTowerRewardChoose::playerExp;
    });
    ASSERT_TRUE(hub()->isVisible());
    // The shown floor is 12 + 3 = 15, the same floor the entry answer below confirms.
    EXPECT_EQ(hub()->curLayer, 15);
    EXPECT_EQ(hub()->getSavePrizeType(), opSkyTowerRewardChoose::playerExp);
    EXPECT_TRUE(bg()->isVisible());
    frames(3, 100);  // the slide in
    ASSERT_TRUE(tap("SkyTowerFrame/start"));
    ASSERT_EQ(sentCount(opCodes::C2G_DAILY_ENTER_FLOOR), 1);
    deliverAnswer<G2C_SKYTOWER_ENTER_FLOOR>(opCodes::G2C_SKYTOWER_ENTER_FLOOR, [](G2C_SKYTOWER_ENTER_FLOOR& m) {
        m.floor = 15, m.jumpTime = 60, m.jumpFloor = 3;
    });
    EXPECT_FALSE(hub()->canClick) << "the buttons go off for the entry";
    auto* black = window<FullBalckFrame>("FullBalckFrame");
    auto* floor = window<SkyTowerMapFrame>("SkyTowerMapFrame");
    // The entry runs in stages, and each must end before the next is checked: 500 ms of waiting,
    // 1000 ms of zoom up to scale 3, then the fade to black. The floor screen replaces the hub
    // behind the black, so the swap itself is not seen.
    frames(5, 100);  // the entry wait
    EXPECT_EQ(bg()->state, SkyTowerBGMoiveFrame::ENTER);
    frames(10, 100);  // the zoom-in
    EXPECT_FLOAT_EQ(bg()->towerArea()->scale(), 3);
    EXPECT_TRUE(black->isVisible());
    EXPECT_FALSE(floor->isVisible());
    frames(6, 100);  // the black fade, then the entry callback
    EXPECT_TRUE(floor->isVisible());
    EXPECT_FALSE(hub()->isVisible()) << "the floor screen in its place";
    // The tower is told to enter the floor from the fade's callback, so this call is looked for
    // after the black has closed and not right after the answer.
    EXPECT_NE(std::find(tower->calls().begin(), tower->calls().end(), "enterFloor"), tower->calls().end());
    frames(5, 100);
    EXPECT_FALSE(black->isVisible()) << "faded back to clear";
    // The jump time of the entry answer is kept by the tower and can still be read after the hub
    // is gone.
    EXPECT_EQ(tower->getJumpFloorConfig().first.toInteger(), 60);

    {
        const auto r = tap("SkyTowerMapFrame/return");
        ASSERT_TRUE(r) << r.reason;
    }
    // The way back mirrors the entry: the hub returns first and the background zooms out behind
    // it. Its buttons stay off until the scale is back at 1, so a new start can't be tapped in the
    // middle of the zoom.
    frames(6, 100);
    EXPECT_FALSE(floor->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(hub()->canClick) << "not before the zoom-out ends";
    EXPECT_EQ(sentCount(opCodes::C2G_SKYTOWER_EXIT_FLOOR), 1);
    EXPECT_EQ(bg()->state, SkyTowerBGMoiveFrame::OUT);
    frames(12, 100);
    EXPECT_FLOAT_EQ(bg()->towerArea()->scale(), 1);
    EXPECT_TRUE(hub()->canClick) << "the buttons came back";
    EXPECT_FALSE(black->isVisible());
    hub()->hideWnd();
}

}  // namespace
}  // namespace rpg::test
