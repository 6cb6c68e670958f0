/*
 * Runs the lock animation of a stage button on simulated frames and checks its layout, its 700 ms
 * timeline and the ways a run can end. The fixture puts a DeblockAnimFrame over a plain button; a
 * test starts a run with beginAction, moves the clock with frames(count, ms) and reads the
 * elements by name. The end of a run is seen through Owner, whose counter rises by one per
 * reported end.
 */
#include "game/ui/Campaign/DeblockAnimFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// A stage button stands on the screen; the lock is made over it as the chapter map makes it.
class DeblockAnimFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        button = ui_util::CreateButton(root(), "stageButton");
        button->setPos(200, 300);
        button->setSize(96, 62);
        button->setImage("puTongGuanKa_hui");
        root()->addChild(button);
        lock = DeblockAnimFrame::make(button);
        lock->createFrame(47, 23, 96, 62);
    }
    // The lock's frame is a child of the button, so the lock is deleted before the button is
    // released. The null check serves the test that deletes the lock itself.
    void TearDown() override {
        if (lock) Delete(lock);
        ui_util::ReleaseWindow(button);
        WindowTest::TearDown();
    }
    ui::Control* el(const char* name) { return lock->element(name); }
    // The owner the end of a run reports to.
    struct Owner : Object {
        // A counter rather than a flag, so that an end reported twice shows up as 2.
        int ends = 0;
        void onEnd() { ++ends; }
    };

    ui::Control* button = nullptr;
    DeblockAnimFrame* lock = nullptr;
};

TEST_F(DeblockAnimFrameTest, TheFrameStandsHiddenOverTheButtonWithItsElementsCentredOnItsOrigin) {
    ui::Control* frame = lock->rootFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name(), "DeblockAnimFrame");
    EXPECT_EQ(frame->parent(), button);
    EXPECT_FLOAT_EQ(frame->x(), 47);
    EXPECT_FLOAT_EQ(frame->y(), 23);
    EXPECT_FALSE(frame->isVisible());
    struct Expect {
        const char* name;
        float w, h;
    };
    for (const Expect& e : {Expect{"suo", 42, 42}, Expect{"guangxiao", 221, 238}, Expect{"xuanguang", 116, 116}}) {
        ui::Control* c = el(e.name);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_FLOAT_EQ(c->size().w, e.w) << e.name;
        EXPECT_FLOAT_EQ(c->size().h, e.h) << e.name;
        // Centred on the origin means a negative corner: the 42 wide suo has to stand at x = -21,
        // so that -21 + 42 / 2 gives 0.
        EXPECT_FLOAT_EQ(c->x() + e.w / 2, 0) << e.name;
        EXPECT_FLOAT_EQ(c->y() + e.h / 2, 0) << e.name;
        EXPECT_FALSE(c->isVisible()) << e.name;
        EXPECT_TRUE(c->touchPassThrough()) << e.name;
    }
}

TEST_F(DeblockAnimFrameTest, ARunShrinksTheSwirlThenBreaksTheLockAndEndsAfter700Ms) {
    auto owner = std::make_unique<Owner>();
    lock->beginAction(&Owner::onEnd, owner.get());
    EXPECT_TRUE(lock->running);
    EXPECT_TRUE(lock->rootFrame()->isVisible());
    EXPECT_TRUE(el("suo")->isVisible());
    EXPECT_TRUE(el("xuanguang")->isVisible());
    EXPECT_FALSE(el("guangxiao")->isVisible());
    EXPECT_FLOAT_EQ(el("xuanguang")->scale(), 5);

    frames(1, 100);  // the swirl turns once per 200 ms while it shrinks to 0.5 in 400 ms
    EXPECT_NEAR(el("xuanguang")->rotation(), 180, 0.5f);
    // 100 ms is a quarter of the 400 ms shrink from 5 to 0.5, so the scale has lost 4.5 / 4 and
    // stands at 3.875.
    EXPECT_NEAR(el("xuanguang")->scale(), 5 - 4.5f / 4, 0.01f);
    frames(3, 100);  // 400 ms: the swirl has gone, the lock and the glow break
    EXPECT_FALSE(el("xuanguang")->isVisible());
    EXPECT_TRUE(el("guangxiao")->isVisible());
    EXPECT_FLOAT_EQ(el("guangxiao")->scale(), 1);
    frames(2, 100);  // 600 ms
    EXPECT_NEAR(el("suo")->scale(), 3, 0.01f);
    // The glow fades from 255 to 25.5 over the last 300 ms. At 600 ms two thirds of that have
    // passed: 255 - 229.5 * 2 / 3 = 102.
    EXPECT_NEAR(el("guangxiao")->alpha(), 255 - (255 - 25.5f) * 2 / 3, 0.5f);
    EXPECT_EQ(owner->ends, 0);
    frames(1, 100);  // 700 ms
    EXPECT_EQ(owner->ends, 1);
    EXPECT_FALSE(lock->running);
    EXPECT_FALSE(lock->rootFrame()->isVisible());
    // The end puts scale and alpha back, so a later run does not start from the enlarged, faded
    // state of this one.
    for (const char* name : {"suo", "guangxiao", "xuanguang"}) {
        EXPECT_FALSE(el(name)->isVisible()) << name;
        EXPECT_FLOAT_EQ(el(name)->scale(), 1) << name;
        EXPECT_FLOAT_EQ(el(name)->alpha(), 255) << name;
    }
    frames(10, 100);
    EXPECT_EQ(owner->ends, 1);
}

TEST_F(DeblockAnimFrameTest, ASecondBeginDuringARunIsIgnoredAndALaterRunReusesTheActions) {
    auto owner = std::make_unique<Owner>();
    lock->beginAction(&Owner::onEnd, owner.get());
    frames(3, 100);
    // The run is 300 ms old here. A restart would end it at 1000 ms, so the one end counted after
    // four more frames shows that the first run simply went on.
    lock->beginAction(&Owner::onEnd, owner.get());  // does not restart the run
    frames(4, 100);
    EXPECT_EQ(owner->ends, 1);

    lock->beginAction(&Owner::onEnd, owner.get());
    EXPECT_FLOAT_EQ(el("xuanguang")->scale(), 5);
    frames(7, 100);
    EXPECT_EQ(owner->ends, 2);
}

TEST_F(DeblockAnimFrameTest, DeletedMidRunNothingLaterHappensAndTheFrameIsGone) {
    auto owner = std::make_unique<Owner>();
    lock->beginAction(&Owner::onEnd, owner.get());
    frames(5, 100);
    Delete(lock);
    // Cleared so that TearDown does not delete the lock a second time.
    lock = nullptr;
    EXPECT_EQ(button->findChild("DeblockAnimFrame"), nullptr);
    frames(10, 100);
    EXPECT_EQ(owner->ends, 0);
    EXPECT_EQ(strayControllers(), 0u);
}

TEST_F(DeblockAnimFrameTest, AnOwnerGoneBeforeTheEndIsNotCalled) {
    auto owner = std::make_unique<Owner>();
    lock->beginAction(&Owner::onEnd, owner.get());
    // The owner dies while the run still has it as its target. The run must finish by itself
    // without calling into the freed object.
    owner.reset();
    frames(7, 100);
    EXPECT_FALSE(lock->running);
}

TEST_F(DeblockAnimFrameTest, Snapshot) {
    // A run needs neither a callback nor an owner.
    lock->beginAction(nullptr, nullptr);
    frames(2, 100);
    EXPECT_TRUE(showsImages(button, {"puTongGuanKa_hui", "suo", "xuanguang"}));
    EXPECT_GT(el("xuanguang")->scale(), 1) << "the light grows";
    snapshotIfRequested("DeblockAnimFrame_200ms");
    frames(3, 100);
    EXPECT_TRUE(showsImages(button, {"suo", "guangxiao"}));
    EXPECT_LT(el("suo")->alpha(), 255) << "the lock fades";
    snapshotIfRequested("DeblockAnimFrame_500ms");
    frames(2, 100);
}

}  // namespace
}  // namespace rpg::test
