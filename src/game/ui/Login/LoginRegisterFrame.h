#pragma once
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// A modal confirmation that registers a new official account from the pair the player last typed
// in the account window: an explanation and the register button.
class LoginRegisterFrame : public BaseWnd {
    RPG_WINDOW(LoginRegisterFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onRegisterBtnClickedHandler(const Value& args);
    void onCloseClicked(const Value& args);
    void onAuthSucc(const Value& args);
};

}  // namespace rpg
