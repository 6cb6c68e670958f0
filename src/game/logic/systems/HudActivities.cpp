#include "game/logic/systems/HudActivities.h"

#include "game/logic/Defines.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LayerClass.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ServiceRequests.h"

namespace rpg {

bool ingoreClientResult = false;

void UI_OpenPlayerInfoFrameByInfo(const std::string& name, int sendType) {
    (void)sendType;
    if (!Icon_OpenLoadedWindows("PlayerAllInfoFrame")) return;
    auto* request = GetMessageAs<C2G_PLAYER_GET_CARD>(opCodes::C2G_PLAYER_GET_CARD);
    if (!request) return;
    request->playerName = name;
    SendGameMessage(request);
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

}  // namespace rpg
