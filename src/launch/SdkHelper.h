#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Callback.h"
#include "launch/framework/Class.h"

namespace rpg {

namespace ui {
class Control;
}

// The answer of a login: called with its target, the SDK's code and its parameter text.
using SdkLoginHandler = Callback<int, const std::string&>;

// One pair of a store-SDK argument text.
struct SdkArg {
    std::string key;
    Value value;
};

// The one way to the store SDK and the device's web view: settings with defaults, the login mode,
// logins answered on a later scheduler tick, named calls whose answers come back as named events,
// argument texts and local notifications. A singleton per launcher start.
class SdkHelper : public Object {
    RPG_CLASS(SdkHelper)
public:
    void init(Args&);
    void destory() {}

    std::string getStringConfigDef(const std::string& key, const std::string& defval = "") const;
    bool getBoolConfigDef(const std::string& key, bool defval = false) const;

    // SdkMode::Officiail or SdkMode::ThirdPartySDK, decided on the first call and then kept.
    int getSdkMode();

    // Hands `loginInfo` to the SDK's login; the SDK's answer reaches callback(target, code, params)
    // once, from a scheduler tick. A second call before the answer replaces callback and target.
    void authToSdk(const std::string& loginInfo, const SdkLoginHandler& callback, Object* target);

    // Calls the SDK function `funcname` with the argument text `args`; nothing is called when either
    // is missing (nil). The first call subscribes to the SDK's game events, which from then on are
    // fired as named events: the SDK's event name, with its parameter text as the argument.
    void callSdk(const Value& funcname, const Value& args);

    // "key=value" pairs joined by "&", in list order, unescaped.
    static std::string formatSdkArgs(const std::vector<SdkArg>& list);

    // A local notification through AddNotification. A missing or empty id, a non-number among
    // notifyId, delayTime, times and cycleTime, or times 0 is a programming error and raises.
    void addNotification(const Value& id, const Value& notifyId, const Value& msg, const Value& delayTime,
                         const Value& times, const Value& cycleTime);
    // Cancels it through RemoveNotification; a missing or empty id raises.
    void removeNotification(const Value& id);

    // False, doing nothing else, when the device has no web view or refuses to show it.
    bool showWebView(const std::string& url, bool zoom);
    // Places the web view over a rectangle in the coordinates of `window`, in screen pixels.
    void setWebViewRect(ui::Control* window, float left, float top, float width, float height);
    void hideWebView();

private:
    void onLoginEvent(int code, const std::string& params);
    void onLoginDelivery(double elapsed);

    int mSdkMode = 0;
    bool mLoginSubscribed = false;
    SdkLoginHandler mLoginCallback;
    ObjectRef mLoginTarget;
    int mLoginCode = 0;
    std::string mLoginParams;
    int mDeliveryTimer = 0;
    bool mGameEventSubscribed = false;
};

// Defines SdkHelper (the module "launch/SdkHelper").
void loadSdkHelperModule();

}  // namespace rpg
