#pragma once
#include <string>

#include "core/Value.h"
#include "launch/framework/Class.h"

namespace rpg {

namespace ui {
class Control;
}

// The launch scene: background, logo, turning ring, progress label, info label and version label.
// A singleton for the launcher's life; StartGame leaves it shown.
class LaunchSceneUI : public Object {
    RPG_CLASS(LaunchSceneUI)
public:
    void init(Args&) {}
    void destory();

    void show();
    void hide();
    // The progress label shows LAUNCH_LOADING_PERCENT with the whole percent (rounded down); the
    // info label is hidden for an empty text.
    void setProgressInfo(double percent, const std::string& text = "");
    void setVersionInfo(const std::string& ver1);

    ui::Control* frame() const;
    // What the labels show now (empty while there is no frame); the info text is empty while hidden.
    std::string progressText() const;
    std::string infoText() const;
    std::string versionText() const;
    // The ring's turn in degrees.
    float ringAngle() const;

    // The ring's turn after so many milliseconds of the scene: 50 degrees a second, modulo 360.
    static float ringAngleAt(double elapsedMs);

private:
    void onRingTick(double elapsed);
    void makeFrame();
    void releaseFrame();

    ObjectRef mFrame;
    int mRingTimer = 0;
    double mElapsed = 0;
};

// Defines LaunchSceneUI (the module "launch/ui/LaunchSceneUI").
void loadLaunchSceneUIModule();

}  // namespace rpg
