/*
 * Shows an animation beside a control, at a screen point or in a window, optionally moving it to
 * an end point and back. setTipsData only stores the step and sets the pending delay; showing the
 * window then either waits on the show timer or goes straight to appear, which lays the tip out
 * and starts the move timer. That timer launches the forward move, and the end of each move
 * decides what follows. Hiding, vanishing and unloading all go through stopAll, which also clears
 * the delay, so a tip shown again without new data appears at once.
 */
#include "game/ui/Guide/AnimTipsFrame.h"

#include "core/Hooks.h"
#include "engine/ui/Control.h"
#include "game/ui/Guide/GuideImages.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/GuideSystem.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
// A missing field or one of another type gives the fallback, so a badly typed step record is read
// as if the field were absent.
float numberOr(const Value& v, float fallback) { return v.isNumber() ? static_cast<float>(v.toNumber()) : fallback; }
std::string textOr(const Value& v, const char* fallback) { return v.isText() ? v.text() : std::string(fallback); }
}  // namespace

WindowDesc AnimTipsFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Guide/AnimTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::AnimBox, .name = "animbox", .x = 0, .y = 0, .w = 200, .h = 200, .overflow = true},
        },
    };
}

// ---- life

void AnimTipsFrame::onLoad() {
    loadGuideImages();
    ui_util::SetFrameSize(mRootFrame, 164, 116, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setVisible(false);
    createControls();
    // The box goes with the tip's frame, or with the window that holds the frame: the guide logic hears of it.
    if (ui::Control* box = elem("animbox")) {
        // The hook can run after the tip itself is gone, so it holds an ObjectRef and reports only
        // if that still resolves.
        box->addReleaseHook([self = ObjectRef(this)] {
            if (Object* tip = self.get())
                GuideSystem::getInstance()->onAnimBoxDesotry(Value::record({{"window", Value(tip)}}), true);
        });
    }
}

void AnimTipsFrame::onUnLoad() {
    // State watching stops first, so that no return from a battle or scene can start the timers
    // again on an unloaded tip.
    watchStates(false);
    stopAll();
}

void AnimTipsFrame::onShow() {
    BaseWnd::onShow();
    watchStates(true);
    waitOrAppear();
}

void AnimTipsFrame::onHide() {
    watchStates(false);
    putAway();
    BaseWnd::onHide();
}

void AnimTipsFrame::onClickTips() {
    hideWnd();
    unLoadWnd();
}

void AnimTipsFrame::onStateVanish() { putAway(); }

// The delay is cleared by the vanish, so the tip comes back at once.
void AnimTipsFrame::onStateReturn() { waitOrAppear(); }

// Serves both the show and the state return. A pending delay means the step has not appeared yet:
// the frame is kept hidden while the timer counts. If that timer is already running, the call
// changes nothing and the count goes on.
void AnimTipsFrame::waitOrAppear() {
    if (!pendingDelay_) {
        appear(kMoveTickAtOnceMs);
    } else if (!showTimer_) {
        if (ui::Control* f = frame()) f->setVisible(false);
        shown_ = 0;
        showTimer_ = Timer::getInstance()->setTimer(&AnimTipsFrame::onShowTick, this, kShowTickMs, true);
    }
}

void AnimTipsFrame::putAway() {
    // The frame may be missing here, but the timers and moves must be stopped all the same.
    if (ui::Control* f = frame()) {
        f->setVisible(false);
        f->setModal(false);
    }
    stopAll();
}

// ---- the step

void AnimTipsFrame::setTipsDataFrom(const Value& args) { setTipsData(args.get(1), ui::controlOf(args.get(2))); }

Value AnimTipsFrame::overlayCall(const std::string& operation, const Value&, bool& handled) {
    // The flag tells the caller whether this class knew the operation; any other name is left for
    // it to deal with.
    handled = operation == "onClickTips";
    if (handled) onClickTips();
    return Value();
}

void AnimTipsFrame::setTipsData(const Value& param, ui::Control* window) {
    loadGuideImages();
    ui::UiSystem& ui = ui::UiSystem::get();
    param_ = param.isTable() ? param : Value::table();
    const Value name = param_.get("animbox");
    anim_ = name.isText() && ui.anims().has(name.text()) ? name.text() : std::string(kDefaultAnim);
    loop_ = param_.get("loop").truthy();
    windoxPos_ = textOr(param_.get("windox_pos"), "Center");
    adp_ = textOr(param_.get("adp"), "");
    const ui::AnimInfo* info = ui.anims().find(anim_);
    // The step's own speed wins, then the catalogue's frame time, then 0 when the catalogue has no
    // such animation.
    frameMs_ = numberOr(param_.get("animSpeed"), info ? static_cast<float>(info->frameMs) : 0);
    const ui::Size own = ui.anims().sizeOf(anim_, ui.images());
    boxW_ = numberOr(param_.get("width"), own.w);
    boxH_ = numberOr(param_.get("height"), own.h);
    guideType_ = static_cast<int>(param_.get("guideType").toInteger(0));
    const Value pointing = param_.get("pointingInfo");
    // A step that points at a control or names a window loses its modal state unless GAME_DEBUG is
    // set; appear turns modal only for a guideType_ above 0.
    if ((!pointing.isNil() || !param_.get("window").isNil()) && !GAME_DEBUG) guideType_ = 0;
    offsetX_ = numberOr(param_.get("offsetX"), 0);
    offsetY_ = numberOr(param_.get("offsetY"), 0);
    addWindow_ = ObjectRef(window);
    hasAddWindow_ = window != nullptr;
    // In this mode the record's width and height are margins added to the window's size instead of
    // the box's own size: a window 300 wide with width 20 gives a box 320 wide.
    if (window && adp_ == "window") {
        boxW_ = window->width() + numberOr(param_.get("width"), 0);
        boxH_ = window->height() + numberOr(param_.get("height"), 0);
    }
    // Without a window the offsets are themselves the screen point. A pointingInfo record replaces
    // this below, and then the offsets play no part in the base.
    if (!window) base_ = {offsetX_, offsetY_};
    pendingDelay_ = numberOr(param_.get("delayTime"), static_cast<float>(kDefaultDelayMs));
    dir_ = "left";
    pointed_ = ObjectRef();
    // The side to point from is taken only when the control is found; otherwise the direction
    // stays "left" and the base falls back to the screen's origin.
    if (pointing.isTable()) {
        ui::Control* root = getRootWindow();
        ui::Control* target = root ? root->findByPath(pointing.get("windowName").toString()) : nullptr;
        if (target) {
            pointed_ = ObjectRef(target);
            const ui::Rect r = target->screenRect();
            base_ = {r.left, r.top};
            dir_ = textOr(pointing.get("dir"), "left");
        } else {
            base_ = {0, 0};
        }
    }
    moveInfo_ = param_.get("moveInfo");
}

// ---- appearing and laying out

void AnimTipsFrame::onShowTick(double ms) {
    shown_ += ms;
    // The delay must be exceeded, not just reached: with ticks of 50 ms and a delay of 300, the
    // sixth tick gives 300 and still waits, and the seventh gives 350 and shows the tip.
    if (!pendingDelay_ || shown_ <= *pendingDelay_) return;
    // Clears the pending delay as well as the timer, so a later state return takes the immediate
    // path in waitOrAppear.
    stopShowTimer();
    appear(kMoveTickAfterDelayMs);
}

void AnimTipsFrame::appear(double moveTickMs) {
    ui::Control* f = frame();
    if (!f) return;
    f->setVisible(true);
    if (guideType_ > 0) f->setModal(true, kGuideModalGroup);
    layout();
    // The layout above has already built the moves, so the timer never runs ahead of them. A timer
    // that is still running is kept, not doubled.
    if (moveInfo_.isTable() && !moveTimer_) {
        moveClock_ = 0;
        moveStage_ = 0;
        moveTimer_ = Timer::getInstance()->setTimer(&AnimTipsFrame::onMoveTick, this, moveTickMs, true);
    }
}

void AnimTipsFrame::layout() {
    ui::Control* f = frame();
    auto* box = f ? elem<ui::AnimBox>("animbox") : nullptr;
    if (!box) return;
    box->setSize(boxW_, boxH_);
    box->setAnimation(anim_);
    box->setFrameInterval(frameMs_);
    box->play(loop_);
    ui::Size size{boxW_, boxH_};
    // "self" overrides any width and height of the record with the animation's own size.
    if (adp_ == "self") size = ui::UiSystem::get().anims().sizeOf(anim_, ui::UiSystem::get().images());
    box->setSize(size.w, size.h);
    f->setSize(size.w, size.h);
    const ui::Point a = anchorOffset(windoxPos_, size.w, size.h);
    // The control's place is read again at each layout, as it may have moved since setTipsData.
    // The tip goes to the middle of one side: for a control at (100, 200) sized 80 by 40, "left"
    // gives (180, 220), "up" (140, 240), "right" (100, 220) and any other value (140, 200).
    if (ui::Control* target = ui::controlOf(Value(pointed_))) {
        const ui::Rect r = target->screenRect();
        const float cx = r.left, cy = r.top, cw = r.width(), ch = r.height();
        if (dir_ == "left") base_ = {cx + cw, cy + ch / 2};
        else if (dir_ == "up") base_ = {cx + cw / 2, cy + ch};
        else if (dir_ == "right") base_ = {cx, cy + ch / 2};
        else base_ = {cx + cw / 2, cy};
    }
    ui::Control* window = hasAddWindow_ ? ui::controlOf(Value(addWindow_)) : nullptr;
    if (window) {
        // Layout runs at each appearance, so the tip is added only when it is not yet a child of
        // the window.
        if (f->parent() != window) window->addChild(f);
        start_ = {a.x + offsetX_, a.y + offsetY_};
    } else {
        start_ = {base_.x + a.x, base_.y + a.y};
    }
    placeAtScreen(start_);
    makeMoves();
    face();
}

void AnimTipsFrame::placeAtScreen(ui::Point p) {
    ui::Control* f = frame();
    if (!f) return;
    const ui::Point local = f->parent() ? f->parent()->screenToLocal(p) : p;
    f->setPos(local.x, local.y);
}

// Builds the pair of moves anew from the current start point, so it must follow the placing in
// layout. The end point comes from the first field present: a target control, a fixed position, or
// a shake relative to the start, where start (100, 50) and shake x 10 give (110, 50).
void AnimTipsFrame::makeMoves() {
    dropMoves();
    if (!moveInfo_.isTable()) return;
    ui::Point end{};
    const Value targetPath = moveInfo_.get("target");
    const Value targetPos = moveInfo_.get("targetPos");
    const Value shake = moveInfo_.get("shakePos");
    if (!targetPath.isNil()) {
        ui::Control* root = getRootWindow();
        if (ui::Control* target = root ? root->findByPath(targetPath.toString()) : nullptr) {
            const ui::Rect r = target->screenRect();
            end = {r.left, r.top};
        }
    } else if (targetPos.isTable()) {
        end = {numberOr(targetPos.get("x"), 0), numberOr(targetPos.get("y"), 0)};
    } else if (shake.isTable()) {
        end = {start_.x + numberOr(shake.get("x"), 0), start_.y + numberOr(shake.get("y"), 0)};
    }
    const double ms = numberOr(moveInfo_.get("moveTime"), static_cast<float>(kDefaultMoveMs));
    const Value speed = moveInfo_.get("speed");
    const float sx = numberOr(speed.get("x"), 1), sy = numberOr(speed.get("y"), 1);
    auto move = [&](ui::Point from, ui::Point to) {
        return MoveSpaceAction::New(frame(), ms,
                                    Value::record({{"startX", from.x}, {"startY", from.y}, {"endX", to.x},
                                                   {"endY", to.y}, {"speedX", sx}, {"speedY", sy},
                                                   {"moveType", "inertional"}}),
                                    &AnimTipsFrame::onMoveEnd, this);
    };
    forward_ = move(start_, end);
    back_ = move(end, start_);
    moveClock_ = 0;
    moveStage_ = 0;
}

void AnimTipsFrame::face() {
    ui::Control* f = frame();
    auto* box = f ? elem<ui::AnimBox>("animbox") : nullptr;
    if (!box) return;
    // The picture is turned for "up" and for the remaining direction; "right" keeps rotation 0 and
    // is mirrored instead.
    f->setRotation(dir_ == "left" || dir_ == "right" ? 0 : dir_ == "up" ? 90 : 270);
    // The flag is written for both outcomes, so a tip that once faced right loses its mirroring
    // when a later step faces left.
    for (const auto& op : box->draws())
        if (op->kind == ui::DrawKind::Animation) op->mirrored = dir_ == "right";
    box->changed();
}

// ---- moving

void AnimTipsFrame::onMoveTick(double ms) {
    // A negative clock marks a move under way: ticks are ignored until onMoveEnd sets it back to
    // 0.
    if (moveClock_ < 0) return;
    moveClock_ += ms;
    // The start time must be exceeded: with ticks of 500 ms and a startTime of 1000 the move
    // begins at the third tick, and without a startTime at the first.
    if (moveStage_ == 0 && moveClock_ > numberOr(moveInfo_.get("startTime"), 0) && forward_) {
        moveClock_ = -1;
        moveStage_ = 1;
        forward_->run();
    }
}

// Serves both moves, told apart by the stage. After the forward move the way back runs unless
// backPlay is false; after that, unless animLoop is false, the tip returns to its start and the
// clock counts towards the next round. Both fields count as true when absent.
void AnimTipsFrame::onMoveEnd() {
    const bool backPlay = moveInfo_.get("backPlay").isNil() || moveInfo_.get("backPlay").truthy();
    const bool animLoop = moveInfo_.get("animLoop").isNil() || moveInfo_.get("animLoop").truthy();
    if (moveStage_ == 1 && backPlay && back_) {
        moveStage_ = 2;
        back_->run();
        return;
    }
    // The clock stays at -1 here, so later ticks do nothing and the tip rests where its last move
    // ended.
    if (!animLoop) return;
    moveClock_ = 0;
    moveStage_ = 0;
    placeAtScreen(start_);
}

// ---- stopping

void AnimTipsFrame::stopAll() {
    stopMoveTimer();
    stopShowTimer();
    pendingDelay_.reset();
    dropMoves();
}

void AnimTipsFrame::stopShowTimer() {
    if (showTimer_) Timer::getInstance()->killTimer(showTimer_);
    showTimer_ = 0;
    shown_ = 0;
    pendingDelay_.reset();
}

void AnimTipsFrame::stopMoveTimer() {
    if (moveTimer_) Timer::getInstance()->killTimer(moveTimer_);
    moveTimer_ = 0;
    moveClock_ = 0;
}

// Nulling the pointers makes repeated calls harmless, as hide and unload can follow each other,
// and lets onMoveTick see that there is no move.
void AnimTipsFrame::dropMoves() {
    if (forward_) Delete(forward_);
    if (back_) Delete(back_);
    forward_ = back_ = nullptr;
}

}  // namespace rpg
