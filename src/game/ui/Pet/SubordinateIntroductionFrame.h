#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The introduction popup: a title and a longer rich text (the pet card shows a pet's introduction
// in it). Modal; only its close button slides it out.
class SubordinateIntroductionFrame : public BaseWnd {
    RPG_WINDOW(SubordinateIntroductionFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the title and the text and shows the popup (a shown popup keeps them for its next show).
    void showTips(const std::string& title, const std::string& content);
    void onClickClose(const Value& args);

    std::string title;
    std::string content;

private:
    PetPopupSlides slides_;
};

}  // namespace rpg
