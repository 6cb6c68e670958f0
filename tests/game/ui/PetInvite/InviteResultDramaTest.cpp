#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Pet/GetGiftFrame.h"
#include "game/ui/PetInvite/InviteDramaFixture.h"
#include "game/ui/PetInvite/InviteFailedFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Taps count only while the target's line stands: not during the run-in and the source's wait (the
// first 3000 ms), not during the target's attack. The first tap then opens the follow-up at once,
// and the 1000 ms wait it cancelled opens nothing more. The waiting spot plays the attack of the pet
// it shows.
TEST_F(InviteDramaTest, TapsWaitForTheResultLineAndFinishOnce) {
    InviteResultDramaFrame* d = prepare(12, 18031, 0);
    ASSERT_TRUE(d->showInviteResultDramaFrame().truthy());
    auto* failed = window<InviteFailedFrame>("InviteFailedFrame");
    EXPECT_EQ(modelIn("srcPetView"), "12");
    EXPECT_EQ(actionIn("srcPetView"), "run");
    EXPECT_EQ(modelIn("dstPetView"), "18031");
    EXPECT_EQ(actionIn("dstPetView"), "idle");
    EXPECT_EQ(stanceIn("srcPetView"), "2 looping") << "the pets turn to each other and keep moving";
    EXPECT_EQ(stanceIn("dstPetView"), "0 looping");

    frames(19, kFrameMs);
    EXPECT_TRUE(tapDrama());
    EXPECT_FALSE(d->elem("srcTips")->isVisible());
    frames(2, kFrameMs);
    EXPECT_EQ(actionIn("srcPetView"), "idle") << "the run-in ends at 2000 ms";
    EXPECT_TRUE(d->elem("srcTips")->isVisible());
    EXPECT_FALSE(d->elem("dstTips")->isVisible());
    EXPECT_TRUE(tapDrama());
    frames(10, kFrameMs);
    EXPECT_EQ(actionIn("dstPetView"), "attack") << "the target's attack from 3000 ms";
    EXPECT_TRUE(tapDrama());
    EXPECT_FALSE(failed->isVisible()) << "no tap counts before the target's line";

    frames(6, kFrameMs);
    EXPECT_EQ(actionIn("dstPetView"), "idle");
    EXPECT_TRUE(d->elem("dstTips")->isVisible());
    ASSERT_TRUE(tapDrama());
    ASSERT_TRUE(failed->isVisible());
    EXPECT_EQ(failed->getRelateParent(), d);
    EXPECT_TRUE(d->isVisible()) << "the follow-up stands over the drama";
    EXPECT_EQ(failed->petEntry, Value(18031));
    EXPECT_EQ(failed->subordinateId, Value(7001));

    failed->_hideWnd();
    frames(15, kFrameMs);
    EXPECT_FALSE(failed->isVisible()) << "the cancelled wait opens nothing";

    // Hiding the follow-up's chain takes the drama and its actors away.
    d->hideWnd();
    EXPECT_EQ(modelIn("srcPetView"), "");
    EXPECT_EQ(modelIn("dstPetView"), "");

    // A hidden pet in the waiting spot plays its own attack.
    d = prepare(18002, 18007, 18001);
    d->setIsHidePet(true);
    d->setHidePet(15);
    d->showInviteResultDramaFrame();
    frames(31, kFrameMs);
    EXPECT_EQ(modelIn("dstPetView"), "15");
    EXPECT_EQ(actionIn("dstPetView"), "cast");
    d->hideWnd();
}

// Without a tap the drama finishes 1000 ms after the target's line; the first matching row of
// direction, reset flag and result picks the follow-up.
TEST_F(InviteDramaTest, TheFollowUpFitsDirectionResetAndResult) {
    struct Case {
        const char* what;
        int direction;
        bool reset;
        int64_t result;
        const char* follow;
        int64_t pet;  // the got-pet popup's pet
        bool soul;
    };
    const Case cases[] = {
        {"direction 0 whatever the result", 0, false, 1, "GetGiftFrame", 0, false},
        {"direction 0 before the reset flag", 0, true, 0, "GetGiftFrame", 0, false},
        {"reset flag: soul form even for result 0", 1, true, 0, "InviteSuccessFrame", 18031, true},
        {"result 0", 1, false, 0, "InviteFailedFrame", 0, false},
        {"result 1: the owned target as soul", 1, false, 1, "InviteSuccessFrame", 18031, true},
        {"the target itself", 1, false, 18031, "InviteSuccessFrame", 18031, false},
        {"another pet", 1, false, 18001, "InviteSuccessFrame", 18001, false},
    };
    window<GetGiftFrame>("GetGiftFrame")->setItemGot(7003, 2, opEquipQuality::Gold, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InviteResultDramaFrame* d = prepare(12, 18031, c.result);
        d->setDirectionFrame(c.direction, c.reset);
        d->showInviteResultDramaFrame();
        playToResultLine();
        BaseWnd* follow = window(c.follow);
        EXPECT_FALSE(follow->isVisible());
        frames(11, kFrameMs);
        ASSERT_TRUE(follow->isVisible());
        EXPECT_EQ(follow->getRelateParent(), d);
        if (auto* got = dynamic_cast<InviteSuccessFrame*>(follow)) {
            EXPECT_EQ(got->subordinateId, Value(c.pet));
            EXPECT_EQ(got->changeToSoul, c.soul);
            EXPECT_EQ(got->closeType, 2);
            EXPECT_EQ(got->closeToDo, 1);
        }
        EXPECT_EQ(d->resetFaZhen, c.reset && c.direction == 0) << "the reset flag goes where it is used";
        follow->hideWnd();
        EXPECT_FALSE(d->isVisible()) << "the follow-up's hide takes the drama with it";
    }
}

// The lines follow the target and the result: a circle special pet speaks from its own table, a
// fake source runs in as pet 18000 and fails with `fail2`, a hidden pet in the waiting spot
// answers with `hideTips2`; a missing second line falls back to the first.
TEST_F(InviteDramaTest, TheLinesFollowTargetResultAndOptions) {
    struct Case {
        const char* what;
        int64_t src, dst;
        int64_t result;
        bool fake, hidden;
        const char* srcModel;
        const char* dstModel;
        const char* srcLine;
        const char* dstLine;
    };
    const Case cases[] = {
        {"failed", 12, 18031, 0, false, false, "12", "18031", "The sky calls me!", "The wind will not answer yet."},
        {"fake source", 12, 18031, 0, true, false, "18000", "18031", "The sky calls me!", "The wanderer was not enough."},
        {"fake source, row without fail2", 15, 18030, 0, true, false, "18000", "18030", "Stars and stone!",
         "The stone sleeps on."},
        {"won", 12, 18031, 1, false, false, "12", "18031", "The sky calls me!", "I will carry your arrows."},
        {"the hidden pet got", 18002, 18007, 18001, false, false, "18002", "18007", "The tide turns to fire!",
         "A drake rose from the tide!"},
        {"the hidden pet waits", 18002, 18007, 18001, false, true, "18002", "18001", "The tide turns to fire!",
         "The drake came instead."},
        {"special pet failed", 12, 18006, 0, false, false, "12", "18006", "Violet light answer me!",
         "The light fades away."},
        {"special pet won", 12, 18006, 18006, false, false, "12", "18006", "Violet light answer me!",
         "I will follow you!"},
        {"special pet, another result", 12, 18006, 18001, false, false, "12", "18006", "Violet light answer me!", ""},
        {"special pet without a row", 12, 18010, 0, false, false, "12", "18010", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InviteResultDramaFrame* d = prepare(c.src, c.dst, c.result);
        d->setFakePet(c.fake);
        d->setIsHidePet(c.hidden);
        d->setHidePet(18001);
        d->showInviteResultDramaFrame();
        EXPECT_EQ(modelIn("srcPetView"), c.srcModel);
        EXPECT_EQ(modelIn("dstPetView"), c.dstModel);
        playToResultLine();
        EXPECT_TRUE(d->resultShowing);
        EXPECT_EQ(bubbleText("srcTips"), flat(c.srcLine));
        EXPECT_EQ(bubbleText("dstTips"), flat(c.dstLine));
        d->hideWnd();
    }
}

// A target that no advance step reaches from the source shows no pets and no lines, but the drama
// still leads on: its empty result line takes a tap at once.
TEST_F(InviteDramaTest, ADramaWithoutAnAdvanceStepStillLeadsOn) {
    InviteResultDramaFrame* d = prepare(12, 18001, 0);
    d->showInviteResultDramaFrame();
    EXPECT_EQ(modelIn("srcPetView"), "");
    EXPECT_EQ(modelIn("dstPetView"), "");
    EXPECT_TRUE(d->resultShowing);
    EXPECT_EQ(bubbleText("dstTips"), "");
    ASSERT_TRUE(tapDrama());
    EXPECT_TRUE(window("InviteFailedFrame")->isVisible());
}

// A bubble keeps its lower edge: a long line grows it upward, 84 higher than its text, the text box
// 6 wider and 4 higher than the text; dynamic words are filled in.
TEST_F(InviteDramaTest, ALongLineGrowsItsBubbleUpward) {
    InviteResultDramaFrame* d = prepare(12, 18031, 1);
    d->showInviteResultDramaFrame();
    playToResultLine();
    snapshotIfRequested("InviteResultDramaFrame_resultLine");
    const float shortH = d->elem("dstTips")->size().h;
    d->hideWnd();

    useDataFile("data/config/Pet/PetAdvanceConfig.csv",
                "advance steps\nentry_kn,target_kn,level_n,hideId_n,myTips_s,destTips_s\n"
                "12,18031,40,0,Go!,#{HERO_NAME} and I will climb the winds together and never part again\n");
    d->showInviteResultDramaFrame();
    playToResultLine();
    ui::Control* bubble = d->elem("dstTips");
    auto* text = dynamic_cast<ui::RichDisplayer*>(d->mElemList["dstTipsText"]);
    ASSERT_GT(text->rowCount(), 1u);
    EXPECT_GT(bubble->size().h, shortH);
    EXPECT_FLOAT_EQ(bubble->pos().y + bubble->size().h, InviteResultDramaFrame::kBubbleBottom);
    EXPECT_FLOAT_EQ(bubble->size().w, InviteResultDramaFrame::kBubbleW);
    EXPECT_FLOAT_EQ(bubble->size().h, text->allRowsHeight() + 4 + 84);
    EXPECT_FLOAT_EQ(text->size().w, text->layoutWidth() + 6);
    EXPECT_LE(text->layoutWidth(), InviteResultDramaFrame::kTextW);
    const std::string hero = GetHeroPropertyInfo().get("name").toString();
    ASSERT_FALSE(hero.empty());
    EXPECT_EQ(text->plainText().find(hero), 0u) << text->plainText();
    snapshotIfRequested("InviteResultDramaFrame_longLine");
    d->hideWnd();
}

}  // namespace
}  // namespace rpg::test
