/*
 * Shows the rules in a popup. The text is built once at load and kept, while showing and hiding
 * just run the slides, which are made in onLoad and dropped in onUnLoad.
 */
#include "game/ui/Activity/BrokenHistory/BrokenHistroyExplainFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"

namespace rpg {

namespace {
using T = ui::ControlType;
}

WindowDesc BrokenHistroyExplainFrame::describe() {
    return {
        .path = "Activity/BrokenHistory/BrokenHistroyExplainFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "explainText", .x = 30, .y = 90, .w = kWidth - 60,
             .h = kHeight - 120, .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP},
        },
    };
}

void BrokenHistroyExplainFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BTN_GUIZESHUOMING"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &BrokenHistroyExplainFrame::onCloseExplain, this);
    createControls();
    if (auto* text = elem<ui::RichDisplayer>("explainText")) {
        static const XmlStyle style{.default_color = "white", .defalut_font = "ht_20_lc"};
        std::string all;
        // The paragraphs become one marked-up string: a "#br" before each but the first, and two
        // "#space" to indent the first.
        for (int n = 1; n <= kParagraphs; ++n) {
            if (n > 1) all += "#br";
            all += (n == 1 ? "#space#space" : "") + Localize_cns("BROKENHISTROY_TITLE" + std::to_string(n));
        }
        text->clear();
        text->addText(XmlConverter::parseText(all, style));
        // The view takes the rows' height and 10 more, within the popup; a longer text scrolls.
        text->setSize(text->width(), std::min(text->allRowsHeight() + 10, kHeight - 120));
    }
    // hideWnd is handed over as the end of the slide out, so it must not be called by the close
    // button itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
}

void BrokenHistroyExplainFrame::onUnLoad() { slides_.drop(); }

void BrokenHistroyExplainFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // The text keeps its scroll place while hidden, so it goes back to the top at each show.
    if (auto* text = elem<ui::RichDisplayer>("explainText")) text->scrollToTop();
}

void BrokenHistroyExplainFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// Only starts the slide; the window is hidden when that ends.
void BrokenHistroyExplainFrame::onCloseExplain(const Value&) { slides_.slideOut(); }

}  // namespace rpg
