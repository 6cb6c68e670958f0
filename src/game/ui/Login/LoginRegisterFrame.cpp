/*
 * Checks the account and password held by LoginSystem and sends them off as a registration
 * request. The window has no input fields of its own, so the pair comes from GetInputUser() at the
 * moment of the press. Sending does not close it: it stays up until LOGIN_ACCOUNT_AUTH_SUCC
 * arrives, which it listens for only while shown, or until the close button is used.
 */
#include "game/ui/Login/LoginRegisterFrame.h"

#include "core/Hooks.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/StringUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Login/LoginUIUtil.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// Letters and digits only, 6 to 20 bytes.
bool wellFormed(const std::string& text) {
    // Both bounds are included: 6 and 20 bytes pass, 5 and 21 do not.
    return string_util::is_alphanumber(text) && text.size() >= 6 && text.size() <= 20;
}
}  // namespace

WindowDesc LoginRegisterFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Login/LoginRegisterFrame",
        .group = PRECEDURE_LOGIN,
        .mode = LOAD_RECYCLE,
        .controls = {
            {.index_type = T::Button, .name = "register_btn", .x = 130, .y = 245, .w = 150, .h = 77,
             .titleKey = "REGISTER_SURE",
             .font = "ht_28_cc_stroke_2_saddlebrown", .image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &LoginRegisterFrame::onRegisterBtnClickedHandler},
            {.index_type = T::RichDisplayer, .name = "text", .x = 50, .y = 75, .w = 350, .h = 80,
             .font = "ht_24_lc"},
        },
    };
}

void LoginRegisterFrame::onLoad() {
    // This assignment replaces the whole element map, so it has to come before createControls(),
    // whose controls are looked up in the same map below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, 455, 365);
    mRootFrame->setAlign(ui::Align::CenterTop, 0, 245);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setModal(true);
    for (const char* name : {"title", "title_bg"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    // The template supplies this button, so it is absent from describe() and gets its place and
    // handler here.
    if (ui::Control* close = mElemList["close_btn"]) {
        close->setPos(325, 240);
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &LoginRegisterFrame::onCloseClicked, this);
    }
    createControls();
    LoginUIUtil::fitToImages(this, {"register_btn"});
    // Added on load and not on show, since addText() appends and a second show would repeat the
    // explanation.
    if (auto* text = elem<ui::RichDisplayer>("text")) {
        text->addText(XmlConverter::parseText(Localize_cns("LOGIN_ERROR4"),
                                              {.default_color = "oldlace", .defalut_font = "ht_24_lc"}));
        text->scrollToLastRow();
    }
}

void LoginRegisterFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC, &LoginRegisterFrame::onAuthSucc, this);
}

void LoginRegisterFrame::onHide() {
    BaseWnd::onHide();
    UnRegisterEvent(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC, &LoginRegisterFrame::onAuthSucc, this);
}

void LoginRegisterFrame::onRegisterBtnClickedHandler(const Value&) {
    LoginSystem* login = LoginSystem::getInstance();
    const auto [account, password] = login->GetInputUser();
    MsgSystem* tips = MsgSystem::getInstance();
    if (string_util::is_empty(account) || string_util::is_empty(password)) {
        tips->ConfirmDialog_YES(Localize_cns("LOGIN_USER_CFM"));
        return;
    }
    // GAME_DEBUG lifts the format rules but not the check for empty input. The account is tested
    // first, so a pair with two bad parts brings up the account's dialog alone.
    if (!GAME_DEBUG) {
        if (!wellFormed(account)) {
            tips->ConfirmDialog_YES(Localize_cns("LOGIN_USER_FORMAT_CFM"));
            return;
        }
        if (!wellFormed(password)) {
            tips->ConfirmDialog_YES(Localize_cns("LOGIN_PSW_FORMAT_CFM"));
            return;
        }
    }
    login->startOfficiailRegister(Value::record({{"ACC", account}, {"PWD", password}}));
}

void LoginRegisterFrame::onCloseClicked(const Value&) { popShowWnd(); }

void LoginRegisterFrame::onAuthSucc(const Value&) { hideWnd(); }

}  // namespace rpg
