#pragma once
#include <string>

#include "launch/SdkHelper.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg::sdk_bridge {

// The launcher's store-SDK bridge, or null when the game logic runs without the launcher (its module
// not loaded, as in the window tests): the windows then read the settings' defaults, count as the
// official login and make no SDK calls.
inline SdkHelper* bridge() { return SdkHelper::Class() ? SdkHelper::getInstance() : nullptr; }

inline std::string setting(const std::string& key, const std::string& def = "") {
    SdkHelper* sdk = bridge();
    return sdk ? sdk->getStringConfigDef(key, def) : def;
}

inline bool flag(const std::string& key, bool def) {
    SdkHelper* sdk = bridge();
    return sdk ? sdk->getBoolConfigDef(key, def) : def;
}

inline int mode() {
    SdkHelper* sdk = bridge();
    return sdk ? sdk->getSdkMode() : SdkMode::Officiail;
}

inline void call(const std::string& funcname, const std::string& args) {
    if (SdkHelper* sdk = bridge()) sdk->callSdk(funcname, args);
}

}  // namespace rpg::sdk_bridge
