#pragma once
#include "engine/ui/Control.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the small tooltip window over a control, recording the calls it gets until the window itself
// is built.
class CommonTipsFrame : public StandInWnd {
    RPG_CLASS(CommonTipsFrame)
public:
    // Shows the tooltip with the title above the content next to the control.
    void showCommonTips(const std::string& title, const std::string& content, ui::Control* control);
};

// The module "Common/CommonTipsFrame": defines CommonTipsFrame.
void loadCommonTipsFrameModule();

}  // namespace rpg
