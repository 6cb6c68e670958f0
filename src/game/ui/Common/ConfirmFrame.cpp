#include "game/ui/Common/ConfirmFrame.h"

namespace rpg {

void ConfirmFrame::setOkText(const std::string& text) {
    recordCall("setOkText", Value::list({text}));
    okText = text;
}

void ConfirmFrame::setCancelText(const std::string& text) {
    recordCall("setCancelText", Value::list({text}));
    cancelText = text;
}

void loadConfirmFrameModule() { defineStandIn<ConfirmFrame>("Common/ConfirmFrame"); }

}  // namespace rpg
