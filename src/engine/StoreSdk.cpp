/*
 * Plays the part of a store SDK inside the process: calls are recorded in memory, and in a log
 * file when one is set, and answers go back through listeners. Settings come from the overrides
 * first and from the config store second. login() raises nothing itself: it registers a poller
 * that the frame loop runs later, which reads the answer settings and raises the login event once.
 */
#include "engine/StoreSdk.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Boundary.h"
#include "engine/ConfigStore.h"
#include "engine/Engine.h"
#include "engine/EngineBound.h"

namespace rpg::engine {

namespace {
const char* kSection = "sdk";

// The value of `key` in a text of key=value pairs joined by "&".
std::string pairValue(const std::string& args, const std::string& key) {
    size_t pos = 0;
    // The bound is <= because pos may equal the size, where substr still gives an empty pair;
    // after the last pair pos is size + 1 and the loop ends.
    while (pos <= args.size()) {
        size_t end = args.find('&', pos);
        if (end == std::string::npos) end = args.size();
        std::string pair = args.substr(pos, end - pos);
        // Matching key plus "=" at the start of a pair keeps "id" from matching "grid=1" or
        // "idx=3": in "grid=1&id=7" it yields "7". The first match wins, and a missing key looks
        // the same as an empty value.
        if (pair.rfind(key + "=", 0) == 0) return pair.substr(key.size() + 1);
        pos = end + 1;
    }
    return "";
}
}  // namespace

StoreSdk::StoreSdk() : generation_(engineGeneration()) {}

StoreSdk::~StoreSdk() {
    // The poller captures this, so it must not outlive the object. The generation check keeps an
    // id handed out by an earlier engine from being used on its successor.
    if (pendingAnswer_ && generation_ == engineGeneration()) engine().removeStage(pendingAnswer_);
}

std::string StoreSdk::getStringConfig(const std::string& key, const std::string& fallback) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
    return engine().config().getString(file_, kSection, key, fallback);
}

bool StoreSdk::getBoolConfig(const std::string& key, bool fallback) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) {
        const std::string& v = it->second;
        if (v == "true" || v == "yes" || v == "on" || v == "1") return true;
        if (v == "false" || v == "no" || v == "off" || v == "0") return false;
        // An override with other text, "True" for instance, gives the fallback; the settings file
        // is not consulted.
        return fallback;
    }
    return engine().config().getBool(file_, kSection, key, fallback);
}

bool StoreSdk::hasConfig(const std::string& key) const {
    return overrides_.count(key) || engine().config().hasKey(file_, kSection, key);
}

void StoreSdk::login(const std::string& loginInfo) {
    logins_.push_back(loginInfo);
    // The login text may carry credentials: the call log names the call only.
    record("login", "");
    // Two logins before the answer arrives are both logged but share one login event.
    if (!hasConfig("LoginAnswerCode") || pendingAnswer_) return;
    // The SDK's answer comes later, from the frame loop, never from inside the call.
    pendingAnswer_ = engine().addPoller([this] {
        // Unregistering and zeroing the id come before the event, so a listener that calls login()
        // again can schedule a new answer.
        engine().removeStage(pendingAnswer_);
        pendingAnswer_ = 0;
        // Read when the answer is given, so a setConfig() made after login() still counts. Text
        // that is not a number becomes code 0.
        int code = std::atoi(getStringConfig("LoginAnswerCode").c_str());
        raiseLoginEvent(code, getStringConfig("LoginAnswerParams"));
    });
}

void StoreSdk::raiseLoginEvent(int code, const std::string& params) {
    if (!loginListener_) return;
    callbackBoundary("StoreSdk.onLogin", [&] { loginListener_(code, params); });
}

void StoreSdk::raiseGameEvent(const std::string& name, const std::string& params) {
    if (!gameListener_) return;
    callbackBoundary("StoreSdk.onGameEvent", [&] { gameListener_(name, params); });
}

void StoreSdk::analytics(const std::string& text) { record("analytics", text); }

void StoreSdk::callFunction(const std::string& func, const std::string& args) {
    record(func, args);
    if (func == "AddNotification") {
        std::string id = pairValue(args, "id");
        for (auto& n : notifications_) {
            // Adding an id again replaces its arguments in place, so ids stay unique. Calls
            // without an id share the empty one.
            if (n.id == id) {
                n.args = args;
                return;
            }
        }
        notifications_.push_back({id, args});
    } else if (func == "RemoveNotification") {
        std::string id = pairValue(args, "id");
        std::erase_if(notifications_, [&](const Notification& n) { return n.id == id; });
    }
}

size_t StoreSdk::callCount(const std::string& func) const {
    size_t n = 0;
    for (const auto& c : calls_)
        if (c.func == func) ++n;
    return n;
}

void StoreSdk::record(const std::string& func, const std::string& args) {
    calls_.push_back({func, args});
    if (callLog_.empty()) return;
    // Opened and closed for each call, so the line has left the stdio buffer when record()
    // returns. If the file can't be opened, the entry in calls_ remains.
    if (FILE* f = std::fopen(callLog_.c_str(), "a")) {
        std::fprintf(f, "%s %s\n", func.c_str(), args.c_str());
        std::fclose(f);
    }
}

StoreSdk& storeSdk() {
    static EngineBound<StoreSdk> bound;
    return bound.get();
}

}  // namespace rpg::engine
