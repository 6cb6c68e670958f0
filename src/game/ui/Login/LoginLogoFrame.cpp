/*
 * Runs the login backdrop: the logo, the loading overlay with its turning ring and the countdown
 * that enters the game by itself. Loading events open the overlay and feed its percentage; a hide
 * request starts a delay, after which the overlay closes and the window hides. When the
 * recent-server panel appears and autoLogin is set, a quiet wait leads to the countdown, which
 * ends by pressing the panel's enter button, and a touch cancels both. Four timer ids carry this
 * state, with 0 for no timer, and onHide stops them all.
 */
#include "game/ui/Login/LoginLogoFrame.h"

#include <cmath>
#include <cstdlib>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/ImageAids.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Login/LoginRecentFrame.h"
#include "game/ui/Login/LoginUIUtil.h"
#include "launch/Boot.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"
#include "launch/ui/LaunchCns.h"

namespace rpg {

namespace {
// The four periods are in milliseconds: ring step, delay before the hide, wait before the
// countdown strip, and countdown step.
constexpr double kRotateMs = 100;
constexpr double kDelayHideMs = 1000;
constexpr double kAutoStartMs = 3000;
constexpr double kCountdownMs = 1000;
// One more than the first number shown, because onAutoCountdown lowers the count before it writes
// it.
constexpr int kCountdownFrom = 4;
}  // namespace

WindowDesc LoginLogoFrame::describe() {
    using T = ui::ControlType;
    // Short names for the design size, which the full-screen strips and overlays below share. The
    // ring at x 266 with width 108 has its centre at 320, the middle of the 640-wide logo.
    const float W = DESIGN_WIDTH, H = DESIGN_HEIGHT;
    return {
        .path = "Login/LoginLogoFrame",
        .group = COMMON_GROUP,
        .mode = LOAD_RECYCLE,
        .init = true,
        .common = true,
        .controls = {
            {.index_type = T::Window, .name = "logoFrame", .x = 0, .y = 380, .w = 640, .h = 250},
            {.index_type = T::Label, .name = "logo", .parent = "logoFrame", .x = 0, .y = 0, .w = 640, .h = 250,
             .image = "logo"},
            {.index_type = T::Label, .name = "ver1", .x = 300, .y = 930, .w = 320, .h = 40, .title = "",
             .font = "ht_18_rt", .overflow = true},
            // The countdown strip: only shows the count, touches go through to the panel.
            {.index_type = T::Window, .name = "autoLoginFrame", .x = 0, .y = 0, .w = W, .h = H,
             .layer = ui::Layer::Top, .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "autoLoginBg", .parent = "autoLoginFrame", .x = 50, .y = (H - 40) / 2,
             .w = 540, .h = 40, .scale_image = "biaoQingDiKuang"},
            {.index_type = T::Label, .name = "autoLoginText", .parent = "autoLoginFrame", .x = 60,
             .y = (H - 30) / 2, .w = 520, .h = 30, .title = "", .font = "ht_24_cc", .touchPassThrough = true},
            // The loading overlay.
            {.index_type = T::Window, .name = "addMemeryFrame", .x = 0, .y = 0, .w = W, .h = H,
             .layer = ui::Layer::Effect, .visible = false},
            {.index_type = T::Label, .name = "addMemeryBg", .parent = "addMemeryFrame", .x = 0, .y = 0, .w = W,
             .h = H},
            {.index_type = T::Label, .name = "addMemeryLogo", .parent = "addMemeryFrame", .x = 0, .y = 260,
             .w = 640, .h = 250, .image = "logo"},
            {.index_type = T::Label, .name = "addMemeryRing", .parent = "addMemeryFrame", .x = 266, .y = 460,
             .w = 108, .h = 108, .image = "LDquan_01"},
            {.index_type = T::Window, .name = "addMemeryRotateWnd", .parent = "addMemeryFrame", .x = 266, .y = 460,
             .w = 108, .h = 108},
            {.index_type = T::Window, .name = "addMemeryRotateFrame", .parent = "addMemeryRotateWnd", .x = 0, .y = 0,
             .w = 107, .h = 107, .scale_image = "LDquan_02"},
            {.index_type = T::Label, .name = "content", .parent = "addMemeryFrame", .x = 0, .y = 570, .w = 640,
             .h = 30, .title = "", .font = "ht_24_cc"},
        },
    };
}

// The timer ids must start at 0, since startRotate and onUiShow take any other value as a timer
// that is already running.
void LoginLogoFrame::init(Args&) {
    autoLogin = false;
    loadingMsg.reset();
    rotateTimer = hideTimer = autoStartTimer = autoTimer = 0;
}

void LoginLogoFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "dengLu02");
    mRootFrame->setAlign(ui::Align::Center);
    image_set::preLoadImage("logo", true);
    createControls();
    // Gives the overlay a 0 percent text before the first loading update arrives.
    showContent(format(Localize_cns("LOGIN_ADD_MEMERY_CONTENT"), 0) + "%");
}

void LoginLogoFrame::onShow() {
    if (ui::Control* logo = mElemList["logoFrame"]) {
        logo->setAlpha(255);
        logo->setVisible(true);
    }
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setAlpha(255);
    // Clears what an earlier hide left behind; onHide does not reset these two flags, and with
    // bAnimHiding still set onHideBegin would never start its delay again.
    bAnimHiding = bReadyHide = false;
    loadProgress = 0;
    setVersionInfo(format(Launch_cns("LAUNCH_RES_VERSION_INFO"), GetCacheResVer()));
    // By default a hide announces itself; only the argument of a LOGIN_LOGO_HIDE_BEGIN event can
    // turn that off.
    bFireFinishEvent = true;
    BaseWnd::onShow();
    registerEvents(true);
}

void LoginLogoFrame::onHide() {
    // The handlers are unbound first, so events fired during the rest of the hide, including the
    // finish event below, no longer reach this window.
    registerEvents(false);
    BaseWnd::onHide();
    // The window may be hidden by someone else while the delay is still running, so the pending
    // timer has to go or it would hide the window again after a later show.
    stopDelayHide();
    if (bFireFinishEvent) FireEvent(EventDefine::LOGIN_LOGO_HIDE_FINISH);
    stopRotate();
    stopAutoStart();
    // Stops the fourth timer, the countdown, and puts its strip away.
    onClickCancelAuto();
    // Automatic login is good for one stay on this screen and must be requested again after a
    // hide.
    autoLogin = false;
    loadingMsg.reset();
}

void LoginLogoFrame::registerEvents(bool on) {
    LoginUIUtil::bindEvents(this, on,
                            {{EventDefine::LOADING_GAME_RESOURCE_BEGIN, &LoginLogoFrame::onLoadingBegin},
                             {EventDefine::LOADING_GAME_RESOURCE_UPDATE, &LoginLogoFrame::onLoadingUpdate},
                             {EventDefine::LOADING_GAME_RESOURCE_FINISH, &LoginLogoFrame::onLoadingFinish},
                             {EventDefine::LOGIN_LOGO_HIDE_BEGIN, &LoginLogoFrame::onHideBegin},
                             {EventDefine::ROOTWINDOW_MOUSE_DOWN, &LoginLogoFrame::onMouseDown},
                             {EventDefine::UI_SHOW, &LoginLogoFrame::onUiShow}});
}

// The operations that other code reaches by name. Only "autoLogin" returns something, the flag
// just set; the other operations here return an empty Value, and unknown names go to the base
// class.
Value LoginLogoFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "showLoadingWithMsg") {
        showLoadingWithMsg(args.toString());
    } else if (operation == "setAddMemeryFrameState") {
        setAddMemeryFrameState(args.truthy());
    } else if (operation == "setVersionInfo") {
        setVersionInfo(args.toString());
    } else if (operation == "onClickCancelAuto") {
        onClickCancelAuto();
    } else if (operation == "autoLogin") {
        autoLogin = args.truthy();
        return autoLogin;
    } else {
        return BaseWnd::layerCall(operation, args);
    }
    return Value();
}

// ---- operations

void LoginLogoFrame::showLoadingWithMsg(const std::string& msg) {
    // The message is stored first because onLoadingBegin reads it. That call comes after showWnd
    // because onShow makes the logo visible again, and the overlay needs it hidden.
    loadingMsg = msg;
    showWnd();
    onLoadingBegin(Value());
}

void LoginLogoFrame::setAddMemeryFrameState(bool state) {
    // The call can come by name before the controls exist, and then it does nothing.
    if (!isLoaded()) return;
    if (!state) {
        if (ui::Control* overlay = mElemList["addMemeryFrame"]) overlay->setVisible(false);
        stopRotate();
        return;
    }
    // "loding01" or "loding02" with equal chance.
    const int n = 1 + std::rand() % 100;
    // n runs from 1 to 100: 50 / 50.0 rounds up to 1 and 51 / 50.0 = 1.02 rounds up to 2, so each
    // picture has 50 of the 100 values. The division must stay in floating point for the rounding
    // up to work.
    openLoading(format("loding%02d", static_cast<int>(std::ceil(n / 50.0))));
}

void LoginLogoFrame::setVersionInfo(const std::string& text) {
    if (ui::Control* ver = mElemList["ver1"]) ver->setTitle(text);
}

// Ends a visible countdown only; a wait that has not yet reached the strip is stopped by
// stopAutoStart, which is why onHide and onMouseDown call both.
void LoginLogoFrame::onClickCancelAuto() {
    stopCountdown();
    if (ui::Control* strip = mElemList["autoLoginFrame"]) strip->setVisible(false);
}

// ---- events

void LoginLogoFrame::openLoading(const std::string& background) {
    if (ui::Control* bg = mElemList["addMemeryBg"]) {
        image_set::preLoadImage(background, true);
        // The overlay is opened many times with differing pictures, so the old drawing is cleared
        // before the new one is attached.
        bg->clearDraws();
        ui_util::CreateNormalImagePtr(bg, background);
    }
    if (ui::Control* overlay = mElemList["addMemeryFrame"]) overlay->setVisible(true);
    startRotate();
}

void LoginLogoFrame::onLoadingBegin(const Value&) {
    openLoading("loding02");
    if (ui::Control* logo = mElemList["logoFrame"]) logo->setVisible(false);
    // A message given to showLoadingWithMsg takes the place of the percentage until the window
    // hides.
    if (loadingMsg) showContent(*loadingMsg);
}

void LoginLogoFrame::onLoadingUpdate(const Value& args) {
    const double all = args["all"].toNumber();
    // A total of 0 means that there is nothing to load and counts as complete, which also avoids
    // dividing by zero.
    loadProgress = all == 0 ? 1.0 : args["cur"].toNumber() / all;
    ui::Control* overlay = mElemList["addMemeryFrame"];
    // The progress is recorded above in any case; only the text is skipped, when a fixed message
    // is shown or the overlay is not visible.
    if (loadingMsg || !overlay || !overlay->isVisible()) return;
    // Rounding down keeps 100 for the end: 2 of 3 shows 66, and 199 of 200 shows 99.
    const int percent = static_cast<int>(std::floor(loadProgress * 100));
    showContent(format(Localize_cns("LOGIN_ADD_MEMERY_CONTENT"), percent) + "%");
}

void LoginLogoFrame::onLoadingFinish(const Value&) { loadProgress = 1; }

void LoginLogoFrame::onHideBegin(const Value& args) {
    bReadyHide = true;
    // A repeated request during the delay does not restart the timer, so the hide still comes one
    // period after the first.
    if (!bAnimHiding) {
        bAnimHiding = true;
        if (ui::Control* logo = mElemList["logoFrame"]) logo->setVisible(false);
        hideTimer = Timer::getInstance()->setTimer(&LoginLogoFrame::onDelayHide, this, kDelayHideMs);
    }
    // Set outside the check above, so the latest request decides whether onHide fires the finish
    // event.
    bFireFinishEvent = args.truthy();
}

void LoginLogoFrame::onDelayHide(double) {
    // The timer is stopped before hideWnd, and the overlay is closed with its ring, so the next
    // show does not start under it.
    stopDelayHide();
    setAddMemeryFrameState(false);
    hideWnd();
}

void LoginLogoFrame::onMouseDown(const Value&) {
    // The flag goes too, not just the timers; otherwise the next show of the panel would start the
    // wait again.
    autoLogin = false;
    stopAutoStart();
    onClickCancelAuto();
}

void LoginLogoFrame::onUiShow(const Value& args) {
    BaseWnd* shown = windowOf(args);
    // UI_SHOW reports windows of every kind, and only the recent-server panel matters here.
    if (!shown || std::string(shown->classname()) != LoginRecentFrame::className()) return;
    // The panel is back on this screen: a delayed hide still pending from the login before (the
    // game entered and left within its second) would take the screen from under it.
    if (bAnimHiding) {
        stopDelayHide();
        bAnimHiding = bReadyHide = false;
        // Back to the default of onShow, since the abandoned request may have switched the finish
        // event off.
        bFireFinishEvent = true;
        if (ui::Control* logo = mElemList["logoFrame"]) logo->setVisible(true);
    }
    // A second show of the panel during the wait keeps the first timer, so the wait is not
    // prolonged.
    if (!autoLogin || autoStartTimer) return;
    autoStartTimer = Timer::getInstance()->setTimer(&LoginLogoFrame::onAutoStart, this, kAutoStartMs);
}

// ---- timers

void LoginLogoFrame::startRotate() {
    // Opening an overlay that is already open keeps the ring turning from its present angle
    // instead of jumping back to 0.
    if (rotateTimer) return;
    during = 0;
    rotateTimer = Timer::getInstance()->setTimer(&LoginLogoFrame::onRotate, this, kRotateMs);
}

void LoginLogoFrame::stopRotate() { LoginUIUtil::stopTimer(rotateTimer); }
void LoginLogoFrame::stopDelayHide() { LoginUIUtil::stopTimer(hideTimer); }
void LoginLogoFrame::stopAutoStart() { LoginUIUtil::stopTimer(autoStartTimer); }
void LoginLogoFrame::stopCountdown() { LoginUIUtil::stopTimer(autoTimer); }

void LoginLogoFrame::onRotate(double dt) {
    during += dt;
    // The angle is 0.05 degrees per unit of summed time: a step of 100 turns the ring by 5
    // degrees, and at 7200 it reaches 360 and wraps to 0.
    if (ui::Control* ring = mElemList["addMemeryRotateFrame"])
        ring->setRotation(static_cast<float>(std::fmod(during * 0.05, 360.0)));
}

void LoginLogoFrame::onAutoStart(double) {
    // The wait is over after one call, so its timer stops itself; a countdown left from an earlier
    // wait is stopped too, so that two never run together.
    stopAutoStart();
    stopCountdown();
    autoTime = kCountdownFrom;
    if (ui::Control* strip = mElemList["autoLoginFrame"]) strip->setVisible(true);
    autoTimer = Timer::getInstance()->setTimer(&LoginLogoFrame::onAutoCountdown, this, kCountdownMs, true);
}

void LoginLogoFrame::onAutoCountdown(double) {
    // From 4 the first three calls show 3, 2 and 1, and the fourth finds 1 and enters the game.
    if (autoTime <= 1) {
        // The countdown ends before the enter handler runs, so a slow login cannot be started a
        // second time by another tick.
        onClickCancelAuto();
        if (auto* panel = WngMrg::getInstance()->getWindow<LoginRecentFrame>("LoginRecentFrame"))
            panel->onEnterBtnClickedHandler();
        return;
    }
    --autoTime;
    if (ui::Control* text = mElemList["autoLoginText"])
        text->setTitle(format(Localize_cns("AUTO_LOGIN_ROLE1"), autoTime));
}

void LoginLogoFrame::showContent(const std::string& text) {
    if (ui::Control* content = mElemList["content"]) content->setTitle(text);
}

}  // namespace rpg
