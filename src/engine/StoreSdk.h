#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rpg::engine {

// The store SDK of the distribution channel, headless. Its settings are key=value lines of the
// section [sdk] of a settings file read through the config store (default "sdk.ini"). It keeps a
// log of every analytics event and named call it was given (and appends it to a file when one is
// set), keeps the local notifications that are scheduled, and answers a login through its login
// event: either when a test raises it, or on the next frame when the settings name an answer
// (`LoginAnswerCode`, `LoginAnswerParams`).
class StoreSdk {
public:
    struct Call {
        std::string func;  // "analytics" for analytics events, else the function name
        std::string args;
    };
    struct Notification {
        std::string id;
        std::string args;
    };
    using LoginListener = std::function<void(int code, const std::string& params)>;
    using GameEventListener = std::function<void(const std::string& name, const std::string& params)>;

    StoreSdk();
    ~StoreSdk();

    void setSettingsFile(const std::string& file) { file_ = file; }
    const std::string& settingsFile() const { return file_; }
    std::string getStringConfig(const std::string& key, const std::string& fallback = "") const;
    bool getBoolConfig(const std::string& key, bool fallback = false) const;
    bool hasConfig(const std::string& key) const;
    // Replaces a setting for this run (tests; nothing is written).
    void setConfig(const std::string& key, const std::string& value) { overrides_[key] = value; }

    // Whether the SDK can log in at all (setting `CanLogin`, default true).
    bool canLogin() const { return getBoolConfig("CanLogin", true); }
    void setLoginListener(LoginListener l) { loginListener_ = std::move(l); }
    void login(const std::string& loginInfo);
    // The SDK's login event, handed to the listener at once.
    void raiseLoginEvent(int code, const std::string& params);
    const std::vector<std::string>& loginCalls() const { return logins_; }

    // The SDK answers named calls with game events of the same name.
    bool hasGameEvent() const { return true; }
    void setGameEventListener(GameEventListener l) { gameListener_ = std::move(l); }
    void raiseGameEvent(const std::string& name, const std::string& params);

    void analytics(const std::string& text);
    // A named call. `AddNotification` and `RemoveNotification` also keep the notification list
    // (read by the "id=" pair of their arguments).
    void callFunction(const std::string& func, const std::string& args);

    const std::vector<Call>& calls() const { return calls_; }
    size_t callCount(const std::string& func) const;
    const std::vector<Notification>& notifications() const { return notifications_; }
    // Appends each call as "func args" to this file from now on.
    void setCallLogFile(const std::string& path) { callLog_ = path; }

private:
    void record(const std::string& func, const std::string& args);

    std::string file_ = "sdk.ini";
    std::map<std::string, std::string> overrides_;
    LoginListener loginListener_;
    GameEventListener gameListener_;
    std::vector<std::string> logins_;
    std::vector<Call> calls_;
    std::vector<Notification> notifications_;
    std::string callLog_;
    int pendingAnswer_ = 0;
    uint64_t generation_ = 0;
};

// The engine's store SDK (one per engine).
StoreSdk& storeSdk();

}  // namespace rpg::engine
