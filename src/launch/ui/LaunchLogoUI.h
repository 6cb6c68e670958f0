#pragma once
#include <functional>

#include "core/Value.h"
#include "launch/framework/Class.h"

namespace rpg {

namespace ui {
class Control;
}

// The channel logo file; without it there is no logo screen.
inline constexpr const char* SDK_LAUNCH_LOGO_PATH = "sdkimage/launch_logo.jpg";

// The logo screen: the channel's logo for 2000 ms, then its end callback, once. A singleton for
// the launcher's life.
class LaunchLogoUI : public Object {
    RPG_CLASS(LaunchLogoUI)
public:
    void init(Args&) {}
    // Ends the logo early; the callback still runs once.
    void destory();

    // Without the channel logo file the end runs at once and no frame is made.
    void show(std::function<void()> callback);
    void hide();

    ui::Control* frame() const;

private:
    void onLogoEnd(const Value& args);
    void finish();

    ObjectRef mFrame;
    std::function<void()> mCallback;
};

// Defines LaunchLogoUI (the module "launch/ui/LaunchLogoUI").
void loadLaunchLogoUIModule();

}  // namespace rpg
