#pragma once
#include <cstdint>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The login panel on the lower part of the loading screen: the server the player will enter with
// its state, the account name and the enter button. From it the player switches account and opens
// the server list; the windows it opens come back to it. The loading screen's auto-login presses
// its enter button.
class LoginRecentFrame : public BaseWnd {
    RPG_WINDOW(LoginRecentFrame)
public:
    void init(Args&);

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // The enter press: checks the recent server and the versions, guards against repeats and
    // starts the authentication with the server.
    void onEnterBtnClickedHandler(const Value& args = Value());
    void onAccountClicked(const Value& args);
    void onServerClicked(const Value& args);
    void onRefresh(const Value& args = Value());

    // Clock time (ms) of the last accepted enter press, -1 for none; presses refused since then.
    int64_t lastLoginTime = -1;
    int lastLoginCount = 0;

private:
    void registerEvents(bool on);
};

}  // namespace rpg
