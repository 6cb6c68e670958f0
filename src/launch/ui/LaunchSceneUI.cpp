#include "launch/ui/LaunchSceneUI.h"

namespace rpg {

void LaunchSceneUI::destory() {}
void LaunchSceneUI::show() {}
void LaunchSceneUI::hide() {}
void LaunchSceneUI::setProgressInfo(double, const std::string&) {}
void LaunchSceneUI::setVersionInfo(const std::string&) {}
ui::Control* LaunchSceneUI::frame() const { return nullptr; }
std::string LaunchSceneUI::progressText() const { return {}; }
std::string LaunchSceneUI::infoText() const { return {}; }
std::string LaunchSceneUI::versionText() const { return {}; }
float LaunchSceneUI::ringAngle() const { return 0; }
void LaunchSceneUI::onRingTick(double) {}
void LaunchSceneUI::makeFrame() {}
void LaunchSceneUI::releaseFrame() {}

void loadLaunchSceneUIModule() {
    LaunchSceneUI::releaseInstance();
    LaunchSceneUI::define(nullptr);
}

}  // namespace rpg
