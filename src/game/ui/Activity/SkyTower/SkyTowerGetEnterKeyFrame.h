#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class ZoomAction;

// The popup that announces an entry key won in the sky tower: title, item frame and icon, item name.
// It zooms in, is modal, and closes itself after kShowMs or when a tap lands beside it.
class SkyTowerGetEnterKeyFrame : public BaseWnd {
    RPG_WINDOW(SkyTowerGetEnterKeyFrame)
public:
    static constexpr double kShowMs = 3000, kZoomMs = 500;
    static constexpr float kW = 600, kH = 250;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the key's title, icon image and item name and shows the popup.
    void setShowInfo(const std::string& title, const std::string& image, const std::string& itemName);

    std::string title;
    std::string image = "item_101";
    std::string itemName;

private:
    void onShowTimeOver(double);
    void stopCloseTimer();

    int closeTimer_ = 0;
    ZoomAction* zoom_ = nullptr;
};

// The sky tower's rules: eight lines of text over the rules template, read from the bottom row.
class SkyTowerDescribeFrame : public BaseWnd {
    RPG_WINDOW(SkyTowerDescribeFrame)
public:
    static constexpr float kW = 615, kH = 700;
    static constexpr int kLines = 8;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;
    void onClickClose(const Value& args);
};

}  // namespace rpg
