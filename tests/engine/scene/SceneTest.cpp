/*
 * Drives actors through the scene and its frames, and checks what can be read back: cell, map
 * position, running action, notices, viewer, anchor window and camera. The tests advance time with
 * frames(count, milliseconds), so walks and actions finish at computed frames and not by the
 * clock. A test owns its actors while the scene keeps track of them, which is why several tests
 * destroy an actor, a viewer or the whole engine and then check that the other side has let go.
 * Positions follow from cells of 32 points, an actor standing at its cell's centre: cell 1 is at 1
 * * 32 + 16 = 48.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ScriptError.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using scene::Actor;
using scene::ActorKind;
using scene::Cell;
using scene::Scene;

class SceneTest : public UiTest {
protected:
    // The base set-up comes first, since the scene is reached through the engine. The order of the
    // actions in the model matters too: changeActionWithIndex counts it from 0, so 0 is "play" and
    // 1 is "fade".
    void SetUp() override {
        UiTest::SetUp();
        scene().enterMap(50001, 40, 30);
        scene().models().define("fx_hit", {{"play", 300}, {"fade", 0}});
    }
    // Asks for the scene anew at each call. A kept reference would be left behind when a test
    // resets the engine.
    Scene& scene() { return Scene::get(); }
    // The caller owns the actor and must hold the pointer: once it is destroyed, the scene no
    // longer finds it, and its anchor window and camera link go too.
    std::unique_ptr<Actor> make(ActorKind kind, int64_t id, const std::string& name = {}) {
        auto a = std::make_unique<Actor>(kind, id, name);
        a->enterMap();
        return a;
    }
    // Records every notice of an actor as "<id>:<notice>".
    void listen(Actor& a) {
        // The listener writes into the fixture through this, so notices of several actors land in
        // one list, told apart by id.
        a.addAnimListener([this](Actor& who, const std::string& notice) {
            notices.push_back(std::to_string(who.id()) + ":" + notice);
        });
    }
    // Gathers across actors and actions until a test clears it, in the order the notices came.
    std::vector<std::string> notices;
};

TEST_F(SceneTest, WalkStartsAfterItsDelayAndStopsWhereTheActorStands) {
    auto hero = make(ActorKind::Hero, 7);
    hero->setCell(1, 1);
    hero->moveTo({4, 1}, 100);  // 3 cells, 96 points at 160 points a second: 600 ms
    frames(2, 50);
    EXPECT_FLOAT_EQ(hero->mapXY().x, 48) << "the delay comes first";
    // The two frames before used up the 100 ms delay. This one walks 50 ms, 8 points, from 48 to
    // 56; ten more make 550 ms and 136 points, still short of 144.
    frames(1, 50);
    EXPECT_FLOAT_EQ(hero->mapXY().x, 56);
    frames(10, 50);
    EXPECT_TRUE(hero->isMoving());
    frames(1, 50);
    EXPECT_FALSE(hero->isMoving());
    EXPECT_EQ(hero->cell(), (Cell{4, 1}));
    EXPECT_FLOAT_EQ(hero->mapXY().x, 144);

    hero->moveTo({4, 9});
    frames(5, 100);  // 80 points down
    // Stopping drops the rest of the walk and does not snap to a cell's centre: y stays at 48 + 80
    // = 128, the first point of row 4, as 128 / 32 = 4.
    hero->moveStop();
    frames(5, 100);
    EXPECT_FALSE(hero->isMoving());
    EXPECT_FLOAT_EQ(hero->mapXY().y, 128);
    EXPECT_EQ(hero->cell(), (Cell{4, 4}));
}

TEST_F(SceneTest, WalksEndAtTheMapsEdgeAndWaitWhileActorsArePaused) {
    auto hero = make(ActorKind::Hero, 7);
    hero->setCell(38, 28);
    hero->moveTo({1000, -5});
    // The map has columns 0 to 39 and rows 0 to 29, so 1000 becomes 39 and -5 becomes 0.
    EXPECT_EQ(hero->moveTarget(), (Cell{39, 0})) << "a cell off the map is brought onto it";

    scene().setActorsPause(true);
    frames(10, 100);
    EXPECT_EQ(hero->cell(), (Cell{38, 28}));
    scene().setActorsPause(false);
    // The way is 1 cell across and 28 up, about 897 points or 5.6 seconds. Six seconds suffice
    // only if the walk survived the pause.
    frames(60, 100);
    EXPECT_EQ(hero->cell(), (Cell{39, 0}));
}

TEST_F(SceneTest, AnActionNotifiesEndOnceAfterItsDurationAtItsSpeed) {
    struct Case {
        const char* model;
        const char* action;
        float speed;
        bool loop;
        int framesToEnd;  // 100 ms frames until "end"; 0: never
    };
    const Case cases[] = {
        {"fx_hit", "play", 1, false, 3},   {"fx_hit", "play", 2, false, 2},  // 150 ms: the second frame
        {"fx_hit", "play", 0, false, 3},                                     // no speed counts as 1
        {"fx_hit", "fade", 1, false, 1},                                     // no duration: the next frame
        {"unknown_model", "idle", 1, false, 1}, {"fx_hit", "missing", 1, false, 1},
        {"fx_hit", "play", 1, true, 0},  // a loop plays on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.action + " x" + std::to_string(c.speed));
        // The list is shared by all cases, so one case's end would otherwise count for the next.
        notices.clear();
        // The effect enters neither map nor viewer and is still advanced: an actor needs no place
        // to play its action.
        Actor fx(ActorKind::Effect, 1);
        listen(fx);
        fx.loadModel(c.model);
        fx.changeAction(c.action, c.speed, c.loop);
        int ended = 0;
        for (int f = 1; f <= 6; ++f) {
            frames(1, 100);
            // Keeps the first frame with a notice only. The loop runs on to frame 6, so that a
            // second end would show up in the count below.
            if (!notices.empty() && !ended) ended = f;
        }
        EXPECT_EQ(ended, c.framesToEnd);
        EXPECT_EQ(notices.size(), c.framesToEnd ? 1u : 0u) << "one end, never again";
        EXPECT_EQ(fx.isActionPlaying(), c.framesToEnd == 0);
    }
}

TEST_F(SceneTest, AnActionStartedInsideAFrameCountsFromTheNextFrame) {
    Actor fx(ActorKind::Effect, 1);
    fx.loadModel("fx_hit");
    listen(fx);
    int tick = 0;
    // The callback needs its own id to unschedule itself, and that id exists only once schedule
    // returns; hence tick is captured by reference. Unscheduling at once makes it run a single
    // time.
    tick = eng().scheduler().schedule(
        [&](double) {
            eng().scheduler().unschedule(tick);
            fx.changeActionWithIndex(1);  // "fade", of no duration
        },
        0);
    frames(1, 100);
    EXPECT_EQ(fx.action(), "fade");
    EXPECT_TRUE(notices.empty()) << "not in the frame it started in";
    frames(1, 100);
    EXPECT_EQ(notices, (std::vector<std::string>{"1:end"}));

    fx.changeActionWithIndex(0, 1, false);
    EXPECT_EQ(fx.action(), "play");
    fx.changeActionWithIndex(5);
    EXPECT_EQ(fx.action(), "action5") << "an index past the model's list plays nothing, briefly";
}

TEST_F(SceneTest, ListenersMayRemoveThemselvesOrDetachTheActorAndAThrowingOneIsLogged) {
    Actor fx(ActorKind::Effect, 3);
    int later = 0;
    fx.addAnimListener([](Actor&, const std::string&) { throw ScriptError("bad listener"); });
    int self = 0;
    // Removes itself while the notices are being handed out. The listener after it must still get
    // its turn, so the hand-out cannot simply step over a list that shrinks beneath it.
    self = fx.addAnimListener([&](Actor& a, const std::string&) { a.removeAnimListener(self); });
    fx.addAnimListener([&](Actor&, const std::string&) { ++later; });
    fx.changeAction("any");
    frames(1, 16);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(logged("Actor.notify: bad listener"));
    // The throwing listener stays registered; only the one that removed itself is gone.
    EXPECT_EQ(fx.animListenerCount(), 2u);
    log().clearLines();

    // The window that listens deletes the effect from inside its notice; the other listener is not
    // called on a detached actor, and the actor is advanced no more.
    auto owned = std::make_unique<Actor>(ActorKind::Effect, 4);
    // Detaching does not free the actor, as owned still holds it. That is why raw may be read
    // after the frames below.
    Actor* raw = owned.get();
    int second = 0;
    raw->addAnimListener([&](Actor& a, const std::string&) { a.detach(); });
    raw->addAnimListener([&](Actor&, const std::string&) { ++second; });
    raw->changeAction("any");
    frames(2, 16);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(raw->isDetached());
    // A detached actor takes no listeners, and 0 is the id that says so.
    EXPECT_EQ(raw->addAnimListener([](Actor&, const std::string&) {}), 0);
    owned.reset();
    frames(1, 16);
    // The one left is fx, which lives on the stack until the test ends.
    EXPECT_EQ(scene().actorCount(), 1u);
}

TEST_F(SceneTest, AViewerShowsOneActorAndForgetsItWhenEitherGoes) {
    ui::Control* f = frame("effects", 0, 0, 640, 960);
    auto* v1 = dynamic_cast<ui::ActorViewer*>(child(f, ui::ControlType::ActorViewer, "effect1", 0, 0, 640, 960));
    auto* v2 = dynamic_cast<ui::ActorViewer*>(child(f, ui::ControlType::ActorViewer, "effect2", 0, 0, 640, 960));
    Actor a(ActorKind::Effect, 1), b(ActorKind::Effect, 2);
    a.enterViewer(v1);
    EXPECT_EQ(scene().actorInViewer(v1), &a);
    // The link is kept on both sides, actor to viewer and viewer to actor, so a takeover has to
    // clear the former actor's side as well.
    b.enterViewer(v1);
    EXPECT_EQ(scene().actorInViewer(v1), &b) << "the newcomer takes the viewer";
    EXPECT_EQ(a.viewer(), nullptr);
    b.enterViewer(v2);
    EXPECT_EQ(scene().actorInViewer(v1), nullptr);
    EXPECT_EQ(v2->actor(), &b);
    a.leaveViewer(v2);
    EXPECT_EQ(b.viewer(), v2) << "leaving a viewer one is not in changes nothing";
    {
        // The inner scope destroys this actor while the viewer lives on. The viewer was empty
        // before, since b had moved to the second one.
        Actor c(ActorKind::Model, 3);
        c.enterViewer(v1);
    }
    EXPECT_EQ(v1->actor(), nullptr) << "an actor that is gone leaves its viewer";
    // Releasing the viewer unlinks the actor at once, with no frame in between.
    v2->release();
    EXPECT_EQ(b.viewer(), nullptr);
    EXPECT_EQ(scene().actorInViewer(v2), nullptr);
}

TEST_F(SceneTest, AnchorWindowsFollowTheirActorAndShowWithIt) {
    auto hero = make(ActorKind::Hero, 1);
    auto other = make(ActorKind::Player, 2, "Rival");
    hero->setCell(5, 10);  // foot at (176, 336)
    other->setCell(8, 10);
    ui::Control* anchor = hero->anchorWindow();
    ASSERT_NE(anchor, nullptr);
    // The anchor is made once and then handed out again, so windows hung on it stay with the
    // actor.
    EXPECT_EQ(hero->anchorWindow(), anchor);
    EXPECT_EQ(anchor->parent(), scene().window());
    EXPECT_TRUE(anchor->touchPassThrough());
    // An overhead frame aligned to the top centre of the anchor, as the windows above actors do.
    ui::Control* upper = frame("upper", 0, 0, 250, 212, anchor);
    upper->setAlign(ui::Align::CenterTop, 0, -192);
    // The anchor is 80 by 120 points with the foot at its bottom centre: 176 - 40 = 136 and 336 -
    // 120 = 216. The overhead frame starts at 216 - 192 = 24 and ends at 24 + 212 = 236.
    EXPECT_FLOAT_EQ(anchor->screenRect().left, 136);
    EXPECT_FLOAT_EQ(anchor->screenRect().top, 216);
    EXPECT_FLOAT_EQ(upper->screenRect().bottom, 236) << "20 below the anchor's top";

    hero->moveTo({5, 5});
    frames(10, 100);  // 160 points up, to the cell's centre
    EXPECT_FLOAT_EQ(anchor->screenRect().top, 56);
    EXPECT_FLOAT_EQ(upper->screenRect().bottom, 76);
    scene().setCamera(100, 0);
    frames(1, 16);
    // Centred on 176 and 250 wide, the frame starts at 51 on the map; the camera's 100 takes it to
    // -49.
    EXPECT_FLOAT_EQ(upper->screenRect().left, -49) << "the camera moves what is shown";

    hero->setVisible(false);
    EXPECT_FALSE(anchor->isVisible());
    hero->setVisible(true);
    EXPECT_TRUE(upper->isShown());

    ui::Control* rival = other->anchorWindow();
    scene().setShowPlayers(false);
    EXPECT_FALSE(rival->isVisible()) << "other players hide";
    EXPECT_TRUE(anchor->isVisible()) << "the hero stays";
    scene().setShowPlayers(true);
    EXPECT_TRUE(rival->isVisible());

    other.reset();
    // The pointer can still be read here because a released control keeps its storage until the
    // frame ends.
    EXPECT_TRUE(rival->isReleased()) << "the anchor and its windows go with their actor";
    // Leaving the map hides the anchor but does not release it, as the actor itself lives on.
    hero->leaveMap();
    EXPECT_FALSE(anchor->isVisible());
    EXPECT_EQ(scene().findActor(ActorKind::Hero, 1), nullptr);
}

TEST_F(SceneTest, ALinkedCameraKeepsItsActorAtTheScreensCentreWithinTheMap) {
    // The map is 40 by 30 cells: 1280 by 960 points.
    const float halfW = root()->width() / 2, halfH = root()->height() / 2;
    // The furthest the camera may go before the screen shows ground past the map. The lower bound
    // of 0 matters where the screen is taller than the map: std::clamp needs its low limit not
    // above its high one.
    const float maxX = 1280 - root()->width(), maxY = std::max(0.0f, 960 - root()->height());
    auto hero = make(ActorKind::Hero, 1);
    auto other = make(ActorKind::Player, 2);
    hero->setCell(20, 15);  // foot at (656, 496)
    other->setCell(22, 15);
    ui::Control* rival = other->anchorWindow();
    EXPECT_EQ(scene().cameraActor(), nullptr) << "nothing is linked at first";
    scene().cameraLinkActor(hero.get());
    EXPECT_EQ(scene().cameraActor(), hero.get());
    EXPECT_FLOAT_EQ(scene().camera().x, 656 - halfW) << "the link moves the camera at once";
    EXPECT_FLOAT_EQ(scene().camera().y, std::clamp(496 - halfH, 0.0f, maxY));
    EXPECT_FLOAT_EQ(rival->screenRect().left, 720 - 40 - scene().camera().x) << "anchors move with the camera";

    // The camera follows the walk in the same frame, and stops at the map's edge.
    hero->moveTo({39, 15});  // 608 points: 3.8 seconds
    frames(1, 500);
    EXPECT_FLOAT_EQ(scene().camera().x, 656 + 80 - halfW);
    EXPECT_FLOAT_EQ(rival->screenRect().left, 720 - 40 - scene().camera().x);
    // Four and a half seconds in all, so the walk is over. The foot is at 39 * 32 + 16 = 1264, and
    // centring on it would pass the edge.
    frames(8, 500);
    EXPECT_FLOAT_EQ(scene().camera().x, maxX);
    hero->setCell(0, 0);
    frames(1, 16);
    EXPECT_FLOAT_EQ(scene().camera().x, 0);
    EXPECT_FLOAT_EQ(scene().camera().y, 0);

    // Unlinked, the camera stays where it stands; a freed actor unlinks it.
    hero->setCell(30, 15);
    frames(1, 16);
    const float x = scene().camera().x;
    scene().cameraUnLinkActor();
    hero->moveTo({10, 15});
    frames(10, 100);
    EXPECT_FLOAT_EQ(scene().camera().x, x);
    scene().cameraLinkActor(other.get());
    // Destroyed while linked: the frame that follows must run without reaching for the freed
    // actor.
    other.reset();
    EXPECT_EQ(scene().cameraActor(), nullptr);
    frames(1, 16);
}

TEST_F(SceneTest, CommandsRunThroughTheirHandlers) {
    auto npc = make(ActorKind::Npc, 9);
    std::vector<std::string> got;
    scene().setCommandHandler("AddChatBubble", [&](Actor& a, const Value& args) {
        // List values count from 1, so args[1] is "hello" and not the flag after it.
        got.push_back(std::to_string(a.id()) + " " + args[1].toString());
    });
    EXPECT_TRUE(npc->doCommand("AddChatBubble", Value::list({"hello", false})));
    EXPECT_EQ(got, (std::vector<std::string>{"9 hello"}));
    // A command without a handler is no exception: it returns false and leaves a line in the log.
    EXPECT_FALSE(npc->doCommand("SetLTIconRD"));
    EXPECT_TRUE(logged("Actor.doCommand SetLTIconRD: no handler"));
    log().clearLines();
}

TEST_F(SceneTest, TheSceneBelongsToItsEngine) {
    auto hero = make(ActorKind::Hero, 1);
    EXPECT_EQ(scene().mapActors().size(), 1u);
    engine::Engine::reset(options);
    EXPECT_EQ(Scene::find(), nullptr);
    // A new scene may take the old one's storage, so it is told apart by what it holds.
    EXPECT_TRUE(scene().mapActors().empty());
    // The actor outlived the scene it was on, so its destructor must neither reach for the old
    // scene nor disturb the new one.
    hero.reset();  // an actor of the old engine goes quietly
}

}  // namespace
}  // namespace rpg::test
