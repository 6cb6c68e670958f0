#include "game/logic/systems/HudActivities.h"

#include "game/logic/Defines.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LayerClass.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/logic/systems/PaySystem.h"

namespace rpg {

bool ingoreClientResult = false;

void UI_OpenPlayerInfoFrameByInfo(const Value& nameOrId, int sendType) {
    PlayerCardAnswers::getInstance()->askCard(nameOrId, sendType);
}

Value GetPkRobot() {
    auto* trial = GetActivityAs<TestBrokenHistoryActivity>(ActivityDefine::TestBrokenHistory);
    return trial ? trial->pkRobot() : Value();
}

void defineHudActivityClasses() {
    redefine<PkMapActivity>(RecordingActivity::Class());
    redefine<LegionWarfareActivity>(PkMapActivity::Class());
    redefine<PuzzlePalaceActivity>(PkMapActivity::Class());
    redefine<TestBrokenHistoryActivity>(PkMapActivity::Class());
    redefine<LightTempleActivity>(PkMapActivity::Class());
    redefine<CampWarActivity>(PkMapActivity::Class());
    redefine<FinalBossActivity>(PkMapActivity::Class());
    redefine<WelfareActivity>(RecordingActivity::Class());
}

Value WelfareActivity::GetRecharge() const { return PaySystem::getInstance()->rechargeRewards(); }

}  // namespace rpg
