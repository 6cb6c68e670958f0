#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIAction;
class MoveAction;
class AlphaAction;
class ZoomAction;
class TimerAction;

// The damage counter at the top right: a caption and a number that counts a combo's damage up hit
// by hit towards the combo's total, over a flame whose size grows with the total's digits. Touches
// pass through it.
class FightDoubleHitFrame : public BaseWnd {
    RPG_WINDOW(FightDoubleHitFrame)
public:
    static constexpr float kX = 360;
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 130;
    // The counter's top while the notice banner shows, and during a cut-scene.
    static constexpr float kYUnderNotice = 56;
    static constexpr float kYInMovie = 80;
    static constexpr float kDigitW = 32;
    static constexpr float kDigitH = 50;
    static constexpr double kCheckMs = 500;
    static constexpr double kHideDelayMs = 500;
    static constexpr double kHitStepMs = 100;

    struct FlameTier {
        const char* anim;
        float w, h;
    };
    // The flame of a total by the digits of its decimal text, clamped to the tiers there are; a
    // total that is no finite number takes the smallest.
    static const FlameTier& flameTier(double total);
    // The digits of a number's decimal text (at least 1; 1 for a value that is no finite number).
    static int digitCount(double value);

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // "showDoubleHit" {point, sum}: the battle logic's call for every hit of a combo.
    Value layerCall(const std::string& operation, const Value& args) override;

    // A hit of a combo: its damage and the combo's total.
    void showDoubleHit(double point, double sum);

    void onNoticeShow(const Value& args);
    void onNoticeHide(const Value& args);
    void onCaptionIn();
    void onCaptionOutFirst();
    void onCaptionOutDone();
    void onTitlePulseUp();
    void onNumberPulseUp();
    void onHitStep();
    void onCheckStep();
    void onHideDelay();

    // The total of the combo being counted; empty while hidden.
    std::optional<double> sum;
    double curNumber = 0;
    // Hits received and not yet added, in order of arrival.
    std::vector<double> numberList;

private:
    void makeActions();
    std::vector<UIAction*> actions() const;
    void deleteActions();
    void stopActions();
    // Resizes the number frame to the running total's digits and draws it.
    void drawNumber();
    // Draws the running total and pulses the caption and the number.
    void updateNumber();
    void addAllWaiting();

    MoveAction* captionIn_ = nullptr;
    MoveAction* captionOutFirst_ = nullptr;
    MoveAction* captionOutLast_ = nullptr;
    AlphaAction* fireFade_ = nullptr;
    AlphaAction* numberFade_ = nullptr;
    ZoomAction* titleUp_ = nullptr;
    ZoomAction* titleDown_ = nullptr;
    ZoomAction* numberUp_ = nullptr;
    ZoomAction* numberDown_ = nullptr;
    TimerAction* check_ = nullptr;
    TimerAction* hideDelay_ = nullptr;
    TimerAction* hitStep_ = nullptr;
};

}  // namespace rpg
