#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/PetLevelPlan.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The pet levelling window: the five grades of pet soul card with the cards held, what one tap of
// each spends and does, and the chosen pet (portrait, name, level, staged experience bar, force)
// with two arrows through the hero's pets. A tap plays the card's light frame, a ball of light
// falling onto the portrait, then the bar filling stage by stage while the request goes out. A pet
// never passes the hero's level: the window asks before cards are spent past it and sends the player
// to the item-source guide to raise the hero or to get cards. It also holds the automatic plan that
// picks the cards for a target level and spends them in one request.
class ImmolationFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(ImmolationFrame)
public:
    static constexpr int kSlots = pet_level::kGrades;
    static constexpr int64_t kDefaultPetEntry = 18000;
    static constexpr double kFrameAnimMs = 60, kFlightMs = 500, kFlightTickMs = 10, kBarTickMs = 1;
    static constexpr double kForceMs = 1000, kForceTickMs = 20;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The pet (by uid), the level to reach and what the return button runs first; the last two are
    // forgotten when the window hides. The caller loads and shows the window.
    void setSubordinateId(const Value& subordinateId, const Value& petTargetLevel = Value(),
                          std::function<void()> returnCallBack = {});
    // Makes that pet the one to level, with no level to reach and no return action, and shows.
    void showImmolationFrame(const Value& petId);
    // Starts the slide-in and marks that the return button slides out; the caller shows the window.
    void ShowAction();
    // The end of the slide-out: pops the show stack and puts the frame back in the middle.
    void hideCallBack();
    void onCloseFrame();
    // The automatic plan: true when the hero's pet soul cards cover the way from the pet's present
    // state to `targetLevel`, and the window then holds the plan until its next refresh.
    bool checkPetTargetLevel(const Value& petId, int64_t targetLevel);

    void DialogCallBack(bool result, const Value& userData) override;

    // What one tap of a grade spends and does, planned at each refresh while no animation plays.
    struct Slot {
        int64_t owned = 0;
        int64_t exp = 0;
        int64_t use = 0;
        std::vector<int64_t> stages;
        int64_t futureLevel = 0;
    };
    const Slot& slot(int i) const { return slots_[static_cast<size_t>(i - 1)]; }
    bool isPlaying() const { return playing_; }
    bool hasPlan() const { return plan_.has_value(); }
    const std::vector<pet_level::SoulCard>& plan() const { return *plan_; }
    static std::string slotName(int i) { return "slot" + std::to_string(i); }

    Value subordinateId;
    Value petTargetLevel;
    std::function<void()> returnCallBack;
    bool slideOnClose = false;

private:
    void refreshFrame(const Value& args = Value());
    void planSlot(int i, const Value& pet, int64_t heroLevel);
    void writePlanTip(int i, const std::string& text, const char* color = "oldlace");
    void drawBar(double value, double maximum);
    void drawFigure(int64_t value, int64_t maximum);
    void drawForce(int64_t force);
    void setArrowsEnabled(bool enabled);
    void openGuide(const Value& topic);
    void stepPet(int direction);

    void onClickUse(const Value& args);
    void onClickLeft(const Value& args);
    void onClickRight(const Value& args);
    void onClickReturn(const Value& args);
    void onClickAuto(const Value& args);
    void onFrameAnimEnd(const Value& args);
    void startAnimation(int i);
    void onFlightTick(double elapsedMs);
    void onBarTick(double elapsedMs);
    void endAnimation();
    void startForceCountUp(int64_t from, int64_t to);
    void onForceTick(double elapsedMs);
    void finishForceCountUp();
    void stopTimer(int& id);
    void onSlideOutEnd();

    std::array<Slot, kSlots> slots_{};
    std::optional<std::vector<pet_level::SoulCard>> plan_;
    std::optional<int64_t> lastForce_;
    bool everSet_ = false;
    bool barFull_ = false;
    int64_t keptXp_ = 0;
    int64_t quality_ = 0;

    bool playing_ = false;
    int playingSlot_ = 0;
    size_t stageIndex_ = 0;
    int64_t progress_ = 0;
    int64_t displayLevel_ = 0;
    double flightT_ = 0;
    double speedX_ = 0, accelY_ = 0;
    int flightTimer_ = 0, barTimer_ = 0, forceTimer_ = 0;

    struct CountUp {
        int64_t from = 0, to = 0;
        double elapsed = 0;
        double xp = 0, maxXp = 0;
    };
    std::optional<CountUp> countUp_;
    PetPopupSlides slides_;
};

}  // namespace rpg
