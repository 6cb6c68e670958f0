#pragma once
#include <map>
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The account's roles: the last played one in a box on top, all of them in a scrolling list with a
// confirm button each. With a last played role a countdown enters the game with it after 3 s unless
// the player touches the screen.
class LoginRoleListFrame : public BaseWnd {
    RPG_WINDOW(LoginRoleListFrame)
public:
    void init(Args&);

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onRoleConfirm(const Value& args);
    void onReturnClicked(const Value& args);
    void onMouseDown(const Value& args);
    void onAutoCountdown(double dt);

    void refresh();

    Value lastRoleInfo;
    // Row name to role record, made anew at every refresh.
    std::map<std::string, Value> roleByRow;
    int totalWndCount = 0;
    int autoTime = 0;
    int autoTimer = 0;

private:
    ui::Control* makeRow(int index);
    void fillBox(const std::string& prefix, const Value& role);
    void startCountdown();
    void stopCountdown();
};

}  // namespace rpg
