#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionFrame.h"

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

WindowDesc GlobalLegionFrame::describe() {
    return {.path = "Activity/Global/LegionWarfare/GlobalLegionFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

Value GlobalLegionFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    auto* global = GetActivityAs<GlobalLegionActivity>(ActivityDefine::GlobalLegion);
    const Value info = global ? global->getGlobalInfo() : Value();
    if (!info.isNil()) recordCall("paint", info);
    return Value(true);
}

void GlobalLegionFrame::onClickClose(const Value&) {
    recordCall("return");
    hideWnd();
    if (auto* host = WngMrg::getInstance()->getWindow<ActivityFrame>("ActivityFrame"))
        host->showFrameWithTitle("LegionWarfareWindow", Localize_cns("LEGION_WARFARE_CONTENT1"));
}

}  // namespace rpg
