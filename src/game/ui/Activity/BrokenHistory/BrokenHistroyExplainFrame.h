#pragma once
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The chaos world's rules: a modal popup with a title, the twelve paragraphs in a scrolling text
// and a close button; it slides in and out, and a tap beside it hides it at once.
class BrokenHistroyExplainFrame : public BaseWnd {
    RPG_WINDOW(BrokenHistroyExplainFrame)
public:
    static constexpr float kWidth = 600, kHeight = 760;
    static constexpr int kParagraphs = 12;

    void destory() { slides_.drop(); }
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onCloseExplain(const Value& args = Value());

private:
    PetPopupSlides slides_;
};

}  // namespace rpg
