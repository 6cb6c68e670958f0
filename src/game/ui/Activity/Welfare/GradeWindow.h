#pragma once
#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

// The rating page: two rating panels, each with five stars, a reward caption, three empty reward
// frames and a button to which no action is bound. It sends nothing and listens to nothing. The
// hub's build step does not make it; a caller makes it and attaches it to the hub.
class GradeWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(GradeWindow)
public:
    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return gradeWnd; }
    void onShow() override;
    void onHide() override;

    ui::Control* frame = nullptr;
    ui::Control* gradeWnd = nullptr;
};

}  // namespace rpg
