/*
 * Shows a small modal bubble with a title and a formatted text. showTips stores both strings and
 * shows the window, onShow copies them into the controls, and onHide empties them again. setXY
 * places the frame and works once the frame exists.
 */
#include "game/ui/Pet/IntimateTaskTipsFrame.h"

#include <cmath>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc IntimateTaskTipsFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Pet/IntimateTaskTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
             .scale_image = "tongYongShuoMingKuang", .touchPassThrough = true},
            {.index_type = T::Label, .name = "title", .x = 0, .y = 6, .w = kWidth, .h = 40, .font = "ht_33_cc",
             .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "content", .x = 24, .y = 20, .w = 178, .h = 130,
             .touchPassThrough = true},
        },
    };
}

// ---- life

void IntimateTaskTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 76, 42);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    createControls();
    SetDoModelAutoClose(true);
}

void IntimateTaskTipsFrame::onShow() {
    BaseWnd::onShow();
    if (ui::Control* label = elem("title")) label->setTitle(title);
    if (auto* box = elem<ui::RichDisplayer>("content")) {
        // The box outlives a hide, so the previous text is removed before the new one is added.
        box->clear();
        const XmlStyle style{.default_color = "white", .defalut_font = "ht_20_lc", .no_change_font = true};
        box->addText(XmlConverter::parseText(content, style));
        box->scrollToLastRow();
        box->scrollToTop();
    }
}

void IntimateTaskTipsFrame::onHide() {
    // Showing the window later without showTips gives an empty bubble, not the last milestone's
    // text.
    title.clear();
    content.clear();
    BaseWnd::onHide();
}

// ---- operations

void IntimateTaskTipsFrame::showTips(const std::string& t, const std::string& c) {
    // Stored before the show, because onShow reads them.
    title = t;
    content = c;
    showWnd();
}

void IntimateTaskTipsFrame::setXY(float x, float y) {
    if (!mRootFrame) return;
    // Turns the bottom middle into the top left corner: for (300, 500) the frame goes to 300 - 109
    // = 191 and 500 - 170 = 330.
    mRootFrame->setPos(x - std::floor(kWidth / 2), y - kHeight);
}

}  // namespace rpg
