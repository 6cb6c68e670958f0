#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the confirm dialog of the tip system, made by the tip system itself rather than through the
// registry: it records the calls it gets until the window itself is built.
class ConfirmFrame : public StandInWnd {
    RPG_CLASS(ConfirmFrame)
public:
    // Recaption the dialog's two buttons.
    void setOkText(const std::string& text);
    void setCancelText(const std::string& text);

    std::string okText;
    std::string cancelText;
};

// The module "Common/ConfirmFrame": defines ConfirmFrame.
void loadConfirmFrameModule();

}  // namespace rpg
