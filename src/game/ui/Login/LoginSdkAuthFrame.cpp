/*
 * Builds two login buttons from store-SDK settings and turns a click on either into a login type
 * for LoginSystem. Loading reads the types, images and places, and the click handlers later hand
 * over the stored type. The window then waits for LOGIN_ACCOUNT_AUTH_SUCC, which it hears only
 * between show and hide, and leaves through popShowWnd().
 */
#include "game/ui/Login/LoginSdkAuthFrame.h"

#include "game/logic/EventDefine.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Login/LoginUIUtil.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc LoginSdkAuthFrame::describe() {
    return {.path = "Login/LoginSdkAuthFrame", .group = PRECEDURE_LOGIN, .mode = LOAD_RECYCLE};
}

void LoginSdkAuthFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 640, 640, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    auto setting = [](const std::string& key, const std::string& def) { return sdk_bridge::setting(key, def); };
    // The default is parsed as well and serves as the fallback number, so a LoginSelectX1 setting
    // that is no number gives 37.
    auto number = [&](const std::string& key, const std::string& def) {
        return static_cast<float>(Value(setting(key, def)).toNumber(Value(def).toNumber()));
    };
    name1 = setting("LoginSelectName1", "wx");
    name2 = setting("LoginSelectName2", "qq");
    const ElemInfo buttons[] = {
        {.index_type = ui::ControlType::Button, .name = "login_btn1", .x = number("LoginSelectX1", "37"),
         .y = number("LoginSelectY1", "520"), .w = 240, .h = 100, .image = setting("LoginSelectBg1", "btn_weixin"),
         .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginSdkAuthFrame::onFirstClicked},
        {.index_type = ui::ControlType::Button, .name = "login_btn2", .x = number("LoginSelectX2", "355"),
         .y = number("LoginSelectY2", "520"), .w = 240, .h = 100, .image = setting("LoginSelectBg2", "btn_qq"),
         .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginSdkAuthFrame::onSecondClicked},
    };
    ui_util::CreateElem(buttons, mRootFrame, mElemList, this);
    // Must follow CreateElem, because the buttons are looked up by name in mElemList.
    LoginUIUtil::fitToImages(this, {"login_btn1", "login_btn2"});
}

void LoginSdkAuthFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC, &LoginSdkAuthFrame::onAuthSucc, this);
}

void LoginSdkAuthFrame::onHide() {
    BaseWnd::onHide();
    // Names the same event, handler and owner as onShow(); the two calls have to change together
    // or the subscription outlives the show.
    UnRegisterEvent(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC, &LoginSdkAuthFrame::onAuthSucc, this);
}

void LoginSdkAuthFrame::onFirstClicked(const Value&) { LoginSystem::getInstance()->setThirdPartySDKAuthType(name1); }
void LoginSdkAuthFrame::onSecondClicked(const Value&) { LoginSystem::getInstance()->setThirdPartySDKAuthType(name2); }
void LoginSdkAuthFrame::onAuthSucc(const Value&) { popShowWnd(); }

}  // namespace rpg
