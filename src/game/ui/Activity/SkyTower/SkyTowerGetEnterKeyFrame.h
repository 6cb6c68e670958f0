#pragma once
#include <string>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the sky tower's entry-key popup, recording the calls it gets until the window itself is
// built. It is modal and closes itself after kShowMs, or when a tap lands beside it.
class SkyTowerGetEnterKeyFrame : public StandInWnd {
    RPG_WINDOW(SkyTowerGetEnterKeyFrame)
public:
    void onShow() override;
    void onHide() override;

    // Shows the popup with the key's title, icon image and item name.
    void setShowInfo(const std::string& title, const std::string& image, const std::string& itemName);

    static constexpr double kShowMs = 3000;

    std::string title;
    std::string image;
    std::string itemName;

private:
    void onShowTimeOver(double);
    void stopCloseTimer();

    int closeTimer_ = 0;
};

}  // namespace rpg
