#pragma once
#include <optional>
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The full-screen window behind the whole login: the logo with the resource version, the loading
// overlay with its turning ring and percentage, and the auto-login countdown that enters the
// recent-server panel by itself. The game-logic layer shows it, drives it with named events and
// calls its operations (layerCall); the login windows draw above it.
class LoginLogoFrame : public BaseWnd {
    RPG_WINDOW(LoginLogoFrame)
public:
    void init(Args&);

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // "showLoadingWithMsg" (text), "setAddMemeryFrameState" (bool), "setVersionInfo" (text),
    // "onClickCancelAuto", "autoLogin" (bool: sets the field; answers its value).
    Value layerCall(const std::string& operation, const Value& args) override;

    void showLoadingWithMsg(const std::string& msg);
    void setAddMemeryFrameState(bool state);
    void setVersionInfo(const std::string& text);
    void onClickCancelAuto();

    // Events.
    void onLoadingBegin(const Value& args);
    void onLoadingUpdate(const Value& args);
    void onLoadingFinish(const Value& args);
    void onHideBegin(const Value& args);
    void onMouseDown(const Value& args);
    void onUiShow(const Value& args);

    // Timers.
    void onRotate(double dt);
    void onDelayHide(double dt);
    void onAutoStart(double dt);
    void onAutoCountdown(double dt);

    bool autoLogin = false;
    std::optional<std::string> loadingMsg;
    double loadProgress = 0;
    bool bReadyHide = false;
    bool bAnimHiding = false;
    bool bFireFinishEvent = true;
    int autoTime = 0;
    double during = 0;

    int rotateTimer = 0;
    int hideTimer = 0;
    int autoStartTimer = 0;
    int autoTimer = 0;

private:
    void openLoading(const std::string& background);
    void startRotate();
    void stopRotate();
    void stopDelayHide();
    void stopAutoStart();
    void stopCountdown();
    void registerEvents(bool on);
    void showContent(const std::string& text);
};

}  // namespace rpg
