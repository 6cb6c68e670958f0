#include "game/ui/WindowModules.h"

#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/CharacterTipsFrame.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Common/ConfirmAwardFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Common/ScreenTipsFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addCommonWindows(WindowFragment& f) {
    f.module("Common/MsgWaitingFrame", &loadMsgWaitingFrameModule);
    f.module("Common/CharacterTipsFrame", &loadCharacterTipsFrameModule);
    f.module("Common/ScreenTipsFrame", &loadScreenTipsFrameModule);
    f.module("Common/CommonTipsFrame", &loadCommonTipsFrameModule);
    f.module("Common/ConfirmFrame", &loadConfirmFrameModule);
    f.module("Common/MsgSystem", &loadMsgSystemModule);
    f.module("Common/ConfirmAwardFrame", &loadConfirmAwardFrameModule);
    f.module("Common/BossExplainFrame", &loadBossExplainFrameModule);

    f.common({.name = "MsgWaitingFrame",
              .mode = LOAD_ALWAYS,
              .path = "Common/MsgWaitingFrame",
              .init = true,
              .common = true});
    f.common({.name = "CharacterTipsFrame",
              .mode = LOAD_ALWAYS,
              .path = "Common/CharacterTipsFrame",
              .common = true});
    f.state(PRECEDURE_GAME, {.name = "ScreenTipsFrame", .mode = LOAD_ALWAYS, .path = "Common/ScreenTipsFrame"});
    f.state(PRECEDURE_GAME, {.name = "CommonTipsFrame", .mode = LOAD_RECYCLE, .path = "Common/CommonTipsFrame"});
    f.state(PRECEDURE_GAME, {.name = "ConfirmAwardFrame", .mode = LOAD_ALWAYS, .path = "Common/ConfirmAwardFrame"});
    f.state(PRECEDURE_GAME, {.name = "BossExplainFrame", .mode = LOAD_ALWAYS, .path = "Common/BossExplainFrame"});
}

}  // namespace rpg
