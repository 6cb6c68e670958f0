/*
 * Plays one continuous visit to the hero windows, with the test standing in for the server. Each
 * part starts from what the last one left: the card must be visible again before the next window
 * opens from it. Requests are checked as they go out, and the matching hero update is then
 * delivered by hand. The end checks that the card has let go of its model, timers and event
 * registrations.
 */
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/MainMenu/HeroProfileFixture.h"
#include "game/ui/MainMenu/HeroUpgradeFrame.h"
#include "game/ui/MainMenu/HonorListFrame.h"
#include "game/ui/MainMenu/ModelSelectorFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// From the main screen: the hero button grows the card out of itself; the player wears a title,
// picks a look, uses soul cards, and closes; the card shrinks back and leaves nothing running.
TEST_F(HeroProfileTest, ThePlayerGoesThroughTheHeroProfileFromTheMainScreen) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JUNBU, true);
    // The hero and the cards must be set before the upgrade window opens: 50 experience at level 1
    // and five grade 1 cards give the plan of three cards checked below.
    setUpHero(Value::record({{"level", 1}, {"experience", 50}}));
    heroCards({{1, 5}});
    press("SecondMenuButton/second_btn");
    tap("SecondMenuFrame/house_btn");
    // A single 50 ms frame stops inside the opening animation, so the scale is still below 1;
    // settle then runs it to its end.
    frames(1, 50);
    ASSERT_TRUE(card()->isVisible());
    EXPECT_LT(card()->getRootFrame()->scale(), 1.0f) << "growing out of the hero button";
    settle();
    EXPECT_FLOAT_EQ(card()->getRootFrame()->scale(), 1.0f);
    ASSERT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 1);
    // This is the card as the server knows it. Nothing below edits it, which is why the close has
    // nothing to send.
    deliverServerEvent("PLAYER_CARD_GET", Value::record({{"cardInfo", Value::list({1, "", "", "13800"})}}));

    // A title.
    press("ChangeCharacterFrame/myHonor");
    deliverAnswer<G2C_ROLE_HONOR_TITLE_LIST>(opCodes::G2C_ROLE_HONOR_TITLE_LIST, [](G2C_ROLE_HONOR_TITLE_LIST& m) {
        m.chengHaoType = 1;
        m.titles = {{1, 10, 10, 1}, {5, 1, 3, 0}};
    });
    settle();
    ASSERT_TRUE(window("HonorListFrame")->isVisible());
    press("HonorListFrame/titles/title_1/use_1");
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_HONOR_TITLE).get("chengHaoId").toInteger(), 1);
    // The press sends a request; the test then plays the server and puts the same id into the hero
    // record, and the label is checked after that.
    updateHero(Value::record({{"chengHaoId", 1}}));
    EXPECT_EQ(title("HonorListFrame/titles/title_1/use_1"), Localize_cns("CANCEL"));
    press("HonorListFrame/return");
    ASSERT_TRUE(card()->isVisible());

    // A look.
    press("ChangeCharacterFrame/changeModel");
    deliverServerEvent("IS_CHAMPION_FIRST", Value::record({{"isFirst", 1}}));
    deliverServerEvent("IS_WUDOU_FIRST", Value::record({{"isFirst", 0}}));
    settle();
    ASSERT_TRUE(window("ModelSelectorFrame")->isVisible());
    auto* looks = dynamic_cast<ui::ScrollArea*>(control("ModelSelectorFrame/backdrop/looks"));
    // The list is scrolled by the button's own y first, so that the tap lands on a part of the
    // list that is in view.
    looks->scrollTo(0, control("ModelSelectorFrame/backdrop/looks/pet_18007_btn")->y());
    ASSERT_TRUE(tap("ModelSelectorFrame/backdrop/looks/pet_18007_btn").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_APPEAR).get("petEntry").toInteger(), 18007);
    EXPECT_FALSE(window("ModelSelectorFrame")->isVisible());
    updateHero(Value::record({{"body", 18007}}));
    EXPECT_EQ(control("ChangeCharacterFrame/headFrame/head")->image(),
              "pet_" + GetDataRow("PetConfig", 18007).get("Icon").toString());

    // The upgrade: one row's use over frames.
    press("ChangeCharacterFrame/heroUpgrade");
    auto* upgrade = window<HeroUpgradeFrame>("HeroUpgradeFrame");
    ASSERT_TRUE(upgrade->isVisible());
    tap("HeroUpgradeFrame/row1/row1_btn");
    // Both loops are bounded, 640 ms here and 320 ms below, so an animation that never ends fails
    // a check instead of hanging the test.
    for (int n = 0; n < 40 && sentCount(opCodes::C2G_FETE_PLAYER) == 0; ++n) frames(1, 16);
    snapshotIfRequested("HeroUpgradeFrame");
    for (int n = 0; n < 20 && upgrade->playingAnim(); ++n) frames(1, 16);
    // Level 1 needs 200: 50 plus three cards of 60 is 230, while two cards reach just 170. The 30
    // left over is the experience set on the next line.
    EXPECT_EQ(lastSent(opCodes::C2G_FETE_PLAYER).get("list").get(1).get("count").toInteger(), 3);
    setUpHero(Value::record({{"level", 2}, {"experience", 30}}));
    EXPECT_EQ(title("HeroUpgradeFrame/heroBlock/heroLevel"), "Lv.2");
    press("HeroUpgradeFrame/return");
    EXPECT_FALSE(upgrade->isVisible());
    ASSERT_TRUE(card()->isVisible()) << "the upgrade shrinks back into the card";

    // Close: the phone was not changed, so nothing is sent; the card shrinks back.
    tap("ChangeCharacterFrame/return");
    frames(1, 50);
    EXPECT_TRUE(card()->isVisible()) << "shrinking";
    settle();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_SET_CARD), 0);
    EXPECT_EQ(card()->model(), nullptr);
    EXPECT_EQ(timersOf(card()), 0);
    // The upgrade window was closed earlier, yet its pointer is still used here, so the window
    // object has to outlive its hide.
    EXPECT_EQ(timersOf(upgrade), 0);
    EXPECT_TRUE(registrationsOf(card()).empty());
}

}  // namespace
}  // namespace rpg::test
