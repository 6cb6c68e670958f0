#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The tournament gate opening, played once when a registered entrant enters the matches: the glow
// behind the gate fades in, then the light in front of it fades in and grows; at its end the window
// hides itself. Hidden before its end (a battle saves and hides the screens), it takes itself out of
// the saved screens so it does not come back after the battle.
class WarfareOpenFrame : public BaseWnd {
    RPG_WINDOW(WarfareOpenFrame)
public:
    // Every duration is its base value times this factor.
    static constexpr double kFactor = 0.8;
    static constexpr double kHoldMs = 500 * kFactor, kFadeMs = 1000 * kFactor, kGrowMs = 1000 * kFactor;
    static constexpr float kLightScale = 2.1f;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    void onFinishGuiAction(const Value& args);

    bool finishShow = false;

private:
    void stopControllers();

    int64_t sequenceId_ = 0;
    int64_t glowId_ = 0;
};

}  // namespace rpg
