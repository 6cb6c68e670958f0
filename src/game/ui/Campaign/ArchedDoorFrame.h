#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class RotateAction;

// The chapter splash the chapter map plays before a new chapter's first stage unlocks: the chapter's
// number name and name over a turning light behind an arch, then a zoom-out. It hides itself when
// its timeline ends, and that hide (UI_HIDE) is what the map waits for.
class ArchedDoorFrame : public BaseWnd {
    RPG_WINDOW(ArchedDoorFrame)
public:
    // The timeline, from the show.
    static constexpr double kLine1DelayMs = 100;
    static constexpr double kLine1FadeMs = 300;
    static constexpr double kLine2DelayMs = 300;
    static constexpr double kLine2FadeMs = 1000;
    static constexpr double kLine2HoldMs = 500;
    static constexpr double kLine2RiseMs = 500;
    static constexpr float kLine2Rise = 100;
    static constexpr double kTurnMs = 3000;
    static constexpr double kZoomAt = kLine2DelayMs + kLine2FadeMs + kLine2HoldMs;  // 1800
    static constexpr double kTitleZoomMs = 500;
    static constexpr double kBackZoomMs = 1000;
    static constexpr double kWindowHoldMs = 800;
    static constexpr double kWindowFadeMs = 500;
    static constexpr double kTotalMs = kZoomAt + kWindowHoldMs + kWindowFadeMs;  // 3100

    void init(Args&) {}
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The two lines of the next show (the chapter's number name and its name).
    void setTitle(const std::string& line1, const std::string& line2);

    std::string title1;
    std::string title2;
    RotateAction* rotateAction = nullptr;

private:
    void onRotateFinish();
    void onFadeEnd(const Value& args);
    // Runs `step` on the window after a delay from now, and keeps the run's id so a hide can stop it.
    ControllerRef after(ui::Control* window, double delayMs, std::shared_ptr<ui::Controller> step);
    void stopTimeline();
    // The six parts and the window at scale 1 and full opacity, line 2 at its place.
    void resetParts();
    void dropRotation();

    std::vector<std::pair<ObjectRef, int64_t>> running_;
};

}  // namespace rpg
