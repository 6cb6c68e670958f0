/*
 * Shows a title and a rich text in a popup that slides in and out. showTips() stores both strings
 * and shows the window, onShow() writes them into the controls, and the close button starts the
 * slide out through slides_, which was given hideWnd in onLoad().
 */
#include "game/ui/Pet/SubordinateIntroductionFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kW = 650, kH = 494;
}  // namespace

// The frame, its title and its close button come from the template.
WindowDesc SubordinateIntroductionFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Pet/SubordinateIntroductionFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "content", .x = 32, .y = 110, .w = 586, .h = 258},
        },
    };
}

// ---- life

void SubordinateIntroductionFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &SubordinateIntroductionFrame::onClickClose, this);
    // Made after the template is applied, since mRootFrame gets its look and size there.
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void SubordinateIntroductionFrame::onUnLoad() { slides_.drop(); }

void SubordinateIntroductionFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    if (ui::Control* label = elem("title")) label->setTitle(title);
    ShowPopupText(elem<ui::RichDisplayer>("content"), content, 18, "ht_24_lc");
}

void SubordinateIntroductionFrame::onHide() {
    slides_.hide();
    // Both strings are emptied on each hide, so a show that does not go through showTips() finds
    // no text left from the one before.
    title.clear();
    content.clear();
    BaseWnd::onHide();
}

// ---- operations and handlers

void SubordinateIntroductionFrame::showTips(const std::string& t, const std::string& c) {
    title = t;
    content = c;
    showWnd();
}

void SubordinateIntroductionFrame::onClickClose(const Value&) { slides_.slideOut(); }

}  // namespace rpg
