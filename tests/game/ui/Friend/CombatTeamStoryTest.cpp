// A player's road into a combat team: the tab without a team, a new team by name, the members once
// the server names the team, and the attack line filled in the formation editor.
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Friend/CombatTeamFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class CombatTeamStoryTest : public CombatTeamFixture {};

// The steps build on each other: the team must be named before members arrive, and the members
// before the line page can name a teammate. The asserts stop the story at the first tap that
// fails.
TEST_F(CombatTeamStoryTest, APlayerFoundsATeamMeetsItsMembersAndFillsTheAttackLine) {
    givePet(1, 301, 1200);
    // The two forces are picked to be told apart in the sum: 1200 + 800 gives the 2000 expected
    // once both pets are saved in the attack line.
    givePet(2, 12, 800);
    open();
    EXPECT_TRUE(shown("createCorpsNotice"));
    ASSERT_TRUE(tap("FriendsFrame/createCorpsNotice_btn"));
    dynamic_cast<ui::Edit*>(part("createCorpsName"))->typeText("Dawn");
    ASSERT_TRUE(tap("FriendsFrame/createCorpsDialog_create"));
    EXPECT_EQ(lastSent(opCodes::C2G_COMBATTEAM_CREATE)["teamName"].toString(), "Dawn");
    snapshotIfRequested("combat_team_create");

    // The server names the hero's new team.
    updateHero(Value::record({{"corpsId", 1}}));
    EXPECT_EQ(page()->currentWnd(), "memberList");
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS), 1);
    giveMembers({member(kHero, "Hero", 1, 0, 80), member(20002, "Ann", 2, 2, 120)}, "Dawn");
    EXPECT_EQ(title("zhanDuiTeamName"), "Dawn");
    EXPECT_TRUE(shown("leader_self"));
    EXPECT_TRUE(shown("memberLeft"));
    // The bond is the sum over all members, the hero included: 80 + 120 = 200.
    EXPECT_EQ(page()->friendShip, 200);
    frames(6, 50);
    snapshotIfRequested("combat_team_members");

    tapTab("attackAndDefend");
    // With a single teammate, Ann is also the larger id, so her name goes on the first caption.
    EXPECT_EQ(title("help1"), format(Localize_cns("REILC_TEAM_CONTENT14"), "Ann"));
    EXPECT_EQ(title("force1"), "0");
    ASSERT_TRUE(tap("FriendsFrame/" + SocialZhanDuiWindow::cellName(2, 1)));
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    frames(6, 50);
    ASSERT_TRUE(editor->addPetToArray(301));
    ASSERT_TRUE(editor->addPetToArray(12));
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn"));
    frames(6, 50);
    EXPECT_FALSE(editor->isVisible());
    // Index 0 is slot 1, the cell at column 2, row 1 that is read below. Pet 301 was added first
    // and takes it.
    EXPECT_EQ(CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::BattleQueueHelp1)->at(0), 301);
    EXPECT_EQ(title("force1"), "2000") << "the saved line redraws the sums";
    EXPECT_EQ(title("force2"), "0");
    EXPECT_NE(page()->cellEntry(2, 1), 0);
    snapshotIfRequested("combat_team_lines");
}

}  // namespace
}  // namespace rpg::test
