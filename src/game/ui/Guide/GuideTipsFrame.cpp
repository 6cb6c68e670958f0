/*
 * Keeps one tutorial step as plain fields and turns them into a placed text bubble. setTipsData
 * only stores the step and marks the text stale; layout() does the visible work, run at once by
 * startTimer and then on each 20 ms tick. A pass writes the text if it is stale, measures it,
 * sizes the bubble around it, and places the frame inside a host window, beside a target control
 * or at the step's offsets. Showing and the end of a battle start the timer; hiding, unloading and
 * vanishing stop it.
 */
#include "game/ui/Guide/GuideTipsFrame.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ConfigStore.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/GuideSystem.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kArrowSize = 30;

// The design screen the tip keeps inside: launch.ini, section launch.
ui::Size designScreen() {
    // A missing width or height in the file falls back to a 640 by 960 screen.
    auto& config = engine::engine().config();
    return {static_cast<float>(config.getInt("launch.ini", "launch", "designWidth", 640)),
            static_cast<float>(config.getInt("launch.ini", "launch", "designHeight", 960))};
}
}  // namespace

WindowDesc GuideTipsFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Guide/GuideTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ImageBox, .name = "bg", .x = 0, .y = 0, .w = 164, .h = 116,
             .scale_image = "tongYongXinXiDi_2", .messageFlag = 0u},
            {.index_type = T::ImageBox, .name = "bg_arrow", .x = 0, .y = 0, .w = kArrowSize, .h = kArrowSize,
             .scale_image = "zhiYinTiShiKuang02", .messageFlag = 0u, .visible = false, .overflow = true},
            {.index_type = T::RichDisplayer, .name = "content", .x = 15, .y = 10, .w = 300, .h = 200,
             .font = "ht_20_cc", .messageFlag = 0u, .displayFlags = ui::TEXT_TOP | ui::TEXT_VREVERSE,
             .overflow = true},
        },
    };
}

// The controls hand every touch to the frame, whose mouse-up closes a tip that may be closed.

// ---- life

void GuideTipsFrame::onLoad() {
    mRootFrame->setSize(164, 116);
    createControls();
    // Freshly made controls hold no text, so the first layout must write it even when the step has
    // not changed.
    textStale_ = true;
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseUp, &GuideTipsFrame::onClickTipsEvent, this);
}

void GuideTipsFrame::onUnLoad() { watchStates(false), stopTimer(); }

void GuideTipsFrame::onShow() {
    BaseWnd::onShow();
    watchStates(true);
    // present(true) has to come before startTimer, which runs a layout at once. That layout may
    // hide the tip for lack of content, and a later present(true) would make the frame visible
    // again.
    present(true);
    startTimer();
}

void GuideTipsFrame::onHide() {
    watchStates(false);
    present(false);
    stopTimer();
    BaseWnd::onHide();
}

// ---- the step

void GuideTipsFrame::setTipsData(const Value& param, ui::Control* window) {
    content_ = param.get("content");
    textStale_ = true;
    type_ = param.get("type").isText() ? param.get("type").text() : "tongYongXinXiDi_2";
    contentW_ = static_cast<float>(param.get("content_w").toNumber(200));
    offsetX_ = static_cast<float>(param.get("offsetX").toNumber(100));
    offsetY_ = static_cast<float>(param.get("offsetY").toNumber(100));
    windoxPos_ = param.get("windox_pos").isText() ? param.get("windox_pos").text() : "Center";
    font_ = param.get("font").isText() ? param.get("font").text() : "ht_20_cc";
    // The guide type decides both ways of handling input: 0 gives a tip that a tap closes and that
    // is not modal, above 0 a modal tip that a tap leaves open.
    guideType_ = static_cast<int>(param.get("guideType").toInteger(0));
    touchClose_ = guideType_ == 0;
    // Targets of the previous step are dropped first, so the early returns below leave a tip
    // placed by its offsets alone.
    attached_ = ObjectRef(), pointed_ = ObjectRef(), dir_.clear();
    if (window) Log::Debug("window:%s", window->name());
    const Value pointing = param.get("pointingInfo");
    auto dirOf = [&pointing] { return pointing.get("dir").isText() ? pointing.get("dir").text() : "left"; };
    // A window passed in goes before any lookup in the record. With pointingInfo it becomes the
    // control to point at; without it, the parent the bubble is put into.
    if (window) {
        if (pointing.isTable()) pointed_ = ObjectRef(window), dir_ = dirOf();
        else attached_ = ObjectRef(window);
        return;
    }
    if (!pointing.isTable()) return;
    ui::Control* control = nullptr;
    // The target is looked for in a fixed order: windowInfo, then the control in pointingInfo,
    // then its windowName as a path from the root window. A windowInfo that finds nothing ends the
    // search without trying the other two.
    if (const Value info = param.get("windowInfo"); !info.isNil()) {
        control = UI_GetWindowByInfo(info);
        if (!control) {
            Log::Error("windowInfo Error  window can't find ");
            return;
        }
    } else if (ui::Control* given = ui::controlOf(pointing.get("window"))) {
        control = given;
    } else if (pointing.get("windowName").isText()) {
        control = ui::UiSystem::get().rootWindow()->findByPath(pointing.get("windowName").text());
    }
    pointed_ = ObjectRef(control);
    // The direction is kept even when no control was found: "up" then still gives the arrow
    // layout, but the position comes from the offsets.
    dir_ = dirOf();
}

void GuideTipsFrame::setTipsDataFrom(const Value& args) { setTipsData(args.get(1), ui::controlOf(args.get(2))); }

Value GuideTipsFrame::overlayCall(const std::string& operation, const Value&, bool& handled) {
    handled = true;
    if (operation == "onClickTips") onClickTips();
    else if (operation == "onGameNetFalseEvent") onGameNetFalseEvent();
    else handled = false;
    return Value();
}

ui::Control* GuideTipsFrame::pointed() const { return ui::controlOf(Value(pointed_)); }

// ---- operations

void GuideTipsFrame::onClickTips() {
    if (!touchClose_) return;
    hideWnd();
    unLoadWnd();
}

void GuideTipsFrame::onGameNetFalseEvent() {
    hideWnd();
    unLoadWnd();
}

// ---- timer and layout

void GuideTipsFrame::startTimer() {
    // A running timer is left alone, so a return after a battle cannot add a second one to that of
    // onShow.
    if (timer_) return;
    // The first layout runs once the id is kept, so a layout that hides the tip stops this timer.
    timer_ = Timer::getInstance()->setTimer(&GuideTipsFrame::onLayoutTick, this, kTickMs);
    onLayoutTick(0);
}

void GuideTipsFrame::stopTimer() {
    if (timer_) Timer::getInstance()->killTimer(timer_);
    // Zero means no timer; it lets startTimer work again and makes a repeated stop harmless.
    timer_ = 0;
}

void GuideTipsFrame::onLayoutTick(double) {
    if (!getRootFrame()) {
        stopTimer();  // the window it sat in took the frame with it
        return;
    }
    layout();
}

void GuideTipsFrame::present(bool on) {
    ui::Control* frame = getRootFrame();
    if (!frame) return;
    frame->setVisible(on);
    frame->setModal(on && guideType_ > 0, kGuideModalGroup);
}

void GuideTipsFrame::layout() {
    ui::Control* frame = getRootFrame();
    if (!frame) return;
    if (!content_.isText() && !content_.isNumber()) {
        hideWnd();
        return;
    }
    auto* text = elem<ui::RichDisplayer>("content");
    ui::Control* bg = mElemList["bg"];
    ui::Control* arrow = mElemList["bg_arrow"];
    if (!text || !bg || !arrow) return;
    bg->setImage(type_);
    // The wrapping width has to be set before the text is added. Ticks with unchanged text skip
    // this part and only measure and place.
    if (textStale_) {
        text->setSize(contentW_, 200);
        text->clear();
        text->addText(XmlConverter::parseText(content_.toString(), {.defalut_font = font_, .no_change_font = true}));
        text->scrollToLastRow();
        textStale_ = false;
    }
    const float tw = text->layoutWidth(), th = text->allRowsHeight();
    text->setSize(tw + 5, th + 5);

    const bool up = dir_ == "up";
    float w = 0, h = 0;
    // The upper layout leaves room for the arrow. A text of 150 by 40 gives a frame of 200 by 100
    // and a bubble 90 high, with a 30 wide arrow at (85, 73). A text 10 high would give 60, so the
    // bubble is raised to 73.
    if (up) {
        w = tw + 50, h = th + 60;
        const float b = std::max(th + 50, kMinUpBubble);
        text->setPos(25, 15);
        bg->setPos(1, -5);
        bg->setImage("zhiYinTiShiKuang01");
        bg->setSize(w + 3, b);
        arrow->setPos((w - arrow->width()) / 2, b - 17);
    } else {
        w = tw + 20, h = th + 20;
        text->setPos(15, 10);
        bg->setPos(0, 0);
        bg->setSize(w, h);
    }
    arrow->setImage("zhiYinTiShiKuang02");
    arrow->setVisible(up);
    frame->setSize(w, h);
    frame->setModal(guideType_ > 0, kGuideModalGroup);  // a new step may change it while shown

    float x = offsetX_, y = offsetY_;
    ui::Control* host = ui::controlOf(Value(attached_));
    ui::Control* target = pointed();
    if (host) {
        if (frame->parent() != host) host->addChild(frame);
    } else if (target) {
        const ui::Rect r = target->screenRect();
        // The target replaces the offsets with a point meant for the bubble's centre, which the
        // "Center" anchor below turns into a corner. For "left", a target edge at 300 and a width
        // of 200 give x = 200, then 100 after the anchor, so the bubble ends at the target's edge.
        // A direction other than left, up or right puts it below.
        const float cx = r.left, cy = r.top, cw = r.width(), ch = r.height();
        if (dir_ == "left") x = cx - w / 2, y = cy + ch / 2;
        else if (up) x = cx + cw / 2, y = cy - (h - 10) / 2;
        else if (dir_ == "right") x = cx + cw + w / 2, y = cy + ch / 2;
        else x = cx + cw / 2, y = cy + ch + (h - 10) / 2;
    }
    const ui::Point anchor = anchorOffset(windoxPos_, w, h);
    x += anchor.x, y += anchor.y;
    if (host) {
        // Inside its window the tip keeps its place there; the screen edges are the window's matter.
        frame->setPos(x, y);
        return;
    }
    // Without a host the frame must sit in the root window, since x and y are screen positions
    // from here on; this also takes it out of an earlier step's host.
    if (frame->parent() != ui::UiSystem::get().rootWindow()) ui::UiSystem::get().rootWindow()->addChild(frame);
    const ui::Size screen = designScreen();
    // The arrow moves against the bubble's correction and so stays over the target. At x = -20 the
    // bubble moves 20 right and the arrow 20 left within it; at x = 500 with width 200 on a 640
    // screen, the bubble goes to 440 and the arrow 60 right.
    if (x < 0) arrow->setPos(arrow->x() + x, arrow->y()), x = 0;
    if (x + w > screen.w) arrow->setPos(arrow->x() + (x + w - screen.w), arrow->y()), x = screen.w - w;
    if (y < 0) y = 0;
    // The lower edge may overhang the screen by 10: a frame 100 high on a 960 screen stops at y =
    // 870.
    if (y + (h - 10) > screen.h) y = screen.h - (h - 10);
    frame->setPos(x, y);
}

// ---- battles and story scenes

void GuideTipsFrame::onStateVanish() {
    present(false);
    stopTimer();
}

void GuideTipsFrame::onStateReturn() {
    present(true);
    startTimer();
}

}  // namespace rpg
