/*
 * Shows the account and password form and hands the pair to LoginSystem for authentication. The
 * fields are filled from the saved settings on every show, read back when the login button is
 * pressed, and the password is wiped on hide. The answer comes as an event rather than a return
 * value, and the handlers are bound only while the window is shown. Success and the close button
 * both leave through popShowWnd, while registration is pushed on top.
 */
#include "game/ui/Login/LoginAuthFrame.h"

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/SecureStorage.h"
#include "game/logic/StringUtil.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Login/LoginUIUtil.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// Distance from the top of the screen, used by onLoad and again by onImeHide to put the window
// back.
constexpr float kTopOffset = 655;
// With a height of 70 the account row spans 40 to 110 and the password row 115 to 185, which ends
// above the login button at 200.
constexpr float kRowW = 415, kRowH = 70;
}  // namespace

WindowDesc LoginAuthFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Login/LoginAuthFrame",
        .group = PRECEDURE_LOGIN,
        .mode = LOAD_RECYCLE,
        .controls = {
            {.index_type = T::Label, .name = "hint_icon", .x = 30, .y = 12, .w = 24, .h = 24, .image = "tanHao"},
            {.index_type = T::Label, .name = "hint", .x = 60, .y = 12, .w = 400, .h = 25,
             .titleKey = "LOGIN_AUTO_REGISTER", .font = "ht_18_lc_stroke", .overflow = true},
            {.index_type = T::Button, .name = "login_btn", .x = 125, .y = 200, .w = 200, .h = 77,
             .titleKey = "LOGIN_INFO",
             .font = "ht_24_cc", .image = "anNiu18_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &LoginAuthFrame::onLoginBtnClickedHandler},
        },
    };
}

void LoginAuthFrame::onLoad() {
    // The template's controls replace the whole list here, so the window's own controls and the
    // two rows have to be made afterwards.
    mElemList = ui_util::SetLookAndFeelWindow("Frame/LoginFrame", mRootFrame, 450, 295);
    mRootFrame->setAlign(ui::Align::CenterTop, 0, kTopOffset);
    createControls();
    LoginUIUtil::fitToImages(this, {"hint_icon", "login_btn"});
    LoginUIUtil::createLoginEditItem("account", 10, 40, kRowW, kRowH, this);
    LoginUIUtil::createLoginEditItem("psw", 10, 115, kRowW, kRowH, this);
    // Each row's controls are found by its prefix, "account" giving "account_label1" and
    // "account_edit", so both rows must exist by now. One key serves two texts: "TYPE_ACC" is the
    // caption and "TYPE_ACC_INFO" the placeholder.
    for (const auto& [row, key] : {std::pair{"account", "TYPE_ACC"}, std::pair{"psw", "TYPE_PWD"}}) {
        const std::string name = row;
        if (ui::Control* caption = mElemList[name + "_label1"]) caption->setTitle(Localize_cns(key) + ":");
        if (auto* edit = elem<ui::Edit>(name + "_edit")) edit->setPlaceholder(Localize_cns(std::string(key) + "_INFO"));
    }
    // Only the drawing is masked; text() is still what onLoginBtnClickedHandler submits.
    if (auto* psw = elem<ui::Edit>("psw_edit")) psw->setMaskChar("*");
    // The template's close button stays above the rows made after it.
    if (ui::Control* close = mElemList["close_btn"]) {
        close->moveToFront();
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &LoginAuthFrame::onCloseBtnClickedHandler, this);
    }
}

void LoginAuthFrame::onShow() {
    BaseWnd::onShow();
    // The account name is a common setting; the password lives in the protected storage only.
    if (auto* account = elem<ui::Edit>("account_edit"))
        account->setText(Config::getInstance()->getCommonSetting("string", "username", "").toString());
    // With no stored password the field starts empty, which also overwrites whatever it held
    // before.
    if (auto* psw = elem<ui::Edit>("psw_edit")) psw->setText(SecureStorage::get("password").value_or(""));
    registerEvents(true);
}

void LoginAuthFrame::onHide() {
    // No password stays in a control or on the window once it is put away.
    if (auto* psw = elem<ui::Edit>("psw_edit")) psw->setText("");
    // acc_string is kept, so after a hide only the account name of the last submission remains.
    pwd_string.clear();
    BaseWnd::onHide();
    registerEvents(false);
}

void LoginAuthFrame::registerEvents(bool on) {
    LoginUIUtil::bindEvents(this, on,
                            {{EventDefine::LOGIN_ACCOUNT_AUTH_SUCC, &LoginAuthFrame::onAuthSucc},
                             {EventDefine::SYSTEM_IME_SHOW, &LoginAuthFrame::onImeShow},
                             {EventDefine::SYSTEM_IME_HIDE, &LoginAuthFrame::onImeHide}});
}

// Lets a caller that knows the window only by operation name open the registration; names not
// handled here go on to the base class.
Value LoginAuthFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "onRegisterBtnClickedHandler") return BaseWnd::layerCall(operation, args);
    onRegisterBtnClickedHandler();
    return Value();
}

// ---- handlers

void LoginAuthFrame::onLoginBtnClickedHandler(const Value&) {
    auto* account = elem<ui::Edit>("account_edit");
    auto* psw = elem<ui::Edit>("psw_edit");
    // The fields are read afresh at each press, and a missing control counts as empty text. Both
    // strings are stored before the check, so they hold a refused pair as well.
    acc_string = account ? account->text() : std::string();
    pwd_string = psw ? psw->text() : std::string();
    if (string_util::is_empty(acc_string) || string_util::is_empty(pwd_string)) {
        MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns("LOGIN_USER_CFM"));
        return;
    }
    // Nothing is closed here: the window stays until onAuthSucc, so after a failed login the
    // player can correct the fields and press again.
    LoginSystem::getInstance()->startOfficiailHttpAccountAuth(acc_string, pwd_string);
}

void LoginAuthFrame::onCloseBtnClickedHandler(const Value&) {
    // Without an authenticated account there is nothing to go back to.
    if (GameAccount::getInstance()->getAuthorInfo().isNil()) return;
    popShowWnd();
}

void LoginAuthFrame::onRegisterBtnClickedHandler() { pushShowWnd("LoginRegisterFrame", true); }

void LoginAuthFrame::onAuthSucc(const Value&) { popShowWnd(); }

void LoginAuthFrame::onImeShow(const Value& args) { adjustImePos(args); }

void LoginAuthFrame::onImeHide(const Value&) {
    // Undoes the shift of adjustImePos by restoring the alignment set in onLoad.
    if (ui::Control* frame = getRootFrame()) frame->setAlign(ui::Align::CenterTop, 0, kTopOffset);
}

}  // namespace rpg
