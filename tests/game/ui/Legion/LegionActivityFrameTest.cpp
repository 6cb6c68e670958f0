// The legion dungeon map and the dungeon card: locked and unlocked points, the open dungeon's
// highlight, the opening with its two dialogs and the popularity check, the boss line and the entry.
#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Legion/LegionActivityFrame.h"
#include "game/ui/Legion/LegionActivityTipsFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionDungeonFixture.h"

namespace rpg::test {
namespace {

// Both prefixes end in a slash, so a control's name is appended directly: kMap + "map_FYZD4" gives
// "LegionActivityFrame/map_FYZD4".
constexpr const char* kMap = "LegionActivityFrame/";
constexpr const char* kCard = "LegionActivityTipsFrame/";

// Sits on the dungeon fixture, which pins the server time to kNow. The helpers open the windows
// the way a player does; giving the legion and the dungeon state is left to each test, because the
// order of the two is often what is tested.
class LegionActivityFrameTest : public LegionDungeonTest {
protected:
    // Five frames of 50 ms let 250 ms pass after the show, so that a press made next meets the
    // standing window and not one still opening.
    LegionActivityFrame* openMap() {
        auto* map = window<LegionActivityFrame>("LegionActivityFrame");
        map->showWnd();
        frames(5, 50);
        return map;
    }
    LegionActivityTipsFrame* card() { return window<LegionActivityTipsFrame>("LegionActivityTipsFrame"); }
    // The card of a dungeon as the map opens it.
    LegionActivityTipsFrame* openCard(int index) {
        // The map is opened again on each call and the point is then pressed, so the card gets its
        // row from the map. The legion must be high enough by then, or the point is locked and no
        // card comes. EXPECT is used since ASSERT cannot stand in a function that returns a value.
        openMap();
        press(std::string(kMap) + "map_FYZD" + std::to_string(index));
        frames(5, 50);
        EXPECT_TRUE(card()->isVisible());
        return card();
    }
    // The leader (or another post) of a legion of that level and popularity.
    void legion(int32_t post, int32_t level = 3, int32_t renqi = 42) {
        // The default of 42 popularity lies above the 30 that dungeon 4 asks for, so only tests
        // that pass their own number meet the popularity check.
        giveMembership(post);
        // The qualified name is needed: card() of this class hides the fixture's static
        // card(level).
        LegionInfoBody c = LegionTest::card(level);
        c.renqi = renqi;
        giveCard(c);
    }
};

TEST_F(LegionActivityFrameTest, APointAtTheLegionsLevelOpensItsCardOneLevelMoreTellsTheLevel) {
    legion(1, 3);
    openMap();
    // Dungeon 4 asks for level 3, dungeon 5 for level 4.
    EXPECT_TRUE(enabled(std::string(kMap) + "map_FYZD4"));
    // The _tips control takes presses only while the point is locked. On an open point it must be
    // off, so that the building itself gets the press.
    EXPECT_FALSE(enabled(std::string(kMap) + "map_FYZD4_tips"));
    EXPECT_FALSE(enabled(std::string(kMap) + "map_FYZD5"));
    EXPECT_FALSE(enabled(std::string(kMap) + "map_FYZD5_title"));
    // The locked building's hit area lies over its lower part.
    ui::Control* building = control(std::string(kMap) + "map_FYZD5");
    ui::Control* hit = control(std::string(kMap) + "map_FYZD5_tips");
    EXPECT_EQ(hit->pos().x, building->pos().x);
    // The hit area starts 100 below the building's top and keeps its left edge and its width.
    EXPECT_EQ(hit->pos().y, building->pos().y + 100);
    EXPECT_EQ(hit->size().w, building->size().w);
    press(std::string(kMap) + "map_FYZD5_tips");
    // The 4 is the level dungeon 5 asks for, one more than the legion has, and not the dungeon's
    // index.
    EXPECT_EQ(tagTips().back(), format(text("LEGIONACTIVITY_TIPS_14"), 4));
    EXPECT_FALSE(card()->isVisible()) << "a locked dungeon's card does not open";

    press(std::string(kMap) + "map_FYZD4");
    ASSERT_TRUE(card()->isVisible());
    // The card must hold the row of the pressed point, 4, with nothing left over from the refused
    // press on 5.
    EXPECT_EQ(card()->cardInfo().get("index").toInteger(), 4);
}

TEST_F(LegionActivityFrameTest, OnlyTheOpenDungeonIsHighlighted) {
    legion(1);
    // The red dot is set before the map opens, so the check after it proves that the show cleared
    // it.
    GuideSystem::getInstance()->showBtnList("factionMap");
    openMap();
    EXPECT_FALSE(GuideSystem::getInstance()->hasBtnTips("factionMap")) << "the map's red dot goes at its show";
    // No dungeon state has been given up to here, so none of the ten highlights may show.
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(shown(std::string(kMap) + "map_FYZD" + std::to_string(i) + "_gaoliang")) << i;
    // Hiding first makes the next openMap a fresh show, which draws the points again from the
    // state given in between.
    window<LegionActivityFrame>("LegionActivityFrame")->hideWnd();
    // Dungeon 2 is open with its run going and no boss time, so of the indexes 1 to 10 only i == 2
    // expects a highlight.
    giveInfo(2, 2, 0);
    openMap();
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(shown(std::string(kMap) + "map_FYZD" + std::to_string(i) + "_gaoliang"), i == 2) << i;
}

TEST_F(LegionActivityFrameTest, LeavingAnActivityRefreshesAndWithoutALegionRecordThePointsStay) {
    openMap();
    // Dungeon 10 is the telling one: it stays enabled without a record, is locked at level 3 and
    // opens again at level 10.
    EXPECT_TRUE(enabled(std::string(kMap) + "map_FYZD10")) << "no legion record: the points stay as made";
    legion(1, 3);
    // The event is what makes the standing map compare its points with the legion's level again;
    // the map is not reopened in this test.
    deliver(EventDefine::ACTIVITY_RECV_LEAVE_RESULT);
    EXPECT_FALSE(enabled(std::string(kMap) + "map_FYZD10"));
    giveCard(LegionTest::card(10));
    deliver(EventDefine::ACTIVITY_RECV_LEAVE_RESULT);
    EXPECT_TRUE(enabled(std::string(kMap) + "map_FYZD10"));
}

TEST_F(LegionActivityFrameTest, TheWarehouseButtonShowsTheHubOnItsWarehousePage) {
    legion(1);
    auto* map = openMap();
    press(std::string(kMap) + "warehouse_btn");
    auto* hub = window<LegionFrame>("LegionFrame");
    EXPECT_TRUE(hub->isVisible());
    // Page 5 is the warehouse page. The map has to give way to the hub and not stay open over it.
    EXPECT_EQ(hub->getCurShowMenu(), 5);
    EXPECT_FALSE(map->isVisible());
}

TEST_F(LegionActivityFrameTest, GrowsOutOfTheHubsDungeonButtonOrItsOwnCentreBeforeTheHubExists) {
    auto* map = openMap();
    // A null origin stands for growing out of the map's own centre.
    EXPECT_EQ(map->explode()->origin(), nullptr) << "no hub yet";
    EXPECT_TRUE(map->isVisible());
    press(std::string(kMap) + "return");
    frames(6, 50);
    EXPECT_FALSE(map->isVisible());

    legion(1);
    // The hub has to be shown once, so that its dungeon button exists as a control the map can
    // start from.
    window<LegionFrame>("LegionFrame")->showWnd();
    frames(6, 50);
    openMap();
    // Compared by pointer: the origin is the hub's own button and not a copy of its place.
    EXPECT_EQ(map->explode()->origin(), control("LegionFrame/news_wnd/Activity_btn"));
}

TEST_F(LegionActivityFrameTest, ARowOutsideTheMapsTenIsSkippedWithAnErrorLine) {
    // Level 1 rules out the level lock as the reason, so the index 11 alone keeps the row off the
    // map. The row must be in the table before the map is opened.
    GetDataTable("SealedGroundConfig").set(11, Value::record({{"index", 11}, {"name", "Far"}, {"level", 1}}));
    // Announced ahead of openMap, since the line is written while the map is being opened.
    expectErrorLine("SealedGroundConfig index 11 lies outside 1 to 10, row skipped");
    openMap();
    EXPECT_EQ(control(std::string(kMap) + "map_FYZD11"), nullptr);
    EXPECT_NE(control(std::string(kMap) + "map_FYZD10"), nullptr);
}

// ---- the card

TEST_F(LegionActivityFrameTest, AnotherOpenDungeonGivesTheClosedLayoutWithTheOpenButtonForTheLeader) {
    legion(1);
    // Dungeon 2 is open with its boss 60 seconds off, while the card below is for dungeon 4. None
    // of that run's countdown or kills may appear on it.
    giveInfo(2, 2, kNow + 60, 5, 3);
    // The count so far is kept, so the check measures just the one query that opening the card
    // sends.
    const int asked = sentCount(opCodes::C2G_FACTIONMAP_QUERY);
    openCard(4);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_QUERY), asked + 1);
    EXPECT_FALSE(shown(std::string(kCard) + "kill_box"));
    EXPECT_TRUE(shown(std::string(kCard) + "open_btn"));
    EXPECT_TRUE(enabled(std::string(kCard) + "open_btn"));
    EXPECT_FALSE(shown(std::string(kCard) + "open_rights"));
    EXPECT_FALSE(shown(std::string(kCard) + "enter_btn"));
    EXPECT_EQ(rich(std::string(kCard) + "boss_text"), text("LEGIONHINT24"));
    // The popularity is read from the same table row the card uses, so the check follows a change
    // of the data.
    EXPECT_EQ(rich(std::string(kCard) + "prize_note"), format(text("LEGIONHINT25"), row(4).get("renqi").toInteger()));
    EXPECT_FALSE(card()->isCounting());
    EXPECT_EQ(image(std::string(kCard) + "boss_icon"), "pet_18030");
}

// Dungeon 4 asks for 30 popularity.
TEST_F(LegionActivityFrameTest, OpeningAsksTwiceAndChecksThePopularityBetween) {
    // The first two flags are the answers given to the dialogs. The last three are the results: a
    // second dialog, the popularity tip, and the opening request sent.
    struct Case {
        const char* name;
        int32_t renqi;
        bool firstYes, secondYes;
        bool asksAgain, tip, sends;
    };
    // The check is "at least": 30 against 30 goes on to the second dialog, while 29 gives the tip
    // after the first yes and sends nothing. A no to either dialog ends the opening without a tip.
    const Case cases[] = {
        {"equal popularity passes", 30, true, true, true, false, true},
        {"one less is refused", 29, true, true, false, true, false},
        {"no to the first", 42, false, true, false, false, false},
        {"no to the second", 42, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        legion(1, 3, c.renqi);
        // No dungeon is open at the start of each case, so the card offers its open button.
        giveInfo(0, 0, 0);
        openCard(4);
        // Requests of the case before and the query of this opening are dropped, so that the count
        // below is this case's own.
        clearSent();
        // Tips pile up over the cases. The old size tells a new refusal from one left by an
        // earlier case.
        const size_t tips = tagTips().size();
        press(std::string(kCard) + "open_btn");
        ASSERT_TRUE(shown("ConfirmFrame/wnd"));
        EXPECT_EQ(title("ConfirmFrame/wnd/ok"), text("CONFIRM_INFO"));
        answerDialog(c.firstYes);
        EXPECT_EQ(shown("ConfirmFrame/wnd"), c.asksAgain);
        // The second dialog is answered only if it stands; a press on a missing one would fail the
        // test with a misleading reason.
        if (shown("ConfirmFrame/wnd")) {
            EXPECT_EQ(title("ConfirmFrame/wnd/ok"), text("LEGIONACTIVITY_TIPS_10"));
            answerDialog(c.secondYes);
        }
        // The size is compared first, so back() is never called on an empty list.
        EXPECT_EQ(tagTips().size() > tips && tagTips().back() == text("LEGIONHINT45"), c.tip);
        EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_OPEN), c.sends ? 1 : 0);
        if (c.sends) {
            EXPECT_EQ(lastSent(opCodes::C2G_FACTIONMAP_OPEN)["index"].toInteger(), 4);
        }
        card()->hideWnd();
        // Two seconds of frames let the card finish its hide before the next case opens it again.
        frames(40, 50);
    }
}

TEST_F(LegionActivityFrameTest, AnOpeningAsksForTheStateAndItsAnswerGivesTheOpenLayout) {
    legion(1);
    openCard(4);
    // Opening the card has already sent a query. Without the clear, the count below would not show
    // that the opening's answer sends one of its own.
    clearSent();
    deliverAnswer<G2C_FACTIONMAP_OPEN>(opCodes::G2C_FACTIONMAP_OPEN, [](G2C_FACTIONMAP_OPEN& m) { m.index = 4; });
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_QUERY), 1);
    // 125 seconds are 2 x 60 + 5, shown as 02:05, and one frame of 1000 ms takes it to 02:04. The
    // 17 goes to the first counter and the 7 to the second.
    giveInfo(4, 4, kNow + 125, 17, 7);
    EXPECT_TRUE(shown(std::string(kCard) + "kill_box"));
    EXPECT_FALSE(shown(std::string(kCard) + "prize_note"));
    EXPECT_FALSE(shown(std::string(kCard) + "open_btn"));
    EXPECT_TRUE(shown(std::string(kCard) + "enter_btn"));
    EXPECT_EQ(rich(std::string(kCard) + "kill_count1"), "17");
    EXPECT_EQ(rich(std::string(kCard) + "kill_count2"), "7/10");
    EXPECT_EQ(rich(std::string(kCard) + "kill_note"), format(text("LEGIONHINT31"), row(4).get("excessKill").toInteger()));
    EXPECT_EQ(rich(std::string(kCard) + "boss_time"), format(text("LEGIONHINT46"), "02:05"));
    frames(1, 1000);
    EXPECT_EQ(rich(std::string(kCard) + "boss_time"), format(text("LEGIONHINT46"), "02:04"));
}

TEST_F(LegionActivityFrameTest, TheBossLineFollowsTheRunsState) {
    legion(1);
    openCard(4);
    // Starts a normal countdown and sets the counters to 9 and 4, the numbers the last step
    // expects to find again.
    giveInfo(4, 4, kNow + 60, 9, 4);
    // A boss due now counts from 00:00 and turns a second later.
    giveInfo(4, 4, GetServerTime(), 9, 4);
    EXPECT_TRUE(shown(std::string(kCard) + "boss_time"));
    EXPECT_EQ(rich(std::string(kCard) + "boss_time"), format(text("LEGIONHINT46"), "00:00"));
    frames(1, 1000);
    EXPECT_FALSE(card()->isCounting());
    EXPECT_TRUE(shown(std::string(kCard) + "boss_text"));
    EXPECT_EQ(rich(std::string(kCard) + "boss_text"), text("LEGIONHINT43"));
    // A boss due a second on: the line turns once its time has come.
    giveInfo(4, 4, GetServerTime() + 1, 9, 4);
    EXPECT_TRUE(card()->isCounting());
    // Two seconds are needed for a boss one second off: the first brings the line to 00:00 and the
    // second turns it.
    frames(2, 1000);
    EXPECT_FALSE(card()->isCounting());
    EXPECT_EQ(rich(std::string(kCard) + "boss_text"), text("LEGIONHINT43"));
    // No boss time yet: the kills it waits for.
    giveInfo(4, 4, 0, 9, 4);
    EXPECT_EQ(rich(std::string(kCard) + "boss_text"), format(text("LEGIONHINT53"), row(4).get("killCount").toInteger()));
    EXPECT_FALSE(card()->isCounting());
    // No run: the boss line says it has come and the counters keep their last numbers.
    giveInfo(4, 0, kNow + 600, 30, 8);
    // Index 0 means no run although dungeon 4 is open. The boss time 600 seconds ahead is ignored,
    // and so are the 30 and the 8.
    EXPECT_EQ(rich(std::string(kCard) + "boss_text"), text("LEGIONHINT43"));
    EXPECT_EQ(rich(std::string(kCard) + "kill_count1"), "9");
    EXPECT_EQ(rich(std::string(kCard) + "kill_count2"), "4/10");
}

TEST_F(LegionActivityFrameTest, APrizeListOfOneLeavesTheOtherSlotsEmptyAndDeaf) {
    legion(1);
    Value one = row(2);
    ASSERT_TRUE(one.isTable());
    Value copy = Value::table();
    // Key by key into a new table, so the change to itemList1 stays in the copy and row 2 of the
    // config keeps its prizes for other tests.
    for (const auto& [k, v] : *one.tablePtr()) copy.set(k, v);
    copy.set("itemList1", 5001);
    auto* c = card();
    c->loadWnd();
    // The card is driven without the map here, so the test hands over the row itself, after the
    // load and before the show that draws it.
    c->setcontext(copy);
    c->showWnd();
    frames(5, 50);
    EXPECT_NE(image(std::string(kCard) + "prize_icon1"), "");
    EXPECT_EQ(image(std::string(kCard) + "prize_frame1"), EquipQualityImage(101));
    EXPECT_EQ(title(std::string(kCard) + "prize_name1"), "Iron Sword");
    for (const char* slot : {"2", "3"}) {
        EXPECT_EQ(image(std::string(kCard) + "prize_icon" + slot), "");
        EXPECT_EQ(title(std::string(kCard) + "prize_name" + slot), "");
    }
    press(std::string(kCard) + "prize_icon2");
    // The press on the empty slot does land, but no item may be shown for it.
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), nullptr);
    press(std::string(kCard) + "prize_icon1");
    Item* shownItem = ItemSystem::getInstance()->shownItem();
    ASSERT_NE(shownItem, nullptr);
    // The item shown is made from the prize's id and quality and is marked as a preview.
    EXPECT_EQ(shownItem->getProperty("entry").toInteger(), 5001);
    EXPECT_EQ(shownItem->getProperty("equip_quality").toInteger(), 101);
    EXPECT_EQ(shownItem->getProperty("equip_preview").toInteger(), 1);
}

TEST_F(LegionActivityFrameTest, AnOrdinaryMemberIsToldWhoMayOpenAndMayEnterAnOpenDungeon) {
    // Post 7 may not open a dungeon: the button is disabled and open_rights explains who may.
    legion(7);
    giveInfo(0, 0, 0);
    openCard(4);
    EXPECT_FALSE(enabled(std::string(kCard) + "open_btn"));
    press(std::string(kCard) + "open_rights");
    frames(5, 50);
    EXPECT_TRUE(window<LegionActivityOpenPowerTipsFrame>("LegionActivityOpenPowerTipsFrame")->isVisible());
    EXPECT_EQ(rich("LegionActivityOpenPowerTipsFrame/content"), text("LEGIONACTIVITY_TIPS_13"));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_OPEN), 0);
    window<LegionActivityOpenPowerTipsFrame>("LegionActivityOpenPowerTipsFrame")->hideWnd();

    // The dungeon opens while the card stands, as when the leader opens it. The card must change
    // over without being reopened.
    giveInfo(4, 4, kNow + 60);
    EXPECT_FALSE(shown(std::string(kCard) + "open_rights"));
    press(std::string(kCard) + "enter_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTIONMAP_ENTER)["index"].toInteger(), 4);
    EXPECT_TRUE(card()->isVisible()) << "the card stays until the layer takes the hero in";
}

TEST_F(LegionActivityFrameTest, AHeroInATeamIsNotTakenIn) {
    legion(1);
    // The members are keyed by hero id. A team of one, with the hero as its captain, is enough to
    // bar the entry.
    Value members = Value::table();
    members.set(kHero, Value::record({{"id", kHero}, {"name", "Hero"}, {"pos", 1}}));
    TeamSystem::getInstance()->setTeamInfo(Value::record({{"captainId", kHero}, {"membersList", members}}));
    // Makes sure the team was taken over, so that a refusal below can be put down to it.
    ASSERT_TRUE(TeamSystem::getInstance()->isHaveTeam());
    giveInfo(4, 4, kNow + 60);
    openCard(4);
    press(std::string(kCard) + "enter_btn");
    EXPECT_EQ(tagTips().back(), text("LEGIONACTIVITY_TIPS_15"));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_ENTER), 0);
}

TEST_F(LegionActivityFrameTest, AHideKillsTheCountdownAndAnotherDungeonShowsNoneOfIt) {
    legion(1);
    giveInfo(4, 4, kNow + 300);
    auto* c = openCard(4);
    EXPECT_TRUE(c->isCounting());
    press(std::string(kCard) + "close_btn");
    // The close button only starts the slide; the 300 ms of frames that follow finish it.
    EXPECT_TRUE(c->isVisible()) << "it slides out first";
    frames(6, 50);
    EXPECT_FALSE(c->isVisible());
    // Once hidden, the card may keep neither its countdown timer nor any event registration.
    EXPECT_EQ(timersOf(c), 0);
    EXPECT_TRUE(registrationsOf(c).empty());

    // The same card object is used again. Dungeon 4 is still open with its boss time running, but
    // the card for dungeon 2 must show the closed text and no time.
    press(std::string(kMap) + "map_FYZD2");
    frames(5, 50);
    EXPECT_FALSE(c->isCounting());
    EXPECT_FALSE(shown(std::string(kCard) + "boss_time"));
    EXPECT_EQ(rich(std::string(kCard) + "boss_text"), text("LEGIONHINT24"));
}

}  // namespace
}  // namespace rpg::test
