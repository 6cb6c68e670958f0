#include "game/ui/Common/CommonTipsFrame.h"

namespace rpg {

void CommonTipsFrame::showCommonTips(const std::string& title, const std::string& content, ui::Control* control) {
    recordCall("showCommonTips", Value::list({title, content, control ? Value(control->name()) : Value()}));
    showWnd();
}

void loadCommonTipsFrameModule() { defineStandIn<CommonTipsFrame>("Common/CommonTipsFrame"); }

}  // namespace rpg
