#pragma once
#include <functional>
#include <optional>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;

// A black layer over the whole screen: it fades in, runs its caller's callback once while the
// screen is black, and fades out again, hiding at the end. Reached by name through the manager:
// setWindowTYpe(2, 500, callback, object), then showWnd(); the callback (or a later step) calls
// playAlphaChange(2). The fade mode and the last fade-out time stay from one use to the next; the
// frame stays made between uses.
class FullBalckFrame : public BaseWnd {
    RPG_WINDOW(FullBalckFrame)
public:
    using CallBack = std::function<void(Object* callBackObj)>;
    static constexpr double kDefaultTime = 200;

    void init(Args&) {}
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The fade mode (0 or false is off), the fade-in time (200 ms when not given) and the one-shot
    // callback with its object.
    void setWindowTYpe(int change, std::optional<double> blackTime = std::nullopt, CallBack callBack = {},
                       Object* callBackObj = nullptr);
    // Index 2 with the fade mode set: from black to clear over the last playChangeHide time (200 ms
    // when none was given), then hides.
    void playAlphaChange(int index);
    // From black to clear over `time` ms (kept for later playAlphaChange calls), then hides.
    void playChangeHide(std::optional<double> time);
    // Brings the running fade to its end at once.
    void fastFinishAlphaChange();
    // Hides the black frame and clears the fade mode; the window stays counted as shown.
    void onCloseFrame();

    // The movie system's black element: black over args.time, then the movie goes on while the
    // screen clears.
    Value layerCall(const std::string& operation, const Value& args) override;

    int gradualChange = 0;
    double blackTime = kDefaultTime;
    CallBack callBackFunc;
    ObjectRef callBackObj;
    std::optional<double> saveHideTime;

private:
    void buildFades();
    void dropFades();
    void fadeOut(double ms);
    void onFadeInEnd();

    AlphaAction* bgAlphaChang1 = nullptr;
    AlphaAction* bgAlphaChange2 = nullptr;
};

}  // namespace rpg
