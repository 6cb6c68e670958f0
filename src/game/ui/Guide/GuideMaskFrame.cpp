/*
 * Holds a modal frame over a target control and lays it out again on a repeating timer.
 * setTipsData records target, sizes and offsets; onShow starts the timer, whose ticks call layout
 * to read the target's current rectangle. A ConfirmFrame pauses the layout, and the state hooks
 * from GuideOverlay take the mask off the screen and bring it back. A helper object with its own
 * timer switches the view's input, so that input returns even if the mask is hidden first. The
 * small note for touches outside the hole is defined at the end.
 */
#include "game/ui/Guide/GuideMaskFrame.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr const char* kImage = "maskImage";
constexpr int kParentSteps = 30;

ui::UiSystem& uiSys() { return ui::UiSystem::get(); }
}  // namespace

// Switches the engine view's input off and on again after a time, whatever the mask does meanwhile.
class GuideViewInput : public Object {
public:
    void switchOffFor(double ms) {
        uiSys().setInputEnabled(false);
        // A second call while the timer runs keeps the first deadline: calls of 500 ms at 0 and at
        // 300 ms switch the input on at 500, not at 800.
        if (!timer_) timer_ = Timer::getInstance()->setTimer(&GuideViewInput::onTime, this, ms);
    }
    // Switches it on now when the timer still runs.
    void switchOnNow() {
        // No timer means this object has no switch-off pending, so the input is left alone,
        // whatever its state.
        if (!timer_) return;
        Timer::getInstance()->killTimer(timer_);
        timer_ = 0;
        uiSys().setInputEnabled(true);
    }
    // The timer would repeat; going through switchOnNow kills it, so it fires once.
    void onTime(double) { switchOnNow(); }

private:
    int timer_ = 0;
};

// Constructor and destructor are defined here because the header only declares GuideViewInput, and
// the unique_ptr needs the complete type to delete it.
GuideMaskFrame::GuideMaskFrame() : viewInput_(std::make_unique<GuideViewInput>()) {}
GuideMaskFrame::~GuideMaskFrame() = default;

WindowDesc GuideMaskFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Guide/GuideMaskFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {{.index_type = T::ImageBox, .name = kImage, .x = 0, .y = 0, .w = 164, .h = 116,
                      .scale_image = "zhiYinFangDi"}},
    };
}

// ---- life

void GuideMaskFrame::onLoad() {
    ui::Control* root = uiSys().rootWindow();
    mRootFrame->setSize(164, 116);
    mRootFrame->setPos((root->width() - 164) / 2, (root->height() - 116) / 2);
    createControls();
    // A touch inside the hole is the frame's own (it catches all touches unless the step says
    // noHandle) and brings nothing; one outside it, turned away, brings the note.
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &GuideMaskFrame::onModalScreen, this);
}

void GuideMaskFrame::onUnLoad() {
    // Each of these steps does nothing when already done, so an unload right after a hide is fine.
    listen(false);
    watchStates(false);
    stopShowTimer();
    viewInput_->switchOnNow();  // the view's input never stays off for a mask that is gone
    // The swipe lock is given back here and not in onHide, so it lasts across hides until the mask
    // is unloaded.
    if (chapterMap_) {
        chapterMap_ = false;
        setChapterMapSwipe(true);
    }
    paused_ = false;
}

void GuideMaskFrame::onShow() {
    BaseWnd::onShow();
    listen(true);
    watchStates(true);
    // Starting the timer also runs the first layout, so unless paused the frame has its wide
    // starting size before present makes it visible.
    startShowTimer();
    present(true);
    viewInput_->switchOffFor(kViewInputMs);
}

void GuideMaskFrame::onHide() {
    listen(false);
    watchStates(false);
    present(false);
    stopShowTimer();
    WngMrg::getInstance()->callWindow("SecondMenuFrame", "setClickState", Value(true));
    BaseWnd::onHide();
}

// ---- the step

void GuideMaskFrame::setTipsData(const Value& param, ui::Control* window, const std::string&) {
    // Without a window, width and height are the hole's full size, 100 by default. With one they
    // are added to the control's size, 0 by default: a control of 80 by 60 with width 20 gives 100
    // by 60.
    const Value w = param.get("width"), h = param.get("height");
    baseW_ = static_cast<float>(w.toNumber(100));
    baseH_ = static_cast<float>(h.toNumber(100));
    target_ = ObjectRef();
    offsetX_ = static_cast<float>(param.get("offsetX").toNumber(0));
    offsetY_ = static_cast<float>(param.get("offsetY").toNumber(0));
    catchTouches_ = !param.get("noHandle").truthy();
    image_ = param.get("ImageType").toInteger(0) == 1 ? "zhiYinYuanQuan" : "zhiYinFangDi";
    if (window) {
        target_ = ObjectRef(window);
        // The flag keeps the lock from being taken twice when several steps in a row point into
        // the chapter map.
        if (getSecondParentWindowName(window) == "CopyCardFrame" && !chapterMap_) {
            chapterMap_ = true;
            setChapterMapSwipe(false);
        }
        // The target's size is read once, here, while its position is read at every layout.
        baseW_ = window->width() + static_cast<float>(w.toNumber(0));
        baseH_ = window->height() + static_cast<float>(h.toNumber(0));
    } else {
        // With no target the offsets are the hole's centre, measured from the middle of the root
        // window.
        centreX_ = offsetX_;
        centreY_ = offsetY_;
    }
    grow_ = kGrowMargin;
}

void GuideMaskFrame::setTipsDataFrom(const Value& args) {
    setTipsData(args.get(1), ui::controlOf(args.get(2)), args.get(3).toString());
}

Value GuideMaskFrame::overlayCall(const std::string& operation, const Value&, bool& handled) {
    // Assumed handled, and taken back for an unknown name so that layerCall passes it on to
    // BaseWnd.
    handled = true;
    if (operation == "onClickTips") onClickTips();
    else if (operation == "onClickDoModel") onClickDoModel();
    else handled = false;
    return Value();
}

std::string GuideMaskFrame::getSecondParentWindowName(const ui::Control* window) {
    if (!window) return "";
    std::string name = window->name();
    const ui::Control* current = window;
    // Climbs until the parent is the root window: for rootWindow, CopyCardFrame, a list and a
    // button in it, the button yields "CopyCardFrame". The step limit bounds the walk.
    for (int i = 0; i < kParentSteps; ++i) {
        const ui::Control* parent = current->parent();
        if (!parent) break;
        if (parent->name() == "rootWindow") {
            name = current->name();
            break;
        }
        current = parent;
    }
    return name;
}

ui::Control* GuideMaskFrame::target() const { return ui::controlOf(Value(target_)); }

// ---- operations

void GuideMaskFrame::onClickTips() {
    hideWnd();
    unLoadWnd();
}

void GuideMaskFrame::onClickDoModel() {
    if (BaseWnd* tips = WngMrg::getInstance()->getWindow("ErrorDoTipsFrame")) tips->showWnd();
}

void GuideMaskFrame::onModalScreen(const Value&) { onClickDoModel(); }

// ---- timers and layout

void GuideMaskFrame::startShowTimer() {
    // A running timer is left alone, so a repeated start does not replay the closing of the hole.
    if (showTimer_) return;
    elapsed_ = 0;
    showTimer_ = Timer::getInstance()->setTimer(&GuideMaskFrame::onShowTick, this, kTickMs);
    onShowTick(0);  // the first layout, at once, once the id is kept
}

void GuideMaskFrame::stopShowTimer() {
    if (showTimer_) Timer::getInstance()->killTimer(showTimer_);
    showTimer_ = 0;
    elapsed_ = 0;
}

void GuideMaskFrame::onShowTick(double ms) {
    if (!getRootFrame()) {
        stopShowTimer();
        return;
    }
    elapsed_ += ms;
    // This stands before the pause check, so the input is also switched on while a ConfirmFrame
    // holds the layout.
    if (elapsed_ > kInputOnMs) {
        uiSys().setTouchEnabled(true);
        uiSys().setKeypadEnabled(true);
    }
    if (paused_) return;
    // Time runs on during a pause, so after a long one the hole is at its final size at once.
    layout(elapsed_ / kShrinkMs);
}

void GuideMaskFrame::layout(double p) {
    ui::Control* frame = getRootFrame();
    if (!frame) return;
    ui::Control* root = uiSys().rootWindow();
    const float halfW = root->width() / 2, halfH = root->height() / 2;
    if (ui::Control* t = target()) {
        const ui::Rect r = t->screenRect();
        // Stored relative to the root's centre: on a root 960 wide, a target from 700 to 800
        // without offset gives 750 - 480 = 270.
        centreX_ = (r.left + r.right) / 2 + offsetX_ - halfW;
        centreY_ = (r.top + r.bottom) / 2 + offsetY_ - halfH;
    } else {
        target_ = ObjectRef();  // a target that went away is dropped; the hole stays where it stood
    }
    // The margin shrinks linearly and p is capped at 1, so later ticks keep the base size. With a
    // base of 100 the width is 1900 at 0 ms, 1000 at 150 ms and 100 from 300 ms on.
    const double grow = grow_ * (1 - std::min(p, 1.0));
    const float w = static_cast<float>(baseW_ + grow), h = static_cast<float>(baseH_ + grow);
    // Repeated at every layout, so that a window raised later does not stay above the mask.
    frame->moveToFront();
    frame->setSize(w - 2, h - 2);
    frame->setPos(halfW + centreX_ + 1 - (w - 2) / 2, halfH + centreY_ + 1 - (h - 2) / 2);
    if (ui::Control* image = mElemList[kImage]) {
        image->setSize(w - 2, h - 2);
        image->setImage(image_);
    }
    frame->setCatchAllTouches(catchTouches_);
}

void GuideMaskFrame::present(bool on) {
    ui::Control* frame = getRootFrame();
    if (!frame) return;
    // Visibility, modal state and mask change together, so a hidden mask does not go on blocking
    // touches.
    frame->setVisible(on);
    frame->setModal(on, kGuideModalGroup);
    frame->setModalMask(on);
}

// ---- events

void GuideMaskFrame::listen(bool on) {
    // The flag keeps one registration per event and lets both onHide and onUnLoad switch it off.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        RegisterEvent(EventDefine::UI_SHOW, &GuideMaskFrame::onUiShow, this);
        RegisterEvent(EventDefine::UI_HIDE, &GuideMaskFrame::onUiHide, this);
    } else {
        UnRegisterEvent(EventDefine::UI_SHOW, &GuideMaskFrame::onUiShow, this);
        UnRegisterEvent(EventDefine::UI_HIDE, &GuideMaskFrame::onUiHide, this);
    }
}

void GuideMaskFrame::onUiShow(const Value& args) {
    // The pause also stops moveToFront, which would otherwise lift the mask over the confirm box
    // at the next tick.
    if (BaseWnd* w = windowOf(args); w && std::string(w->classname()) == "ConfirmFrame") paused_ = true;
}

void GuideMaskFrame::onUiHide(const Value& args) {
    if (BaseWnd* w = windowOf(args); w && std::string(w->classname()) == "ConfirmFrame") paused_ = false;
}

void GuideMaskFrame::onStateVanish() {
    // The state and window events stay registered here, otherwise the return would not be heard.
    present(false);
    stopShowTimer();
}

void GuideMaskFrame::onStateReturn() {
    present(true);
    // The stop reset the elapsed time, so the hole closes in from its wide size again.
    startShowTimer();
}

void GuideMaskFrame::setChapterMapSwipe(bool enable) {
    // Only a loaded chapter map has pages to lock; one that is gone has nothing left to give back.
    BaseWnd* map = WngMrg::getInstance()->findMadeWindow("CopyCardFrame");
    if (map && map->isLoaded()) map->layerCall("setTouchMoveEnable", Value(enable));
}

// ---- the declared error note

WindowDesc ErrorDoTipsFrame::describe() {
    using T = ui::ControlType;
    // The button fills the whole 300 by 80 frame, so a tap anywhere on the note closes it.
    return {
        .path = "Guide/ErrorDoTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE,
        .controls = {{.index_type = T::Button, .name = "note", .x = 0, .y = 0, .w = 300, .h = 80,
                      .titleKey = "GUIDE_ERROR_DO_TIPS", .font = "ht_20_cc", .scale_image = "tongYongXinXiDi_2",
                      .event_name = ui::UiEvent::MouseUp, .fun_index = &ErrorDoTipsFrame::onClickClose}},
    };
}

void ErrorDoTipsFrame::onLoad() {
    ui::Control* root = uiSys().rootWindow();
    mRootFrame->setSize(300, 80);
    mRootFrame->setPos((root->width() - 300) / 2, (root->height() - 80) / 2);
    mRootFrame->setLayer(ui::Layer::Effect);
    createControls();
}

void ErrorDoTipsFrame::onClickClose(const Value&) { hideWnd(); }

}  // namespace rpg
