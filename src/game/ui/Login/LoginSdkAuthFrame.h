#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// Two image buttons, each starting a store-SDK login of its own type; where they stand, their
// images and their types are store-SDK settings. A successful authentication goes back to the
// recent-server panel that opened it.
class LoginSdkAuthFrame : public BaseWnd {
    RPG_WINDOW(LoginSdkAuthFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onFirstClicked(const Value& args);
    void onSecondClicked(const Value& args);
    void onAuthSucc(const Value& args);

    // The login types of the two buttons, read with the settings at every build.
    std::string name1;
    std::string name2;
};

}  // namespace rpg
