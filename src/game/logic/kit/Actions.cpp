/*
 * Animates windows and frames by driving toolkit controllers and calls an owner's handler when a
 * run reaches its end. A run asks its action for a controller, keeps the controller's id and
 * subscribes to its finish event; when the event comes back with that same id, the id is cleared
 * and the handler is called. The id is the state that running, stopping and finishing share, so a
 * finish from an earlier run no longer matches and is dropped. The frame actions also save where
 * the frame stands before they move it, and put it back from that record. Handlers are called as
 * the last step, since one may run the action again or delete it.
 */
#include "game/logic/kit/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiSystem.h"
#include "game/logic/LayerClass.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

ui::ControllerManager& controllers() { return ui::UiSystem::get().controllers(); }

// Calls `fn(id)` with the controller's id when its finish fires, while `target` lives.
void onFinishOf(const ControllerRef& c, Object* target, std::function<void(Object*, int64_t)> fn) {
    // The closure holds the target through an ObjectRef, so a finish that fires after the action
    // is gone does nothing. The id is captured by value, which lets the action tell this run from
    // a later one.
    c.controller->subscribeEvent(ui::UiEvent::ControllerFinish,
                                 [ref = ObjectRef(target), fn = std::move(fn), id = c.id](const Value&) {
                                     if (Object* o = ref.get()) fn(o, id);
                                 });
}

// A key that is absent or holds something other than a number gives the fallback, so callers can
// express "stay where it is" by passing the present value.
float number(const Value& data, const char* key, float fallback) {
    Value v = data.get(key);
    return v.isNumber() ? static_cast<float>(v.toNumber()) : fallback;
}

ui::MoveType moveTypeOf(const Value& data) { return ui::moveTypeByName(data.get("moveType").text()); }

// Scale and rotation turn about the window's anchor unless the data's `anchor` is false.
bool aboutAnchorOf(const Value& data) { return !(data.get("anchor").isBool() && !data.get("anchor").asBool()); }

// Picks the alignment in three steps: a valid number in the data, then the window's own alignment,
// then Center. None, or a number outside the enum's range, counts as no choice, so the cast below
// never makes a value that is not in the range.
ui::Align alignOf(const Value& data, const ui::Control* window) {
    Value v = data.get("align");
    if (v.isNumber()) {
        int64_t a = v.toInteger();
        if (a > static_cast<int64_t>(ui::Align::None) && a <= static_cast<int64_t>(ui::Align::RightBottom))
            return static_cast<ui::Align>(a);
    }
    return window->align() != ui::Align::None ? window->align() : ui::Align::Center;
}

// The point of the window's parent under a screen point, in the coordinates of the window's position
// (the parent's content, before its scroll).
ui::Point parentPointOf(const ui::Control* w, ui::Point screen) {
    // Without a parent, screen and position coordinates are taken as the same. Otherwise the
    // scroll is added: a screen point that is (30, 40) inside a parent scrolled by (0, 100)
    // becomes position (30, 140).
    const ui::Control* parent = w->parent();
    if (!parent) return screen;
    ui::Point local = parent->screenToLocal(screen);
    ui::Point scroll = parent->childOffset();
    return {local.x + scroll.x, local.y + scroll.y};
}

// Where the window's position lies on the screen.
ui::Point screenPointOf(const ui::Control* w) {
    // The inverse of parentPointOf: the scroll is taken off before the parent converts the point,
    // so position (30, 140) under a scroll of (0, 100) is converted as (30, 40).
    const ui::Control* parent = w->parent();
    ui::Point at = w->pos();
    if (!parent) return at;
    ui::Point scroll = parent->childOffset();
    return parent->localToScreen({at.x - scroll.x, at.y - scroll.y});
}

}  // namespace

// ---- handlers and places

void OwnedHandler::set(ActionHandler handler, Object* owner) {
    // The raw pointer records whether an owner was given at all, and the reference whether it
    // still lives. Both are needed: a handler set with no owner must still be called, while one
    // whose owner has died must not.
    handler_ = std::move(handler);
    owner_ = owner;
    ownerRef_ = ObjectRef(owner);
}

void OwnedHandler::operator()(Object* action) const {
    if (!handler_) return;
    // An owner whose storage is gone gets nothing.
    if (owner_ && !ownerRef_.get()) return;
    // Copies, since the handler may delete the action that holds this.
    ActionHandler h = handler_;
    // From here on only locals are used, as this object may be destroyed during the call.
    Object* owner = owner_;
    h(owner, action);
}

FramePlace FramePlace::of(const ui::Control* frame) {
    FramePlace p;
    // Offsets and plain positions are different coordinates, so the flag is saved with the numbers
    // and later decides both how restore() writes them and which mode() a controller moves in.
    p.aligned = frame->align() != ui::Align::None;
    p.x = p.aligned ? frame->alignOffset().x : frame->x();
    p.y = p.aligned ? frame->alignOffset().y : frame->y();
    p.scale = frame->scale();
    return p;
}

void FramePlace::restore(ui::Control* frame) const {
    if (aligned) frame->setAlignOffset(x, y);
    else frame->setPos(x, y);
    frame->setScale(scale);
}

// ---- UIAction

void UIAction::init(Args& args) {
    // A missing window is accepted here and reported only by run(). A negative time becomes 0, and
    // data that is not a table becomes an empty one, so that every lookup takes its fallback.
    window_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    time_ = args.size() > 1 ? std::max(0.0, args[1].toNumber()) : 0;
    data_ = args.size() > 2 && args[2].isTable() ? args[2] : Value::table();
}

void UIAction::destory() {
    // The controller goes first, then the flag blocks any further run() or late finish, and
    // clearing the handler drops whatever its closure holds.
    stop();
    deleted_ = true;
    handler_.clear();
}

void UIAction::setHandler(ActionHandler handler, Object* owner) { handler_.set(std::move(handler), owner); }

ui::Control* UIAction::window() const { return ui::controlOf(Value(window_)); }

void UIAction::run() {
    if (deleted_) return;
    // Any earlier run is dropped before start() reads the window, so two controllers of one action
    // never drive it together. This also leaves the id at 0 when there is no window or start()
    // gives no controller; in both cases the handler is not called.
    stop();
    ui::Control* w = window();
    if (!w) {
        Log::Error("%s.run window is nil", name());
        return;
    }
    ControllerRef c = start(w);
    if (!c) return;
    id_ = c.id;
    onFinishOf(c, this, [](Object* o, int64_t id) { static_cast<UIAction*>(o)->onControllerFinish(id); });
}

void UIAction::stop() {
    if (!id_) return;
    controllers().remove(nullptr, id_);
    id_ = 0;
}

void UIAction::finish() {
    if (!isRunning()) return;
    // The controller is removed before the end state is applied, so it cannot move the window
    // afterwards. The handler is called even when the window is gone.
    stop();
    if (ui::Control* w = window()) applyEnd(w);
    handler_(this);
}

// The id alone is not enough: the controller may have left the manager without this action hearing
// of a finish.
bool UIAction::isRunning() const { return id_ != 0 && controllers().has(id_); }

void UIAction::onControllerFinish(int64_t id) {
    if (id != id_ || deleted_) return;
    // Cleared before the handler, because the handler may call run() and store a new id; clearing
    // afterwards would lose track of that new run.
    id_ = 0;
    handler_(this);
}

MoveAlignAction* SideSlide(ui::Control* frame, double ms, float fromX, float toX, ActionHandler end, Object* owner,
                           bool holdY) {
    Value data = Value::record({{"startX", fromX},
                                {"endX", toX},
                                {"align", static_cast<int>(ui::Align::Center)},
                                {"moveType", "inertional"}});
    // Without these keys the vertical offset falls back to the present one if the frame is already
    // centred, and to 0 if it is not.
    if (holdY) {
        data.set("startY", 0);
        data.set("endY", 0);
    }
    return MoveAlignAction::New(frame, ms, data, std::move(end), owner);
}

void FrameSlides::make(ui::Control* frame, Object* owner, ActionHandler outEnd, SlideWay way) {
    // Deletes the earlier pair first, since the pointers below are overwritten.
    release();
    way_ = way;
    frame_ = ObjectRef(frame);
    auto slide = [&](float fromX, float toX, ActionHandler end) {
        Value data = Value::record({{"startX", fromX},
                                    {"endX", toX},
                                    {"align", static_cast<int>(way.align)},
                                    {"moveType", "inertional"}});
        if (way.y) {
            data.set("startY", *way.y);
            data.set("endY", *way.y);
        }
        return MoveAlignAction::New(frame, way.ms, data, std::move(end), owner);
    };
    // The rest offset 0 is the end of one slide and the start of the other. Only the slide-out
    // carries the end handler; the slide-in finishes silently. Both start from these fixed offsets
    // rather than from where the frame happens to be.
    in_ = slide(way.inFromX, 0, {});
    out_ = slide(0, way.outToX, std::move(outEnd));
}

void FrameSlides::release() {
    // Loops over the addresses of the members so that each pointer is nulled as well as deleted,
    // which makes a second release() harmless and turns made() false.
    for (MoveAlignAction** a : {&in_, &out_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
    frame_ = ObjectRef();
}

ui::Control* FrameSlides::frame() const { return ui::controlOf(Value(frame_)); }

void FrameSlides::show() {
    if (ui::Control* f = frame()) {
        f->setVisible(true);
        if (way_.modal) f->setModal(true);
    }
    in();
}

void FrameSlides::hide() {
    // Both slides stop before the frame is placed, or a running one would move it off its rest
    // offset again. Recentring matters after a slide-out, which leaves the frame at outToX; with
    // no held vertical offset it is set to 0 here.
    stop();
    ui::Control* f = frame();
    if (!f) return;
    if (way_.recentre) f->setAlign(way_.align, 0, way_.y.value_or(0));
    if (way_.modal) f->setModal(false);
    f->setVisible(false);
}

void FrameSlides::in() {
    // Both slides drive the same offsets, so the other one has to stop before this one runs.
    if (out_) out_->stop();
    if (in_) in_->run();
}

bool FrameSlides::out() {
    if (!out_) return false;
    if (in_) in_->stop();
    // A repeated call leaves the running slide alone, so its end handler is still called once, and
    // the call still returns true.
    if (!out_->isRunning()) out_->run();
    return true;
}

void FrameSlides::stop() {
    for (MoveAlignAction* a : {in_, out_})
        if (a) a->stop();
}

void MoveAlignAction::setMoveFunction(MoveStepFunction step, Object* owner) {
    // start() decides whether a run is custom. A function set while a curve is running is
    // therefore asked only by finish() or by the next run, while one replaced during a custom run
    // takes over from its next step.
    step_ = std::move(step);
    stepOwner_ = owner;
    stepOwnerRef_ = ObjectRef(owner);
}

std::optional<ui::Point> MoveAlignAction::stepAt(ui::Point start, ui::Point end, double percent) const {
    if (!step_ || (stepOwner_ && !stepOwnerRef_.get())) return std::nullopt;
    // A copy: the function may drop this action.
    MoveStepFunction step = step_;
    return step(MoveStep{start, end, percent});
}

ControllerRef MoveAlignAction::start(ui::Control* w) {
    // The present offsets serve as the start only if the window already has the chosen alignment;
    // under another alignment they would mean a different place, so 0 is used. For a window at
    // offsets (20, 5) with the same alignment and only endX = 100, the run goes from (20, 5) to
    // (100, 5).
    ui::Align align = alignOf(data_, w);
    float sx = number(data_, "startX", w->align() == align ? w->alignOffset().x : 0);
    float sy = number(data_, "startY", w->align() == align ? w->alignOffset().y : 0);
    runStart_ = {sx, sy};
    runEnd_ = {number(data_, "endX", sx), number(data_, "endY", sy)};
    w->setAlign(align, sx, sy);
    if (!step_)
        return ui_util::CreateControllerPosition(w, moveTypeOf(data_), time(), sx, sy, runEnd_.x, runEnd_.y,
                                                 ui::MoveXYType::Aligned);
    // Made stopped, so that its first step (taken when it starts) already asks the function.
    ControllerRef c = ui_util::CreateControllerPosition(w, ui::MoveType::Custom, time(), sx, sy, runEnd_.x,
                                                        runEnd_.y, ui::MoveXYType::Aligned, false);
    c.controller->subscribeEvent(ui::UiEvent::ControllerCalculate, [self = ObjectRef(this)](const Value& args) {
        auto* a = static_cast<MoveAlignAction*>(self.get());
        if (!a) return;
        const ui::Point from{static_cast<float>(args["startX"].toNumber()), static_cast<float>(args["startY"].toNumber())};
        const ui::Point to{static_cast<float>(args["endX"].toNumber()), static_cast<float>(args["endY"].toNumber())};
        // The answer goes back to the controller through the event's own record. With no answer, x
        // and y are left as the controller worked them out.
        if (std::optional<ui::Point> at = a->stepAt(from, to, args["percent"].toNumber())) {
            args.set("x", at->x);
            args.set("y", at->y);
        }
    });
    // Added under the id it was made with, the one run() stores to find, stop and match this
    // controller.
    controllers().add(c.controller, c.id);
    return c;
}

void MoveAlignAction::applyEnd(ui::Control* w) {
    ui::Align align = alignOf(data_, w);
    // The run's kept start and end are used, so the function sees the same two points as in the
    // steps before, now with share 1.
    if (std::optional<ui::Point> at = stepAt(runStart_, runEnd_, 1)) {
        w->setAlign(align, at->x, at->y);
        return;
    }
    w->setAlign(align, number(data_, "endX", w->alignOffset().x), number(data_, "endY", w->alignOffset().y));
}

ControllerRef MoveAction::start(ui::Control* w) {
    // An axis without an end value ends where it starts, so startX = 50 alone puts the window at
    // 50 and holds it there. That is why applyEnd() can fall back to the present position.
    float sx = number(data_, "startX", w->x()), sy = number(data_, "startY", w->y());
    return ui_util::CreateControllerPosition(w, moveTypeOf(data_), time(), sx, sy, number(data_, "endX", sx),
                                             number(data_, "endY", sy), ui::MoveXYType::Frame);
}

void MoveAction::applyEnd(ui::Control* w) { w->setPos(number(data_, "endX", w->x()), number(data_, "endY", w->y())); }

ControllerRef AlphaAction::start(ui::Control* w) {
    // With no alpha in the data the fade goes to 255; applyEnd() must use the same default, so
    // that finish() and a full run end alike.
    return ui_util::CreateControllerAlpha(w, number(data_, "alpha", 255), time());
}

void AlphaAction::applyEnd(ui::Control* w) { w->setAlpha(number(data_, "alpha", 255)); }

ControllerRef ZoomAction::start(ui::Control* w) {
    // The default scale is 1, here and in applyEnd().
    return ui_util::CreateControllerScale(w, number(data_, "scale", 1), time(), aboutAnchorOf(data_));
}

void ZoomAction::applyEnd(ui::Control* w) { w->setScale(number(data_, "scale", 1)); }

ControllerRef TimerAction::start(ui::Control* w) {
    // Changes nothing on the window and has no applyEnd() of its own, so finish() on a delay
    // simply calls the handler early.
    return ui_util::CreateGuiControllerTime(w, time(), true);
}

ControllerRef RotateAction::start(ui::Control* w) {
    // fmod keeps the sign of the angle, hence the correction after it: -450 becomes -90 and then
    // 270, while 725 becomes 5. The result is kept because the data's angle is a turn relative to
    // it, and applyEnd() needs the sum.
    from_ = std::fmod(w->rotation(), 360.0f);
    if (from_ < 0) from_ += 360;
    w->setRotation(from_);
    return ui_util::CreateControllerRotate(w, number(data_, "angle", 0), time(), aboutAnchorOf(data_));
}

void RotateAction::applyEnd(ui::Control* w) { w->setRotation(from_ + number(data_, "angle", 0)); }

ControllerRef MoveSpaceAction::start(ui::Control* w) {
    ui::Point now = screenPointOf(w);
    ui::Point from = parentPointOf(w, {number(data_, "startX", now.x), number(data_, "startY", now.y)});
    // An absent end falls back to where the window is now, not to the start given in the data. The
    // converted point is kept for applyEnd(), so finish() uses the end of this run even if the
    // parent has scrolled since.
    end_ = parentPointOf(w, {number(data_, "endX", now.x), number(data_, "endY", now.y)});
    return ui_util::CreateControllerPosition(w, moveTypeOf(data_), time(), from.x, from.y, end_.x, end_.y,
                                             ui::MoveXYType::Frame);
}

void MoveSpaceAction::applyEnd(ui::Control* w) { w->setPos(end_.x, end_.y); }

// ---- FrameExplodeAction

namespace {
// An absolute scale, not a share of the frame's own: a frame that rests at scale 2 also grows from
// 0.1.
constexpr float kExplodeScale = 0.1f;
}

void FrameExplodeAction::init(Args& args) {
    frame_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    if (args.size() > 1) {
        // A path is kept as text and looked up at each use, so the control it names need not exist
        // yet.
        if (args[1].isText()) originPath_ = args[1].text();
        else origin_ = ObjectRef(args[1].object());
    }
}

void FrameExplodeAction::destory() {
    // Only the controllers are removed; unlike stop(), this does not put the frame back at its
    // place.
    stopControllers();
    deleted_ = true;
    shown_.clear();
    hidden_.clear();
}

void FrameExplodeAction::setHandlers(ActionHandler shown, ActionHandler hidden, Object* owner) {
    shown_.set(std::move(shown), owner);
    hidden_.set(std::move(hidden), owner);
}

FrameExplodeAction* FrameExplodeAction::New(ui::Control* frame, ui::Control* origin, const Value&, ActionHandler shown,
                                            ActionHandler hidden, Object* owner, SourceLocation where) {
    auto* a = static_cast<FrameExplodeAction*>(requireClass()->create(
        Args{Value(static_cast<Object*>(frame)), Value(static_cast<Object*>(origin))}, where));
    a->setHandlers(std::move(shown), std::move(hidden), owner);
    return a;
}

FrameExplodeAction* FrameExplodeAction::New(ui::Control* frame, const std::string& originPath, const Value&,
                                            ActionHandler shown, ActionHandler hidden, Object* owner,
                                            SourceLocation where) {
    auto* a = static_cast<FrameExplodeAction*>(
        requireClass()->create(Args{Value(static_cast<Object*>(frame)), Value(originPath)}, where));
    a->setHandlers(std::move(shown), std::move(hidden), owner);
    return a;
}

FrameZoomAction* FrameZoomAction::New(ui::Control* frame, ActionHandler hidden, Object* owner, SourceLocation where) {
    auto* a = static_cast<FrameZoomAction*>(requireClass()->create(Args{Value(static_cast<Object*>(frame))}, where));
    // Given no origin, so originShift() is (0, 0) and the frame changes scale without travelling.
    // Only the hide has a handler.
    a->setHandlers({}, std::move(hidden), owner);
    return a;
}

ui::Control* FrameExplodeAction::origin() const {
    if (!originPath_.empty()) {
        ui::RootWindow* root = ui::UiSystem::get().rootWindow();
        return root ? root->findByPath(originPath_) : nullptr;
    }
    return ui::controlOf(Value(origin_));
}

bool FrameExplodeAction::isRunning() const {
    return (moveId_ && controllers().has(moveId_)) || (scaleId_ && controllers().has(scaleId_));
}

void FrameExplodeAction::showAction() { play(true); }

void FrameExplodeAction::hideAction(bool) {
    // Only a shrink blocks the call. A grow-out under way is let through and turned back from
    // where the frame has got to.
    if (hiding_ && isRunning()) return;
    play(false);
}

void FrameExplodeAction::finishShowAction() {
    if (deleted_ || !showing_ || !isRunning()) return;
    stopControllers();
    restorePlace();
    // The state is reset before the handler, so a hide started from inside it counts as a fresh
    // run and saves the place anew.
    showing_ = false;
    placeKnown_ = false;
    shown_(this);
}

void FrameExplodeAction::stop() {
    if (deleted_ || !isRunning()) return;
    stopControllers();
    restorePlace();
    showing_ = hiding_ = false;
    placeKnown_ = false;
}

ui::Point FrameExplodeAction::originShift(ui::Control* frame) const {
    ui::Control* from = origin();
    // An origin that is the frame itself or lies inside it moves along with the frame, so it gives
    // no point to travel to.
    if (!from || from == frame || frame->isAncestorOf(from)) return {0, 0};
    ui::Rect o = from->screenRect();
    ui::Rect f = frame->screenRect();
    // The difference of the two centres: an origin spanning 100 to 140 and a frame spanning 300 to
    // 500 have centres 120 and 400, which gives a shift of -280.
    return {(o.left + o.right) / 2 - (f.left + f.right) / 2, (o.top + o.bottom) / 2 - (f.top + f.bottom) / 2};
}

void FrameExplodeAction::play(bool showing) {
    if (deleted_) return;
    ui::Control* frame = ui::controlOf(Value(frame_));
    if (!frame) {
        Log::Error("FrameExplodeAction frame is nil");
        return;
    }
    // Asked before the controllers are removed, since afterwards the answer would always be false.
    bool wasRunning = isRunning();
    stopControllers();
    // When a running animation is reversed or restarted, the frame is somewhere on its way, so the
    // place saved at the beginning is kept. Saving again would make that passing position and
    // scale the frame's home.
    if (!wasRunning || !placeKnown_) {
        place_ = FramePlace::of(frame);
        placeKnown_ = true;
    }
    // The frame at its place, to measure where the origin lies from there.
    float nowScale = frame->scale();
    // Position and scale are read before restorePlace(), which overwrites both; a reversed run
    // starts from them.
    ui::Point now = place_.aligned ? frame->alignOffset() : frame->pos();
    restorePlace();
    ui::Point shift = originShift(frame);
    ui::Point home{place_.x, place_.y};
    ui::Point out{place_.x + shift.x, place_.y + shift.y};
    ui::MoveXYType mode = place_.mode();

    // With home 300 and shift -280, a fresh show goes from 20 to 300 and from scale 0.1 to the
    // saved scale. A hide called when the frame has reached 160 goes from 160 back to 20, starting
    // at the scale it has then.
    ui::Point from = showing ? (wasRunning ? now : out) : now;
    ui::Point to = showing ? home : out;
    float fromScale = showing ? (wasRunning ? nowScale : kExplodeScale) : nowScale;
    float toScale = showing ? place_.scale : kExplodeScale;
    frame->setScale(fromScale);
    showing_ = showing;
    hiding_ = !showing;
    double ms = showing ? kShowMs : kHideMs;
    ControllerRef move = ui_util::CreateControllerPosition(frame, ui::MoveType::Inertial, ms, from.x, from.y, to.x,
                                                           to.y, mode);
    ControllerRef scale = ui_util::CreateControllerScale(frame, toScale, ms, true);
    moveId_ = move.id;
    scaleId_ = scale.id;
    // Both end in the same frame; the scale, made second, is advanced last.
    onFinishOf(scale, this, [](Object* o, int64_t id) { static_cast<FrameExplodeAction*>(o)->onFinish(id); });
}

void FrameExplodeAction::stopControllers() {
    if (moveId_) controllers().remove(nullptr, moveId_);
    if (scaleId_) controllers().remove(nullptr, scaleId_);
    moveId_ = scaleId_ = 0;
}

void FrameExplodeAction::restorePlace() {
    ui::Control* frame = ui::controlOf(Value(frame_));
    // Without a saved place the record holds defaults or an old place, which must not be applied.
    if (!frame || !placeKnown_) return;
    place_.restore(frame);
}

void FrameExplodeAction::onFinish(int64_t id) {
    if (id != scaleId_ || deleted_) return;
    // The finish of the scale ends the whole run, so the move is removed too and cannot touch the
    // frame after it is restored below.
    controllers().remove(nullptr, moveId_);
    moveId_ = scaleId_ = 0;
    bool wasShowing = showing_;
    showing_ = hiding_ = false;
    // A show has already ended at the place. A shrink ends small and at the origin, so the frame
    // is put back before the hidden handler runs and the next show can save a correct place.
    if (!wasShowing) restorePlace();
    placeKnown_ = false;
    (wasShowing ? shown_ : hidden_)(this);
}

// ---- FrameShakeAction

namespace {
// The offsets from the frame's place that a shake passes through, each move taking kStepMs.
constexpr ui::Point kShake[] = {{0, 0}, {10, 4}, {-10, -4}, {8, -3}, {-8, 3}, {4, 2}, {-4, -2}, {0, 0}};
}  // namespace

void FrameShakeAction::init(Args& args) { frame_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr); }

void FrameShakeAction::destory() {
    stop();
    deleted_ = true;
    shaken_.clear();
}

FrameShakeAction* FrameShakeAction::New(ui::Control* frame, ActionHandler shaken, Object* owner,
                                        SourceLocation where) {
    auto* a = static_cast<FrameShakeAction*>(requireClass()->create(Args{Value(static_cast<Object*>(frame))}, where));
    a->shaken_.set(std::move(shaken), owner);
    return a;
}

bool FrameShakeAction::isRunning() const { return id_ && controllers().has(id_); }

void FrameShakeAction::runShowAction() {
    if (deleted_) return;
    ui::Control* frame = ui::controlOf(Value(frame_));
    if (!frame) {
        Log::Error("FrameShakeAction frame is nil");
        return;
    }
    // Puts a frame that is still shaking back first; otherwise the next line would save a shaken
    // position as its place.
    stop();
    place_ = FramePlace::of(frame);
    // Makes the move between two neighbouring offsets, not started, for the sequence to run in
    // turn. With the place at (100, 50), step(1) goes from (110, 54) to (90, 46). Eight points
    // make seven moves, so i may be at most 6, and the shake takes 7 × 40 = 280 ms.
    auto step = [this, frame](size_t i) {
        const ui::Point &from = kShake[i], &to = kShake[i + 1];
        return ui_util::CreateControllerPosition(frame, ui::MoveType::Linear, kStepMs, place_.x + from.x,
                                                 place_.y + from.y, place_.x + to.x, place_.y + to.y, place_.mode(),
                                                 false)
            .controller;
    };
    ControllerRef shake =
        ui_util::GuiControllerSequence(frame, {step(0), step(1), step(2), step(3), step(4), step(5), step(6)});
    id_ = shake.id;
    onFinishOf(shake, this, [](Object* o, int64_t id) { static_cast<FrameShakeAction*>(o)->onFinish(id); });
}

void FrameShakeAction::stop() {
    if (!id_) return;
    // Checked before the removal. If the controller is already gone, the frame may have been moved
    // since, so it is not pulled back to the old place.
    bool wasRunning = isRunning();
    controllers().remove(nullptr, id_);
    id_ = 0;
    ui::Control* frame = ui::controlOf(Value(frame_));
    if (wasRunning && frame) place_.restore(frame);
}

void FrameShakeAction::onFinish(int64_t id) {
    if (id != id_ || deleted_) return;
    // No restore is needed here, as the last offset is {0, 0} and the frame already stands at its
    // place.
    id_ = 0;
    shaken_(this);
}

void defineActionClasses() {
    // The base is defined first because its record is passed as the parent of each timed action.
    // The zoom likewise takes the record of the explode action, which, like the shake, has no
    // parent here.
    ClassRecord* base = redefine<UIAction>(nullptr);
    redefine<MoveAlignAction>(base);
    redefine<MoveAction>(base);
    redefine<AlphaAction>(base);
    redefine<ZoomAction>(base);
    redefine<TimerAction>(base);
    redefine<RotateAction>(base);
    redefine<MoveSpaceAction>(base);
    redefine<FrameZoomAction>(redefine<FrameExplodeAction>(nullptr));
    redefine<FrameShakeAction>(nullptr);
}

}  // namespace rpg
