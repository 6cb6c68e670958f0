/*
 * Stands between the launcher's code and the store SDK and device, and settles how their answers
 * come back. A login answer is stored and handed to its callback from a timer, rather than inside
 * the SDK's own call, while a game event is fired at once. Both listeners are set on first use and
 * hold an ObjectRef to the helper, which they test before acting. Notifications are checked,
 * written as one argument text and sent through callSdk.
 */
#include "launch/SdkHelper.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/StoreSdk.h"
#include "engine/Viewport.h"
#include "engine/ui/Control.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// The channel word of the game's own accounts.
const char* const kOfficialChannel = "corvel";

// Only nil and empty text count as missing, so a number passes as an id.
bool isMissingText(const Value& v) { return v.isNil() || (v.isText() && v.text().empty()); }

void requireNumber(const Value& v, const char* name) {
    if (!v.isNumber()) Log::raise(format("SdkHelper.addNotification %s must be a number", name));
}

// The view's scale factors and the origin of its viewport rectangle on the screen, for the
// design size fitted into the frame by the fit policy.
struct ViewFit {
    float scaleX = 1, scaleY = 1, originX = 0, originY = 0;
};
// Example: a 960x640 design in a 1920x1080 frame gives the factors 2 and 1.6875. NoBorder takes 2
// and the origin (0, -100), cutting off top and bottom; otherwise 1.6875 is taken with the origin
// (150, 0), leaving bars at the sides.
ViewFit viewFit() {
    engine::Engine& e = engine::engine();
    engine::Viewport& view = engine::viewport();
    float fw = static_cast<float>(e.frameWidth()), fh = static_cast<float>(e.frameHeight());
    float dw = static_cast<float>(view.designWidth()), dh = static_cast<float>(view.designHeight());
    // Guards the divisions below; without a design size the view counts as unscaled, with its
    // origin at 0.
    if (dw <= 0 || dh <= 0) return {};
    float sx = fw / dw, sy = fh / dh;
    float s = view.fitPolicy() == engine::Viewport::FitPolicy::NoBorder ? std::max(sx, sy) : std::min(sx, sy);
    return {s, s, (fw - dw * s) / 2, (fh - dh * s) / 2};
}

}  // namespace

void SdkHelper::init(Args&) {}

std::string SdkHelper::getStringConfigDef(const std::string& key, const std::string& defval) const {
    return engine::storeSdk().getStringConfig(key, defval);
}

bool SdkHelper::getBoolConfigDef(const std::string& key, bool defval) const {
    return engine::storeSdk().getBoolConfig(key, defval);
}

int SdkHelper::getSdkMode() {
    // Zero means not decided yet; settings that change after the first call have no effect on this
    // helper.
    if (mSdkMode != 0) return mSdkMode;
    if (!engine::storeSdk().canLogin() || getBoolConfigDef("IsOfficialLogin", false) ||
        getStringConfigDef("QD_Key", "") == kOfficialChannel)
        mSdkMode = SdkMode::Officiail;
    else
        mSdkMode = SdkMode::ThirdPartySDK;
    return mSdkMode;
}

void SdkHelper::authToSdk(const std::string& loginInfo, const SdkLoginHandler& callback, Object* target) {
    engine::StoreSdk& sdk = engine::storeSdk();
    if (!mLoginSubscribed) {
        mLoginSubscribed = true;
        // The SDK outlives a launcher restart, which makes a new bridge: an answer meant for this
        // one is dropped once it is gone.
        sdk.setLoginListener([self = ObjectRef(this)](int code, const std::string& params) {
            if (auto* helper = static_cast<SdkHelper*>(self.get())) helper->onLoginEvent(code, params);
        });
    }
    // Stored before login is called, so an answer arriving while that call is still running
    // already finds its receiver.
    mLoginCallback = callback;
    mLoginTarget = ObjectRef(target);
    sdk.login(loginInfo);
}

void SdkHelper::onLoginEvent(int code, const std::string& params) {
    mLoginCode = code;
    mLoginParams = params;
    // One timer serves all answers that arrive before it fires: a later one overwrites code and
    // parameters, and the callback then sees only the latest.
    if (mDeliveryTimer == 0) mDeliveryTimer = Timer::getInstance()->setTimer(&SdkHelper::onLoginDelivery, this, 1);
}

void SdkHelper::onLoginDelivery(double) {
    Timer::getInstance()->killTimer(mDeliveryTimer);
    // Cleared before the callback runs, so that an answer to a login started from inside it can
    // set a new timer.
    mDeliveryTimer = 0;
    // If the target is gone, the reference yields null: a member-function handler is then skipped,
    // while a plain function or closure still runs and gets the null owner.
    if (mLoginCallback) mLoginCallback(mLoginTarget.get(), mLoginCode, mLoginParams);
}

void SdkHelper::callSdk(const Value& funcname, const Value& args) {
    engine::StoreSdk& sdk = engine::storeSdk();
    // Subscribing comes before the nil check, so even a call with nil arguments sets the listener.
    // While the SDK reports no game events the flag stays false, and the next call tries again.
    if (!mGameEventSubscribed && sdk.hasGameEvent()) {
        mGameEventSubscribed = true;
        sdk.setGameEventListener([self = ObjectRef(this)](const std::string& name, const std::string& params) {
            if (self.get()) FireEvent(name, Value(params));
        });
    }
    if (funcname.isNil() || args.isNil()) return;
    sdk.callFunction(funcname.toString(), args.toString());
}

std::string SdkHelper::formatSdkArgs(const std::vector<SdkArg>& list) {
    std::string text;
    for (const SdkArg& arg : list) {
        // Each pair adds at least its "=", so the text is empty only before the first one: a=1 and
        // b=2 give "a=1&b=2", and an empty list gives "".
        if (!text.empty()) text += "&";
        text += format("%s=%s", arg.key, arg.value);
    }
    return text;
}

void SdkHelper::addNotification(const Value& id, const Value& notifyId, const Value& msg, const Value& delayTime,
                                const Value& times, const Value& cycleTime) {
    // All checks come before callSdk, so a refused notification never reaches the SDK; msg is the
    // one argument that goes unchecked.
    if (isMissingText(id)) Log::raise("SdkHelper.addNotification id is missing");
    requireNumber(notifyId, "notifyId");
    requireNumber(delayTime, "delayTime");
    requireNumber(times, "times");
    requireNumber(cycleTime, "cycleTime");
    if (times.toNumber() == 0) Log::raise("SdkHelper.addNotification times is 0");
    callSdk(Value(SdkFunctionDefine::AddNotification),
            format("id=%s&notifyId=%d&msg=%s&delayTime=%d&times=%d&cycleTime=%d", id, notifyId, msg, delayTime,
                   times, cycleTime));
}

void SdkHelper::removeNotification(const Value& id) {
    if (isMissingText(id)) Log::raise("SdkHelper.removeNotification id is missing");
    callSdk(Value(SdkFunctionDefine::RemoveNotification), format("id=%s", id));
}

bool SdkHelper::showWebView(const std::string& url, bool zoom) {
    engine::Device& device = engine::device();
    if (!device.hasWebView()) return false;
    return device.showWebView(url, zoom);
}

void SdkHelper::setWebViewRect(ui::Control* window, float left, float top, float width, float height) {
    engine::Device& device = engine::device();
    if (!window || !device.hasWebView()) return;
    ui::Point lt = window->localToScreen({left, top});
    ui::Point rb = window->localToScreen({left + width, top + height});
    ViewFit fit = viewFit();
    device.setWebViewRect(static_cast<int>(lt.x * fit.scaleX + fit.originX),
                          static_cast<int>(lt.y * fit.scaleY + fit.originY),
                          static_cast<int>((rb.x - lt.x) * fit.scaleX), static_cast<int>((rb.y - lt.y) * fit.scaleY));
}

void SdkHelper::hideWebView() {
    engine::Device& device = engine::device();
    if (device.hasWebView()) device.hideWebView();
}

void loadSdkHelperModule() {
    // Has to come before define, which points Class() at a new record: the old singleton hangs on
    // the old record, and releaseInstance would no longer reach it. On the first load there is no
    // record and this does nothing.
    SdkHelper::releaseInstance();
    SdkHelper::define(nullptr);
}

}  // namespace rpg
