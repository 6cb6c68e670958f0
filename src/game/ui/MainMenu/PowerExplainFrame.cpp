/*
 * Fills a fixed-size popup with a localized title and a rich text body. onLoad dresses the root
 * frame in a template and makes the described controls once per load, while each onShow makes the
 * frame modal again and has onRefresh write both texts anew. The close button ends in hideWnd.
 */
#include "game/ui/MainMenu/PowerExplainFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
}  // namespace

WindowDesc PowerExplainFrame::describe() {
    return {.path = "MainMenu/PowerExplainFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::RichDisplayer, .name = "body", .x = 30, .y = 90, .w = kWidth - 60, .h = 280}}};
}

void PowerExplainFrame::onLoad() {
    // The assignment replaces the whole of mElemList, so it stands before the close_btn lookup and
    // before createControls().
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &PowerExplainFrame::onClickClose, this);
    createControls();
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
}

void PowerExplainFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    onRefresh();
}

void PowerExplainFrame::onHide() {
    // The root frame may be absent here; the base class is still told of the hide.
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void PowerExplainFrame::onRefresh() {
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("TILIHUIFUSHUOMING"));
    auto* body = elem<ui::RichDisplayer>("body");
    if (!body) return;
    body->clear();
    body->addText(XmlConverter::parseText(Localize_cns("JUNBUTILISHUOMING"),
                                          {.default_color = "oldlace", .defalut_font = "ht_22_lc"}));
    // The height is measured from the rows just added, so this must follow addText. A text of 400
    // makes the body 410 high, whatever describe() gave it.
    body->setSize(body->width(), body->allRowsHeight() + 10);
}

void PowerExplainFrame::onClickClose(const Value&) { hideWnd(); }

}  // namespace rpg
