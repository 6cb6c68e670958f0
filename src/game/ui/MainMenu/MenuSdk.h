#pragma once
#include <string>

#include "launch/SdkHelper.h"

namespace rpg::menu_sdk {

// The launcher's store-SDK bridge, or null when the game logic runs without the launcher (its module
// not loaded): the menus then read the settings' defaults and make no SDK calls.
inline SdkHelper* bridge() { return SdkHelper::Class() ? SdkHelper::getInstance() : nullptr; }

inline std::string setting(const std::string& key, const std::string& def = "") {
    SdkHelper* sdk = bridge();
    return sdk ? sdk->getStringConfigDef(key, def) : def;
}

inline void call(const std::string& funcname, const std::string& args) {
    if (SdkHelper* sdk = bridge()) sdk->callSdk(funcname, args);
}

}  // namespace rpg::menu_sdk
