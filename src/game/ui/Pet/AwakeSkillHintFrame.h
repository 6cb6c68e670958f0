#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The skill tip: one skill's icon in its frame, its name and its description over whatever window
// opened it, with the awakening header in awakening mode. Modal; its close button or a tap outside
// slides it out.
class AwakeSkillHintFrame : public BaseWnd {
    RPG_WINDOW(AwakeSkillHintFrame)
public:
    static constexpr float kWidth = 552;
    static constexpr float kAwakeHeight = 376;
    static constexpr float kPlainHeight = 342;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the skill's name, icon image and description (rich text), the awakening mode and whether
    // the skill is the first of its row (the distinct frame), and shows the tip. While the tip is
    // shown the values are kept but not drawn until its next show.
    void showTips(const std::string& title, const std::string& skillImage, const std::string& content,
                  bool awake = false, bool special = false);
    void onClickClose(const Value& args);

    std::string title;
    std::string skillImageName;
    std::string content;
    bool awake = false;
    bool special = false;

private:
    void refresh();

    PetPopupSlides slides_;
};

}  // namespace rpg
