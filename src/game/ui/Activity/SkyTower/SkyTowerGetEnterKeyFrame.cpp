/*
 * Implements two small modal windows: a notice that zooms in with an item's picture and name and
 * closes itself, and a scrollable page of rules closed by a button. The notice is fed through
 * setShowInfo, which stores the texts and shows the window; onShow copies them into the controls
 * and starts the zoom and the closing timer. The rules page builds its text once per load, and
 * showing or hiding it merely switches visibility and modality.
 */
#include "game/ui/Activity/SkyTower/SkyTowerGetEnterKeyFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
}  // namespace

// The pictures and empty titles are starting values; onShow replaces the icon, the item name and
// the heading. The quality border and the icon are children of item_frame, inset by 4 and 10 on
// each side of its 100 by 100 square.
WindowDesc SkyTowerGetEnterKeyFrame::describe() {
    using R = SkyTowerGetEnterKeyFrame;
    return {.path = "Activity/SkyTower/SkyTowerGetEnterKeyFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "key_title", .x = 20, .y = 20, .w = R::kW - 40, .h = 40, .title = "",
                 .font = "ht_26_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::ImageBox, .name = "item_frame", .x = 150, .y = 90, .w = 100, .h = 100,
                 .image = "kuang02"},
                {.index_type = T::ImageBox, .name = "item_quality", .parent = "item_frame", .x = 4, .y = 4, .w = 92,
                 .h = 92, .image = "kuang_1"},
                {.index_type = T::ImageBox, .name = "item_icon", .parent = "item_frame", .x = 10, .y = 10, .w = 80,
                 .h = 80, .image = "item_101"},
                {.index_type = T::Label, .name = "item_name", .x = 270, .y = 120, .w = 300, .h = 40, .title = "",
                 .font = "ht_24_lc", .color = "white"},
            }};
}

// Gives the notice a heading even if it is shown without setShowInfo, which otherwise overwrites
// this title.
void SkyTowerGetEnterKeyFrame::init(Args&) { title = Localize_cns("SKYTOWER_GET_ENTER_KEY_TIPS"); }

void SkyTowerGetEnterKeyFrame::destory() { stopCloseTimer(); }

void SkyTowerGetEnterKeyFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0, "jieSuanJiangLiDiKuang");
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // Made once per load and run on each show. Its target scale is 1, full size, while the
    // starting scale is set in onShow.
    zoom_ = ZoomAction::New(mRootFrame, kZoomMs, Value::record({{"scale", 1}}));
}

void SkyTowerGetEnterKeyFrame::onUnLoad() {
    if (zoom_) Delete(zoom_);
    // Cleared after deletion, because onShow and onHide take a non-null pointer as a usable
    // action.
    zoom_ = nullptr;
}

void SkyTowerGetEnterKeyFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
    if (ui::Control* c = mElemList["item_icon"]) c->setImage(image);
    if (ui::Control* c = mElemList["item_name"]) c->setTitle(itemName);
    if (ui::Control* c = mElemList["key_title"]) c->setTitle(title);
    // Shrunk to nothing before the run, so the zoom grows from 0 to 1 on each show and not just on
    // the first.
    mRootFrame->setScale(0);
    if (zoom_) zoom_->run();
    // Showing the notice again while it is open drops the old countdown; otherwise the earlier
    // timer would close the new content too soon.
    stopCloseTimer();
    closeTimer_ = Timer::getInstance()->setTimer(&SkyTowerGetEnterKeyFrame::onShowTimeOver, this, kShowMs);
}

void SkyTowerGetEnterKeyFrame::onHide() {
    stopCloseTimer();
    if (zoom_) zoom_->stop();
    if (mRootFrame) {
        // A hide can come in the middle of the zoom; stopping it leaves a partial scale, which is
        // put back to full size here.
        mRootFrame->setScale(1);
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

// The fields are stored before showWnd because onShow reads them. They stay set afterwards, so a
// later plain show repeats the last item.
void SkyTowerGetEnterKeyFrame::setShowInfo(const std::string& keyTitle, const std::string& keyImage,
                                           const std::string& keyItemName) {
    title = keyTitle;
    image = keyImage;
    itemName = keyItemName;
    showWnd();
}

void SkyTowerGetEnterKeyFrame::onShowTimeOver(double) { hideWnd(); }

void SkyTowerGetEnterKeyFrame::stopCloseTimer() {
    if (closeTimer_ && Timer::getInstance()->isRunning(closeTimer_)) Timer::getInstance()->killTimer(closeTimer_);
    closeTimer_ = 0;
}

// ---- the rules

WindowDesc SkyTowerDescribeFrame::describe() {
    using R = SkyTowerDescribeFrame;
    // The text area follows the window size: 30 free on the left and right, 90 above for the
    // template's title and 40 below.
    return {.path = "Activity/SkyTower/SkyTowerDescribeFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::RichDisplayer, .name = "rule_text", .x = 30, .y = 90, .w = R::kW - 60,
                          .h = R::kH - 130, .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP}},
            .madeInCode = {"close_btn", "title"}};
}

void SkyTowerDescribeFrame::onLoad() {
    // Fills the element map anew, so it precedes both the lookups and createControls.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* t = mElemList["title"]) t->setTitle(Localize_cns("BTN_GUIZESHUOMING"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &SkyTowerDescribeFrame::onClickClose, this);
    createControls();
    auto* text = elem<ui::RichDisplayer>("rule_text");
    if (!text) return;
    static const XmlStyle style{.default_color = "linen", .defalut_font = "ht_24_cc", .no_change_font = true};
    std::string all;
    for (int n = 1; n <= kLines; ++n) {
        if (n > 1) all += "#br";
        std::string lead;
        for (int k = 0; k < (n == 1 ? 2 : n == 2 ? 14 : 0); ++k) lead += "#space";
        all += lead + Localize_cns("SKYTOWER_TEXT" + std::to_string(n));
    }
    // Emptied before filling, so the rules cannot appear twice in the displayer.
    text->clear();
    text->setRowDistance(5);
    text->addText(XmlConverter::parseText(all, style));
    text->scrollToLastRow();
}

void SkyTowerDescribeFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
}

// Modality is taken back along with visibility, as a hidden frame left modal could keep holding
// the input. The frame is tested because a hide may come without one.
void SkyTowerDescribeFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void SkyTowerDescribeFrame::onClickClose(const Value&) { hideWnd(); }

}  // namespace rpg
