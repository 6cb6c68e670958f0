#pragma once
#include <string>

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// A small tooltip with a title and a text, anchored to the control that was tapped: above it, or
// below it when there is no room above, always on the screen. The next release of a touch anywhere
// closes it. Built at each show and released at each hide.
class CommonTipsFrame : public BaseWnd {
    RPG_WINDOW(CommonTipsFrame)
public:
    static constexpr float kWidth = 280;
    static constexpr float kGap = 20;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Stores the texts and the anchor control and shows the tooltip.
    void showCommonTips(const std::string& title, const std::string& content, ui::Control* control);
    void onMouseUp(const Value& args);

    std::string title;
    std::string content;
    ObjectRef window;
};

}  // namespace rpg
