/*
 * Moves an actor over the map, times its actions and keeps its viewer and overhead anchor window
 * in step with it. Orders such as moveTo and startAction only record state and the current frame
 * number; advance, run by the scene each frame, turns that state into position and elapsed time on
 * later frames. Changes to place or visibility end in placeAnchor, which recomputes the anchor
 * from the body box and the scene's camera. The scene is held weakly and lists actors by raw
 * pointer, so an actor registers when constructed and unregisters when destroyed. Once detached,
 * an actor refuses new walks, actions, listeners, viewers and map entry.
 */
#include "engine/scene/Actor.h"

#include <algorithm>
#include <cmath>

#include "engine/Boundary.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiLog.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rpg::scene {

const char* actorKindName(ActorKind kind) {
    switch (kind) {
        case ActorKind::Hero: return "hero";
        case ActorKind::Player: return "player";
        case ActorKind::Npc: return "npc";
        case ActorKind::Fighter: return "fighter";
        case ActorKind::Model: return "model";
        case ActorKind::Effect: return "effect";
    }
    // Reached only by a value outside the enumerators.
    return "actor";
}

Actor::Actor(ActorKind kind, int64_t id, std::string name) : kind_(kind), id_(id), name_(std::move(name)) {
    // get() must run before current(): it makes the scene when the engine has none yet, so the
    // weak pointer taken next has something to refer to.
    Scene& s = Scene::get();
    scene_ = Scene::current();
    s.add(this);
}

Actor::~Actor() {
    detach();
    // The scene's list holds raw pointers, so the entry has to go before the storage does.
    if (std::shared_ptr<Scene> s = scene_.lock()) s->remove(this);
}

void Actor::detach() {
    if (detached_) return;
    // Set before the teardown steps, so that a call coming back into the actor during them finds
    // it detached and a second detach returns at once.
    detached_ = true;
    leaveMap();
    if (ui::ActorViewer* v = viewer()) leaveViewer(v);
    listeners_.clear();
    moving_ = playing_ = false;
    // The anchor's windows were aligned to it; releasing it takes them off the screen with it.
    if (auto* anchor = dynamic_cast<ui::Control*>(anchor_.get()); anchor && !anchor->isReleased()) anchor->release();
    anchor_ = ObjectRef();
}

// ---- place

void Actor::enterMap() {
    if (detached_) return;
    std::shared_ptr<Scene> s = scene_.lock();
    if (!s) return;
    onMap_ = true;
    s->enteredMap(this);
    placeAnchor();
}

// Has no detached check, because detach sets the flag first and then relies on this call to take
// the actor off the scene's map list.
void Actor::leaveMap() {
    onMap_ = false;
    moving_ = false;
    if (std::shared_ptr<Scene> s = scene_.lock()) s->leftMap(this);
    placeAnchor();
}

void Actor::setMapXY(float x, float y) {
    // A coordinate that is not finite becomes 0, which keeps NaN out of the walk arithmetic and
    // the anchor's position.
    pos_ = {std::isfinite(x) ? x : 0, std::isfinite(y) ? y : 0};
    placeAnchor();
}

Cell Actor::cell() const { return Scene::cellAt(pos_); }

void Actor::setCell(int x, int y) {
    ui::Point p = Scene::cellCentre({x, y});
    setMapXY(p.x, p.y);
}

// An unchanged value must still reach placeAnchor: Scene::setShowPlayers passes each player its
// own current visibility just to have the anchor shown or hidden.
void Actor::setVisible(bool visible) {
    visible_ = visible;
    placeAnchor();
}

bool Actor::isShownOnMap() const {
    if (!onMap_ || !visible_ || detached_) return false;
    if (kind_ != ActorKind::Player) return true;
    std::shared_ptr<Scene> s = scene_.lock();
    return !s || s->showPlayers();
}

// ---- walking

void Actor::moveTo(Cell target, int64_t delayMs) {
    if (detached_) return;
    if (std::shared_ptr<Scene> s = scene_.lock(); s && s->widthCells() > 0 && s->heightCells() > 0) {
        // Cells from outside (a server's, a data table's) may lie off the map: the walk ends at its edge.
        target.x = std::clamp(target.x, 0, s->widthCells() - 1);
        target.y = std::clamp(target.y, 0, s->heightCells() - 1);
    }
    target_ = target;
    moving_ = true;
    // Kept in microseconds, the unit advance counts in; a negative delay counts as none.
    moveDelay_ = std::max<int64_t>(0, delayMs) * 1000;
    // The walk starts on a frame after this one, so time that passed before the order is not
    // walked.
    moveFrame_ = engine::engine().frameCount();
}

void Actor::moveStop() { moving_ = false; }

void Actor::setSpeed(float pointsPerSecond) {
    speed_ = std::isfinite(pointsPerSecond) && pointsPerSecond > 0 ? pointsPerSecond : kWalkSpeed;
}

// ---- actions

bool Actor::loadModel(const std::string& model) {
    if (model.empty()) return false;
    model_ = model;
    // The old action belonged to the previous model; it is dropped without an "end" notice.
    action_.clear();
    playing_ = false;
    return true;
}

// An unknown model or action still starts, with duration 0: played once it ends on the next frame,
// looping it stays. If a model lists the name twice, the last entry's duration counts.
void Actor::changeAction(const std::string& action, float speed, bool loop) {
    int64_t ms = 0;
    if (std::shared_ptr<Scene> s = scene_.lock())
        if (const auto* actions = s->models().find(model_))
            for (const auto& a : *actions)
                if (a.name == action) ms = a.ms;
    startAction(action, ms, speed, loop);
}

void Actor::changeActionWithIndex(int index, float speed, bool loop) {
    // The name used when the index fits no entry of the model's list; index 7 of an unknown model
    // plays as "action7" with no duration.
    std::string name = "action" + std::to_string(index);
    int64_t ms = 0;
    if (std::shared_ptr<Scene> s = scene_.lock())
        if (const auto* actions = s->models().find(model_); actions && index >= 0 &&
                                                            static_cast<size_t>(index) < actions->size()) {
            name = (*actions)[static_cast<size_t>(index)].name;
            ms = (*actions)[static_cast<size_t>(index)].ms;
        }
    startAction(name, ms, speed, loop);
}

void Actor::startAction(const std::string& action, int64_t durationMs, float speed, bool loop) {
    if (detached_) return;
    if (!std::isfinite(speed) || speed <= 0) speed = 1;
    action_ = action;
    loop_ = loop;
    actionSpeed_ = speed;
    playing_ = true;
    elapsed_ = 0;
    // Milliseconds become microseconds at the pace played: 600 ms at speed 1.5 gives 400000.
    duration_ = static_cast<int64_t>(static_cast<double>(std::max<int64_t>(0, durationMs)) * 1000.0 / speed);
    // Time counts from the next frame on, whether the action starts inside a frame or between two.
    actionFrame_ = engine::engine().frameCount();
}

int Actor::addAnimListener(AnimListener listener) {
    // Ids count from 1, so 0 can mean that nothing was added.
    if (!listener || detached_) return 0;
    int id = nextListener_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Actor::removeAnimListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

void Actor::notify(const std::string& notice) {
    // A copy, since a listener may remove listeners or detach the actor; one removed meanwhile is
    // not called.
    std::vector<Listener> listeners = listeners_;
    for (const Listener& l : listeners) {
        bool present = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& o) { return o.id == l.id; });
        if (!present) continue;
        engine::callbackBoundary("Actor.notify", [&] { l.fn(*this, notice); });
    }
}

// ---- viewers

void Actor::enterViewer(ui::ActorViewer* viewer) {
    if (!viewer || detached_) return;
    // Leaving the old viewer first clears its actor, so two viewers never both hold this one.
    // Entering the same viewer again skips this.
    if (ui::ActorViewer* old = this->viewer(); old && old != viewer) leaveViewer(old);
    // A viewer shows one actor: one that was in it leaves.
    if (std::shared_ptr<Scene> s = scene_.lock())
        if (Actor* other = s->actorInViewer(viewer); other && other != this) other->leaveViewer(viewer);
    viewer_ = ObjectRef(viewer);
    viewer->setActor(this);
}

void Actor::leaveViewer(ui::ActorViewer* viewer) {
    if (!viewer || this->viewer() != viewer) return;
    // The viewer is cleared only while it still shows this actor, so another one set there
    // meanwhile stays.
    if (viewer->actor() == this) viewer->setActor(nullptr);
    viewer_ = ObjectRef();
}

ui::ActorViewer* Actor::viewer() const {
    auto* v = dynamic_cast<ui::ActorViewer*>(viewer_.get());
    return v && !v->isReleased() ? v : nullptr;
}

// ---- overhead windows

ui::Rect Actor::screenBox() const {
    ui::Point foot = pos_;
    if (std::shared_ptr<Scene> s = scene_.lock()) foot = s->mapToScreen(pos_);
    // A foot point at (100, 200) on the screen gives a box from (60, 80) to (140, 200).
    return ui::Rect::xywh(foot.x - kBodyWidth / 2, foot.y - kBodyHeight, kBodyWidth, kBodyHeight);
}

ui::Control* Actor::anchorWindow() {
    if (auto* a = dynamic_cast<ui::Control*>(anchor_.get()); a && !a->isReleased()) return a;
    std::shared_ptr<Scene> s = scene_.lock();
    if (!s || detached_) return nullptr;
    ui::Control* a = ui::UiSystem::get().createFrame(std::string(actorKindName(kind_)) + "_" + std::to_string(id_),
                                                     s->window());
    a->setTouchPassThrough(true);
    // Stored before placeAnchor runs, since that finds the window through this reference.
    anchor_ = ObjectRef(a);
    placeAnchor();
    return a;
}

void Actor::placeAnchor() {
    auto* a = dynamic_cast<ui::Control*>(anchor_.get());
    if (!a || a->isReleased()) return;
    ui::Rect box = screenBox();
    // The setters are called only when a value differs, as this runs every frame for each actor.
    if (a->pos().x != box.left || a->pos().y != box.top) a->setPos(box.left, box.top);
    if (a->width() != box.width() || a->height() != box.height()) a->setSize(box.width(), box.height());
    bool shown = isShownOnMap();
    if (a->isVisible() != shown) a->setVisible(shown);
}

// ---- commands

bool Actor::doCommand(const std::string& command, const Value& args) {
    std::shared_ptr<Scene> s = scene_.lock();
    const Scene::CommandHandler* handler = s ? s->commandHandler(command) : nullptr;
    if (!handler) {
        ui::logError("Actor.doCommand " + command + ": no handler");
        return false;
    }
    // A copy: the handler may replace itself.
    Scene::CommandHandler run = *handler;
    run(*this, args);
    return true;
}

// ---- frame

void Actor::advance(int64_t micros, uint64_t frame, bool paused) {
    if (!paused && moving_ && frame > moveFrame_) {
        int64_t left = micros;
        // The delay uses up frame time first and the rest is walked: with 10 ms of delay left in a
        // 16 ms frame, 6 ms remain, which at speed 160 is 0.96 points.
        int64_t wait = std::min(moveDelay_, left);
        moveDelay_ -= wait;
        left -= wait;
        if (moveDelay_ == 0 && left > 0) {
            ui::Point to = Scene::cellCentre(target_);
            double dx = to.x - pos_.x, dy = to.y - pos_.y;
            double dist = std::sqrt(dx * dx + dy * dy);
            double step = speed_ * static_cast<double>(left) / 1e6;
            // Landing exactly on the centre prevents overshoot, and it also catches a distance of
            // 0 before the division below.
            if (step >= dist) {
                pos_ = to;
                moving_ = false;
            } else {
                pos_.x += static_cast<float>(dx / dist * step);
                pos_.y += static_cast<float>(dy / dist * step);
            }
        }
    }
    // Runs ahead of the pause check, so a paused actor's anchor still follows the camera.
    placeAnchor();
    if (paused || !playing_ || frame <= actionFrame_) return;
    elapsed_ += micros;
    if (elapsed_ < duration_) return;
    if (loop_) {
        // A looping action plays on from the start; one of no duration simply stays.
        elapsed_ = duration_ > 0 ? elapsed_ % duration_ : 0;
        return;
    }
    // Cleared before the notice, so an action started by a listener keeps playing; nothing after
    // the notice touches the actor's state here.
    playing_ = false;
    notify("end");
}

}  // namespace rpg::scene
