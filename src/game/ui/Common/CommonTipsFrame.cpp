/*
 * Shows a small tooltip sized to its text and placed next to an anchor control. showCommonTips
 * stores the title, the text and the anchor before it calls showWnd, because onShow reads all
 * three from the members. onShow lays the text out first, since the box height decides whether the
 * tooltip fits above the anchor. The touch-release listener is registered in onShow and removed in
 * onHide.
 */
#include "game/ui/Common/CommonTipsFrame.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "game/logic/EventDefine.h"
#include "game/logic/LayerClass.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc CommonTipsFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Common/CommonTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = 80,
             .scale_image = "tongYong_tipsbg"},
            {.index_type = T::RichDisplayer, .name = "rd", .parent = "bg", .x = 20, .y = 20, .w = 235, .h = 30},
        },
    };
}

void CommonTipsFrame::onLoad() {
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
}

void CommonTipsFrame::showCommonTips(const std::string& t, const std::string& c, ui::Control* control) {
    title = t;
    content = c;
    window = ObjectRef(control);
    showWnd();
}

void CommonTipsFrame::onShow() {
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, &CommonTipsFrame::onMouseUp, this);
    BaseWnd::onShow();
    auto* rd = elem<ui::RichDisplayer>("rd");
    ui::Control* bg = mElemList["bg"];
    if (!rd || !bg) return;

    const std::string text = "#saddlebrown_20 " + title + "#br" + "#ublack" + content;
    // The box goes back to its full width before the text is laid out, because the end of this
    // method narrows it to the widest row.
    rd->setSize(235, 30);
    rd->clear();
    rd->addText(XmlConverter::parseText(text, {.defalut_font = "ht_18_cc"}));
    // The minimum of 40 keeps the background at least 80 high. Rows 100 high give a background of
    // 140.
    const float h = std::max(40.0f, rd->allRowsHeight());
    float w = 0;
    for (const auto& row : rd->rows()) w = std::max(w, row.width);
    if (w == 0) {
        hideWnd();
        return;
    }
    const float boxH = h + 40;
    mRootFrame->setSize(kWidth, boxH);
    bg->setSize(kWidth, boxH);
    rd->setSize(w + 5, h + 10);
    rd->scrollToLastRow();

    // Placed in the design space from the anchor's place on the screen; without an anchor, centred.
    ui::Rect anchor{DESIGN_WIDTH / 2.0f, DESIGN_HEIGHT / 2.0f, DESIGN_WIDTH / 2.0f, DESIGN_HEIGHT / 2.0f};
    if (ui::Control* a = ui::controlOf(Value(window))) anchor = a->screenRect();
    const float ax = anchor.left, ay = anchor.top, aw = anchor.right - anchor.left, ah = anchor.bottom - anchor.top;
    // The floor of zero keeps the clamp bounds in order when the box is taller than the design
    // space.
    const float maxTop = std::max(0.0f, DESIGN_HEIGHT - boxH);
    const float left = std::clamp(ax + aw / 2 - kWidth / 2, 0.0f, DESIGN_WIDTH - kWidth);
    float top = std::clamp(ay - kGap - boxH, 0.0f, maxTop);
    // The first clamp can push the box down over the anchor. With a box 80 high, an anchor top of
    // 100 gives 0 and the box stays above; an anchor from 60 to 100 also gives 0, but 80 is past
    // 40, so the box goes below, at 120.
    if (top + boxH > ay - kGap) top = std::clamp(ay + ah + kGap, 0.0f, maxTop);
    mRootFrame->setPos(left, top);
}

void CommonTipsFrame::onHide() {
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, &CommonTipsFrame::onMouseUp, this);
    BaseWnd::onHide();
}

void CommonTipsFrame::onMouseUp(const Value&) { hideWnd(); }


}  // namespace rpg
