/*
 * Forwards profiler sections and error report settings to the engine's services, which are looked
 * up at each call instead of being kept. ReportBug also holds key=value pairs and sends the whole
 * joined message again after each addition.
 */
#include "launch/framework/Profile.h"

#include "engine/ErrorReporter.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
bool g_profileOn = true;
engine::Profiler* profiler() { return engine::engine().profiler(); }
}  // namespace

void PROFILE_START(const std::string& name) {
    if (g_profileOn && profiler()) profiler()->start(kProfilePrefix + name);
}

void PROFILE_STOP(const std::string& name) {
    if (g_profileOn && profiler()) profiler()->stop(kProfilePrefix + name);
}

void PROFILE_ENABLE(bool on) {
    // Forwarded whatever the local switch says, so profiling can be turned on again after being
    // turned off.
    if (profiler()) profiler()->setEnable(on);
    g_profileOn = on;
}

void PROFILE_CLEAR() {
    if (g_profileOn && profiler()) profiler()->clear();
}

void ReportBug::addUserMsgParam(const Value& key, const Value& value) {
    if (key.isNil() || key.toString().empty() || value.isNil()) return;
    // A repeated key replaces its value, and the map joins keys in sorted order: adding b=2 and
    // then a=1 gives "a=1&b=2".
    paramList[key.toString()] = value.toString();
    std::string msg;
    for (const auto& [k, v] : paramList) {
        if (!msg.empty()) msg += "&";
        msg += k + "=" + v;
    }
    engine::engine().reporter().setUserMsg(msg);
}

void ReportBug::clearUserMsgParam() {
    paramList.clear();
    engine::engine().reporter().setUserMsg("");
}

// Leaves paramList alone, so the next addUserMsgParam replaces this text with the joined pairs.
void ReportBug::setUserMsg(const std::string& msg) { engine::engine().reporter().setUserMsg(msg); }
std::string ReportBug::getUserMsg() const { return engine::engine().reporter().getUserMsg(); }
void ReportBug::setHttpUrl(const std::string& url) { engine::engine().reporter().setHttpUrl(url); }
void ReportBug::sendErrorMsg(const std::string& msg) { engine::engine().reporter().sendErrorMsg(msg); }
void ReportBug::setEnable(bool on) { engine::engine().reporter().setEnable(on); }

void loadProfileModule() {
    ReportBug::releaseInstance();
    g_profileOn = true;
    ReportBug::define(nullptr);
}

}  // namespace rpg
