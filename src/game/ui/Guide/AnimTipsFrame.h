#pragma once
#include <optional>
#include <string>

#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Guide/GuideOverlay.h"

namespace rpg {

class MoveSpaceAction;

// The tutorial's animated pointer: an animation ("guideFang" unless the step names another that the
// catalogue holds) beside a control, at a point of the screen or inside a given window, turned to
// face the control and, with a move record, moving to an end point and back in a loop. The guide
// logic fills it with setTipsData and shows it; its first appearance after each setTipsData waits
// the step's delay (300 ms). Battles and story scenes make it vanish as all overlays do; after a
// battle it appears at once. Unloading stops its timers as hiding does, so none runs on freed
// controls.
class AnimTipsFrame : public GuideOverlay {
    RPG_WINDOW(AnimTipsFrame)
public:
    static constexpr double kShowTickMs = 50;
    static constexpr double kDefaultDelayMs = 300;
    static constexpr double kMoveTickAfterDelayMs = 1000;
    static constexpr double kMoveTickAtOnceMs = 500;
    static constexpr double kDefaultMoveMs = 1000;
    static constexpr const char* kDefaultAnim = "guideFang";

    // The step record and the window to show the tip in (or none); takes effect at the next show.
    void setTipsData(const Value& param, ui::Control* window = nullptr);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // For the guide logic: hides, then unloads.
    void onClickTips();

    void onShowTick(double ms);
    void onMoveTick(double ms);
    void onMoveEnd();

    // What a test reads: the pending delay (none once it has appeared), the move stage (0 waiting,
    // 1 forward, 2 back), the start point and the direction faced.
    std::optional<double> pendingDelay() const { return pendingDelay_; }
    int moveStage() const { return moveStage_; }
    ui::Point startPoint() const { return start_; }
    const std::string& direction() const { return dir_; }
    int guideType() const { return guideType_; }

protected:
    void setTipsDataFrom(const Value& args) override;
    Value overlayCall(const std::string& operation, const Value& args, bool& handled) override;
    void onStateVanish() override;
    void onStateReturn() override;

private:
    // The show timer for a pending delay, else the appearance at once.
    void waitOrAppear();
    // Out of sight, out of the modal state, timers and moves stopped (hide, vanish).
    void putAway();
    // Visible, modal when the step asks, laid out, and the move timer started at that period.
    void appear(double moveTickMs);
    void layout();
    void makeMoves();
    void face();
    // The timers stopped with their time back at 0 and the moves dropped (hide, vanish, unload).
    void stopAll();
    void stopShowTimer();
    void stopMoveTimer();
    void dropMoves();
    void placeAtScreen(ui::Point p);
    ui::Control* frame() const { return getRootFrame(); }

    Value param_ = Value::table();
    Value moveInfo_;
    std::string anim_ = kDefaultAnim;
    bool loop_ = false;
    std::string windoxPos_ = "Center";
    std::string adp_;
    double frameMs_ = 0;
    float boxW_ = 0, boxH_ = 0;
    int guideType_ = 0;
    float offsetX_ = 0, offsetY_ = 0;
    ObjectRef addWindow_;
    bool hasAddWindow_ = false;
    ObjectRef pointed_;
    std::string dir_ = "left";
    ui::Point base_{};
    ui::Point start_{};
    std::optional<double> pendingDelay_;
    int showTimer_ = 0;
    double shown_ = 0;
    int moveTimer_ = 0;
    double moveClock_ = 0;
    int moveStage_ = 0;
    MoveSpaceAction* forward_ = nullptr;
    MoveSpaceAction* back_ = nullptr;
};

}  // namespace rpg
