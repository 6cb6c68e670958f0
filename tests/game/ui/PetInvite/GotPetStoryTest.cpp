#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/PetInvite/GotPetFixture.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/PetInvite/QuickRecruitPrizeFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The player's story from a sweep's prizes to the recruit circle: the prize list with a pet, its
// close showing the got-pet popup (the store SDK told of the pet), the popup's close onto the
// collection map, the pet's arrival there, the second pet of the recruit in its popup from the
// layer's queue, its arrival, and the way back to a fresh circle over the hub.
class GotPetStoryTest : public GotPetTest {};

TEST_F(GotPetStoryTest, FromTheSweepPrizesThroughTwoPopupsAndTheMapBackToTheCircle) {
    updateHero(Value::record({{"gold", 1000}, {"VIP_level", 0}}));
    ASSERT_TRUE(Icon_OpenLoadedWindows("SpaceTimeFrame"));
    frames(3, kFrameMs);
    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/collectPets").ok);
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
    frames(3, kFrameMs);
    ASSERT_TRUE(tap("SelectPetToChallengeFrame/petTap1").ok);
    auto* qr = window<QuickRecruitFrame>("QuickRecruitFrame");
    ASSERT_TRUE(qr->isVisible());
    frames(3, kFrameMs);
    clearSent();

    // The sweep's answer: four items and the fox; the recruit also left the golem pending.
    PetSystem::getInstance()->addGotPetEx(Value::record({{"pet", kGolem}, {"isPieces", false}, {"direction", 0}}));
    Value prizes = Value::table();
    for (int i = 1; i <= 4; ++i) prizes.set(i, Value::list({"item", Value::list({50001, i})}));
    prizes.set(5, Value::list({"pet", kFox}));
    deliverServerEvent(EventDefine::PET_QUICK_RECRUIT_PRIZE, Value::record({{"result", prizes}}));
    auto* list = window<QuickRecruitPrizeFrame>("QuickRecruitPrizeFrame");
    ASSERT_TRUE(list->isVisible());
    frames(30, kFrameMs);
    ASSERT_TRUE(tap("QuickRecruitPrizeFrame/close_btn").ok);

    // The fox's popup over nothing: the list, quick recruit, circle and hub are gone.
    ASSERT_TRUE(popup()->isVisible());
    for (BaseWnd* w : {static_cast<BaseWnd*>(list), static_cast<BaseWnd*>(qr), static_cast<BaseWnd*>(circle()),
                       static_cast<BaseWnd*>(hub())})
        EXPECT_FALSE(w->isVisible()) << w->classname();
    EXPECT_EQ(popup()->subordinateId, Value(kFox));
    EXPECT_EQ(firstPetCalls(), (std::vector<std::string>{"301"}));
    snapshotIfRequested("GotPetStory_firstPopup");
    ASSERT_TRUE(pumpUntil([&] { return popup()->elem("closeBtn")->isVisible(); }));
    ASSERT_TRUE(tap("InviteSuccessFrame/closeBtn").ok);

    // The map plays the fox's arrival, then hands over to the pending popup.
    EXPECT_FALSE(popup()->isVisible());
    ASSERT_TRUE(chainMap()->isVisible());
    EXPECT_EQ(chainMap()->direction(), 0);
    ASSERT_TRUE(pumpUntil([&] { return popup()->isVisible(); }));
    EXPECT_FALSE(chainMap()->isVisible());
    EXPECT_EQ(popup()->subordinateId, Value(kGolem));
    EXPECT_EQ(firstPetCalls(), (std::vector<std::string>{"301", "18030"}));
    EXPECT_FALSE(PetSystem::getInstance()->gotPetPrizeEx());
    ASSERT_TRUE(pumpUntil([&] { return popup()->elem("closeBtn")->isVisible(); }));
    ASSERT_TRUE(tap("InviteSuccessFrame/closeBtn").ok);

    // The golem's arrival; nothing more is pending, so the map asks for the circle.
    ASSERT_TRUE(chainMap()->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP) > 0; }));
    EXPECT_FALSE(popup()->isVisible());
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
    frames(5, kFrameMs);
    expectCircleOverHub();
    EXPECT_FALSE(chainMap()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
}

}  // namespace
}  // namespace rpg::test
