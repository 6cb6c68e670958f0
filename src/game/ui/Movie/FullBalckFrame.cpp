/*
 * Runs a black full-screen frame through two alpha actions, one up to 255 and one down to 0.
 * setWindowTYpe stores the mode, time and callback, and onShow reads the mode, so it has to be
 * called before showWnd. The end of the fade in runs the callback, and the end of the fade out
 * hides the window.
 */
#include "game/ui/Movie/FullBalckFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/MovieSystem.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc FullBalckFrame::describe() {
    return {.path = "Movie/FullBalckFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

void FullBalckFrame::destory() { dropFades(); }

void FullBalckFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    ui_util::CreateDrawRectPtr(mRootFrame, "black");
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setTouchPassThrough(true);
    buildFades();
}

void FullBalckFrame::onUnLoad() { dropFades(); }

void FullBalckFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // Without the fade mode the screen is black at once, and the callback is not run, since it
    // hangs on the end of the fade in.
    if (gradualChange && bgAlphaChang1) {
        mRootFrame->setAlpha(0);
        bgAlphaChang1->run();
    } else {
        mRootFrame->setAlpha(255);
    }
}

void FullBalckFrame::onHide() {
    for (AlphaAction* a : {bgAlphaChang1, bgAlphaChange2})
        if (a) a->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void FullBalckFrame::setWindowTYpe(int change, std::optional<double> time, CallBack callBack, Object* obj) {
    gradualChange = change;
    blackTime = time.value_or(kDefaultTime);
    // The actions carry their duration, so a new time means new actions. Before loading there is
    // no frame to fade, and onLoad builds them with the stored time.
    if (mRootFrame) buildFades();
    callBackFunc = std::move(callBack);
    callBackObj = ObjectRef(obj);
}

void FullBalckFrame::playAlphaChange(int index) {
    if (index != 2 || !gradualChange) return;
    // The frame is made by loading the window, so a fade out asked for before the first show has
    // to show it first.
    if (!mRootFrame) showWnd();
    fadeOut(saveHideTime.value_or(kDefaultTime));
}

void FullBalckFrame::playChangeHide(std::optional<double> time) {
    if (!time) return;
    if (!mRootFrame) showWnd();
    saveHideTime = time;
    fadeOut(*time);
}

void FullBalckFrame::fastFinishAlphaChange() {
    for (AlphaAction* a : {bgAlphaChang1, bgAlphaChange2})
        if (a && a->isRunning()) a->finish();
}

void FullBalckFrame::onCloseFrame() {
    if (mRootFrame) mRootFrame->setVisible(false);
    gradualChange = 0;
}

Value FullBalckFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "movieBlack") return BaseWnd::layerCall(operation, args);
    const double time = args["time"].isNumber() ? args["time"].toNumber() : kDefaultTime;
    // The given time sets only the fade in. With time 800 and no earlier playChangeHide, the
    // screen darkens over 800 ms, then the callback starts a 200 ms clearing and reports the
    // element finished.
    setWindowTYpe(2, time, [](Object* self) {
        static_cast<FullBalckFrame*>(self)->playAlphaChange(2);
        MovieSystem::getInstance()->elemFinished();
    }, this);
    showWnd();
    return Value(true);
}

void FullBalckFrame::buildFades() {
    dropFades();
    bgAlphaChang1 = AlphaAction::New(mRootFrame, blackTime, Value::record({{"alpha", 255}}),
                                     &FullBalckFrame::onFadeInEnd, this);
    bgAlphaChange2 = AlphaAction::New(mRootFrame, blackTime, Value::record({{"alpha", 0}}), &BaseWnd::hideWnd, this);
}

void FullBalckFrame::dropFades() {
    // The loop goes over the addresses of the members so that it can null them as well as delete
    // the actions.
    for (AlphaAction** a : {&bgAlphaChang1, &bgAlphaChange2}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

// The fade out runs over its own time, whatever the fade in took.
void FullBalckFrame::fadeOut(double ms) {
    if (!mRootFrame) return;
    // Stopped so that two actions do not change the alpha at once. The fade out then starts from
    // full black, even if the fade in was only halfway.
    if (bgAlphaChang1) bgAlphaChang1->stop();
    if (bgAlphaChange2) Delete(bgAlphaChange2);
    bgAlphaChange2 = AlphaAction::New(mRootFrame, ms, Value::record({{"alpha", 0}}), &BaseWnd::hideWnd, this);
    mRootFrame->setVisible(true);
    mRootFrame->setAlpha(255);
    bgAlphaChange2->run();
}

void FullBalckFrame::onFadeInEnd() {
    // Cleared before the call, so a callback that sets a new one keeps it.
    CallBack fn = std::move(callBackFunc);
    // Noted before the reference is reset: get() gives null both for a callback set without an
    // object and for one whose object is gone, and only the first may still run.
    const bool withObj = callBackObj.identity() != 0;
    Object* obj = callBackObj.get();
    callBackFunc = {};
    callBackObj = ObjectRef();
    // A callback whose object is gone is not called.
    if (fn && (!withObj || obj)) fn(obj);
}

}  // namespace rpg
