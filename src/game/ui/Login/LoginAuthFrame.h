#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The official account window: an account name and a password, logged in with the game's own
// account service. Opened by the recent-server panel as its child; a successful authentication
// goes back to the panel.
class LoginAuthFrame : public BaseWnd {
    RPG_WINDOW(LoginAuthFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // "onRegisterBtnClickedHandler".
    Value layerCall(const std::string& operation, const Value& args) override;

    void onLoginBtnClickedHandler(const Value& args);
    void onCloseBtnClickedHandler(const Value& args);
    // Hides this window and opens the registration as its child.
    void onRegisterBtnClickedHandler();
    void onAuthSucc(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);

    // The pair the player last submitted here.
    std::string acc_string;
    std::string pwd_string;

private:
    void registerEvents(bool on);
};

}  // namespace rpg
