#include "game/ui/Fight/FightFrame.h"

#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

WindowDesc FightFrame::describe() {
    return {.path = "Fight/FightFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true};
}

void FightFrame::onLoad() {
    StandInWnd::onLoad();
    RegisterEvent(EventDefine::COMBAT_GUIDE_FREEZE, &FightFrame::onCombatGuideFreeze, this);
}

void FightFrame::onUnLoad() {
    UnRegisterEvent(EventDefine::COMBAT_GUIDE_FREEZE, &FightFrame::onCombatGuideFreeze, this);
    StandInWnd::onUnLoad();
}

void FightFrame::onCombatGuideFreeze(const Value& args) {
    recordCall("onCombatGuideFreeze", Value::list({args}));
    isFreeze = args["isFreeze"].truthy();
    windowIndex = args["windowIndex"];
}

}  // namespace rpg
