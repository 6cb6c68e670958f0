/*
 * Shows a title and a text handed over by showTips, sliding the window in and out. showTips stores
 * the values and then shows the window, onShow writes them into the controls, and onHide resets
 * them, so the texts have to be passed again for each showing.
 */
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
    // The text starts 90 below the top and takes the remaining 350 - 90 = 260 of the height.
    const ElemInfo text[] = {{.index_type = T::RichDisplayer, .name = "content", .x = 0, .y = 90, .w = kTipW,
                              .h = kTipH - 90, .touchPassThrough = true}};
    ui_util::CreateElem(text, mRootFrame, mElemList, this);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &RelicBuffFrame::onClickClose, this);
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &RelicBuffFrame::onClickClose, this);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.y = std::nullopt});
}

void RelicBuffFrame::onUnLoad() {
    slides_.release();
}

bool RelicBuffFrame::showTips(int kind, const std::string& title, const std::string& content) {
    // Stored before showWnd, because onShow reads all three.
    kind_ = kind, title_ = title, content_ = content;
    showWnd();
    return isVisible();
}

void RelicBuffFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // Another kind still opens the window but leaves its title and content controls as they were.
    if (kind_ != 1) return;
    if (ui::Control* title = mElemList["title"]) title->setTitle(title_);
    if (auto* text = elem<ui::RichDisplayer>("content")) {
        // The same control serves every showing, so the old text has to go before the new is
        // added.
        text->clear();
        text->setRowDistance(5);
        text->addText(XmlConverter::parseText(
            content_, XmlStyle{.default_color = "linen", .defalut_font = "ht_24_cc", .no_change_font = true}));
    }
}

void RelicBuffFrame::onHide() {
    slides_.hide();
    // After a hide the getters return kind 1 and empty strings.
    kind_ = 1;
    title_.clear();
    content_.clear();
    BaseWnd::onHide();
}

bool RelicBuffFrame::isSliding() const {
    return slides_.sliding();
}

void RelicBuffFrame::onClickClose(const Value&) {
    // A click during a slide is ignored, so it neither restarts the slide nor hides the window
    // halfway.
    if (isSliding()) return;
    if (!slides_.out()) hideWnd();
}

}  // namespace rpg
