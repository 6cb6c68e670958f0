#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// A modal box in the middle of the screen with a title and a longer text, closed by its own button.
class CharacterTipsFrame : public BaseWnd {
    RPG_WINDOW(CharacterTipsFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Stores the texts and shows the box; whether it shows.
    bool showTips(const std::string& title, const std::string& content);
    void onReturn(const Value& args);

    std::string title;
    std::string content;
};

}  // namespace rpg
