#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// Hero levelling with soul cards: the hero (name, head, level, experience bar) and one row per card
// grade with the cards held and what using them would do. A use plays the row's flash, a light
// flying onto the head in 300 ms, then the bar running through each level gained, and sends the use
// when the light arrives. A row without cards opens the item-source guide instead.
class HeroUpgradeFrame : public BaseWnd {
    RPG_WINDOW(HeroUpgradeFrame)
public:
    static constexpr int kRows = 5;
    static constexpr int64_t kFirstCard = 30006;
    static constexpr double kFlashMs = 60, kFlightMs = 300, kTickMs = 1;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void ShowAction();
    void showHeroUpgradeFrame(const Value& subordinateId = Value());
    void hideCallBack();
    void onCloseFrame();
    void refreshFrame(const Value& args = Value());

    void onXianJiBtnClick(const Value& args);
    void onKuangAnimFinish(const Value& args);
    void onReturnBtnClick(const Value& args);

    // What one row's button does: the cards to use, the status text and the bar's stages.
    struct Plan {
        bool top = false;
        int64_t itemToUse = 0;
        std::string status;
        bool red = false;
        std::vector<int64_t> stages;
    };
    // The plan for a hero of level L with experience E, c cards of e experience each.
    static Plan planRow(int64_t L, int64_t E, int64_t c, int64_t e);
    // The experience from level n - 1 to n (PlayerExpConfig `playerExp`), or none without a row.
    static std::optional<int64_t> need(int64_t level);

    const Plan& plan(int i) const { return plans_[static_cast<size_t>(i - 1)]; }
    bool playingAnim() const { return playingAnim_; }
    int64_t shownLevel() const { return level_; }
    static std::string rowName(int i) { return "row" + std::to_string(i); }

    bool isRunHideAction = false;

private:
    void drawBar(int64_t value, int64_t maximum);
    void writeExp(int64_t value, int64_t maximum);
    void fly(double elapsedMs);
    void runExp(double elapsedMs);
    void finishRun();
    void stopTimers();

    std::array<Plan, kRows> plans_{};
    std::array<int64_t, kRows> ownNum_{}, cardExp_{}, itemIds_{};
    bool playingAnim_ = false;
    int currentPos_ = 0;
    size_t currentStage_ = 0;
    int64_t progressExp_ = 0;
    int64_t level_ = 0;
    double flightT_ = 0;
    bool flightStarted_ = false;
    float startX_ = 0, startY_ = 0, speedX_ = 0, speedY_ = 0;
    int flyTimer_ = 0, runTimer_ = 0;
    FrameExplodeAction* frameAction = nullptr;
};

}  // namespace rpg
