#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The bubble that explains an intimacy milestone, placed by the outing screen over the tapped mark.
// Modal; a tap outside it closes it.
class IntimateTaskTipsFrame : public BaseWnd {
    RPG_WINDOW(IntimateTaskTipsFrame)
public:
    static constexpr float kWidth = 218, kHeight = 170;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Keeps both texts and shows the bubble.
    void showTips(const std::string& title, const std::string& content);
    // Puts the middle of the bubble's bottom edge at (x, y).
    void setXY(float x, float y);

    std::string title;
    std::string content;
};

}  // namespace rpg
