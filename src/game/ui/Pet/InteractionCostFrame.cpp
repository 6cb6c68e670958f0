/*
 * Floats the cost of an interaction up the screen as a coin and a negative number, then hides
 * itself. The event reaches showCostTips, which stores the cost and shows the window; onShow draws
 * it and starts the rise, and the end of the rise calls hideWnd. The cost has to be stored before
 * showing, because draw reads it from the member.
 */
#include "game/ui/Pet/InteractionCostFrame.h"

#include <cmath>

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kCoinSize = 36, kGap = 4, kPad = 10;
}  // namespace

WindowDesc InteractionCostFrame::describe() {
    return {
        .path = "Pet/InteractionCostFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .init = true,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
             .scale_image = "tips_xinXiDiTiao", .touchPassThrough = true},
            {.index_type = T::Label, .name = "coin", .x = 0, .y = 2, .w = kCoinSize, .h = kCoinSize,
             .scale_image = "jinBi", .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "number", .x = 0, .y = 0, .w = 300, .h = kHeight,
             .touchPassThrough = true},
        },
    };
}

// ---- life

void InteractionCostFrame::init(Args&) { listen(true); }

// The pointer is cleared after deletion, so this and onUnLoad can both run, in either order,
// without deleting the action twice.
void InteractionCostFrame::destory() {
    listen(false);
    if (rise_) Delete(rise_);
    rise_ = nullptr;
}

void InteractionCostFrame::listen(bool on) {
    // Keeps registering and unregistering in pairs: a repeated call with the same state does
    // nothing.
    if (on == listening_) return;
    listening_ = on;
    if (on) RegisterEvent(EventDefine::SHOW_INTERACTION_COST, &InteractionCostFrame::showCostTips, this);
    else UnRegisterEvent(EventDefine::SHOW_INTERACTION_COST, &InteractionCostFrame::showCostTips, this);
}

void InteractionCostFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, kFromY);
    mRootFrame->setLayer(ui::Layer::Effect);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // Made once per load and run again at each showing. It starts at the same kFromY that the
    // frame is placed at above.
    rise_ = MoveAction::New(mRootFrame, kRiseMs,
                            Value::record({{"startX", 0}, {"startY", kFromY}, {"endX", 0}, {"endY", kToY},
                                           {"moveType", "inertional"}}),
                            &BaseWnd::hideWnd, this);
}

// Its registration ends with the state that unloads it.
void InteractionCostFrame::onUnLoad() {
    listen(false);
    if (rise_) Delete(rise_);
    rise_ = nullptr;
}

void InteractionCostFrame::onShow() {
    BaseWnd::onShow();
    draw();
    if (rise_) rise_->run();
}

void InteractionCostFrame::onHide() {
    if (rise_) rise_->stop();
    BaseWnd::onHide();
}

// ---- the float

void InteractionCostFrame::showCostTips(const Value& args) {
    cost = args["cost"].toInteger();
    // A new cost during the rise hides the window first, so that showWnd starts a fresh showing
    // with the new number from the bottom.
    if (isLoaded() && isVisible()) {
        if (rise_) rise_->stop();
        hideWnd();
    }
    showWnd();
}

// The coin and the number, centred across the strip as one group over a backing 10 points wider on
// each side.
void InteractionCostFrame::draw() {
    ui::Control* number = elem("number");
    if (!number) return;
    // Drawn first because its size decides the layout. A cost of 50 appears as -50.
    const auto [w, h] = ui_util::DrawImageBoxNumberString(number, "num2_", Value(-cost));
    // For a number 60 wide the group is 36 + 4 + 60 = 100, the number starts 40 right of the coin,
    // and the backing is 120 wide.
    const float group = kCoinSize + kGap + w;
    const float left = std::floor((kWidth - group) / 2);
    if (ui::Control* coin = elem("coin")) coin->setPos(left, (kHeight - kCoinSize) / 2);
    number->setSize(w, h);
    number->setPos(left + kCoinSize + kGap, std::floor((kHeight - h) / 2));
    if (ui::Control* bg = elem("bg")) {
        bg->setPos(left - kPad, 0);
        bg->setSize(group + 2 * kPad, kHeight);
    }
}

}  // namespace rpg
