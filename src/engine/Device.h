#pragma once
#include <optional>
#include <string>
#include <vector>

namespace rpg::engine {

// The phone's device services, headless: the browser and the web view record what they are asked
// to do; the Wi-Fi state and whether there is a web view come from the section [device] of the
// store SDK's settings file (`wifi`, `webView`, both default true) unless a test sets them.
class Device {
public:
    struct WebViewCall {
        std::string op;  // "show", "rect" or "hide"
        std::string url;
        bool zoom = false;
        int x = 0, y = 0, width = 0, height = 0;
    };

    bool isWifi() const;
    void setWifi(bool on) { wifi_ = on; }

    void openBrowser(const std::string& url) { browser_.push_back(url); }
    const std::vector<std::string>& browserCalls() const { return browser_; }

    bool hasWebView() const;
    void setHasWebView(bool on) { webView_ = on; }
    // False, recording nothing, when there is no web view.
    bool showWebView(const std::string& url, bool zoom);
    void setWebViewRect(int x, int y, int width, int height);
    void hideWebView();
    bool webViewShown() const { return shown_; }
    const std::vector<WebViewCall>& webViewCalls() const { return webCalls_; }

private:
    bool setting(const char* key, bool fallback) const;

    std::optional<bool> wifi_, webView_;
    std::vector<std::string> browser_;
    std::vector<WebViewCall> webCalls_;
    bool shown_ = false;
};

Device& device();

}  // namespace rpg::engine
