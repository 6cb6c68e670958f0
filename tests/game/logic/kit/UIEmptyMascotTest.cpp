/*
 * Follows the mascot that UIEmptyMascot shows in place of an empty list. create() makes the
 * controls hidden, makeActor() puts an actor in the view, and runIn() slides its frame in and lets
 * it speak on arrival. Time moves only through frames(), so the tests stop at chosen moments and
 * read the frame's x, the actor's action and the bubble's line. The halos are turned and stopped
 * by calls of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Actor.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/scene/SceneActors.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

// The mascot of a sell window: a 640 x 800 frame, the mascot standing at y 223 in it.
class UIEmptyMascotTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        root = ui::UiSystem::get().createFrame("SellFrame", nullptr);
        root->setSize(640, 800);
        mascot = UIEmptyMascot::New(root, nullptr, {.pane = ui::Rect::xywh(0, 0, 640, 800), .frameY = 223});
        mascot->create(elems);
    }
    // The mascot is deleted before the base fixture is torn down, while the widget system it was
    // built on is still in use.
    void TearDown() override {
        if (mascot) Delete(mascot);
        GameTest::TearDown();
    }
    bool shown(const char* name) { return elems[name] && elems[name]->isShown(); }
    // Gives an empty text while the bubble is hidden, even if the displayer still holds an old
    // line.
    std::string line() {
        auto* txt = elems.get<ui::RichDisplayer>("talk_txt");
        std::string text = txt && shown("talk_bg") ? txt->plainText() : std::string();
        std::erase(text, '\n');  // the rows the bubble wraps into
        return text;
    }
    std::string action() { return mascot->actor() ? mascot->actor()->actor().action() : std::string(); }

    ui::Control* root = nullptr;
    UIEmptyMascot* mascot = nullptr;
    ElemList elems;
};

TEST_F(UIEmptyMascotTest, AnEmptyListBringsTheMascotInAndRowsHideIt) {
    for (const char* name : {"heroPane", "guang1", "guang2", "heroFrame", "heroView", "talk_bg", "talk_txt"})
        ASSERT_TRUE(elems.contains(name)) << name;
    EXPECT_FALSE(shown("heroPane")) << "made hidden";
    // The halos stand centred in the pane.
    EXPECT_FLOAT_EQ(elems["guang1"]->x() + elems["guang1"]->width() / 2, 320);
    EXPECT_FLOAT_EQ(elems["guang2"]->y() + elems["guang2"]->height() / 2, 400);

    mascot->makeActor();
    ASSERT_NE(mascot->actor(), nullptr);
    EXPECT_EQ(action(), "run");
    EXPECT_EQ(mascot->actor()->actor().viewer(), elems["heroView"]);

    mascot->runIn("BEIBAO_HIMI4");
    for (const char* name : {"heroPane", "guang1", "guang2", "heroFrame"}) EXPECT_TRUE(shown(name)) << name;
    EXPECT_FLOAT_EQ(elems["heroFrame"]->x(), UIEmptyMascot::kRunFromX) << "from the right edge";
    // 25 frames of 20 ms are 500 ms, about half of the run. The 26 below bring it to 1020 ms, just
    // past the arrival.
    frames(25, 20);
    EXPECT_EQ(line(), "") << "silent while running";
    EXPECT_GT(elems["heroFrame"]->x(), 120);
    frames(26, 20);
    EXPECT_FLOAT_EQ(elems["heroFrame"]->x(), 120) << "the middle of the pane";
    EXPECT_FLOAT_EQ(elems["heroFrame"]->y(), 223);
    EXPECT_EQ(action(), "idle");
    EXPECT_EQ(line(), Localize_cns("BEIBAO_HIMI4"));

    // Another empty list starts the run-in over, with its own line.
    mascot->runIn("BEIBAO_HIMI5");
    // The old line has to go at once, before a frame has passed, or the mascot would speak while
    // running.
    EXPECT_EQ(line(), "");
    EXPECT_EQ(action(), "run");
    frames(51, 20);
    EXPECT_EQ(line(), Localize_cns("BEIBAO_HIMI5"));

    mascot->hide();
    for (const char* name : {"heroPane", "guang1", "guang2", "heroFrame", "talk_bg"}) EXPECT_FALSE(shown(name)) << name;
}

TEST_F(UIEmptyMascotTest, TheActorLivesFromShowToHideAndARunInNeverOutlivesIt) {
    mascot->makeActor();
    // The reference follows the actor without owning it and reads null once the actor is deleted.
    ObjectRef first(mascot->actor());
    mascot->runIn("BEIBAO_HIMI1");
    frames(10, 20);
    mascot->dropActor();
    EXPECT_EQ(mascot->actor(), nullptr);
    const float stoppedAt = elems["heroFrame"]->x();
    // 1200 ms is longer than a whole run, so a run-in that was still alive would have moved the
    // frame.
    frames(60, 20);
    EXPECT_FLOAT_EQ(elems["heroFrame"]->x(), stoppedAt) << "the run-in stopped with the actor";
    EXPECT_EQ(first.get(), nullptr) << "deleted";

    // The close button's stop: the frame halts where it is and the actor stands.
    mascot->makeActor();
    mascot->runIn("BEIBAO_HIMI1");
    frames(10, 20);
    // Unlike dropActor(), this keeps the actor, which changes from running to idle.
    mascot->StopAction();
    EXPECT_EQ(action(), "idle");
    const float halted = elems["heroFrame"]->x();
    frames(60, 20);
    EXPECT_FLOAT_EQ(elems["heroFrame"]->x(), halted);
    EXPECT_EQ(line(), "") << "a stopped run-in says nothing";
}

TEST_F(UIEmptyMascotTest, TheHalosTurnOppositeWaysWhileTheWindowShows) {
    struct Case {
        bool forever;
        bool turnsWhileHidden;
    };
    for (const Case& k : {Case{false, false}, Case{true, true}}) {
        // The case before left the window hidden.
        root->setVisible(true);
        mascot->turnHalos(k.forever);
        // 5000 ms bring the halos to half a turn, -180 and 180 degrees, so a full turn takes 10
        // seconds.
        frames(250, 20);
        EXPECT_NEAR(elems["guang1"]->rotation(), -180, 1) << k.forever;
        EXPECT_NEAR(elems["guang2"]->rotation(), 180, 1) << k.forever;
        root->setVisible(false);
        // The total is now 10.2 seconds. A halo not set to turn forever finishes the turn it began
        // and starts no other while the window is hidden.
        frames(260, 20);  // past the end of the first turn
        const float after = elems["guang1"]->rotation();
        // One more second moves a halo that still turns by about 36 degrees, so comparing the two
        // angles tells turning from standing.
        frames(50, 20);
        EXPECT_EQ(elems["guang1"]->rotation() != after, k.turnsWhileHidden) << k.forever;
        // Stopped here so that the next case starts its own turn from the beginning.
        mascot->stopHalos();
    }
}

}  // namespace
}  // namespace rpg::test
