#include "game/ui/Activity/Relic/RelicBuffFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kTipW = 600, kTipH = 350;
}  // namespace

WindowDesc RelicBuffFrame::describe() {
    return {.path = "Activity/Relic/RelicBuffFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void RelicBuffFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kTipW, kTipH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BTN_GUIZESHUOMING"));
    const ElemInfo text[] = {{.index_type = T::RichDisplayer, .name = "content", .x = 0, .y = 90, .w = kTipW,
                              .h = kTipH - 90, .touchPassThrough = true}};
    ui_util::CreateElem(text, mRootFrame, mElemList, this);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &RelicBuffFrame::onClickClose, this);
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &RelicBuffFrame::onClickClose, this);
    slideIn_ = SideSlide(mRootFrame, 200, -DESIGN_WIDTH, 0, {}, this);
    slideOut_ = SideSlide(mRootFrame, 200, 0, DESIGN_WIDTH, &BaseWnd::hideWnd, this);
}

void RelicBuffFrame::onUnLoad() {
    for (MoveAlignAction** a : {&slideIn_, &slideOut_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

bool RelicBuffFrame::showTips(int kind, const std::string& title, const std::string& content) {
    kind_ = kind, title_ = title, content_ = content;
    showWnd();
    return isVisible();
}

void RelicBuffFrame::onShow() {
    BaseWnd::onShow();
    if (slideIn_) slideIn_->run();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    if (kind_ != 1) return;
    if (ui::Control* title = mElemList["title"]) title->setTitle(title_);
    if (auto* text = elem<ui::RichDisplayer>("content")) {
        text->clear();
        text->setRowDistance(5);
        text->addText(XmlConverter::parseText(
            content_, XmlStyle{.default_color = "linen", .defalut_font = "ht_24_cc", .no_change_font = true}));
    }
}

void RelicBuffFrame::onHide() {
    for (MoveAlignAction* a : {slideIn_, slideOut_})
        if (a) a->stop();
    if (mRootFrame) {
        mRootFrame->setAlign(ui::Align::Center, 0, 0);
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    kind_ = 1;
    title_.clear();
    content_.clear();
    BaseWnd::onHide();
}

bool RelicBuffFrame::isSliding() const {
    return (slideIn_ && slideIn_->isRunning()) || (slideOut_ && slideOut_->isRunning());
}

void RelicBuffFrame::onClickClose(const Value&) {
    if (isSliding()) return;
    if (slideOut_) slideOut_->run();
    else hideWnd();
}

}  // namespace rpg
