#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/ui/Campaign/ArchedDoorFrame.h"
#include "game/ui/Campaign/ChapterMapFixture.h"
#include "game/ui/Campaign/DeblockAnimFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/WindowEvents.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class CopyCardFrameUnlockTest : public ChapterMapFixture {
protected:
    ArchedDoorFrame* splash() { return window<ArchedDoorFrame>("ArchedDoorFrame"); }
    bool splashShown() { return wm().isVisible("ArchedDoorFrame"); }
    DeblockAnimFrame* lock() { return map()->unLockBtn ? map()->unLockBtn->anim : nullptr; }
    bool lockRunning() { return lock() && lock()->running; }
    std::string image(int p, int k) { return part(p, k, "_button")->image(); }
    bool canShow(int stage) { return CampaignSystem::getInstance()->canShowAnim(taskOf(stage)); }
};

// What one moment of a sequence shows: the splash, the lock running, the touch shield, the unlock
// state and the stage button's picture.
struct Moment {
    const char* at;
    int ms;  // since the previous moment, run in frames of 100 ms
    bool splash, lockRuns, shield;
    int unLock;
    std::string picture;
};

TEST_F(CopyCardFrameUnlockTest, ANewChapterPlaysTheSplashThenTheLockAndAChapterUnderWayOnlyTheLock) {
    struct Case {
        const char* name;
        int reached;
        int chapter, page, k;
        std::vector<Moment> moments;
    };
    const std::vector<Case> cases{
        {"a new chapter: splash 1800 + 800 + 500 ms, then the 700 ms lock", 9201, kSecond, 2, 1,
         {{"at the show", 0, true, false, true, 2, "puTongGuanKa_hui"},
          {"3000 ms", 3000, true, false, true, 2, "puTongGuanKa_hui"},
          {"3100 ms: the splash is gone", 100, false, true, true, 1, "puTongGuanKa_hui"},
          {"3700 ms", 600, false, true, true, 1, "puTongGuanKa_hui"},
          {"3800 ms: the lock has broken", 100, false, false, false, 0, "puTongGuanKa"}}},
        {"a chapter under way: the lock alone", 9103, kFirst, 1, 3,
         {{"at the show", 0, false, true, true, 1, "zhengZaiTiaoZhan"},
          {"600 ms", 600, false, true, true, 1, "zhengZaiTiaoZhan"},
          {"700 ms", 100, false, false, false, 0, "zhengZaiTiaoZhan"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reach(c.reached, true);
        ASSERT_TRUE(canShow(c.reached));
        open(Value(c.chapter));
        ASSERT_TRUE(map()->isVisible());
        // Seen at once: the sequence counts the stage as shown from its start.
        EXPECT_FALSE(canShow(c.reached));
        if (c.chapter == kSecond) {
            EXPECT_EQ(splash()->elem("title1")->title(), "Chapter 92");
            EXPECT_EQ(splash()->elem("title2")->title(), "The Sky Road");
        }
        ui::Control* button = part(c.page, c.k, "_button");
        for (const Moment& m : c.moments) {
            frames(m.ms / 100, 100);
            SCOPED_TRACE(m.at);
            EXPECT_EQ(splashShown(), m.splash);
            EXPECT_EQ(lockRunning(), m.lockRuns);
            EXPECT_EQ(shown("ignoreLabel"), m.shield);
            EXPECT_EQ(map()->unLock, m.unLock);
            EXPECT_EQ(button->image(), m.picture);
        }
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(part(c.page, c.k, "_animbox")->isVisible()) << "the marker shows once the lock has broken";
        EXPECT_FALSE(map()->unLockBtn.has_value());
        EXPECT_EQ(button->findChild("DeblockAnimFrame"), nullptr) << "the lock went with the record";
        map()->hideWnd();
    }
}

TEST_F(CopyCardFrameUnlockTest, WhileTheSequenceRunsOnlyTheCloseButtonTakesTouches) {
    reach(9201, true);
    open(Value(kSecond));
    ASSERT_EQ(map()->unLock, 2);
    const std::string stage = CopyCardFrame::stageButtonPath(2, 1);
    struct Touch {
        const char* what;
        std::string path;
    };
    for (const Touch& t : {Touch{"the pending stage", stage}, Touch{"the arrow", "CopyCardFrame/pre_btn"}}) {
        EXPECT_FALSE(tap(t.path)) << t.what;
    }
    dragBy("CopyCardFrame/contrl_region/pageView", 400, 0);  // no swipe either
    frames(3, 100);
    EXPECT_EQ(map()->pageView()->currentPage(), 1);
    EXPECT_FALSE(wm().isVisible("CampaignInfoFrame"));

    // The close button works through the shield, also during the splash.
    EXPECT_TRUE(tap("CopyCardFrame/return"));
    EXPECT_FALSE(map()->isVisible());
    EXPECT_EQ(map()->unLock, 0);
    EXPECT_FALSE(map()->unLockBtn.has_value());
}

TEST_F(CopyCardFrameUnlockTest, ClosedDuringTheSplashTheStageShowsAsCurrentNextTimeWithNoSequence) {
    reach(9201, true);
    open(Value(kSecond));
    frames(10, 100);
    map()->hideWnd();
    EXPECT_TRUE(splashShown()) << "a splash under way runs to its end";
    frames(25, 100);
    EXPECT_FALSE(splashShown());
    EXPECT_EQ(map()->unLock, 0) << "its hide no longer reaches the map";

    open(Value(kSecond));
    EXPECT_FALSE(splashShown());
    EXPECT_EQ(map()->unLock, 0);
    EXPECT_FALSE(shown("ignoreLabel"));
    EXPECT_EQ(image(2, 1), "puTongGuanKa");
    EXPECT_TRUE(part(2, 1, "_animbox")->isVisible());
}

TEST_F(CopyCardFrameUnlockTest, AMapOpenedOnAnotherChapterPlaysNothingAndTheStageWaitsForItsOwnChapter) {
    reach(9201, true);
    open(Value(kFirst));
    EXPECT_FALSE(splashShown());
    EXPECT_EQ(map()->unLock, 1) << "pending, not started";
    EXPECT_FALSE(lockRunning());
    EXPECT_TRUE(canShow(9201)) << "nothing recorded";
    EXPECT_EQ(image(2, 1), "puTongGuanKa_hui");
    EXPECT_TRUE(part(2, 1, "_button")->isEnabled()) << "the waiting stage can be tapped";
    // Turning to its page keeps the chapter focused at the show: still nothing.
    ASSERT_TRUE(tap("CopyCardFrame/next_btn"));
    frames(3, 100);
    EXPECT_EQ(map()->pageView()->currentPage(), 1);
    EXPECT_FALSE(splashShown());
    EXPECT_FALSE(lockRunning());
    EXPECT_TRUE(canShow(9201));
    map()->hideWnd();

    open(Value(kSecond));
    EXPECT_TRUE(splashShown());
    EXPECT_EQ(map()->unLock, 2);
}

TEST_F(CopyCardFrameUnlockTest, PointingAtAnotherStageKeepsTheUnlockedStagesMarkerHidden) {
    struct Case {
        const char* name;
        Value pointAt;
        bool marker;
    };
    for (const Case& c : {Case{"no stage pointed at", Value(), true}, Case{"the unlocked stage itself", Value(9103), true},
                          Case{"a cleared stage of the chapter", Value(9101), false}}) {
        SCOPED_TRACE(c.name);
        reach(9103, true);
        open(Value(kFirst), c.pointAt);
        ASSERT_TRUE(lockRunning());
        frames(7, 100);
        EXPECT_EQ(map()->unLock, 0);
        EXPECT_EQ(part(1, 3, "_animbox")->isVisible(), c.marker);
        map()->hideWnd();
    }
}

TEST_F(CopyCardFrameUnlockTest, ASplashHiddenByAnythingElseStartsTheLockAndLateCallbacksDoNothing) {
    reach(9201, true);
    open(Value(kSecond));
    frames(5, 100);
    splash()->hideWnd();
    EXPECT_EQ(map()->unLock, 1);
    EXPECT_TRUE(lockRunning());
    // The map hides while the lock runs: the lock is deleted and nothing of it comes back.
    frames(3, 100);
    map()->hideWnd();
    frames(10, 100);
    EXPECT_EQ(map()->unLock, 0);
    EXPECT_EQ(strayControllers(), 0u);
    // Hides of other windows while an unlock is pending change nothing.
    reach(9201, true);
    open(Value(kFirst));
    ASSERT_EQ(map()->unLock, 1);
    wm().showWindow("GuideFuncTipsFrame");
    wm().hideWindow("GuideFuncTipsFrame");
    EXPECT_FALSE(lockRunning());
}

TEST_F(CopyCardFrameUnlockTest, Snapshots) {
    reach(9201, true);
    open(Value(kSecond));
    frames(10, 100);
    EXPECT_TRUE(showsTexts(splash()->getRootFrame(), {"Chapter 92", "The Sky Road"}));
    EXPECT_TRUE(showsTexts(map()->getRootFrame(), {"The Sky Road", "Sky Hall"}));
    snapshotIfRequested("CopyCardFrame_unlock_splash_1000ms");
    frames(21 + 3, 100);
    EXPECT_FALSE(splashShown());
    EXPECT_TRUE(lockRunning());
    EXPECT_TRUE(showsImages(part(2, 1, "_button"), {"puTongGuanKa_hui", "suo", "xuanguang"})) << "the lock turns";
    snapshotIfRequested("CopyCardFrame_unlock_lock_mid");
    frames(4, 100);
    EXPECT_FALSE(lockRunning());
    EXPECT_EQ(image(2, 1), "puTongGuanKa") << "the stage opened";
    EXPECT_TRUE(showsTexts(map()->getRootFrame(), {"The Sky Road", "Sky Hall"}));
    snapshotIfRequested("CopyCardFrame_unlock_done");
}

}  // namespace
}  // namespace rpg::test

namespace rpg::test {
namespace {

// The player's road: the guide opens the map at a stage, the stage opens the sheet, the fight hides
// both, and the map the guide opens again after the won fight plays the unlock of the next stage.
TEST_F(CopyCardFrameUnlockTest, AfterAWonFightTheMapOpenedAgainPlaysTheUnlockOfTheNextStage) {
    reach(9102);
    MapSystem::getInstance()->enterMap(kMap, 10, 10, 1, 1);
    // A guide row (the table's last for the sample weapon 5001, so the one the guide reads) that
    // names stage 9102 only; the player taps its one stage button.
    constexpr int64_t kGuideItem = 5001, kGuideRow = 900;
    Value approach = Value::table();
    approach.set("fight", Value::list({9102}));
    Value row = Value::table();
    row.set("type", "item");
    row.set("entryId", kGuideItem);
    row.set("approach", approach);
    GetDataTable("FunTipsConfig").set(kGuideRow, row);
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    guide->loadWnd();
    guide->SHOW_Action(Value::list({"item", kGuideItem}));
    frames(5, 50);
    ASSERT_EQ(guide->getButtons().size(), 1u);
    const ui::testing::TapResult stage = tap("FunTipsFrame/" + FunTipsFrame::buttonName(1));
    ASSERT_TRUE(stage) << stage.reason;
    ASSERT_TRUE(guide->getIsOpenCopyCard());
    ASSERT_TRUE(map()->isVisible());
    EXPECT_EQ(map()->unLock, 0);
    const ui::testing::TapResult fight = tap(CopyCardFrame::stageButtonPath(1, 2));
    ASSERT_TRUE(fight) << fight.reason;
    ASSERT_TRUE(wm().isVisible("CampaignInfoFrame"));
    frames(10, 20);
    deliver(EventDefine::COMBAT_BEGIN_BEFORE);
    ASSERT_FALSE(map()->isVisible());
    ASSERT_FALSE(wm().isVisible("CampaignInfoFrame"));

    // The fight is won: stage 9103 opens and its quest comes; the guide's fight-end hook reopens the
    // map pointing at the stage just fought.
    reach(9103, true);
    deliver(EventDefine::COMBAT_END);
    ASSERT_TRUE(map()->isVisible());
    EXPECT_EQ(map()->unLock, 1);
    EXPECT_TRUE(lockRunning()) << "a chapter under way: the lock alone";
    EXPECT_FALSE(splashShown());
    EXPECT_EQ(image(1, 3), "zhengZaiTiaoZhan");
    EXPECT_EQ(image(1, 2), "puTongGuanKa") << "the stage just won shows cleared";
    frames(7, 100);
    EXPECT_EQ(map()->unLock, 0);
    EXPECT_FALSE(shown("ignoreLabel"));
    EXPECT_TRUE(part(1, 3, "_button")->isEnabled());
    EXPECT_FALSE(part(1, 3, "_animbox")->isVisible()) << "the map points at the stage just fought";
    EXPECT_TRUE(part(1, 2, "_animbox")->isVisible());
    // Touches reach the map again: the new stage opens the sheet.
    ASSERT_TRUE(tap(CopyCardFrame::stageButtonPath(1, 3)));
    EXPECT_EQ(CampaignSystem::getInstance()->getCurCampaign(), 9103);
}

}  // namespace
}  // namespace rpg::test
