#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Pay/PayFrame.h"

namespace rpg {

class RotateAction;

// Tab 3 of the top-up screen: the hero's VIP rank, a bar towards the next level and the line of
// what is still missing; a sliding row of level tabs chooses whose privileges the panel lists. Each
// show also opens VipGiftFrame, which stays only while the level's one-time gift can be taken. It
// listens to no event: a level gained while it is open shows at its next show.
class VipPriWindow : public PayTabPage {
public:
    static constexpr float kTabStep = 115;
    static constexpr double kRingTurnMs = 10000;

    VipPriWindow(PayFrame* host, ui::Control* rootFrame);
    ~VipPriWindow() override;

    void onShow() override;
    void onHide() override;

    void onClickCheckBox(const Value& args);
    void onClickLeft(const Value& args);
    void onClickRight(const Value& args);
    void onRing1Turned();
    void onRing2Turned();

    static std::string tabName(int64_t level) { return "vipPriWindow_level" + std::to_string(level); }
    // The bar's share for a level and experience: the experience over the next level's `exp`, full
    // at the top level; a next level whose `exp` is 0 draws an empty bar.
    static double barFraction(int64_t level, int64_t exp);

    // The level whose privileges are listed; nothing before the first show.
    std::optional<int64_t> index;
    double shownFraction = 0;
    // The strip's line as written, before the rich-text converter reads its tokens.
    std::string line;

private:
    void refresh();
    void colourTabs(int64_t selected);
    void showPrivileges(int64_t level);

    RotateAction* showAction1 = nullptr;
    RotateAction* showAction2 = nullptr;
};

}  // namespace rpg
