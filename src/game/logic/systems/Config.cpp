/*
 * Reads and writes typed settings through the engine's ConfigStore, with one INI file per scope.
 * The public getters and setters work out their scope's file name and pass it to get or set, which
 * make the same checks on kind and key; set also refuses secret keys. Texts go through quote when
 * written and unquote when read, while bools and ints are stored bare. The user and role files
 * follow user_ and role_, so setUser or setRole must come before their scopes can hold anything.
 */
#include "game/logic/systems/Config.h"

#include <cctype>
#include <cstdio>

#include "engine/ConfigStore.h"
#include "engine/Engine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kSection = "setting";
constexpr const char* kFolder = "settings/";
constexpr size_t kLongestToken = 96;

enum class Kind { String, Bool, Int, Unknown };

// Kind names match exactly: "Int" gives Unknown, which get and set refuse before they touch the
// store.
Kind kindOf(const std::string& kind) {
    if (kind == "string") return Kind::String;
    if (kind == "bool") return Kind::Bool;
    if (kind == "int") return Kind::Int;
    return Kind::Unknown;
}

// Keys are written as the left side of "key=value": a key that would be read back differently
// (or start a section or a comment) is refused.
bool validKey(const std::string& key) {
    // The empty test must stay first, since front() and back() below are undefined on an empty
    // string.
    if (key.empty() || key.find_first_of("=[]\r\n") != std::string::npos) return false;
    if (key.front() == ';' || key.front() == '#') return false;
    return key.front() != ' ' && key.front() != '\t' && key.back() != ' ' && key.back() != '\t';
}

// A setting must never hold a password, whoever asks.
bool isSecretKey(const std::string& key) {
    std::string lower;
    // std::tolower is undefined for most negative values, which bytes above 127 become where char
    // is signed, hence the cast. Any key containing the word in any case matches, such as
    // "OldPassWord2".
    for (char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("password") != std::string::npos;
}

// Texts are stored quoted with escapes, so blanks at their ends, line breaks and quotes survive
// the file's own trimming and line splitting.
std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

std::string unquote(const std::string& stored) {
    // A value without both quotes, such as a bare true or 12, comes back as it is.
    if (stored.size() < 2 || stored.front() != '"' || stored.back() != '"') return stored;
    std::string out;
    for (size_t i = 1; i + 1 < stored.size(); ++i) {
        char c = stored[i];
        // A backslash right before the closing quote has nothing to escape and is kept: in the
        // four characters "a\" it stands at index 2, and 2 + 2 >= 4.
        if (c != '\\' || i + 2 >= stored.size()) {
            out += c;
            continue;
        }
        char e = stored[++i];
        // Any character other than n, r and t stands for itself, which turns an escaped backslash
        // or quote back into one character.
        out += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
    }
    return out;
}

// The result becomes part of file names, so changing either constant would cut long names off from
// the settings already stored under them. Overflow wraps, as unsigned arithmetic defines.
uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}
}  // namespace

std::string settingsFileToken(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
            out += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the terminator: "/" becomes %2F.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    if (out.size() > kLongestToken) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "~%016llx", static_cast<unsigned long long>(fnv1a(name)));
        // 17 is "~" plus 16 hex digits, so a cut token keeps 79 characters and is 96 long. The
        // hash covers the whole raw name, telling apart names that share their start. A "~" in a
        // name is itself escaped, so a cut token cannot equal an uncut one.
        out = out.substr(0, kLongestToken - 17) + buf;
    }
    return out;
}

// Only the owners are forgotten; the files stay, and the common scope goes on working.
void Config::clearState() {
    user_.clear();
    role_.clear();
}

std::string Config::commonFile() { return std::string(kFolder) + "common.ini"; }
std::string Config::userFile() const { return user_.empty() ? "" : kFolder + ("user_" + settingsFileToken(user_)) + ".ini"; }
std::string Config::roleFile() const { return role_.empty() ? "" : kFolder + ("role_" + settingsFileToken(role_)) + ".ini"; }

void Config::setUser(const std::string& account) { user_ = account; }
void Config::setRole(const std::string& roleKey) { role_ = roleKey; }

Value Config::get(const std::string& file, const char* scope, const std::string& kind, const std::string& key,
                  const Value& defaultValue) {
    Kind k = kindOf(kind);
    if (k == Kind::Unknown) {
        Log::Error("Config.get%sSetting %s: unknown kind \"%s\"", scope, key, kind);
        return defaultValue;
    }
    if (!validKey(key)) {
        Log::Error("Config.get%sSetting: refused key \"%s\"", scope, key);
        return defaultValue;
    }
    // A scope without an owner is an ordinary state for a reader, so unlike in set nothing is
    // logged.
    if (file.empty()) return defaultValue;
    engine::ConfigStore& store = engine::engine().config();
    // Asking first lets an absent key return the caller's default untouched, even a nil, instead
    // of one converted to the kind.
    if (!store.hasKey(file, kSection, key)) return defaultValue;
    switch (k) {
        case Kind::String: return Value(unquote(store.getString(file, kSection, key)));
        case Kind::Bool: return Value(store.getBool(file, kSection, key, defaultValue.truthy()));
        default: return Value(store.getInt(file, kSection, key, defaultValue.toInteger(0)));
    }
}

void Config::set(const std::string& file, const char* scope, const std::string& kind, const std::string& key,
                 const Value& value) {
    Kind k = kindOf(kind);
    if (k == Kind::Unknown) {
        Log::Error("Config.set%sSetting %s: unknown kind \"%s\"", scope, key, kind);
        return;
    }
    if (!validKey(key)) {
        Log::Error("Config.set%sSetting: refused key \"%s\"", scope, key);
        return;
    }
    if (isSecretKey(key)) {
        Log::Error("Config.set%sSetting %s: secrets are kept in the protected storage, not written", scope, key);
        return;
    }
    if (file.empty()) {
        Log::Error("Config.set%sSetting %s: no %s is set", scope, key, scope);
        return;
    }
    std::string stored;
    switch (k) {
        case Kind::String: stored = quote(value.isText() ? value.text() : value.toString()); break;
        case Kind::Bool: stored = value.truthy() ? "true" : "false"; break;
        default: stored = std::to_string(value.toInteger(0)); break;
    }
    engine::ConfigStore& store = engine::engine().config();
    // The kind is not stored with the value, so a reader must ask with the kind it was written
    // with.
    store.setString(file, kSection, key, stored);
    store.flush(file);
}

Value Config::getCommonSetting(const std::string& kind, const std::string& key, const Value& defaultValue) {
    return get(commonFile(), "Common", kind, key, defaultValue);
}
void Config::setCommonSetting(const std::string& kind, const std::string& key, const Value& value) {
    set(commonFile(), "Common", kind, key, value);
}
Value Config::getUserSetting(const std::string& kind, const std::string& key, const Value& defaultValue) {
    return get(userFile(), "User", kind, key, defaultValue);
}
void Config::setUserSetting(const std::string& kind, const std::string& key, const Value& value) {
    set(userFile(), "User", kind, key, value);
}
Value Config::getRoleSetting(const std::string& kind, const std::string& key, const Value& defaultValue) {
    return get(roleFile(), "Role", kind, key, defaultValue);
}
void Config::setRoleSetting(const std::string& kind, const std::string& key, const Value& value) {
    set(roleFile(), "Role", kind, key, value);
}

}  // namespace rpg
