/*
 * Drives the three stacked magic-stone windows (hub, rooms, upgrade) with taps and faked server
 * answers, and checks what they paint, send and hide. A tap on the hub only sends a query; the
 * level answer given by roomLevels opens the rooms, a row button there opens the upgrade, and the
 * energy answer paints it. openHub, openRooms and openUpgrade build on one another, so a test
 * calls the deepest one it needs. Sent messages and tips pile up during a test, so the tests clear
 * or sample them just before the act they measure.
 */
#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/ui/Gem/GemFixture.h"
#include "support/Snapshot.h"
#include "game/ui/Gem/GemMenuFrame.h"
#include "game/ui/Gem/GemMetallurgyFrame.h"
#include "game/ui/Gem/GemUpdateFrame.h"
#include "game/ui/Item/FunTipsFrame.h"

namespace rpg::test {
namespace {

using Levels = std::vector<std::pair<int32_t, int32_t>>;
// The same ids serve as keys of the level answer and as the `roomToUpdate` of a forge request;
// green is row 1 of the rooms window and blue is row 2.
constexpr int kGreen = opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN, kBlue = opItemSubType::ITEM_TYPE_MAGIC_STONE_BULE;

// The hub, the stone rooms and the room upgrade.
class GemRoomsTest : public GemFixture {
protected:
    GemMenuFrame* hub() { return window<GemMenuFrame>("GemMenuFrame"); }
    GemUpdateFrame* rooms() { return window<GemUpdateFrame>("GemUpdateFrame"); }
    GemMetallurgyFrame* upgrade() { return window<GemMetallurgyFrame>("GemMetallurgyFrame"); }
    // A failed ASSERT in this helper or the two below returns from the helper alone, and the
    // calling test goes on with a window that may not be open.
    void openHub() {
        ASSERT_TRUE(Icon_OpenLoadedWindows("GemMenuFrame"));
        frames(6, 50);
    }
    // The tap has to come before roomLevels: it sends the query that the level answer replies to,
    // and that answer, not the tap, brings the rooms up.
    void openRooms(const Levels& levels = {{kGreen, 4}, {kBlue, 1}}) {
        openHub();
        ASSERT_TRUE(tap("GemMenuFrame/GemPack_btn"));
        roomLevels(levels);
        frames(6, 50);
        ASSERT_TRUE(rooms()->isVisible());
    }
    // The upgrade of a room opened from the rooms window and painted by the energy answer.
    void openUpgrade(int row, const Levels& levels) {
        openRooms(levels);
        ASSERT_TRUE(tap("GemUpdateFrame/use_btn" + std::to_string(row)));
        frames(6, 50);
        ASSERT_TRUE(upgrade()->isVisible());
        // Opening only requests the energy. Without this answer the labels, costs and rate would
        // still be unpainted and the checks on them would fail.
        energyAnswer(0);
    }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<none>";
    }
    // Takes the broadcast route only. A test of what a window reads at its show or refresh sets
    // the ActivitySystem flag itself.
    void bonus(bool on) {
        deliverServerEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST,
                           Value::record({{"serverEvent", on ? ConfigServerEvent::MAGIC_STONE_SUCCESS_BEGIN
                                                             : ConfigServerEvent::MAGIC_STONE_SUCCESS_END}}));
    }
    void coins(double n) { updateHero(Value::record({{"store_cash", n}})); }
    // The room upgrade's materials: stone dust (7130) and star shards (7131) held.
    void materials(int32_t dust, int32_t shards) {
        // Each entry is the item's own id, its entry id and its count. The list replaces the
        // store's content, so a call sets absolute counts and does not add to the earlier ones.
        storeOf(itemRefStore::Material, {{301, 7130, dust}, {302, 7131, shards}});
    }
};

// ---- the hub

TEST_F(GemRoomsTest, TheBannerFollowsTheBonusAtShowAndOnItsBroadcasts) {
    // Set before the hub opens and with no broadcast, so the banner at the show can come only from
    // the activity's flag.
    ActivitySystem::getInstance()->setPlayActivityBegin(opActiitiesIndex::MagicStone, true);
    openHub();
    EXPECT_TRUE(hub()->bannerShown()) << "the bonus runs at the show";
    snapshotIfRequested("GemMenuFrame_banner");
    EXPECT_TRUE(control("GemMenuFrame/updateActivedTips")->isVisible());
    struct Case {
        Value serverEvent;
        bool shown;
    };
    // The order matters, as each case starts from the state the last one left. The sacrifice
    // events are tried once with the banner off and once with it on, to prove that they neither
    // raise nor clear it.
    const Case cases[] = {{ConfigServerEvent::MAGIC_STONE_SUCCESS_END, false},
                          {ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN, false},
                          {ConfigServerEvent::MAGIC_STONE_SUCCESS_BEGIN, true},
                          {ConfigServerEvent::SACRIFICE_SUCCESS_END, true},
                          {ConfigServerEvent::BEGIN_GET_POWER, true},
                          {ConfigServerEvent::MAGIC_STONE_SUCCESS_END, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverEvent.toInteger());
        deliverServerEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, Value::record({{"serverEvent", c.serverEvent}}));
        EXPECT_EQ(hub()->bannerShown(), c.shown);
        EXPECT_EQ(control("GemMenuFrame/updateActivedTips")->isVisible(), c.shown) << "strip and text together";
    }
    hub()->hideWnd();
    // The flag changes while the hub is hidden and no broadcast tells of it, so the next show has
    // to read the activity again.
    ActivitySystem::getInstance()->setPlayActivityBegin(opActiitiesIndex::MagicStone, false);
    hub()->showWnd();
    EXPECT_FALSE(hub()->bannerShown()) << "no bonus at the next show";
}

TEST_F(GemRoomsTest, TheFurnaceButtonNeverShowsAndEachRoomsTapSendsAQuery) {
    openHub();
    EXPECT_FALSE(control("GemMenuFrame/GemStove")->isShown());
    EXPECT_EQ(rich(hub(), "tips3"), "");
    EXPECT_EQ(rich(hub(), "tips1"), Localize_cns("MAGIC_STONE_TIPS3"));
    EXPECT_EQ(rich(hub(), "tips2"), Localize_cns("MAGIC_STONE_TIPS1"));
    ASSERT_TRUE(tap("GemMenuFrame/GemPack_btn"));
    // The second tap comes before any answer, and still sends its own query: two taps, two
    // messages.
    ASSERT_TRUE(tap("GemMenuFrame/GemPack_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_INSTRUCT), 2) << "no pending mark";
    EXPECT_FALSE(rooms()->isVisible()) << "nothing opens at the tap";
    roomLevels({{kGreen, 4}, {kBlue, 1}});
    frames(6, 50);
    EXPECT_TRUE(rooms()->isVisible());
    EXPECT_EQ(rooms()->getRelateParent(), hub());
    // The second answer finds the rooms already open. It stores level 5 at once, but the label
    // keeps "Lv.4" until something repaints the window.
    roomLevels({{kGreen, 5}, {kBlue, 1}});
    EXPECT_TRUE(rooms()->isVisible());
    EXPECT_EQ(rooms()->allLevel().get(kGreen).toInteger(), 5) << "only the map is replaced";
    EXPECT_EQ(title("GemUpdateFrame/rank1"), "Lv.4") << "no repaint";
    // The rooms window has the hub as its relate parent, so hiding the hub takes it down too. The
    // answer that follows must not bring it back.
    hub()->hideWnd();
    EXPECT_FALSE(rooms()->isVisible()) << "hiding the hub hides what it opened";
    EXPECT_FALSE(hub()->getRootFrame()->isVisible());
    roomLevels({{kGreen, 5}});
    EXPECT_FALSE(rooms()->isVisible()) << "a hidden hub no longer listens";
}

// A level answer opens the rooms when they are hidden, so the same answer with all three windows
// up could disturb the parent chain. It must leave upgrade over rooms over hub, and only move the
// upgrade from level 4 to 5.
TEST_F(GemRoomsTest, ALevelUpdateWithHubRoomsAndUpgradeShownKeepsTheirStacking) {
    openUpgrade(1, {{kGreen, 4}, {kBlue, 1}});
    roomLevels({{kGreen, 5}, {kBlue, 1}});
    frames(4, 50);
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_TRUE(rooms()->isVisible());
    EXPECT_TRUE(upgrade()->isVisible());
    EXPECT_EQ(upgrade()->getRelateParent(), rooms());
    EXPECT_EQ(rooms()->getRelateParent(), hub());
    EXPECT_EQ(upgrade()->currentLevel(), 5);
}

// ---- the rooms

TEST_F(GemRoomsTest, TwelveGreenStonesFillThreeLinesAndTheBlueRoomStandsBelowThem) {
    std::vector<Stone> list;
    for (int i = 1; i <= 12; ++i) list.push_back({i, 7110, 1});
    list.push_back({20, 7111, 1});
    stones(list);
    openRooms();
    // Twelve stones need three lines, and the eleventh falls on the third, two line heights of 116
    // below the first.
    EXPECT_EQ(rooms()->rowStones(1).size(), 12u);
    for (int line = 1; line <= 3; ++line) EXPECT_TRUE(control("GemUpdateFrame/rowBg_1_" + std::to_string(line))->isVisible());
    EXPECT_EQ(control("GemUpdateFrame/stone_1_11")->y(), control("GemUpdateFrame/stone_1_1")->y() + 2 * 116);
    // The blue room starts after the green header and its lines: 116 + 3 * 116 = 464. With no
    // green stones only the header's 116 is left, as checked further down.
    EXPECT_EQ(control("GemUpdateFrame/window2")->y(), 464);
    EXPECT_EQ(title("GemUpdateFrame/level_1_12"), "Lv 1");
    EXPECT_EQ(control("GemUpdateFrame/stoneIcon_1_12")->image(), GetItemImageNameByEntryId(7110).image);
    EXPECT_EQ(rich(rooms(), "tips"), Localize_cns("SHOW_PAGE_TIPS1"));
    snapshotIfRequested("GemUpdateFrame");
    // Losing the stones empties the grid at the next item update, and the blue room moves up.
    stones({{20, 7111, 1}});
    // The rooms window is not reopened here: the item update alone has to hide the cells and line
    // backgrounds that were in use and lay the rooms out again.
    EXPECT_FALSE(control("GemUpdateFrame/stone_1_1")->isVisible());
    EXPECT_FALSE(control("GemUpdateFrame/rowBg_1_1")->isVisible());
    EXPECT_EQ(control("GemUpdateFrame/window2")->y(), 116) << "an empty room takes its header alone";
    EXPECT_TRUE(control("GemUpdateFrame/stone_2_1")->isVisible());
}

TEST_F(GemRoomsTest, GradeBandsOfTheRoomLevels) {
    struct Case {
        int level;
        const char* grade;  // nullptr: none
    };
    // Both sides of each band's edge are tried: 5 is still common and 6 is good, 10 is good and 11
    // better, 15 better and 16 best. Levels 0 and 21 lie outside the bands and get the room's name
    // with no grade before it.
    const Case cases[] = {{0, nullptr},
                          {5, "MAGIC_ROOM_COMMON"},
                          {6, "MAGIC_ROOM_GOOD"},
                          {10, "MAGIC_ROOM_GOOD"},
                          {11, "MAGIC_ROOM_BETTER"},
                          {15, "MAGIC_ROOM_BETTER"},
                          {16, "MAGIC_ROOM_BEST"},
                          {20, "MAGIC_ROOM_BEST"},
                          {21, nullptr}};
    openRooms();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Value levels = Value::table();
        levels.set(kGreen, c.level);
        // Setting the levels repaints nothing, so onRefresh has to follow before the labels are
        // read. The table holds the green room alone, which also tries a blue room without a
        // level.
        rooms()->setAllLevel(levels);
        rooms()->onRefresh();
        EXPECT_EQ(title("GemUpdateFrame/name1"),
                  (c.grade ? Localize_cns(c.grade) : "") + Localize_cns("MAGIC_ROOM_LEVEL_1"));
        EXPECT_EQ(title("GemUpdateFrame/rank1"), "Lv." + std::to_string(c.level));
    }
}

TEST_F(GemRoomsTest, StonesAreTheConfiguredOnesGroupedByEntryThenByLevelDown) {
    // 7114 is purple, 7101 is listed nowhere: neither shows in the green and blue rooms.
    stones({{1, 7112, 1}, {2, 7110, 1}, {3, 7112, 3}, {4, 7110, 2}, {5, 7114, 2}, {6, 7110, 2}, {7, 7111, 1}});
    openRooms();
    std::vector<std::string> shown;
    for (Item* s : rooms()->rowStones(1))
        shown.push_back(std::to_string(s->getEntryId()) + ":" + std::to_string(s->getProperty("stone_level").toInteger()));
    // Entries go up and levels go down within an entry, whatever the order in the store: 7112 at
    // level 3 comes before 7112 at level 1, though it was listed later. The two 7110 stones of
    // level 2 look alike here, so their order between themselves is not checked.
    EXPECT_EQ(shown, (std::vector<std::string>{"7110:2", "7110:2", "7110:1", "7112:3", "7112:1"}));
    EXPECT_EQ(rooms()->rowStones(2).size(), 1u);
    clearSent();
    // Cell 4 is the 7112 stone of level 3 in the sorted list above.
    ASSERT_TRUE(tap("GemUpdateFrame/stoneIcon_1_4"));
    EXPECT_TRUE(window("ItemHintFrame")->isVisible()) << "the stone's tips";
}

// ---- the upgrade

TEST_F(GemRoomsTest, StartChecksCoinsFirstThenEachMaterial) {
    // Green 4 -> 5: 500 coins, 5 stone dust and 3 star shards.
    struct Case {
        double coins;
        int32_t dust, shards;
        bool sent;
        const char* tip;
        bool guide;
    };
    // The first case holds exactly the cost and passes, so the checks are "at least", not "more
    // than". The third is short of both coins and dust and must give the coin tip alone, which
    // proves that coins are checked first. The last two are each one short of a single material.
    const Case cases[] = {{500, 5, 3, true, nullptr, false},
                          {499, 5, 3, false, "DO_NOT_HAVE_ENOUGH_MONEY", true},
                          {499, 4, 3, false, "DO_NOT_HAVE_ENOUGH_MONEY", true},
                          {500, 4, 3, false, "MATERIAL_NOT_ENOUGH", false},
                          {500, 5, 2, false, "MATERIAL_NOT_ENOUGH", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " " + std::to_string(c.dust) + " " + std::to_string(c.shards));
        coins(c.coins);
        materials(c.dust, c.shards);
        // Opened only when hidden; otherwise the same window carries over into the next case with
        // its coins and materials changed under it.
        if (!upgrade()->isVisible()) openUpgrade(1, {{kGreen, 4}, {kBlue, 1}});
        // Cleared after the opening, because opening the windows sends messages of its own.
        clearSent();
        // Tips are not cleared between cases, so the test compares the count before and after the
        // tap.
        const size_t tips = tagTexts().size();
        ASSERT_TRUE(tap("GemMetallurgyFrame/start_btn"));
        EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_FORGE), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(lastSent(opCodes::C2G_MAGIC_STONE_FORGE).get("roomToUpdate").toInteger(), kGreen);
        }
        EXPECT_EQ(tagTexts().size(), tips + (c.tip ? 1 : 0));
        if (c.tip) {
            EXPECT_TRUE(tagged(c.tip));
        }
        auto* guide = window<FunTipsFrame>("FunTipsFrame");
        // Of the two shortages only the coins lead to the guide from the start button; a short
        // material gives just its tip and leaves the upgrade up.
        EXPECT_EQ(guide->isVisible(), c.guide);
        if (c.guide) {
            EXPECT_EQ(guide->getEventId().toInteger(), 50001);
            EXPECT_FALSE(upgrade()->isVisible()) << "the guide hides its callers";
            frames(5, 50);  // the guide slides in first
            ASSERT_TRUE(tap("FunTipsFrame/return"));
            frames(10, 50);
        }
    }
}

TEST_F(GemRoomsTest, MaterialCellsShowTheMarkAndTheCountsColour) {
    // The upgrade needs 5 dust and 3 shards, so the first cell is met exactly and the second is
    // one short, which shows both marks in one paint.
    materials(5, 2);
    openUpgrade(1, {{kGreen, 4}, {kBlue, 1}});
    EXPECT_EQ(upgrade()->materialCells(), 2);
    EXPECT_EQ(control("GemMetallurgyFrame/enough1")->image(), "gou_xiao");
    EXPECT_EQ(control("GemMetallurgyFrame/enough2")->image(), "tanHao");
    EXPECT_EQ(rich(upgrade(), "process1"), "5/5");
    EXPECT_EQ(rich(upgrade(), "process2"), "2/3");
    snapshotIfRequested("GemMetallurgyFrame");
    EXPECT_EQ(title("GemMetallurgyFrame/materialName1"), "Stone Dust");
    EXPECT_EQ(title("GemMetallurgyFrame/gold"), "500");
    // name2 is the stone at the current level 4 and name1 the stone at the next level 5.
    EXPECT_EQ(title("GemMetallurgyFrame/name2"), format(Localize_cns("LEVEL_TO_ACTIVATE"), 4) + Localize_cns("A_COMMON_STONE"));
    EXPECT_EQ(title("GemMetallurgyFrame/name1"), format(Localize_cns("LEVEL_TO_ACTIVATE"), 5) + Localize_cns("A_COMMON_STONE"));
    // Level 1 -> 2 of the blue room lists the dust alone: the second cell is hidden, not dropped.
    upgrade()->SetRoomToUpdate(kBlue, 0);
    upgrade()->onRefresh();
    // materialCells counts the cells already built, not the visible ones, so it stays at 2 for a
    // list of one material.
    EXPECT_EQ(upgrade()->materialCells(), 2);
    EXPECT_TRUE(control("GemMetallurgyFrame/material1")->isVisible());
    EXPECT_FALSE(control("GemMetallurgyFrame/material2")->isVisible());
    // The name shows 0, the second argument of SetRoomToUpdate, and not the 1 that the level
    // answer gave the blue room. A level of 0 adds no grade text.
    EXPECT_EQ(title("GemMetallurgyFrame/name2"), format(Localize_cns("LEVEL_TO_ACTIVATE"), 0));
}

TEST_F(GemRoomsTest, TheRateAndItsBarFollowTheBonusBroadcasts) {
    // Blue 14 -> 15: a base rate of 40 and a bonus of 10.
    openUpgrade(2, {{kGreen, 15}, {kBlue, 14}});
    EXPECT_EQ(title("GemMetallurgyFrame/value_SuccessRate"), "40%");
    EXPECT_DOUBLE_EQ(upgrade()->barFraction(), 0.4);
    // Repeated to prove that the bonus does not pile up: each round goes 40, 50, 40 and never
    // reaches 60.
    for (int round = 0; round < 3; ++round) {
        bonus(true);
        EXPECT_EQ(title("GemMetallurgyFrame/value_SuccessRate"), "50%");
        EXPECT_DOUBLE_EQ(upgrade()->barFraction(), 0.5);
        bonus(false);
        EXPECT_EQ(title("GemMetallurgyFrame/value_SuccessRate"), "40%");
        EXPECT_DOUBLE_EQ(upgrade()->barFraction(), 0.4);
    }
    deliverServerEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST,
                       Value::record({{"serverEvent", ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN}}));
    EXPECT_EQ(title("GemMetallurgyFrame/value_SuccessRate"), "40%") << "another bonus";
    // Opened while the bonus runs, the rate counts it at once.
    ActivitySystem::getInstance()->setPlayActivityBegin(opActiitiesIndex::MagicStone, true);
    // No broadcast is sent for this change, so the refresh has to take the bonus from the
    // activity's flag.
    upgrade()->onRefresh();
    EXPECT_EQ(title("GemMetallurgyFrame/value_SuccessRate"), "50%");
}

TEST_F(GemRoomsTest, OneLevelBelowTheTopThenTheTopLevelView) {
    openUpgrade(1, {{kGreen, 19}, {kBlue, 1}});
    EXPECT_EQ(title("GemMetallurgyFrame/name1"), format(Localize_cns("LEVEL_TO_ACTIVATE"), 20) + Localize_cns("A_BEST_STONE"));
    EXPECT_TRUE(control("GemMetallurgyFrame/start_btn")->isEnabled());
    // Kept as text so that it can be compared after the level answer, without tying the test to
    // the number at level 19.
    const std::string rate = title("GemMetallurgyFrame/value_SuccessRate");
    // Reaching level 20 while the upgrade is open swaps the current and next labels for the single
    // top-level one, and drops the cost and the materials.
    roomLevels({{kGreen, 20}, {kBlue, 1}});
    EXPECT_FALSE(control("GemMetallurgyFrame/bg_label1")->isVisible());
    EXPECT_FALSE(control("GemMetallurgyFrame/bg_label2")->isVisible());
    EXPECT_TRUE(control("GemMetallurgyFrame/bg_label3")->isVisible());
    EXPECT_EQ(title("GemMetallurgyFrame/name3"), format(Localize_cns("LEVEL_TO_ACTIVATE"), 20) + Localize_cns("A_COMMON_STONE"));
    EXPECT_FALSE(control("GemMetallurgyFrame/start_btn")->isEnabled());
    EXPECT_EQ(title("GemMetallurgyFrame/gold"), "0");
    snapshotIfRequested("GemMetallurgyFrame_top");
    EXPECT_FALSE(control("GemMetallurgyFrame/material_wnd")->isVisible());
    EXPECT_EQ(title("GemMetallurgyFrame/value_SuccessRate"), rate) << "the rate line is left as it was";
    EXPECT_EQ(rooms()->allLevel().get(kGreen).toInteger(), 20) << "the rooms window has the levels";
    EXPECT_EQ(title("GemUpdateFrame/rank1"), "Lv.19") << "shown at its next repaint";
    clearSent();
    // The handler is called directly because the button is now disabled. It has to refuse by
    // itself at the top level, whatever the button's state.
    upgrade()->onStart(Value());
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_FORGE), 0);
}

TEST_F(GemRoomsTest, ARoomAlreadyAtTheTopLeavesTheRateEmpty) {
    openUpgrade(1, {{kGreen, 20}, {kBlue, 1}});
    EXPECT_TRUE(control("GemMetallurgyFrame/bg_label3")->isVisible());
    // Unlike in the test above, no lower level was painted before, so there is no old rate to
    // keep. The bar reports a value below 0, outside the range of a painted rate.
    EXPECT_EQ(title("GemMetallurgyFrame/value_SuccessRate"), "");
    EXPECT_LT(upgrade()->barFraction(), 0);
}

TEST_F(GemRoomsTest, TheUpgradePaintsOnlyOnTheEnergyAnswer) {
    // Stops at openRooms and taps by hand, since openUpgrade would give the energy answer itself
    // and hide the unpainted state.
    openRooms();
    ASSERT_TRUE(tap("GemUpdateFrame/use_btn2"));
    frames(6, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_ENERGY), 1);
    EXPECT_EQ(title("GemMetallurgyFrame/title"), Localize_cns("GEN_TIPS10")) << "not painted yet";
    EXPECT_FALSE(control("GemMetallurgyFrame/bg_label3")->isVisible());
    energyAnswer(30);
    EXPECT_EQ(title("GemMetallurgyFrame/title"), Localize_cns("GEN_TIPS4") + Localize_cns("MAGIC_STONE_UPDATE"));
}

TEST_F(GemRoomsTest, AMaterialPlateClosesTheChainAndTheGuideReopensItInOrder) {
    // With nothing held, a tap on a material's icon leads to the guide, which carries the
    // material's entry id (7131 for the second cell) as its event.
    materials(0, 0);
    openUpgrade(1, {{kGreen, 4}, {kBlue, 1}});
    clearSent();
    ASSERT_TRUE(tap("GemMetallurgyFrame/materialIcon2"));
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->getEventId().toInteger(), 7131);
    for (BaseWnd* w : std::initializer_list<BaseWnd*>{hub(), rooms(), upgrade()}) EXPECT_FALSE(w->isVisible());
    frames(5, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return"));
    frames(10, 50);
    for (BaseWnd* w : std::initializer_list<BaseWnd*>{hub(), rooms(), upgrade()}) EXPECT_TRUE(w->isVisible());
    // The sent list was cleared after the first opening, so this one request comes from the
    // upgrade being shown again.
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_ENERGY), 1) << "the upgrade asks for the energy again";
}

TEST_F(GemRoomsTest, TheForgeOutcomeTips) {
    struct Case {
        int falg;
        const char* tip;
    };
    // Only 1 gives GEN_TIPS23; 2 shares the tip of 0, so the check is for exactly 1 and not for
    // any nonzero value. The newest tip is at the front of the list, and no window has to be open
    // for it.
    for (const Case& c : {Case{1, "GEN_TIPS23"}, Case{0, "GEN_TIPS22"}, Case{2, "GEN_TIPS22"}}) {
        SCOPED_TRACE(c.falg);
        deliverAnswer<G2C_MAGIC_STONE_FORGE>(opCodes::G2C_MAGIC_STONE_FORGE,
                                             [&](G2C_MAGIC_STONE_FORGE& m) { m.falg = c.falg; });
        EXPECT_EQ(tagTexts().front(), Localize_cns(c.tip));
    }
}

// Three answers are refused: a room listed twice, an unknown room id and a negative level. The
// first also holds a valid entry, green at 4, yet nothing of it is applied, so an answer is taken
// whole or not at all.
TEST_F(GemRoomsTest, ABadLevelAnswerChangesNothing) {
    openHub();
    // Announced before the answers, as the refusals write this error line while they are
    // delivered.
    expectErrorLine("G2C_MAGIC_STONE_LEVEL");
    roomLevels({{kGreen, 4}, {kGreen, 5}});
    roomLevels({{1099, 1}});
    roomLevels({{kBlue, -1}});
    frames(4, 50);
    EXPECT_FALSE(rooms()->isVisible());
}

}  // namespace
}  // namespace rpg::test
