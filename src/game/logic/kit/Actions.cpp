#include "game/logic/kit/Actions.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"
#include "game/logic/LayerClass.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

ui::ControllerManager& controllers() { return ui::UiSystem::get().controllers(); }

// Calls `fn(id)` with the controller's id when its finish fires, while `target` lives.
void onFinishOf(const ControllerRef& c, Object* target, std::function<void(Object*, int64_t)> fn) {
    c.controller->subscribeEvent(ui::UiEvent::ControllerFinish,
                                 [ref = ObjectRef(target), fn = std::move(fn), id = c.id](const Value&) {
                                     if (Object* o = ref.get()) fn(o, id);
                                 });
}

float number(const Value& data, const char* key, float fallback) {
    Value v = data.get(key);
    return v.isNumber() ? static_cast<float>(v.toNumber()) : fallback;
}

ui::MoveType moveTypeOf(const Value& data) { return ui::moveTypeByName(data.get("moveType").text()); }

ui::Align alignOf(const Value& data, const ui::Control* window) {
    Value v = data.get("align");
    if (v.isNumber()) {
        int64_t a = v.toInteger();
        if (a > static_cast<int64_t>(ui::Align::None) && a <= static_cast<int64_t>(ui::Align::RightBottom))
            return static_cast<ui::Align>(a);
    }
    return window->align() != ui::Align::None ? window->align() : ui::Align::Center;
}

}  // namespace

// ---- UIAction

void UIAction::init(Args& args) {
    window_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    time_ = args.size() > 1 ? std::max(0.0, args[1].toNumber()) : 0;
    data_ = args.size() > 2 && args[2].isTable() ? args[2] : Value::table();
}

void UIAction::destory() {
    stop();
    deleted_ = true;
    handler_ = {};
}

void UIAction::setHandler(ActionHandler handler, Object* owner) {
    handler_ = std::move(handler);
    owner_ = owner;
    ownerRef_ = ObjectRef(owner);
}

ui::Control* UIAction::window() const { return ui::controlOf(Value(window_)); }

void UIAction::run() {
    if (deleted_) return;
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
    stop();
    if (ui::Control* w = window()) applyEnd(w);
    callHandler();
}

bool UIAction::isRunning() const { return id_ != 0 && controllers().has(id_); }

void UIAction::onControllerFinish(int64_t id) {
    if (id != id_ || deleted_) return;
    id_ = 0;
    callHandler();
}

void UIAction::callHandler() {
    if (!handler_) return;
    // An owner whose storage is gone gets nothing.
    if (owner_ && !ownerRef_.get()) return;
    ActionHandler h = handler_;
    h(owner_, this);
}

ControllerRef MoveAlignAction::start(ui::Control* w) {
    ui::Align align = alignOf(data_, w);
    float sx = number(data_, "startX", w->align() == align ? w->alignOffset().x : 0);
    float sy = number(data_, "startY", w->align() == align ? w->alignOffset().y : 0);
    w->setAlign(align, sx, sy);
    return ui_util::CreateControllerPosition(w, moveTypeOf(data_), time(), sx, sy, number(data_, "endX", sx),
                                             number(data_, "endY", sy), ui::MoveXYType::Aligned);
}

void MoveAlignAction::applyEnd(ui::Control* w) {
    ui::Align align = alignOf(data_, w);
    w->setAlign(align, number(data_, "endX", w->alignOffset().x), number(data_, "endY", w->alignOffset().y));
}

ControllerRef MoveAction::start(ui::Control* w) {
    float sx = number(data_, "startX", w->x()), sy = number(data_, "startY", w->y());
    return ui_util::CreateControllerPosition(w, moveTypeOf(data_), time(), sx, sy, number(data_, "endX", sx),
                                             number(data_, "endY", sy), ui::MoveXYType::Frame);
}

void MoveAction::applyEnd(ui::Control* w) { w->setPos(number(data_, "endX", w->x()), number(data_, "endY", w->y())); }

ControllerRef AlphaAction::start(ui::Control* w) {
    return ui_util::CreateControllerAlpha(w, number(data_, "alpha", 255), time());
}

void AlphaAction::applyEnd(ui::Control* w) { w->setAlpha(number(data_, "alpha", 255)); }

ControllerRef ZoomAction::start(ui::Control* w) {
    bool aboutAnchor = !(data_.get("anchor").isBool() && !data_.get("anchor").asBool());
    return ui_util::CreateControllerScale(w, number(data_, "scale", 1), time(), aboutAnchor);
}

void ZoomAction::applyEnd(ui::Control* w) { w->setScale(number(data_, "scale", 1)); }

ControllerRef TimerAction::start(ui::Control* w) {
    return ui_util::CreateGuiControllerTime(w, time(), true);
}

// ---- FrameExplodeAction

namespace {
constexpr float kExplodeScale = 0.1f;
}

void FrameExplodeAction::init(Args& args) {
    frame_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    if (args.size() > 1) {
        if (args[1].isText()) originPath_ = args[1].text();
        else origin_ = ObjectRef(args[1].object());
    }
}

void FrameExplodeAction::destory() {
    stopControllers();
    deleted_ = true;
    shown_ = {};
    hidden_ = {};
}

FrameExplodeAction* FrameExplodeAction::New(ui::Control* frame, ui::Control* origin, const Value&, ActionHandler shown,
                                            ActionHandler hidden, Object* owner, SourceLocation where) {
    auto* a = static_cast<FrameExplodeAction*>(requireClass()->create(
        Args{Value(static_cast<Object*>(frame)), Value(static_cast<Object*>(origin))}, where));
    a->shown_ = std::move(shown), a->hidden_ = std::move(hidden);
    a->owner_ = owner, a->ownerRef_ = ObjectRef(owner);
    return a;
}

FrameExplodeAction* FrameExplodeAction::New(ui::Control* frame, const std::string& originPath, const Value&,
                                            ActionHandler shown, ActionHandler hidden, Object* owner,
                                            SourceLocation where) {
    auto* a = static_cast<FrameExplodeAction*>(
        requireClass()->create(Args{Value(static_cast<Object*>(frame)), Value(originPath)}, where));
    a->shown_ = std::move(shown), a->hidden_ = std::move(hidden);
    a->owner_ = owner, a->ownerRef_ = ObjectRef(owner);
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
    if (hiding_ && isRunning()) return;
    play(false);
}

ui::Point FrameExplodeAction::originShift(ui::Control* frame) const {
    ui::Control* from = origin();
    if (!from || from == frame || frame->isAncestorOf(from)) return {0, 0};
    ui::Rect o = from->screenRect();
    ui::Rect f = frame->screenRect();
    return {(o.left + o.right) / 2 - (f.left + f.right) / 2, (o.top + o.bottom) / 2 - (f.top + f.bottom) / 2};
}

void FrameExplodeAction::play(bool showing) {
    if (deleted_) return;
    ui::Control* frame = ui::controlOf(Value(frame_));
    if (!frame) {
        Log::Error("FrameExplodeAction frame is nil");
        return;
    }
    bool wasRunning = isRunning();
    stopControllers();
    if (!wasRunning || !placeKnown_) {
        place_.aligned = frame->align() != ui::Align::None;
        place_.x = place_.aligned ? frame->alignOffset().x : frame->x();
        place_.y = place_.aligned ? frame->alignOffset().y : frame->y();
        place_.scale = frame->scale();
        placeKnown_ = true;
    }
    // The frame at its place, to measure where the origin lies from there.
    float nowScale = frame->scale();
    ui::Point now = place_.aligned ? frame->alignOffset() : frame->pos();
    restorePlace();
    ui::Point shift = originShift(frame);
    ui::Point home{place_.x, place_.y};
    ui::Point out{place_.x + shift.x, place_.y + shift.y};
    ui::MoveXYType mode = place_.aligned ? ui::MoveXYType::Aligned : ui::MoveXYType::Frame;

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
    if (!frame || !placeKnown_) return;
    if (place_.aligned) frame->setAlignOffset(place_.x, place_.y);
    else frame->setPos(place_.x, place_.y);
    frame->setScale(place_.scale);
}

void FrameExplodeAction::onFinish(int64_t id) {
    if (id != scaleId_ || deleted_) return;
    controllers().remove(nullptr, moveId_);
    moveId_ = scaleId_ = 0;
    bool wasShowing = showing_;
    showing_ = hiding_ = false;
    if (!wasShowing) restorePlace();
    placeKnown_ = false;
    const ActionHandler& h = wasShowing ? shown_ : hidden_;
    if (!h || (owner_ && !ownerRef_.get())) return;
    ActionHandler call = h;
    call(owner_, this);
}

void defineActionClasses() {
    ClassRecord* base = redefine<UIAction>(nullptr);
    redefine<MoveAlignAction>(base);
    redefine<MoveAction>(base);
    redefine<AlphaAction>(base);
    redefine<ZoomAction>(base);
    redefine<TimerAction>(base);
    redefine<FrameExplodeAction>(nullptr);
}

}  // namespace rpg
