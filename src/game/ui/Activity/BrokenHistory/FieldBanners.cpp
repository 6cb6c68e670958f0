/*
 * Runs the field's small overlays: a banner that slides in and out, a tip that hides itself after
 * a while, and a leave button. The sliding banner is driven by two actions made at load, the
 * second of which ends by hiding the window. The tip banner remembers its last content and
 * compares each refresh with it, while a timer limits how long it stays. The tip and leave windows
 * split shared behaviour from the part that varies, which is the tip's source or the tap's
 * handler.
 */
#include "game/ui/Activity/BrokenHistory/FieldBanners.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
}  // namespace

// ---- the trial banner

WindowDesc TestPalyRobberTipsFrame::describe() {
    return {
        .path = "Activity/BrokenHistory/TestPalyRobberTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ImageBox, .name = "bg", .x = 0, .y = (kHeight - kStripH) / 2, .w = kWidth, .h = kStripH,
             .image = "hunDunBiaoTiLan", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "text", .x = 20, .y = (kHeight - kStripH) / 2 + 10, .w = kWidth - 40,
             .h = kStripH - 20, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
        },
    };
}

void TestPalyRobberTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterTop, 0, kY);
    // The banner lies in the modal layer, so it and its controls let touches through; otherwise
    // the strip would block what is under it.
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // Offsets are relative to the centred top alignment, so 0 is the middle. The banner enters
    // from -kWidth to 0 and leaves from 0 to kWidth, moving left to right both times.
    auto slide = [this](float from, float to, ActionHandler end) {
        return MoveAlignAction::New(mRootFrame, kSlideMs,
                                    Value::record({{"startX", from}, {"startY", kSlideY}, {"endX", to}, {"endY", kSlideY},
                                                   {"align", static_cast<int>(ui::Align::CenterTop)},
                                                   {"moveType", "inertional"}}),
                                    std::move(end), this);
    };
    in_ = slide(-kWidth, 0, {});
    out_ = slide(0, kWidth, &BaseWnd::hideWnd);
    // The default text only fills a gap: a text set earlier is kept when the window loads again.
    if (text_.empty()) text_ = Localize_cns("FINAL_BOSS_TIPS1");
    writeText();
}

void TestPalyRobberTipsFrame::onUnLoad() { dropSlides(); }

void TestPalyRobberTipsFrame::dropSlides() {
    // Nulls the members through their addresses, so a second call deletes nothing and later null
    // tests hold.
    for (MoveAlignAction** a : {&in_, &out_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

void TestPalyRobberTipsFrame::onShow() {
    BaseWnd::onShow();
    // During a fight the banner hides again before the slide-in starts and before the frame is
    // made visible here.
    if (FightSystem::getInstance()->isFight()) {
        hideWnd();
        return;
    }
    if (in_) in_->run();
    mRootFrame->setVisible(true);
}

// The slides go on: a slide-out under way still ends in a hide, which then changes nothing.
void TestPalyRobberTipsFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void TestPalyRobberTipsFrame::SetContext(const std::string& text, const Value& color) {
    // Loading comes first because the slides and the text control are made in onLoad. That load
    // may write the default text, which the writeText below then replaces.
    loadWnd();
    text_ = text, color_ = color;
    // Setting a text also starts the slide-out, whose end hides the window.
    if (out_) out_->run();
    writeText();
}

void TestPalyRobberTipsFrame::writeText() {
    auto* box = elem<ui::RichDisplayer>("text");
    if (!box) return;
    // A colour that is not text, nil included, falls back to white.
    const XmlStyle style{.default_color = color_.isText() ? color_.toString() : "white",
                         .defalut_font = "ht_24_lc_stroke_ublack"};
    // Clearing first keeps an earlier text from staying above the new one.
    box->clear();
    box->addText(XmlConverter::parseText(text_, style));
    box->scrollToLastRow();
}

void TestPalyRobberTipsFrame::SetLayer(ui::Layer layer) {
    loadWnd();
    mRootFrame->setLayer(layer);
}

void TestPalyRobberTipsFrame::SetFrameXY(float X, float Y) {
    loadWnd();
    mRootFrame->setAlignOffset(X, Y);
}

void TestPalyRobberTipsFrame::FrameHideAction() {
    if (in_) in_->stop();
    if (out_) {
        // Stopping first restarts a slide-out already under way. It starts at offset 0, wherever a
        // stopped slide-in had got to.
        out_->stop();
        out_->run();
    }
}

// ---- the announcement banners

void FieldTipsBanner::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterTop, 0, kY);
    mRootFrame->setTouchPassThrough(true);
    ui_util::CreateElem({{.index_type = T::ImageBox, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
                          .scale_image = "liaoTianDi", .touchPassThrough = true},
                         {.index_type = T::RichDisplayer, .name = "tips", .x = 10, .y = 0, .w = kWidth - 20, .h = kHeight,
                          .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true}},
                        mRootFrame, mElemList, this);
}

void FieldTipsBanner::onUnLoad() { stopTimer(); }

void FieldTipsBanner::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    onRefresh();
}

void FieldTipsBanner::onHide() {
    stopTimer();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

Value FieldTipsBanner::layerCall(const std::string& operation, const Value& args) {
    if (operation != "onRefresh") return BaseWnd::layerCall(operation, args);
    // A hidden banner skips the refresh and leaves tip_ as it was, so an unseen tip still counts
    // as new at the next show.
    if (isVisible()) onRefresh();
    return Value();
}

void FieldTipsBanner::onRefresh(const Value&) {
    const Value tip = tipsContent();
    // A tip equal to the last one hides the banner instead of repeating it. The contents A, A, B
    // give shown, hidden, shown.
    if (tip == tip_) {
        hideWnd();
        return;
    }
    // Stored before the nil test on purpose: a nil in between resets the memory, so A, nil, A
    // shows A twice.
    tip_ = tip;
    if (tip.isNil()) {
        hideWnd();
        return;
    }
    if (auto* line = elem<ui::RichDisplayer>("tips")) {
        static const XmlStyle style{.default_color = "cyan", .defalut_font = "ht_20_lc_stroke_ublack"};
        line->clear();
        line->addText(XmlConverter::parseText(tip.toString(), style));
    }
    // Ends the previous tip's timer, which would otherwise cut the new tip short; each new tip
    // gets the full kShowMs.
    stopTimer();
    timer_ = Timer::getInstance()->setTimer(&FieldTipsBanner::onTimer, this, kShowMs);
}

void FieldTipsBanner::onTimer(double) {
    stopTimer();
    hideWnd();
}

void FieldTipsBanner::stopTimer() {
    // Only a timer still running is killed, and 0 stands for none, so repeated calls from hide,
    // unload and the timer itself do nothing more.
    if (timer_ && Timer::getInstance()->isRunning(timer_)) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

WindowDesc BrokenHistroyTipsFrame::describe() {
    return {.path = "Activity/BrokenHistory/BrokenHistroyTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

Value BrokenHistroyTipsFrame::tipsContent() const {
    auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    // Without the activity the content is nil, which onRefresh answers by hiding.
    return field ? field->getTipsContent() : Value();
}

// ---- the leave buttons

WindowDesc FieldLeaveButton::leaveDesc(const char* path, EventHandler tap) {
    return {.path = path,
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::Button, .name = "leave_btn", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
                          .image = "anNiu6_default", .event_name = E::MouseUp, .fun_index = std::move(tap)}}};
}

void FieldLeaveButton::onLoad() {
    // Puts the button's right edge 10 inside the design width, whatever kWidth is.
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, DESIGN_WIDTH - kWidth - 10, kY);
    createControls();
}

void FieldLeaveButton::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
}

void FieldLeaveButton::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

WindowDesc LeaveButtonFrame::describe() {
    return leaveDesc("Activity/BrokenHistory/LeaveButtonFrame", &LeaveButtonFrame::onClickLeave);
}

void LeaveButtonFrame::onClickLeave(const Value&) {
    // The tap leaves the walk out to the activity and does nothing when there is none; the button
    // itself stays shown.
    if (auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory)) field->FindLeaveNpc();
}

}  // namespace rpg
