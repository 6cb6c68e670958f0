#include "launch/ui/LaunchLogoUI.h"

namespace rpg {

void LaunchLogoUI::destory() { finish(); }
void LaunchLogoUI::show(std::function<void()> callback) {
    mCallback = std::move(callback);
    finish();
}
void LaunchLogoUI::hide() { finish(); }
ui::Control* LaunchLogoUI::frame() const { return nullptr; }
void LaunchLogoUI::finish() {
    auto callback = std::move(mCallback);
    mCallback = nullptr;
    if (callback) callback();
}

void loadLaunchLogoUIModule() {
    LaunchLogoUI::releaseInstance();
    LaunchLogoUI::define(nullptr);
}

}  // namespace rpg
