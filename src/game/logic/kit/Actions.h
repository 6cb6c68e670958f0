#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/SourceLocation.h"
#include "core/Value.h"
#include "engine/ui/Controller.h"
#include "launch/framework/Callback.h"
#include "launch/framework/Class.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// A finish handler of an action, called with the owner and the action: a member function of the
// owner's class taking the action, one taking nothing (a window's `hideWnd`), or a closure.
class ActionHandler {
public:
    ActionHandler() = default;
    ActionHandler(std::nullptr_t) {}
    template <class T>
    ActionHandler(void (T::*member)(Object*)) : withAction_(member) {}
    template <class T>
    ActionHandler(void (T::*member)()) : plain_(member) {}
    ActionHandler(std::function<void(Object*, Object*)> fn)
        : withAction_(Callback<Object*>::closure(std::move(fn), 0)) {}

    explicit operator bool() const { return static_cast<bool>(withAction_) || static_cast<bool>(plain_); }
    void operator()(Object* owner, Object* action) const {
        if (withAction_) withAction_(owner, action);
        else if (plain_) plain_(owner);
    }

private:
    Callback<Object*> withAction_;
    Callback<> plain_;
};

// A finish handler with its owner. Calling it passes the owner and the action, and does nothing once
// the owner's storage is gone; the handler may delete the action that calls it.
class OwnedHandler {
public:
    void set(ActionHandler handler, Object* owner);
    void clear() { handler_ = {}; }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(Object* action) const;

private:
    ActionHandler handler_;
    Object* owner_ = nullptr;
    ObjectRef ownerRef_;
};

// Where a frame stands: its position, or its alignment offsets when it is aligned, and its scale.
// The frame actions take it before they move a frame and put the frame back there.
struct FramePlace {
    bool aligned = false;
    float x = 0, y = 0;
    float scale = 1;

    static FramePlace of(const ui::Control* frame);
    void restore(ui::Control* frame) const;
    ui::MoveXYType mode() const { return aligned ? ui::MoveXYType::Aligned : ui::MoveXYType::Frame; }
};

// The base of the timed actions on a window: each run drives one toolkit controller. A handler is
// called once per run that reaches its end (or is put there by finish()), with the owner and the
// action; a handler may run the action again, which loops it, or delete it. An owner that is gone by
// then is not called. Actions are made with New and dropped with Delete.
class UIAction : public Object {
    RPG_CLASS(UIAction)
public:
    // Args: window, time in milliseconds, data record.
    void init(Args& args);
    void destory();

    // Starts from the window's present state (a running action starts over).
    void run();
    // Halts where the window is; no handler call.
    void stop();
    // Puts a running action at its end and calls the handler; does nothing when it is not running.
    void finish();
    bool isRunning() const;

    ui::Control* window() const;
    double time() const { return time_; }
    const Value& data() const { return data_; }
    // Replaces the data record; the next run reads it (a move sent another way).
    void setData(const Value& data) { data_ = data; }
    void setHandler(ActionHandler handler, Object* owner);

protected:
    // The controller of one run, made and started on the window (the kinds below).
    virtual ControllerRef start(ui::Control* window) { return {}; }
    // Puts the window in the state the run ends in.
    virtual void applyEnd(ui::Control* window) {}
    // Which action a log line names.
    std::string name() const { return classname().empty() ? "UIAction" : classname(); }

    Value data_;

private:
    void onControllerFinish(int64_t id);

    ObjectRef window_;
    double time_ = 0;
    OwnedHandler handler_;
    int64_t id_ = 0;
    bool deleted_ = false;
};

// An action class: T::New(window, ms, data, handler, owner).
#define RPG_ACTION(T)                                                                                        \
    RPG_CLASS_RECORD(T)                                                                                      \
public:                                                                                                      \
    static T* New(ui::Control* window, double ms, const Value& data = Value(), ActionHandler handler = {},  \
                  Object* owner = nullptr, ::rpg::SourceLocation where = ::rpg::SourceLocation::current()) { \
        T* a = static_cast<T*>(requireClass()->create(                                                       \
            ::rpg::Args{Value(static_cast<Object*>(window)), Value(ms), data}, where));                       \
        a->setHandler(std::move(handler), owner);                                                            \
        return a;                                                                                            \
    }                                                                                                        \
                                                                                                             \
private:

// One step of a custom move: the run's start and end offsets and the share of its time gone (0 at
// the start, 1 at the end).
struct MoveStep {
    ui::Point start;
    ui::Point end;
    double percent = 0;
};
// Where a custom move puts the window's offsets at a step.
using MoveStepFunction = std::function<ui::Point(const MoveStep& step)>;

// Moves the window's aligned position: data `startX`, `startY`, `endX`, `endY` (the alignment
// offsets; an absent start is the present offset), `align` (a ui::Align value; absent: the window's
// own alignment, or the centre) and `moveType` ("inertional", ...; absent: linear).
class MoveAlignAction : public UIAction {
    RPG_ACTION(MoveAlignAction)
public:
    // Makes the move a custom one ("custom" move type): every frame of a run the function is given
    // the step and the window goes to the offsets it answers, in place of a curve; the function may
    // lay out other controls by the same share. finish() ends with the step of share 1. Once the
    // owner is gone the function is no longer called and the run goes on in a straight line. An
    // empty function gives the data's curve back.
    void setMoveFunction(MoveStepFunction step, Object* owner = nullptr);
    bool hasMoveFunction() const { return static_cast<bool>(step_); }

protected:
    ControllerRef start(ui::Control* window) override;
    void applyEnd(ui::Control* window) override;

private:
    // The offsets of the step at that share, or nothing when no live function answers.
    std::optional<ui::Point> stepAt(ui::Point start, ui::Point end, double percent) const;

    MoveStepFunction step_;
    Object* stepOwner_ = nullptr;
    ObjectRef stepOwnerRef_;
    ui::Point runStart_, runEnd_;
};

// The side slide of a centred window: its horizontal offset from `fromX` to `toX` at the inertional
// pace (the dialogs that come in from the left and leave to the right). With `holdY` its vertical
// offset is held at 0; otherwise it stays where it is.
MoveAlignAction* SideSlide(ui::Control* frame, double ms, float fromX, float toX, ActionHandler end, Object* owner,
                           bool holdY = false);

// How a window's frame slides in and out (FrameSlides): the time of each slide, the horizontal
// offset the slide-in starts from and the one the slide-out ends at (the rest offset is 0), the
// alignment, the vertical offset held through both (none: it stays where it is), whether a show makes
// the frame modal and a hide modeless, and whether a hide puts the frame back at its rest offsets.
struct SlideWay {
    double ms = 200;
    float inFromX = -DESIGN_WIDTH;
    float outToX = DESIGN_WIDTH;
    ui::Align align = ui::Align::Center;
    std::optional<float> y = 0.0f;
    bool modal = true;
    bool recentre = true;
};

// The two side slides of a window's frame, held by the window as a member: made at its load
// (`make`), given back at its unload (`release`, also safe when nothing is made), `show` and `hide`
// from its onShow and onHide, and `out` from its return button, which slides the frame away and then
// calls the end handler on the owner (a window's hideWnd or popShowWnd). Nothing is called once the
// owner is gone. Not copyable: it owns its actions.
class FrameSlides {
public:
    FrameSlides() = default;
    FrameSlides(const FrameSlides&) = delete;
    FrameSlides& operator=(const FrameSlides&) = delete;

    // Makes both slides on `frame` (any made before are released first).
    void make(ui::Control* frame, Object* owner, ActionHandler outEnd, SlideWay way = {});
    void release();
    bool made() const { return in_ != nullptr; }

    // The frame visible (and modal), sliding in.
    void show();
    // Both slides halted; the frame back at its rest offsets, modeless and hidden, as the way says.
    void hide();
    // Stops the slide-out and starts the slide-in from its start.
    void in();
    // Stops the slide-in and starts the slide-out, unless it is under way already (a second tap
    // lets the first slide end). False when nothing is made: the caller closes the window itself.
    bool out();
    // Halts both where the frame is; no handler call.
    void stop();

    bool slidingIn() const { return in_ && in_->isRunning(); }
    bool slidingOut() const { return out_ && out_->isRunning(); }
    bool sliding() const { return slidingIn() || slidingOut(); }
    const SlideWay& way() const { return way_; }

private:
    ui::Control* frame() const;

    MoveAlignAction* in_ = nullptr;
    MoveAlignAction* out_ = nullptr;
    ObjectRef frame_;
    SlideWay way_;
};

// Moves the window's plain position: data `startX`, `startY`, `endX`, `endY` (an absent start is the
// present position) and `moveType`.
class MoveAction : public UIAction {
    RPG_ACTION(MoveAction)
protected:
    ControllerRef start(ui::Control* window) override;
    void applyEnd(ui::Control* window) override;
};

// Fades from the present alpha to data `alpha` (0 to 255).
class AlphaAction : public UIAction {
    RPG_ACTION(AlphaAction)
protected:
    ControllerRef start(ui::Control* window) override;
    void applyEnd(ui::Control* window) override;
};

// Scales from the present scale to data `scale`, about the window's anchor unless data `anchor` is
// false.
class ZoomAction : public UIAction {
    RPG_ACTION(ZoomAction)
protected:
    ControllerRef start(ui::Control* window) override;
    void applyEnd(ui::Control* window) override;
};

// A delay bound to the window: it ends with the window.
class TimerAction : public UIAction {
    RPG_ACTION(TimerAction)
protected:
    ControllerRef start(ui::Control* window) override;
};

// Turns the window by data `angle` degrees from its present angle, about its anchor unless data
// `anchor` is false. Each run first brings the present angle into 0 to 360 (the same look), so an
// action run again from its own handler turns without end and its angle never grows.
class RotateAction : public UIAction {
    RPG_ACTION(RotateAction)
protected:
    ControllerRef start(ui::Control* window) override;
    void applyEnd(ui::Control* window) override;

private:
    float from_ = 0;
};

// Moves the window between two points of the screen: data `startX`, `startY`, `endX`, `endY` (an
// absent start is where the window's position lies on the screen now) and `moveType`. The points are
// turned into the parent's coordinates when the run starts and the window is placed by its position.
// `speedX` and `speedY` are taken and not used: the time alone sets the pace.
class MoveSpaceAction : public UIAction {
    RPG_ACTION(MoveSpaceAction)
protected:
    ControllerRef start(ui::Control* window) override;
    void applyEnd(ui::Control* window) override;

private:
    ui::Point end_;
};

// Grows a frame out of an origin control and shrinks it back into it. The origin is a control or a
// path "Window/control" from the root window, looked up at each show and hide; no origin (a path that
// finds nothing) grows the frame out of its own centre.
class FrameExplodeAction : public Object {
    // Its New takes typed arguments (handlers do not fit in a Value).
    RPG_CLASS_RECORD(FrameExplodeAction)
public:
    static constexpr double kShowMs = 200;
    static constexpr double kHideMs = 200;

    // Args: frame, origin (a control, a path or nothing).
    void init(Args& args);
    void destory();

    static FrameExplodeAction* New(ui::Control* frame, ui::Control* origin, const Value& unused = Value(),
                                   ActionHandler shown = {}, ActionHandler hidden = {}, Object* owner = nullptr,
                                   ::rpg::SourceLocation where = ::rpg::SourceLocation::current());
    static FrameExplodeAction* New(ui::Control* frame, const std::string& originPath, const Value& unused = Value(),
                                   ActionHandler shown = {}, ActionHandler hidden = {}, Object* owner = nullptr,
                                   ::rpg::SourceLocation where = ::rpg::SourceLocation::current());

    // Grows the frame from the origin to its place; then the shown handler.
    void showAction();
    // Shrinks the frame into the origin, puts it back at its place at full size, then calls the hidden
    // handler. A shrink already under way is not started again; `fromOutside` (a press outside the
    // frame) shrinks the same way.
    void hideAction(bool fromOutside = false);
    // Puts a grow-out under way at its end at once (the frame at its place, full size) and calls the
    // shown handler; does nothing while no grow-out runs.
    void finishShowAction();
    // Halts a grow-out or a shrink-back under way and puts the frame at its place at full size,
    // without a handler call: what a window's hide does, so nothing animates a hidden frame and the
    // shrink's end does not hide or pop a window hidden already.
    void stop();
    bool isRunning() const;
    ui::Control* origin() const;

protected:
    void setHandlers(ActionHandler shown, ActionHandler hidden, Object* owner);

private:
    void play(bool showing);
    void stopControllers();
    void restorePlace();
    void onFinish(int64_t id);
    // Where the frame's centre would have to move by to sit on the origin's centre.
    ui::Point originShift(ui::Control* frame) const;

    ObjectRef frame_;
    ObjectRef origin_;
    std::string originPath_;
    OwnedHandler shown_, hidden_;
    FramePlace place_;
    bool placeKnown_ = false;
    bool showing_ = false;
    bool hiding_ = false;
    int64_t moveId_ = 0, scaleId_ = 0;
    bool deleted_ = false;
};

// The zoom of a popup: grows the frame from a tenth of its size about its own centre, and shrinks it
// back, puts it at its place at full size and calls the handler (a popup's hide). A shrink already
// under way is not started again.
class FrameZoomAction : public FrameExplodeAction {
    RPG_CLASS_RECORD(FrameZoomAction)
public:
    static FrameZoomAction* New(ui::Control* frame, ActionHandler hidden = {}, Object* owner = nullptr,
                                ::rpg::SourceLocation where = ::rpg::SourceLocation::current());
    void runShowAction() { showAction(); }
    void runHideAction() { hideAction(); }
};

// Shakes a frame about its place and puts it back there, then calls the handler.
class FrameShakeAction : public Object {
    RPG_CLASS_RECORD(FrameShakeAction)
public:
    // Each move of the shake takes this long; the shake is seven of them.
    static constexpr double kStepMs = 40;

    // Args: frame.
    void init(Args& args);
    void destory();

    static FrameShakeAction* New(ui::Control* frame, ActionHandler shaken = {}, Object* owner = nullptr,
                                 ::rpg::SourceLocation where = ::rpg::SourceLocation::current());

    // Shakes the frame from its place; a shake under way starts again from that place.
    void runShowAction();
    // Halts a shake and puts the frame back at its place; no handler call.
    void stop();
    bool isRunning() const;

private:
    void onFinish(int64_t id);

    ObjectRef frame_;
    OwnedHandler shaken_;
    FramePlace place_;
    int64_t id_ = 0;
    bool deleted_ = false;
};

// The kit's classes (the module function defines them).
void defineActionClasses();

}  // namespace rpg
