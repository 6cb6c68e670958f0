/*
 * Drives four move actions, built once at load and replayed at each showing, from a pair of
 * events. MOVIE_BEGIN asks the window manager to show the window, and onShow starts the slide-ins
 * and begins listening for MOVIE_END. That event starts the slide-outs, and the end of the bottom
 * one asks the manager to hide the window, so hiding waits until the bars have moved off.
 */
#include "game/ui/Fight/FightMovieFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// The slide-ins start off screen and ease; the slide-outs start where the bar stands (its slid-in
// place unless the cut-scene ended during the slide-in) and run at an even pace.
Value slideIn(float fromY, float toY) {
    return Value::record({{"startX", 0}, {"startY", fromY}, {"endX", 0}, {"endY", toY}, {"moveType", "inertional"}});
}
Value slideOut(float toY) { return Value::record({{"endX", 0}, {"endY", toY}}); }
}  // namespace

WindowDesc FightMovieFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Fight/FightMovieFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::Window, .name = "topWindow", .x = 0, .y = -kBarH, .w = DESIGN_WIDTH, .h = kBarH,
             .rect_color = "black", .touchPassThrough = true, .overflow = true},
            {.index_type = T::Window, .name = "bottomWindow", .x = 0, .y = DESIGN_HEIGHT, .w = DESIGN_WIDTH,
             .h = kBarH, .rect_color = "black", .touchPassThrough = true, .overflow = true},
        },
    };
}

// Registered at creation and not in onShow, because this event is what brings the window up in the
// first place.
void FightMovieFrame::init(Args&) { listenBegin(true); }

void FightMovieFrame::destory() {
    // onUnLoad takes the same three steps. Whichever runs second does nothing, since the flags are
    // already false and the pointers null.
    listenEnd(false);
    listenBegin(false);
    dropActions();
}

void FightMovieFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Normal);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    ui::Control* top = mElemList["topWindow"];
    ui::Control* bottom = mElemList["bottomWindow"];
    bottomIn_ = MoveAction::New(bottom, kSlideMs, slideIn(DESIGN_HEIGHT, DESIGN_HEIGHT - kBarH));
    topIn_ = MoveAction::New(top, kSlideMs, slideIn(-kBarH, -kBarH / 2));
    topOut_ = MoveAction::New(top, kSlideMs, slideOut(-kBarH));
    // Both slide-outs last the same 500 ms, so one end callback is enough and the hide is asked
    // for once.
    bottomOut_ = MoveAction::New(bottom, kSlideMs, slideOut(DESIGN_HEIGHT), &FightMovieFrame::onBottomOutEnd, this);
}

void FightMovieFrame::onUnLoad() {
    listenEnd(false);
    listenBegin(false);
    dropActions();
}

void FightMovieFrame::onShow() {
    BaseWnd::onShow();
    listenEnd(true);
    mRootFrame->setVisible(true);
    // Both pairs move the same two controls, so a slide-out still running has to stop before the
    // slide-ins start.
    for (MoveAction* out : {topOut_, bottomOut_}) out->stop();
    bottomIn_->run();
    topIn_->run();
}

void FightMovieFrame::onHide() {
    listenEnd(false);
    // The null check covers a hide while no actions exist, before onLoad or after dropActions.
    for (MoveAction* a : {bottomIn_, topIn_, topOut_, bottomOut_})
        if (a) a->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void FightMovieFrame::onMovieBegin(const Value&) {
    WngMrg::getInstance()->showWindow(MovieSystem::getInstance()->getMovieBlackSide());
}

void FightMovieFrame::onMovieEnd(const Value&) {
    // A cut-scene that ends while the bars still slide in takes them out from where they stand.
    for (MoveAction* in : {bottomIn_, topIn_}) in->stop();
    topOut_->run();
    bottomOut_->run();
    // Dropped at once, so another MOVIE_END during the slide-out does not restart it; the later
    // call in onHide then returns early.
    listenEnd(false);
}

void FightMovieFrame::onBottomOutEnd() {
    WngMrg::getInstance()->hideWindow(MovieSystem::getInstance()->getMovieBlackSide());
}

void FightMovieFrame::listenBegin(bool on) {
    if (on == beginRegistered_) return;
    beginRegistered_ = on;
    if (on) RegisterEvent(EventDefine::MOVIE_BEGIN, &FightMovieFrame::onMovieBegin, this);
    else UnRegisterEvent(EventDefine::MOVIE_BEGIN, &FightMovieFrame::onMovieBegin, this);
}

void FightMovieFrame::listenEnd(bool on) {
    if (on == registerEvent) return;
    registerEvent = on;
    if (on) RegisterEvent(EventDefine::MOVIE_END, &FightMovieFrame::onMovieEnd, this);
    else UnRegisterEvent(EventDefine::MOVIE_END, &FightMovieFrame::onMovieEnd, this);
}

void FightMovieFrame::dropActions() {
    for (MoveAction** a : {&bottomIn_, &topIn_, &topOut_, &bottomOut_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

}  // namespace rpg
