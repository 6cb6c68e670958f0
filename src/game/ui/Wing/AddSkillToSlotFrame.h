#pragma once
#include <cstdint>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;
class Effect;
class FrameShakeAction;

// The fly-in of an advanced skill that landed in a slot: its icon fades in at the screen's centre,
// shakes under a lightning effect, flies onto the slot, a success effect plays there, and the window
// hides on the tick after that effect's end, firing ADD_SKILL_EFFECT_FINISH. It answers
// ICON_FLY_EVENT for its whole life, so it is made when the window manager starts.
class AddSkillToSlotFrame : public BaseWnd {
    RPG_WINDOW(AddSkillToSlotFrame)
public:
    static constexpr int kLightingEffect = 90070;
    static constexpr int kSuccessEffect = 90071;
    static constexpr double kFadeMs = 800;
    static constexpr double kFlyTickMs = 10;
    static constexpr double kFlyMs = 1000;
    static constexpr float kIconX = 280, kIconY = 440, kIconSize = 80;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ICON_FLY_EVENT: the skill and the target taken, the flight time set to 0, the window shown.
    void playEffect(const Value& args);

    // The current flight.
    int64_t skillId = 0;
    double endX = 0, endY = 0;
    double speed = 0;  // the flight time so far, in ms
    double vx = 0, vy = 0;
    int flyTimer = 0;
    Effect* lightingEffect = nullptr;
    Effect* successEffect = nullptr;

private:
    void fadeInFinish();
    void fly();
    void flyTick(double ms);
    void successEffectFinish(const std::string& notice);
    void onHideTick(double ms);
    void killTimer(int& id);
    void releaseEffect(Effect*& effect, const char* viewer);

    AlphaAction* fadeIn_ = nullptr;
    FrameShakeAction* shake_ = nullptr;
    int hideTimer_ = 0;
};

}  // namespace rpg
