/*
 * Shows one notice, as a web page or as rich text. showWithTitle stores the three texts and then
 * shows the window; onShow picks the web view or showText from them, so the texts must be in place
 * first. Closing by the button or by a game disconnect goes through hideWnd, and onHide takes the
 * web view down along with the frame.
 */
#include "game/ui/MainMenu/NoticeDetailFrame.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/SdkBridge.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
// The widths derive from one another: 660 gives a panel of 620 and a text of 600, which starts 10
// inside the panel at x 30.
constexpr float kWidth = 660, kHeight = 960;
// The window stands 10 points over each screen edge, so the panel and its text keep inside the screen.
constexpr float kPanelX = 20, kPanelW = kWidth - 40;
constexpr float kContentY = 120, kContentW = kPanelW - 20, kContentH = 686;

std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toString(); }

}  // namespace

WindowDesc NoticeDetailFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "MainMenu/NoticeDetailFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Label, .name = "panel", .x = kPanelX, .y = kContentY - 10, .w = kPanelW,
             .h = kContentH + 20, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::ScrollWidget, .name = "view", .x = kPanelX + 10, .y = kContentY, .w = kContentW,
             .h = kContentH},
            {.index_type = T::RichDisplayer, .name = "content", .parent = "view", .x = 0, .y = 0, .w = kContentW,
             .h = kContentH, .font = "ht_20_cc", .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP},
        },
    };
}

void NoticeDetailFrame::init(Args&) { mTitle.clear(), mContent.clear(), mUrl.clear(); }

void NoticeDetailFrame::onLoad() {
    // The template supplies the named elements, so this call comes before the lookups of title and
    // close button; either may be missing and is then skipped.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Effect);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("UPDATE_NOTICE"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &NoticeDetailFrame::onClose, this);
    createControls();
}

void NoticeDetailFrame::showWithTitle(const Value& title, const Value& content, const Value& url) {
    mTitle = textOf(title), mContent = textOf(content), mUrl = textOf(url);
    showWnd();
}

bool NoticeDetailFrame::isWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, std::min(url.find("://"), url.size()));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

void NoticeDetailFrame::onShow() {
    RegisterEvent(EventDefine::GAME_DISCONNECT, &NoticeDetailFrame::onDisconnect, this);
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    SdkHelper* bridge = sdk_bridge::bridge();
    // The tests run left to right, so the bridge is asked for a page only when the address
    // qualifies and a bridge exists; a false from showWebView also leads to the text.
    const bool web = isWebAddress(mUrl) && bridge && bridge->showWebView(mUrl, true);
    if (ui::Control* title = mElemList["title"]) title->setTitle(mTitle);
    if (!web) return showText();
    if (ui::Control* content = mElemList["content"])
        bridge->setWebViewRect(content, 0, 0, content->width(), content->height());
}

// Needs a non-null rich text, while the view may be null. The minimum applies to the text control
// but not to the view's content: rows of 300 with a minimum of 686 give a control 686 high and a
// content height of 310.
void fitTextToView(ui::RichDisplayer* rich, ui::ScrollArea* view, float width, float minHeight) {
    rich->scrollToLastRow();
    const float height = rich->allRowsHeight() + 10;
    rich->setSize(width, std::max(minHeight, height));
    if (view) {
        view->setContentSize(rich->layoutWidth(), height);
        view->scrollTo(0, 0);
    }
    rich->scrollToTop();
}

void NoticeDetailFrame::showText() {
    auto* rich = elem<ui::RichDisplayer>("content");
    if (!rich) return;
    rich->setRowDistance(6);
    rich->clear();
    rich->addText(XmlConverter::parseText(mContent, {.default_color = "oldlace", .defalut_font = "ht_24_cc"}));
    fitTextToView(rich, elem<ui::ScrollArea>("view"), kContentW, kContentH);
}

void NoticeDetailFrame::onHide() {
    UnRegisterEvent(EventDefine::GAME_DISCONNECT, &NoticeDetailFrame::onDisconnect, this);
    mUrl.clear();
    if (mRootFrame) mRootFrame->setVisible(false);
    // Asked on every hide, also when the notice was shown as text.
    if (SdkHelper* bridge = sdk_bridge::bridge()) bridge->hideWebView();
    BaseWnd::onHide();
}

void NoticeDetailFrame::onClose(const Value&) { hideWnd(); }

void NoticeDetailFrame::onDisconnect(const Value&) { hideWnd(); }

}  // namespace rpg
