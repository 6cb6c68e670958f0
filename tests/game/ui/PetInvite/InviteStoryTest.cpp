#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/ui/PetInvite/FateInviteFixture.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "game/ui/PetInvite/InviteDramaFixture.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"

namespace rpg::test {
namespace {

// The player's invite from the pet screen: the first invite fails and plays its drama into the
// failed popup, whose retry asks a new rate and reopens the fate invite; the second invite wins the
// wind hawk, whose drama leads to the got-pet popup and on to the collection map.
class InviteStoryTest : public WithInviteDrama<FateInviteTest> {};

TEST_F(InviteStoryTest, FromTheInviteToTheCollectionMap) {
    hold(7003, opEquipQuality::White, 2);
    hold(7002, opEquipQuality::Bule, 1);
    openInvite(kArcherUid, kHawk, 2550);
    ASSERT_TRUE(invite()->isVisible());
    EXPECT_EQ(control("FateInviteFrame/rateText")->title(), "25.5%");
    frames(5, 50);

    // The first invite fails.
    ASSERT_TRUE(tap("FateInviteFrame/inviteBtn").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_ADVANCE).get("petId").toInteger(), kArcherUid);
    answerInvite(0);
    InviteResultDramaFrame* d = drama();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->getRelateParent(), invite());
    playToResultLine();
    EXPECT_EQ(bubbleText("dstTips"), flat("The wind will not answer yet."));
    ASSERT_TRUE(tapDrama());
    ASSERT_TRUE(failed()->isVisible());
    EXPECT_EQ(failed()->directionFrame, 1);

    // Its retry asks a new rate; the answer reopens the fate invite over the pet screen.
    frames(20, 100);
    ASSERT_FALSE(failed()->deathPlaying);
    clearSent();
    ASSERT_TRUE(tap("InviteFailedFrame/catcher").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_INVITE_ADVANCE).get("petId").toInteger(), kArcherUid);
    answerRate(5000);
    EXPECT_FALSE(failed()->isVisible());
    EXPECT_FALSE(d->isVisible());
    ASSERT_TRUE(invite()->isVisible());
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_EQ(invite()->getRelateParent(), screen());
    EXPECT_EQ(control("FateInviteFrame/rateText")->title(), "50%");
    frames(5, 50);

    // The second invite wins the hawk.
    ASSERT_TRUE(tap("FateInviteFrame/inviteBtn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_ADVANCE), 1);
    answerInvite(kHawk);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->result, Value(kHawk));
    playToResultLine();
    EXPECT_EQ(bubbleText("dstTips"), flat("I will carry your arrows."));
    ASSERT_TRUE(tapDrama());
    auto* got = window<InviteSuccessFrame>("InviteSuccessFrame");
    ASSERT_TRUE(got->isVisible());
    EXPECT_EQ(got->subordinateId, Value(kHawk));
    EXPECT_FALSE(got->changeToSoul);
    EXPECT_EQ(got->directionFrame, 1);
    EXPECT_EQ(got->getRelateParent(), d);

    frames(20, 100);
    ASSERT_TRUE(tap("InviteSuccessFrame/closeBtn").ok);
    EXPECT_FALSE(got->isVisible());
    for (BaseWnd* w : {static_cast<BaseWnd*>(d), static_cast<BaseWnd*>(invite()), static_cast<BaseWnd*>(screen())})
        EXPECT_FALSE(w->isVisible()) << w->classname() << " goes with the popup's chain";
    EXPECT_TRUE(window<InviteChainFrame>("InviteChainFrame")->isVisible());
}

}  // namespace
}  // namespace rpg::test
