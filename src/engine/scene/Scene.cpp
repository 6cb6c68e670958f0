#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineBound.h"
#include "engine/ui/UiSystem.h"

namespace rpg::scene {

namespace {
struct Current {
    std::weak_ptr<Scene> scene;
    uint64_t generation = 0;
};
Current& current() {
    static Current c;
    return c;
}
}  // namespace

struct SceneAccess {
    static std::shared_ptr<Scene> make() { return std::shared_ptr<Scene>(new Scene()); }
};

std::shared_ptr<Scene> Scene::current() {
    Current& c = scene::current();
    if (c.generation != engine::engineGeneration()) return nullptr;
    return c.scene.lock();
}

Scene* Scene::find() { return current().get(); }

Scene& Scene::get() {
    if (std::shared_ptr<Scene> s = current()) return *s;
    std::shared_ptr<Scene> s = SceneAccess::make();
    scene::current() = {s, engine::engineGeneration()};
    // The engine's frame stage keeps the scene alive: it goes when its engine goes.
    engine::engine().addAnimator([s](int64_t micros) { s->advance(micros); });
    return *s;
}

const std::vector<ModelSet::Action>* ModelSet::find(const std::string& model) const {
    auto it = models_.find(model);
    return it == models_.end() ? nullptr : &it->second;
}

void Scene::enterMap(int mapId, int widthCells, int heightCells) {
    mapId_ = mapId;
    widthCells_ = std::max(0, widthCells);
    heightCells_ = std::max(0, heightCells);
    camera_ = {};
}

ui::Point Scene::cellCentre(Cell c) {
    return {(static_cast<float>(c.x) + 0.5f) * kCellSize, (static_cast<float>(c.y) + 0.5f) * kCellSize};
}

Cell Scene::cellAt(ui::Point p) {
    // A point far outside any map (or not a number) gives cell 0 rather than an overflow.
    auto cellOf = [](float v) {
        double c = std::floor(static_cast<double>(v) / kCellSize);
        return std::isfinite(c) ? static_cast<int>(std::clamp(c, -1e9, 1e9)) : 0;
    };
    return {cellOf(p.x), cellOf(p.y)};
}

void Scene::cameraLinkActor(Actor* actor) {
    cameraActor_ = ObjectRef(actor && !actor->isDetached() ? actor : nullptr);
    followCamera();
}

Actor* Scene::cameraActor() const {
    auto* a = static_cast<Actor*>(cameraActor_.get());
    return a && !a->isDetached() ? a : nullptr;
}

void Scene::followCamera() {
    Actor* a = cameraActor();
    if (!a || !a->onMap()) return;
    const ui::Control* root = ui::UiSystem::get().rootWindow();
    const float screenW = root ? root->width() : 0, screenH = root ? root->height() : 0;
    // A map smaller than the screen keeps its top-left corner at the screen's.
    const float maxX = std::max(0.0f, static_cast<float>(widthCells_) * kCellSize - screenW);
    const float maxY = std::max(0.0f, static_cast<float>(heightCells_) * kCellSize - screenH);
    const ui::Point at = a->mapXY();
    const ui::Point to{std::clamp(at.x - screenW / 2, 0.0f, maxX), std::clamp(at.y - screenH / 2, 0.0f, maxY)};
    if (to.x == camera_.x && to.y == camera_.y) return;
    camera_ = to;
    // The anchors were placed through the camera as it stood: they move with it.
    for (Actor* m : onMap_) m->placeAnchor();
}

Actor* Scene::findActor(ActorKind kind, int64_t id) const {
    for (Actor* a : onMap_)
        if (a->kind() == kind && a->id() == id) return a;
    return nullptr;
}

std::vector<Actor*> Scene::mapActors() const { return onMap_; }

Actor* Scene::actorInViewer(const ui::Control* viewer) const {
    if (!viewer) return nullptr;
    for (Actor* a : actors_)
        if (a->viewer() == viewer) return a;
    return nullptr;
}

void Scene::setShowPlayers(bool show) {
    showPlayers_ = show;
    // Anchors follow at once, so an overhead frame does not linger for a frame.
    for (Actor* a : onMap_)
        if (a->kind() == ActorKind::Player) a->setVisible(a->isVisible());
}

void Scene::setCommandHandler(const std::string& command, CommandHandler handler) {
    if (handler)
        commands_[command] = std::move(handler);
    else
        commands_.erase(command);
}

const Scene::CommandHandler* Scene::commandHandler(const std::string& command) const {
    auto it = commands_.find(command);
    return it == commands_.end() ? nullptr : &it->second;
}

ui::Control* Scene::window() {
    auto* w = dynamic_cast<ui::Control*>(window_.get());
    if (w && !w->isReleased()) return w;
    ui::UiSystem& ui = ui::UiSystem::get();
    w = ui.createFrame("sceneWindow");
    w->setSize(ui.rootWindow()->width(), ui.rootWindow()->height());
    w->setLayer(ui::Layer::Bottom);
    w->setTouchPassThrough(true);
    window_ = ObjectRef(w);
    return w;
}

void Scene::advance(int64_t micros) {
    const uint64_t frame = engine::engine().frameCount();
    // A copy: a notice may make, remove or delete actors.
    std::vector<ObjectRef> live;
    live.reserve(actors_.size());
    for (Actor* a : actors_) live.emplace_back(a);
    for (const ObjectRef& ref : live) {
        auto* a = static_cast<Actor*>(ref.get());
        if (a && !a->isDetached()) a->advance(micros, frame, paused_);
    }
    followCamera();
    // The screen's change count moves when what the map layer draws moved; a change made later in
    // the frame is seen at the next one.
    uint64_t key = lookKey();
    if (key != lastLookKey_) {
        lastLookKey_ = key;
        ui::UiSystem::get().noteScreenChange();
    }
}

uint64_t Scene::lookKey() const {
    // FNV-1a over what the renderer draws of the map layer: the map, the camera, and each actor
    // shown with its label and box.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    auto mixRect = [&mix](const ui::Rect& r) {
        const float v[4] = {r.left, r.top, r.right, r.bottom};
        mix(v, sizeof v);
    };
    const int map[3] = {mapId_, widthCells_, heightCells_};
    mix(map, sizeof map);
    const float cam[2] = {camera_.x, camera_.y};
    mix(cam, sizeof cam);
    for (const Actor* a : onMap_) {
        if (!a->isShownOnMap()) continue;
        mix(a->name().data(), a->name().size());
        mix(a->model().data(), a->model().size());
        mixRect(a->screenBox());
    }
    return h;
}

void Scene::add(Actor* actor) {
    if (std::find(actors_.begin(), actors_.end(), actor) == actors_.end()) actors_.push_back(actor);
}

void Scene::remove(Actor* actor) {
    leftMap(actor);
    actors_.erase(std::remove(actors_.begin(), actors_.end(), actor), actors_.end());
}

void Scene::enteredMap(Actor* actor) {
    if (std::find(onMap_.begin(), onMap_.end(), actor) == onMap_.end()) onMap_.push_back(actor);
}

void Scene::leftMap(Actor* actor) { onMap_.erase(std::remove(onMap_.begin(), onMap_.end(), actor), onMap_.end()); }

}  // namespace rpg::scene
