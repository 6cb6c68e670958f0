#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "launch/framework/Class.h"

namespace rpg {

// Sections on the platform profiler, while this layer's switch is on and there is a profiler. The
// name on the profiler carries the prefix "rpg_" so these sections stand apart from the engine's.
void PROFILE_START(const std::string& name);
void PROFILE_STOP(const std::string& name);
void PROFILE_ENABLE(bool on);
void PROFILE_CLEAR();
inline constexpr const char* kProfilePrefix = "rpg_";

// Opens a section for the life of a scope, so an error that ends the scope still closes it.
class ProfileScope {
public:
    explicit ProfileScope(std::string name) : name_(std::move(name)) { PROFILE_START(name_); }
    ~ProfileScope() { PROFILE_STOP(name_); }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    std::string name_;
};

// Fills the platform error reporter; the user message is made of the key=value pairs.
class ReportBug : public Object {
    RPG_CLASS(ReportBug)
public:
    void init(Args&) { paramList.clear(); }

    void addUserMsgParam(const Value& key, const Value& value);
    void clearUserMsgParam();
    void setUserMsg(const std::string& msg);
    std::string getUserMsg() const;
    void setHttpUrl(const std::string& url);
    void sendErrorMsg(const std::string& msg);
    void setEnable(bool on);

    std::map<std::string, std::string> paramList;
};

// Defines ReportBug and switches the profiler layer on (the module "framework/profile").
void loadProfileModule();

}  // namespace rpg
