/*
 * Animates window properties over time and keeps track of which animations run on which window.
 * The frame loop hands elapsed microseconds to the manager, which advances its controllers in
 * ascending id order; a timed controller turns its total time into a fraction from 0 to 1 and
 * writes an interpolated value to the window. A result of zero or more from advance means finished
 * and tells how much time was left over, which a sequence feeds to its next step. The manager
 * drops a finished controller before firing its finish event, so handlers may add or remove
 * controllers freely. The id map, the per-window id lists and the window's own counter must change
 * together.
 */
#include "engine/ui/Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/Boundary.h"
#include "engine/Engine.h"
#include "engine/ui/UiLog.h"

namespace rpg::ui {

MoveType moveTypeByName(std::string_view name) {
    if (name == "inertional" || name == "inertial") return MoveType::Inertial;
    if (name == "accelerate") return MoveType::Accelerate;
    if (name == "smooth") return MoveType::Smooth;
    if (name == "custom") return MoveType::Custom;
    if (name == "slowed") return MoveType::Slowed;
    return MoveType::Linear;
}

double moveCurve(MoveType type, double p) {
    p = std::clamp(p, 0.0, 1.0);
    switch (type) {
        case MoveType::Linear: return p;
        case MoveType::Inertial: return 1 - (1 - p) * (1 - p);
        case MoveType::Accelerate: return p * p;
        case MoveType::Smooth: return p * p * (3 - 2 * p);
        case MoveType::Custom: return p;
        case MoveType::Slowed: return 1 - (1 - p) * (1 - p) * (1 - p);
    }
    return p;
}

namespace {
float lerp(float a, float b, double p) { return static_cast<float>(a + (b - a) * p); }
}  // namespace

// Milliseconds become whole microseconds, so 1.5 is stored as 1500. Zero, negative and NaN
// durations all become 0, and such a controller finishes on its first advance.
Controller::Controller(Kind kind, Control* window, double ms)
    : kind_(kind), window_(window), duration_(ms > 0 ? static_cast<int64_t>(ms * 1000) : 0) {}

const char* Controller::kindName() const {
    switch (kind_) {
        case Kind::Position: return "position";
        case Kind::Alpha: return "alpha";
        case Kind::Rotation: return "rotation";
        case Kind::Scale: return "scale";
        case Kind::Size: return "size";
        case Kind::Time: return "time";
        case Kind::Sequence: return "sequence";
    }
    return "";
}

// Gives null once the window is gone or released, so callers ask again at each use instead of
// keeping the pointer.
Control* Controller::window() const {
    auto* c = static_cast<Control*>(window_.get());
    return c && !c->isReleased() ? c : nullptr;
}

// Resets all progress, including a cancel, so the same controller can be run again from the
// beginning.
void Controller::start() {
    started_ = true;
    cancelled_ = false;
    finished_ = false;
    elapsed_ = 0;
}

// Negative time counts as zero. With a duration of 100000, 90000 already elapsed and 30000 added,
// the value is applied at progress 1 and 20000 is returned. Time keeps running when the window is
// gone; only the apply is skipped.
int64_t Controller::advance(int64_t micros) {
    if (cancelled_) return -1;
    if (finished_) return micros;
    elapsed_ += std::max<int64_t>(0, micros);
    if (window()) apply(progress());
    if (elapsed_ < duration_) return -1;
    finished_ = true;
    return elapsed_ - duration_;
}

void Controller::fireFinish() {
    Value record = Value::record({{"window", Value(window())}, {"controller", Value(static_cast<Object*>(this))},
                                  {"id", Value(static_cast<long long>(id_))}, {"event", "controller_finish"}});
    fireEvent(UiEvent::ControllerFinish, record);
}

PositionController::PositionController(Control* window, MoveType type, double ms, Point start, Point dest,
                                       MoveXYType mode)
    : Controller(Kind::Position, window, ms), type_(type), start_(start), dest_(dest), mode_(mode) {}

// Moves the window to its start point at once, without waiting for the first advance. The start
// point comes from the constructor, not from the window's present position.
void PositionController::start() {
    Controller::start();
    apply(0);
}

void PositionController::apply(double p) {
    Control* w = window();
    if (!w) return;
    double e = paced(p);
    float x = lerp(start_.x, dest_.x, e), y = lerp(start_.y, dest_.y, e);
    // The handler is given the raw time share, not the paced one, and its point replaces both
    // coordinates. Without an answer the interpolated point above stands.
    if (type_ == MoveType::Custom)
        if (std::optional<Point> at = calculated(p)) x = at->x, y = at->y;
    // Offsets are used only if the window is aligned at this moment; an aligned-mode controller on
    // an unaligned window sets the plain position.
    if (mode_ == MoveXYType::Aligned && w->align() != Align::None) w->setAlignOffset(x, y);
    else w->setPos(x, y);
}

double PositionController::paced(double p) const {
    // The pace is not called at the two ends, so it cannot shift the start or the destination.
    if (!pace_ || p <= 0 || p >= 1) return moveCurve(type_, p);
    double e = moveCurve(type_, p);
    bool ok = engine::callbackBoundary("ui.pace", [&] {
        double v = pace_(p);
        if (std::isfinite(v)) e = v;
    });
    return ok ? e : moveCurve(type_, p);
}

// The record goes out with the inputs and comes back with the answer: handlers write x and y into
// it. Both must be finite numbers, otherwise the whole answer is dropped. This runs for the start
// call with p = 0 too.
std::optional<Point> PositionController::calculated(double p) {
    Value record = Value::record({{"window", Value(window())}, {"controller", Value(static_cast<Object*>(this))},
                                  {"id", Value(static_cast<long long>(id_))}, {"event", "controller_calculate"},
                                  {"startX", start_.x}, {"startY", start_.y}, {"endX", dest_.x},
                                  {"endY", dest_.y}, {"percent", p}});
    fireEvent(UiEvent::ControllerCalculate, record);
    const Value x = record.get("x"), y = record.get("y");
    if (!x.isNumber() || !y.isNumber()) return std::nullopt;
    const double ax = x.toNumber(), ay = y.toNumber();
    if (!std::isfinite(ax) || !std::isfinite(ay)) return std::nullopt;
    return Point{static_cast<float>(ax), static_cast<float>(ay)};
}

void AlphaController::start() {
    Controller::start();
    // Reading the value at start, not at construction, lets a later step of a sequence continue
    // from where an earlier one left the window.
    if (Control* w = window()) from_ = w->alpha();
}

void AlphaController::apply(double p) {
    if (Control* w = window()) w->setAlpha(lerp(from_, to_, p));
}

void RotationController::start() {
    Controller::start();
    if (Control* w = window()) {
        from_ = w->rotation();
        w->setTransformAboutAnchor(aboutAnchor_);
    }
}

void RotationController::apply(double p) {
    // The target is relative: starting at 30 with a turn of 90 ends at 120, and halfway it is at
    // 75.
    if (Control* w = window()) w->setRotation(lerp(from_, from_ + by_, p));
}

void ScaleController::start() {
    Controller::start();
    if (Control* w = window()) {
        from_ = w->scale();
        w->setTransformAboutAnchor(aboutAnchor_);
    }
}

void ScaleController::apply(double p) {
    if (Control* w = window()) w->setScale(lerp(from_, to_, p));
}

void SizeController::start() {
    Controller::start();
    if (Control* w = window()) from_ = w->size();
}

void SizeController::apply(double p) {
    if (Control* w = window()) w->setSize(lerp(from_.w, to_.w, p), lerp(from_.h, to_.h, p));
}

// Null and the sequence itself are ignored; holding itself would recurse without end on start.
void SequenceController::add(std::shared_ptr<Controller> step) {
    if (step && step.get() != this) steps_.push_back(std::move(step));
}

void SequenceController::start() {
    Controller::start();
    current_ = 0;
    if (!steps_.empty()) steps_[0]->start();
}

// Runs as many steps as the time covers. With steps of 50 ms and 100 ms and a frame of 80 ms, the
// first returns 30 ms, fires its finish, and the second starts and is advanced by those 30 ms. An
// empty sequence finishes at once and returns all the time.
int64_t SequenceController::advance(int64_t micros) {
    if (cancelled_) return -1;
    if (finished_) return micros;
    elapsed_ += std::max<int64_t>(0, micros);
    int64_t left = std::max<int64_t>(0, micros);
    while (current_ < steps_.size()) {
        // Hold the step: a finish handler may drop every other reference to it.
        std::shared_ptr<Controller> step = steps_[current_];
        int64_t over = step->advance(left);
        if (over < 0) return -1;
        step->fireFinish();
        if (cancelled_) return -1;  // removed from inside the handler
        ++current_;
        left = over;
        // Starting a step only when its turn comes makes it read the window's values after the
        // previous step's finish handlers have run.
        if (current_ < steps_.size()) steps_[current_]->start();
    }
    finished_ = true;
    return left;
}

bool ControllerManager::add(std::shared_ptr<Controller> controller, int64_t id) {
    if (!controller || running_.count(id)) return false;
    Control* w = controller->window();
    if (!w) {
        logError("ControllerManager.add controller without a window");
        return false;
    }
    if (controller->isManaged()) return false;
    // The id is set before start because a custom move fires its calculate event from start, and
    // that record carries the id.
    controller->setId(id);
    controller->start();
    // Started inside a frame whose controllers have not run yet: it waits for the next frame.
    uint64_t now = engine::engine().frameCount();
    // With lastFrame_ at 41 and the engine in frame 42, 42 is stored and the coming pass for 42
    // leaves this entry out. If the pass for the current frame has already begun, 0 is stored,
    // since that pass works from its own id list.
    running_[id] = Entry{controller, w, now > lastFrame_ ? now : 0};
    controller->setManaged(true);
    byWindow_[w].push_back(id);
    ++w->controllerCount;
    return true;
}

ControllerManager::~ControllerManager() {
    // Controllers kept elsewhere may be started again by a manager made later.
    for (auto& [_, e] : running_) e.controller->setManaged(false);
}

// The returned pointer keeps the controller alive for the finish event after its entry is gone.
// The iterator is invalid afterwards, so the id is read from it before the erase.
std::shared_ptr<Controller> ControllerManager::take(std::map<int64_t, Entry>::iterator it) {
    std::shared_ptr<Controller> c = std::move(it->second.controller);
    Control* w = it->second.window;
    c->setManaged(false);
    --w->controllerCount;
    if (auto byWindow = byWindow_.find(w); byWindow != byWindow_.end()) {
        auto& ids = byWindow->second;
        ids.erase(std::find(ids.begin(), ids.end(), it->first));
        if (ids.empty()) byWindow_.erase(byWindow);
    }
    running_.erase(it);
    return c;
}

// A null window matches any window. Cancelling comes first, so that a sequence removed from inside
// one of its steps' finish handlers stops there.
bool ControllerManager::remove(Control* window, int64_t id) {
    auto it = running_.find(id);
    if (it == running_.end() || (window && it->second.window != window)) return false;
    it->second.controller->cancel();
    take(it);
    return true;
}

void ControllerManager::removeAll(Control* window) {
    auto byWindow = byWindow_.find(window);
    if (byWindow == byWindow_.end()) return;
    // The id list is moved out and its entry dropped up front, so the loop need not search and
    // shrink the list for each id as take would.
    std::vector<int64_t> ids = std::move(byWindow->second);
    byWindow_.erase(byWindow);
    for (int64_t id : ids) {
        auto it = running_.find(id);
        it->second.controller->cancel();
        it->second.controller->setManaged(false);
        --window->controllerCount;
        running_.erase(it);
    }
}

std::shared_ptr<Controller> ControllerManager::find(int64_t id) const {
    auto it = running_.find(id);
    return it == running_.end() ? nullptr : it->second.controller;
}

size_t ControllerManager::countOn(const Control* window) const {
    auto it = byWindow_.find(window);
    return it == byWindow_.end() ? 0 : it->second.size();
}

// Entries come in ascending id order. The pointers are not owning and hold only while the
// controllers stay registered.
std::vector<ControllerManager::Running> ControllerManager::running() const {
    std::vector<Running> out;
    out.reserve(running_.size());
    for (const auto& [id, e] : running_) out.push_back({id, e.window, e.controller.get()});
    return out;
}

void ControllerManager::advance(int64_t micros, uint64_t frame) {
    lastFrame_ = frame;
    if (running_.empty()) return;
    // Ids are copied first because callbacks can add and remove entries during the pass; a
    // controller added by one is not in the list and waits for the next frame.
    std::vector<int64_t> ids;
    ids.reserve(running_.size());
    for (auto& [id, e] : running_)
        if (e.skipFrame != frame) ids.push_back(id);
    for (int64_t id : ids) {
        auto it = running_.find(id);
        if (it == running_.end()) continue;  // removed by an earlier finish handler
        std::shared_ptr<Controller> c = it->second.controller;
        bool done = false;
        engine::callbackBoundary("ControllerManager.advance", [&] { done = c->advance(micros) >= 0; });
        if (!done) continue;
        // A controller removed while it advanced (its sequence's step released the window) is gone
        // without a finish.
        it = running_.find(id);
        // The id may have been reused for another controller meanwhile, so the pointer is compared
        // as well.
        if (it == running_.end() || it->second.controller != c) continue;
        // Taken off before the event, so a finish handler can add a new controller under the same
        // id.
        take(it);
        engine::callbackBoundary("ControllerManager.finish", [&] { c->fireFinish(); });
    }
}

}  // namespace rpg::ui
