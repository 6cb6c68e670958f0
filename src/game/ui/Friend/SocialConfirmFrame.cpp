/*
 * Shows a modal dialog for an invitation, or passes a share straight on to the SDK.
 * showFrameWithType stores the type and parameters and then shows the window; onShow ends in
 * refreshFrame, which either writes the question or confirms at once. Confirming makes the SDK
 * call and closes, and onHide clears what was stored, so the call has to come before the close.
 */
#include "game/ui/Friend/SocialConfirmFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/SdkBridge.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// Positions start at 1: with {"a", "b"}, 2 gives "b", while 0 and 3 give an empty string. Callers
// can thus pass short lists without a check of their own.
std::string paramAtConfirm(const std::vector<std::string>& param, size_t position) {
    return position >= 1 && position <= param.size() ? param[position - 1] : std::string();
}
}  // namespace

WindowDesc SocialConfirmFrame::describe() {
    return {
        .path = "Friend/SocialConfirmFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "content", .x = 40, .y = 90, .w = kWidth - 80, .h = 150,
             .font = "ht_24_cc", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::Button, .name = "confirm_btn", .x = kWidth / 2 + 20, .y = kHeight - 90, .w = 150,
             .h = 77, .titleKey = "BTN_YES", .font = "ht_24_cc_stroke_saddlebrown", .image = "anNiu2_default",
             .event_name = E::MouseUp, .fun_index = &SocialConfirmFrame::onClickConfirm},
        },
    };
}

void SocialConfirmFrame::onLoad() {
    // The template supplies the control table, so it comes first; "content" can be looked up only
    // after createControls has added it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template06", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    // The template's return button moves aside for the confirm button.
    if (ui::Control* back = mElemList["return"]) {
        // Puts return at x 105 and confirm at 295, both at height 290.
        back->setPos(kWidth / 2 - 170, kHeight - 90);
        ui_util::SubscribeEvent(back, E::MouseUp, &SocialConfirmFrame::onReturn, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &SocialConfirmFrame::onReturn, this);
    createControls();
    if (auto* content = elem<ui::RichDisplayer>("content")) content->setRowDistance(10);
}

void SocialConfirmFrame::onUnLoad() {}

void SocialConfirmFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // Has to stay last: for a share it closes the window inside this call, and making the frame
    // visible after that would bring it back.
    refreshFrame();
}

void SocialConfirmFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    typeIndex_.clear();
    param_.clear();
    BaseWnd::onHide();
}

void SocialConfirmFrame::showFrameWithType(const std::string& sType, const std::vector<std::string>& param) {
    // Stored before showWnd, since refreshFrame reads both during the show.
    typeIndex_ = sType;
    param_ = param;
    showWnd();
}

void SocialConfirmFrame::refreshFrame() {
    if (typeIndex_ == "fbYaoqing") {
        // The second parameter is the friend's name. It is escaped because the whole line is
        // parsed as markup.
        showRdContent(format(Localize_cns("FACEBOOK_YAOQING"), XmlConverter::escapeTokens(paramAtConfirm(param_, 2))));
        return;
    }
    // The shares ask nothing: the call goes out and the dialog closes within its show.
    if (typeIndex_ == "fbShare" || typeIndex_ == "lineShare") onClickConfirm();
}

void SocialConfirmFrame::showRdContent(const std::string& content) {
    auto* text = elem<ui::RichDisplayer>("content");
    if (!text) return;
    text->clear();
    text->addText(XmlConverter::parseText(content, {.default_color = "white", .defalut_font = "ht_24_cc"}));
}

void SocialConfirmFrame::callSdk() const {
    // The SDK reads these texts as they stand: values go in unescaped.
    const std::string gameName = sdk_bridge::setting("GameName", "");
    if (typeIndex_ == "fbYaoqing") {
        // The first parameter is already the complete SDK argument; the second served the question
        // only.
        sdk_bridge::call(std::string(SdkFunctionDefine::FBInvite), paramAtConfirm(param_, 1));
    } else if (typeIndex_ == "fbShare") {
        sdk_bridge::call(std::string(SdkFunctionDefine::FBShare),
                         "title=" + gameName + "&explain=" + format(Localize_cns("FACEBOOK_SHARE_EXPLAIN"), gameName) +
                             "&desc=" +
                             format(Localize_cns("FACEBOOK_SHARE_DESC"), paramAtConfirm(param_, 1), paramAtConfirm(param_, 2)));
    } else if (typeIndex_ == "lineShare") {
        // A configured text wins over the localized one. Either is filled in the same order: first
        // parameter, game name, second parameter.
        std::string desc = sdk_bridge::setting("LineShareDesc", "");
        if (desc.empty()) desc = Localize_cns("LINE_SHARE_DESC");
        sdk_bridge::call(std::string(SdkFunctionDefine::LineShareText),
                         "text=" + format(desc, paramAtConfirm(param_, 1), gameName, paramAtConfirm(param_, 2)));
    }
}

void SocialConfirmFrame::onClickConfirm(const Value&) {
    // Must precede close(), as hiding empties the type and parameters that callSdk reads.
    callSdk();
    close();
}

void SocialConfirmFrame::onReturn(const Value&) { close(); }

void SocialConfirmFrame::close() { hideWnd(); }

}  // namespace rpg
