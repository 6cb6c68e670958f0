#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using render::Bitmap;
using scene::Actor;
using scene::ActorKind;
using scene::Scene;
using ui::Color;

bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool black(Color c) { return same(c, {0, 0, 0, 255}); }

class SceneRenderTest : public UiTest {
protected:
    std::unique_ptr<Actor> actor(ActorKind kind, int64_t id, const std::string& name, int cx, int cy) {
        auto a = std::make_unique<Actor>(kind, id, name);
        a->setCell(cx, cy);
        a->enterMap();
        return a;
    }
};

TEST_F(SceneRenderTest, ActorsDrawAsNameTilesAtTheirPlacesUnderTheWindows) {
    render::Renderer renderer;
    EXPECT_TRUE(black(renderer.render().at(320, 480))) << "no scene, nothing drawn, and none is made";
    EXPECT_EQ(Scene::find(), nullptr);

    Scene::get().enterMap(50014, 10, 10);  // 320 x 320 points
    auto hero = actor(ActorKind::Hero, 1, "Hero", 2, 5);    // box x 40..119, y 56..175
    auto rival = actor(ActorKind::Player, 2, "Rival", 6, 5);  // box x 168..247
    auto npc = actor(ActorKind::Npc, 3, "", 4, 8);          // no name: its model or its kind reads
    npc->loadModel("npc_smith");
    // A window over part of the hero: the windows lie above the scene.
    ui::Control* panel = frame("panel", 100, 150, 50, 50);
    ui::DrawOp op;
    op.kind = ui::DrawKind::FillRect;
    op.color = {255, 0, 0, 255};
    panel->addDraw(op);

    const Bitmap& pic = renderer.render();
    snapshotIfRequested("scene_actors");
    Color map = pic.at(300, 20), heroTile = pic.at(60, 100), rivalTile = pic.at(200, 100);
    EXPECT_FALSE(black(map)) << "the map's own tile";
    EXPECT_TRUE(black(pic.at(330, 20))) << "nothing beyond the map";
    EXPECT_FALSE(same(heroTile, map));
    EXPECT_FALSE(same(rivalTile, heroTile)) << "one name, one colour";
    EXPECT_TRUE(same(pic.at(118, 100), heroTile)) << "inside its darker edge";
    EXPECT_FALSE(same(pic.at(120, 100), heroTile)) << "the box ends at its right edge";
    EXPECT_TRUE(same(pic.at(110, 160), {255, 0, 0, 255}));
    EXPECT_FALSE(same(pic.at(144, 220), map)) << "the nameless NPC is drawn too";

    // The hero walks a cell right; other players hide.
    hero->moveTo({3, 5});
    frames(5, 100);
    Scene::get().setShowPlayers(false);
    const Bitmap& after = renderer.render();
    EXPECT_TRUE(same(after.at(50, 100), map)) << "the hero left its old place";
    EXPECT_TRUE(same(after.at(150, 60), heroTile));
    EXPECT_TRUE(same(after.at(230, 100), map)) << "the rival is hidden";
}

TEST_F(SceneRenderTest, AnActorInAViewerDrawsInsideTheViewerOnly) {
    ui::Control* f = frame("stage", 100, 100, 200, 100);
    ui::Control* v = child(f, ui::ControlType::ActorViewer, "actorview", 0, 0, 200, 100);
    Actor model(ActorKind::Model, 1);
    model.loadModel("pet_18006");
    model.enterViewer(dynamic_cast<ui::ActorViewer*>(v));
    // The place's y counts upward: 50 below the centre is the viewer's bottom centre, so the body
    // box is x 160..239, y 80..199, cut at y 100.
    model.setViewerPos(0, -50);

    render::Renderer renderer;
    const Bitmap& pic = renderer.render();
    EXPECT_FALSE(black(pic.at(170, 150)));
    EXPECT_FALSE(black(pic.at(170, 195))) << "the feet stand at the bottom";
    EXPECT_TRUE(black(pic.at(170, 95))) << "cut at the viewer";
    EXPECT_TRUE(black(pic.at(250, 150)));
    // 50 above the centre puts the feet on the viewer's top edge: the body stands above it, cut away.
    model.setViewerPos(0, 50);
    EXPECT_TRUE(black(renderer.render().at(170, 150)));
    model.setViewerPos(0, -50);
    model.leaveViewer(dynamic_cast<ui::ActorViewer*>(v));
    EXPECT_TRUE(black(renderer.render().at(170, 150)));
}

}  // namespace
}  // namespace rpg::test
