/*
 * Shows a modal, centred window with a zoom on opening and closing. A tap on close starts the hide
 * zoom, whose callback onZoomedOut then really hides the window; closing_ marks the time between
 * the two.
 */
#include "game/ui/Activity/AbsoZone/AbsoZonePassFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIItemList.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr int kPassCells = 3;
}  // namespace

WindowDesc AbsoZonePassFrame::describe() {
    return {.path = "Activity/AbsoZone/AbsoZonePassFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "tips", .x = 40, .y = 96, .w = kW - 80, .h = 40, .titleKey = "ABSOZONE_HUODEDAOJU",
                 .font = "ht_24_cc_stroke_ublack", .color = "navajowhite"},
            }};
}

void AbsoZonePassFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* c = mElemList["title"]) c->setTitle(format(Localize_cns("ABSOZONE_GONGXITONGGUAN"), 3));
    if (ui::Control* c = mElemList["close_btn"]) ui_util::SubscribeEvent(c, E::MouseUp, &AbsoZonePassFrame::onClickClose, this);
    createControls();
    std::vector<ui::Rect> cells;
    // Cells are 100 wide on a step of 130, so they start at 70, 200 and 330.
    for (int k = 0; k < kPassCells; ++k) cells.push_back(ui::Rect::xywh(70 + static_cast<float>(k) * 130, 160, 100, 100));
    items_ = UIItemList::New(mRootFrame, nullptr, mElemList, cells, "");
    zoom_ = FrameZoomAction::New(mRootFrame, &AbsoZonePassFrame::onZoomedOut, this);
}

void AbsoZonePassFrame::onUnLoad() {
    if (zoom_) Delete(zoom_);
    zoom_ = nullptr;
    if (items_) Delete(items_);
    items_ = nullptr;
}

void AbsoZonePassFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    if (zoom_) zoom_->runShowAction();
}

void AbsoZonePassFrame::onHide() {
    // Reset here so that the window can be closed again after its next showing, however it was
    // hidden.
    closing_ = false;
    if (zoom_) zoom_->stop();
    if (mRootFrame) mRootFrame->setModal(false);
    BaseWnd::onHide();
}

void AbsoZonePassFrame::onClickClose(const Value&) {
    // Further taps while the hide zoom runs are ignored, so it is not started twice. Without a
    // zoom action the window hides at once.
    if (closing_) return;
    closing_ = true;
    if (zoom_) zoom_->runHideAction();
    else hideWnd();
}

void AbsoZonePassFrame::onZoomedOut(Object*) { hideWnd(); }

}  // namespace rpg
