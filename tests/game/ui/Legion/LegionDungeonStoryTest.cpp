// The leader's road into the legion dungeon, from the main screen: the hub out of the second menu,
// the info page's dungeon button, a point of the map, the opening with both dialogs, the open card,
// the entry with both bars and the way out.
#include <gtest/gtest.h>

#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/ui/Legion/LegionActivityBars.h"
#include "game/ui/Legion/LegionActivityFrame.h"
#include "game/ui/Legion/LegionActivityTipsFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionDungeonFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// One long walk through the windows, where each stage relies on the state left by the one before.
// Stages that later ones need are checked with ASSERT, so the walk stops at the first break.
class LegionDungeonStoryTest : public LegionDungeonTest {
protected:
    // Six frames of 50 ms follow each press, so the window it opens or closes has settled before
    // the next step.
    void step(const std::string& path) {
        press(path);
        frames(6, 50);
    }
};

TEST_F(LegionDungeonStoryTest, TheLeaderOpensEntersAndLeavesADungeon) {
    // The legion function has to be open, and the hero in a legion, before the second menu's
    // legion button is used.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JUNTUAN, true);
    updateHero(Value::record({{"faction", kMyLegion}, {"factionPos", 1}}));
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/legion");
    ASSERT_TRUE(window<LegionFrame>("LegionFrame")->isVisible());
    giveMembership(1);
    giveCard(LegionTest::card(3));
    // No dungeon open and no run: the starting state in which the leader is offered the opening.
    giveInfo(0, 0, 0);

    step("LegionFrame/news_wnd/Activity_btn");
    auto* map = window<LegionActivityFrame>("LegionActivityFrame");
    ASSERT_TRUE(map->isVisible());
    EXPECT_EQ(map->explode()->origin(), control("LegionFrame/news_wnd/Activity_btn"));
    // The legion's level is 3 and dungeon 5 asks for 4, so the map shows locked points for the
    // snapshot.
    EXPECT_FALSE(enabled("LegionActivityFrame/map_FYZD5"));
    snapshotIfRequested("LegionActivityFrame_locked");

    step("LegionActivityFrame/map_FYZD1");
    auto* card = window<LegionActivityTipsFrame>("LegionActivityTipsFrame");
    ASSERT_TRUE(card->isVisible());
    snapshotIfRequested("LegionActivityTipsFrame_closed");
    step("LegionActivityTipsFrame/open_btn");
    answerDialog(true);
    // The first yes brings up the second dialog; the frames give it time to stand before it is
    // answered.
    frames(6, 50);
    answerDialog(true);
    ASSERT_EQ(lastSent(opCodes::C2G_FACTIONMAP_OPEN)["index"].toInteger(), 1);

    // The server opens it, the card asks again and the answer draws the open card.
    clearSent();
    // The answer carries only the index. The card therefore has to query the state and draws the
    // open layout from the reply to that.
    deliverAnswer<G2C_FACTIONMAP_OPEN>(opCodes::G2C_FACTIONMAP_OPEN, [](G2C_FACTIONMAP_OPEN& m) { m.index = 1; });
    ASSERT_EQ(sentCount(opCodes::C2G_FACTIONMAP_QUERY), 1);
    giveInfo(1, 1, GetServerTime() + 120);
    frames(6, 50);
    EXPECT_TRUE(shown("LegionActivityTipsFrame/enter_btn"));
    // 120 seconds read 02:00. The 300 ms of frames since the answer are too short to take a second
    // off.
    EXPECT_EQ(rich("LegionActivityTipsFrame/boss_time"), format(text("LEGIONHINT46"), "02:00"));
    snapshotIfRequested("LegionActivityTipsFrame_open");

    step("LegionActivityTipsFrame/enter_btn");
    ASSERT_EQ(lastSent(opCodes::C2G_FACTIONMAP_ENTER)["index"].toInteger(), 1);
    // The run's state comes before the entry answer, so the bars find it when they appear: 118
    // seconds give 01:58, and 3 kills give a single digit.
    giveInfo(1, 1, GetServerTime() + 118, 3, 3);
    deliverAnswer<G2C_FACTIONMAP_ENTER>(opCodes::G2C_FACTIONMAP_ENTER, [](G2C_FACTIONMAP_ENTER& m) {
        m.mapId = 900, m.width = 40, m.height = 30, m.x = 6, m.y = 20;
    });
    // Entering means both that the map has changed and that the activity knows the hero is inside.
    EXPECT_EQ(MapSystem::getInstance()->getMapId(), 900);
    EXPECT_TRUE(sealed()->isInActivity());
    auto* top = window<LegionActivityBossTipsFrame>("LegionActivityBossTipsFrame");
    auto* menu = window<LegionActivityMenuFrame>("LegionActivityMenuFrame");
    ASSERT_TRUE(top->isVisible());
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(top->text(), format(text("LEGIONHINT55"), "01:58"));
    EXPECT_EQ(menu->shownDigits(true), (std::vector<std::string>{"num3_3"}));

    // The entry closes the whole stack the hero came through: the card, the map and the hub.
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(map->isVisible());
    EXPECT_FALSE(window<LegionFrame>("LegionFrame")->isVisible());
    snapshotIfRequested("LegionActivityBars");

    step("LegionActivityMenuFrame/leave_btn");
    ASSERT_EQ(sentCount(opCodes::C2G_FACTIONMAP_LEAVE), 1);
    // The answer brings the place outside, map 10 at 12,12. Taking it ends the activity and hides
    // both bars.
    deliverAnswer<G2C_FACTIONMAP_LEAVE>(opCodes::G2C_FACTIONMAP_LEAVE, [](G2C_FACTIONMAP_LEAVE& m) {
        m.mapId = 10, m.width = 40, m.height = 30, m.x = 12, m.y = 12;
    });
    EXPECT_EQ(MapSystem::getInstance()->getMapId(), 10);
    EXPECT_FALSE(sealed()->isInActivity());
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(menu->isVisible());
    // The top bar's countdown must end with it, or its timer would go on running for a hidden
    // window.
    EXPECT_EQ(timersOf(top), 0);
}

TEST_F(LegionDungeonStoryTest, AMalformedStateAnswerChangesNothing) {
    // A valid state first, with values unlike those of the bad answers, so that a partial
    // overwrite would be seen.
    giveInfo(2, 2, kNow + 60, 4, 4);
    expectErrorLine("G2C_FACTIONMAP_INFO openIndex 11 or index 11 lies outside 0 to 10, answer dropped");
    // Indexes run from 0 to 10, with 0 for none, so 11 is the first value out of range.
    giveInfo(11, 11, kNow);
    expectErrorLine("G2C_FACTIONMAP_ENTER map 900 of 40 x 30 cells with the hero at 40,2 is no place, answer dropped");
    deliverAnswer<G2C_FACTIONMAP_ENTER>(opCodes::G2C_FACTIONMAP_ENTER, [](G2C_FACTIONMAP_ENTER& m) {
        // Cells are counted from 0, so a width of 40 allows x from 0 to 39 and 40 is just outside.
        m.mapId = 900, m.width = 40, m.height = 30, m.x = 40, m.y = 2;
    });
    // Dungeon 2 and its 4 kills are still those of the valid answer, and the hero has not been
    // taken in.
    EXPECT_EQ(sealed()->GetTranScriptIndex(), 2);
    EXPECT_EQ(sealed()->GetTranscrptState().get("Allkill").toInteger(), 4);
    EXPECT_FALSE(sealed()->isInActivity());
}

}  // namespace
}  // namespace rpg::test
