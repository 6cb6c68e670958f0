/*
 * Plays one sweep from end to end through the real windows, with the test standing in for the
 * server: it checks each request as it leaves and then delivers the answering event by hand. Each
 * window opens over the one before, and nothing but taps and those events moves the story on, so
 * the pet's entry has to travel by itself from the circle's answer to the final popup. The frames
 * run between taps let the opening animations end.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PetRecruitRunMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/PetInvite/QuickRecruitPrizeFrame.h"
#include "game/ui/PetInvite/RecruitRunFixture.h"

namespace rpg::test {
namespace {

// The player's road from the space-time hub to a swept pet: the hub asks for the circle, the
// circle stands over the hub, a pet is tapped, quick recruit sweeps it, the prizes scroll by and
// closing the list opens the got-pet popup that leads back to the circle.
class RecruitStoryTest : public RecruitRunTest {};

TEST_F(RecruitStoryTest, FromTheHubToASweptPet) {
    hero(1000, 0);
    record(opSaveRecordKey::RecruitBateFreeCount, 0);
    ASSERT_TRUE(Icon_OpenLoadedWindows("SpaceTimeFrame"));
    frames(10, 50);
    BaseWnd* hub = window<BaseWnd>("SpaceTimeFrame");
    ASSERT_TRUE(hub->isVisible());

    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/collectPets").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    // The circle appears only on this answer, not on the tap. Its single pet takes the first
    // place, which is why petTap1 below means 18000.
    deliverServerEvent(EventDefine::PET_ENTER_HOOP,
                       Value::record({{"quality", opPetQuality::gray},
                                      {"turnCost", 10},
                                      {"freeHoopCount", 0},
                                      {"petToShow", Value::list({18000})},
                                      {"freeBattleCount", 0}}));
    BaseWnd* circle = window<BaseWnd>("SelectPetToChallengeFrame");
    ASSERT_TRUE(circle->isVisible());
    EXPECT_EQ(circle->getRelateParent(), hub) << "the circle stands over the hub";
    EXPECT_TRUE(hub->isVisible());
    frames(10, 50);

    auto tapped = tap("SelectPetToChallengeFrame/petTap1");
    ASSERT_TRUE(tapped.ok) << tapped.reason;
    auto* qr = window<QuickRecruitFrame>("QuickRecruitFrame");
    ASSERT_TRUE(qr->isVisible());
    EXPECT_EQ(qr->getRelateParent(), circle);
    EXPECT_EQ(qr->entryId, 18000);
    frames(5, 50);

    // The sweep asks even though 1000 diamonds cover its price, so the request is looked for only
    // after the yes.
    ASSERT_TRUE(tap("QuickRecruitFrame/sweep").ok);
    ASSERT_TRUE(dialogShown());
    answer(true);
    EXPECT_EQ(sentField(opCodes::C2G_PET_QUICK_RECRUIT, "entryId"), 18000);
    EXPECT_EQ(sentField(opCodes::C2G_PET_QUICK_RECRUIT, "rtype"), opQuickRecruitType::Wipe);

    // Keys run from 1 to 5, four items and then the pet, which gives the list enough rows to
    // scroll.
    Value prizes = Value::table();
    for (int i = 1; i <= 4; ++i) prizes.set(i, Value::list({"item", Value::list({50001, i})}));
    prizes.set(5, Value::list({"pet", 18000}));
    deliverServerEvent(EventDefine::PET_QUICK_RECRUIT_PRIZE, Value::record({{"result", prizes}}));
    auto* list = window<QuickRecruitPrizeFrame>("QuickRecruitPrizeFrame");
    ASSERT_TRUE(list->isVisible());
    // The test never sets this pet: confirming the sweep stored it in PetSystem, and the list took
    // it from there.
    EXPECT_EQ(list->currentRecruitPet, Value(18000));
    auto* area = list->elem<ui::ScrollArea>("prizeList");
    // After 200 ms the list has moved but is not done; 500 ms more brings it to the end, and only
    // then may the banner show.
    frames(20, 10);
    EXPECT_GT(area->scrollPos().y, 0) << "the prizes scroll by";
    EXPECT_FALSE(list->elem("finishBanner")->isVisible());
    frames(50, 10);
    EXPECT_TRUE(list->elem("finishBanner")->isVisible());

    ASSERT_TRUE(tap("QuickRecruitPrizeFrame/close_btn").ok);
    auto* popup = window<InviteSuccessFrame>("InviteSuccessFrame");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->subordinateId, Value(18000));
    EXPECT_EQ(popup->directionFrame, 0);
    // Closing the list takes down the whole stack beneath it, not just the list. The casts give
    // the braced list one element type, without which the loop would not compile.
    for (BaseWnd* w : {static_cast<BaseWnd*>(list), static_cast<BaseWnd*>(qr), circle, hub})
        EXPECT_FALSE(w->isVisible()) << w->classname();
}

}  // namespace
}  // namespace rpg::test
