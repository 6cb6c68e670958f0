#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;
class FrameShakeAction;
class RotateAction;
class TimerAction;
class UIAction;
class ZoomAction;
namespace ui {
class AnimBox;
}

// The one-time introduction of the collection map: the network picture rises out of the dark, three
// dialogues show at the bottom, the spots light up one by one, the screen shakes, every spot bursts
// and flies off upwards and a blue light swells until the window hides itself. Only the dialogues
// wait for the player, who can shorten them with a tap. Every show writes the role setting
// inviteDramaFinish as 1 and plays the drama from its start.
class InviteChainDramaFrame : public BaseWnd {
    RPG_WINDOW(InviteChainDramaFrame)
public:
    static constexpr double kRevealTickMs = 10;
    static constexpr double kPauseMs = 1000;
    static constexpr double kFlyTickMs = 40;
    static constexpr double kDialogueMs = 3000;
    static constexpr float kDotRise = 40;
    static constexpr float kDotTravel = 3000;
    static constexpr float kDotGoneY = -100;

    // One spot of the window's table: its number, its place in the picture and its wait from the
    // start of the fly-off until it bursts.
    struct SpotPlace {
        int spot;
        float x, y;
        double flyWaitMs;
    };
    static const std::array<SpotPlace, 27>& layout();
    // The reveal: each spot with the time it waits after the one before.
    struct RevealStep {
        int spot;
        double waitMs;
    };
    static const std::array<RevealStep, 27>& revealOrder();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The drama's progress, for tests.
    int nextDialogue() const { return nextDialogue_; }
    bool isSpotShown(int spot) const;
    bool hasSpotBurst(int spot) const;
    // The spots in the order they burst (spots bursting on one tick in their table order).
    const std::vector<int>& burstOrder() const { return burstOrder_; }

private:
    struct Spot {
        int spot = 0;
        double flyWaitMs = 0;
        float dotX = 0, dotHomeY = 0;  // where the dot starts
        float dotY = 0;
        ui::Control* frame = nullptr;
        ui::Control* glow = nullptr;
        ui::AnimBox* burst = nullptr;
        ui::Control* dot = nullptr;
        AlphaAction* fade = nullptr;
        bool burstDone = false;
        bool flying = false;
        bool finished = false;
    };

    void buildSpots();
    Spot* spotByNumber(int spot);
    const Spot* spotByNumber(int spot) const;
    void resetDrama();

    void onDarkFaded();
    void onPulseIn();
    void onPulseOut();
    void onRiseDelay();
    void onPictureRisen();
    void showDialogue();
    void closeDialogue();
    void onTap(const Value& args);
    void onDialogueTimeUp();

    void startReveal();
    void onRevealTick(double ms);
    void onPauseEnd(double ms);
    void onRingTurned();
    void onShakeDelay();
    void onGlassDelay();
    void onGlassStayed();
    void onGlassFaded();
    void startFlyOff();
    void onFlyTick(double ms);
    void onBurstEnd(const Value& args);
    void startFinale();
    void onBlueLightDelay();
    void onBlueLightTurned();
    void onSwellDelay();
    void onSwollen();
    void killTimers();
    // Every timed action of the window (the shake aside).
    std::vector<UIAction*> timedActions() const;

    std::vector<Spot> spots_;
    std::array<int, 33> spotIndex_{};  // spot number to index in spots_ plus one; 0 for none
    std::vector<RevealStep> reveal_;   // the reveal's steps over the spots that were built
    std::array<std::string, 3> dialogues_;
    std::vector<int> burstOrder_;

    int nextDialogue_ = 1;
    size_t revealStep_ = 0;  // index into reveal_
    double gathered_ = 0;
    double flyClock_ = 0;
    int ringTurn_ = 0;  // 0 still, 1 the slow turn, 2 the fast one
    bool blueTurning_ = false;
    int revealTimer_ = 0;
    int pauseTimer_ = 0;
    int flyTimer_ = 0;

    AlphaAction* darkFade_ = nullptr;
    AlphaAction* pulseIn_ = nullptr;
    AlphaAction* pulseOut_ = nullptr;
    AlphaAction* glassFade_ = nullptr;
    std::vector<ZoomAction*> rise_;
    ZoomAction* swell_ = nullptr;
    RotateAction* ringSlow_ = nullptr;
    RotateAction* ringQuick_ = nullptr;
    RotateAction* blueTurn_ = nullptr;
    TimerAction* riseDelay_ = nullptr;
    TimerAction* dialogueDelay_ = nullptr;
    TimerAction* shakeDelay_ = nullptr;
    TimerAction* glassDelay_ = nullptr;
    TimerAction* glassStay_ = nullptr;
    TimerAction* blueDelay_ = nullptr;
    TimerAction* swellDelay_ = nullptr;
    FrameShakeAction* shake_ = nullptr;
};

}  // namespace rpg
