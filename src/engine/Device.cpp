#include "engine/Device.h"

#include "engine/ConfigStore.h"
#include "engine/Engine.h"
#include "engine/EngineBound.h"
#include "engine/StoreSdk.h"

namespace rpg::engine {

bool Device::setting(const char* key, bool fallback) const {
    return engine().config().getBool(storeSdk().settingsFile(), "device", key, fallback);
}

bool Device::isWifi() const { return wifi_ ? *wifi_ : setting("wifi", true); }

bool Device::hasWebView() const { return webView_ ? *webView_ : setting("webView", true); }

bool Device::showWebView(const std::string& url, bool zoom) {
    if (!hasWebView()) return false;
    webCalls_.push_back({"show", url, zoom});
    shown_ = true;
    return true;
}

void Device::setWebViewRect(int x, int y, int width, int height) {
    if (!hasWebView()) return;
    webCalls_.push_back({"rect", "", false, x, y, width, height});
}

void Device::hideWebView() {
    if (!hasWebView()) return;
    webCalls_.push_back({"hide", "", false});
    shown_ = false;
}

Device& device() {
    static EngineBound<Device> bound;
    return bound.get();
}

}  // namespace rpg::engine
