#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The screen on which a new player names the role: a suggested name, a dice for another one, and a
// confirm button that checks the name and sends the creation request to the login server.
class LoginRoleSpecFrame : public BaseWnd {
    RPG_WINDOW(LoginRoleSpecFrame)
public:
    void init(Args&);

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onRandomBtnClickedHandler(const Value& args = Value());
    void onCfmBtnClickedHandler(const Value& args = Value());
    void onCloseClicked(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);

    // Clock time (ms) of the last request sent, -1 for none.
    int64_t lastCreateTime = -1;

private:
    void setName(const std::string& name);
    void registerEvents(bool on);
};

// A random male name from the name parts table "nameConfig": a surname followed by a given name.
// A table without surnames or without male given names gives the empty text and an error line.
std::string randomRoleName();

}  // namespace rpg
