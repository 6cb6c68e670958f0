#include "game/ui/Activity/Welfare/WelfareGetFrame.h"

namespace rpg {

void WelfareGetFrame::PushOpenFrame(const std::string& name) { recordCall("PushOpenFrame", Value::list({name})); }

void loadWelfareGetFrameModule() { defineStandIn<WelfareGetFrame>("Activity/Welfare/WelfareGetFrame"); }

}  // namespace rpg
