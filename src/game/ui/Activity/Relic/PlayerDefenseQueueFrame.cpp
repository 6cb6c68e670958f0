/*
 * Fills a popup with up to six pet icons and a centred force line. The opener's data is stored
 * first and the window shown after it, because onShow paints straight from the stored queue and
 * force. The icon boxes are made once in onLoad, reused by each paint and deleted in onUnLoad.
 */
#include "game/ui/Activity/Relic/PlayerDefenseQueueFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kQueueIconW = 110, kQueueIconH = 110, kQueueIconStep = 122;
constexpr float kQueueRightX = 225, kQueueLeftX = 85, kQueueIconsY = 40;
constexpr float kQueueForceY = 420;
}  // namespace

WindowDesc PlayerDefenseQueueFrame::describe() {
    return {.path = "Activity/Relic/PlayerDefenseQueueFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::RichDisplayer, .name = "force_line", .x = 0, .y = kQueueForceY, .w = kW, .h = 36,
                 .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER, .touchPassThrough = true},
            }};
}

void PlayerDefenseQueueFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* plate = mElemList["title_bg"]) plate->setVisible(false);
    createControls();
    for (int i = 1; i <= kSlots; ++i) {
        // Slots fill two columns of three from the top. Slot 5 goes left: x is 85, and (5 - 1) % 3
        // = 1 gives y = 40 + 122 = 162.
        const float x = i <= 3 ? kQueueRightX : kQueueLeftX;
        const float y = kQueueIconsY + kQueueIconStep * static_cast<float>((i - 1) % 3);
        boxes_[i - 1] = UIPetIconBox::New(this, slotName(i), ui::Rect::xywh(x, y, kQueueIconW, kQueueIconH), false);
        boxes_[i - 1]->createIconImageBox(mRootFrame, mElemList);
    }
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &PlayerDefenseQueueFrame::onClickClose, this);
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &PlayerDefenseQueueFrame::onClickClose, this);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void PlayerDefenseQueueFrame::onUnLoad() {
    for (UIPetIconBox*& box : boxes_) {
        if (box) Delete(box);
        // The cleared pointer makes paint skip the box instead of using a deleted one.
        box = nullptr;
    }
    slides_.release();
}

void PlayerDefenseQueueFrame::setQueueInfoAndShow(const std::vector<int64_t>& list, const Value& totalForce) {
    // Resetting to six zeros first keeps pets of an earlier, longer list from showing through.
    // Entries past the sixth are dropped, so paint can index all the slots.
    queue_.assign(kSlots, 0);
    for (size_t i = 0; i < list.size() && i < queue_.size(); ++i) queue_[i] = list[i];
    force_ = totalForce.toInteger(0);
    showWnd();
}

void PlayerDefenseQueueFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    paint();
}

void PlayerDefenseQueueFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

void PlayerDefenseQueueFrame::onClickClose(const Value&) {
    // The window is hidden directly only when out() returns false; otherwise the hiding is left to
    // the slide, which was given hideWnd in onLoad.
    if (!slides_.out()) hideWnd();
}

void PlayerDefenseQueueFrame::paint() {
    for (int i = 1; i <= kSlots; ++i) {
        UIPetIconBox* box = boxes_[i - 1];
        if (!box) continue;
        // Emptied even when a pet follows, since a slot that is now 0 would otherwise keep the
        // icon of the last showing.
        box->emptyIcon(Value(i));
        if (queue_[static_cast<size_t>(i - 1)] != 0) box->setPetIcon(queue_[static_cast<size_t>(i - 1)], PetIconType::PET);
    }
    auto* line = elem<ui::RichDisplayer>("force_line");
    if (!line) return;
    line->clear();
    line->addText(XmlConverter::parseText("#white_24" + Localize_cns("ZHANLI") + "#orange24" + std::to_string(force_)));
    line->setPos((kW - line->layoutWidth()) / 2, line->y());
}

}  // namespace rpg
