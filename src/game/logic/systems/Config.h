#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The player's local settings in three scopes: common (the device), user (the account logged in)
// and role (the role played), each an INI file under the writable folder ("settings/common.ini",
// "settings/user_<account>.ini", "settings/role_<role>.ini", section "setting"). A setting is read
// with a kind ("string", "bool" or "int"), a key and a default, and written with the matching
// setter, which writes the file at once. Secrets never go here: the password lives in the
// protected storage (SecureStorage.h).
class Config : public GameSystem {
    RPG_CLASS(Config)
public:
    void clearState() override;

    Value getCommonSetting(const std::string& kind, const std::string& key, const Value& defaultValue);
    void setCommonSetting(const std::string& kind, const std::string& key, const Value& value);
    // Without a user (or role) set, a getter gives the default and a setter writes nothing and
    // logs an error line.
    Value getUserSetting(const std::string& kind, const std::string& key, const Value& defaultValue);
    void setUserSetting(const std::string& kind, const std::string& key, const Value& value);
    Value getRoleSetting(const std::string& kind, const std::string& key, const Value& defaultValue);
    void setRoleSetting(const std::string& kind, const std::string& key, const Value& value);

    // The account and the role whose settings the user and role scopes hold; the empty text sets
    // none. Names come from outside (an account name is typed by the player), so they are turned
    // into file names that keep to their folder whatever they hold.
    void setUser(const std::string& account);
    void setRole(const std::string& roleKey);
    const std::string& user() const { return user_; }
    const std::string& role() const { return role_; }

    // The INI file of each scope (empty when the scope has no owner), relative to the writable folder.
    static std::string commonFile();
    std::string userFile() const;
    std::string roleFile() const;

private:
    Value get(const std::string& file, const char* scope, const std::string& kind, const std::string& key,
              const Value& defaultValue);
    void set(const std::string& file, const char* scope, const std::string& kind, const std::string& key,
             const Value& value);

    std::string user_;
    std::string role_;
};

// The part of a file name that stands for an outside name: letters, digits, "-" and "_" as they
// are, every other byte as "%" and two hex digits; a long name is cut and ends with its hash.
std::string settingsFileToken(const std::string& name);

}  // namespace rpg
