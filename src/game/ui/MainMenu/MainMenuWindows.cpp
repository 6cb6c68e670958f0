#include "game/ui/WindowModules.h"

#include "game/ui/MainMenu/ChangeCharacterFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/MainMenu/HeroUpgradeFrame.h"
#include "game/ui/MainMenu/MainMenuFrame.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "game/ui/MainMenu/MiniChatFrame.h"
#include "game/ui/MainMenu/SecondMenuButton.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addMainMenuWindows(WindowFragment& f) {
    f.module("MainMenu/MainMenuFrame", &loadMainMenuFrameModule);
    f.module("MainMenu/SecondMenuFrame", &loadSecondMenuFrameModule);
    f.module("MainMenu/SecondMenuButton", &loadSecondMenuButtonModule);
    f.module("MainMenu/MainTopFrame", &loadMainTopFrameModule);
    f.module("MainMenu/MiniChatFrame", &loadMiniChatFrameModule);
    f.module("MainMenu/ChangeCharacterFrame", &loadChangeCharacterFrameModule);
    f.module("MainMenu/HeroUpgradeFrame", &loadHeroUpgradeFrameModule);
    f.module("MainMenu/GlodAndPowerBuyFrame", &loadGlodAndPowerBuyFrameModule);

    f.state(PRECEDURE_GAME, {.name = "MainMenuFrame",
                             .mode = LOAD_ALWAYS,
                             .path = "MainMenu/MainMenuFrame",
                             .autoshow = true});
    f.state(PRECEDURE_GAME, {.name = "SecondMenuFrame", .mode = LOAD_ALWAYS, .path = "MainMenu/SecondMenuFrame"});
    f.state(PRECEDURE_GAME, {.name = "SecondMenuButton",
                             .mode = LOAD_ALWAYS,
                             .path = "MainMenu/SecondMenuButton",
                             .autoshow = true});
    f.state(PRECEDURE_GAME, {.name = "MainTopFrame",
                             .mode = LOAD_ALWAYS,
                             .path = "MainMenu/MainTopFrame",
                             .autoshow = true});
    f.state(PRECEDURE_GAME, {.name = "MiniChatFrame",
                             .mode = LOAD_ALWAYS,
                             .path = "MainMenu/MiniChatFrame",
                             .autoshow = true});
    f.state(PRECEDURE_GAME, {.name = "ChangeCharacterFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "MainMenu/ChangeCharacterFrame"});
    f.state(PRECEDURE_GAME, {.name = "HeroUpgradeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "MainMenu/HeroUpgradeFrame"});
    f.state(PRECEDURE_GAME, {.name = "GlodAndPowerBuyFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "MainMenu/GlodAndPowerBuyFrame"});
}

}  // namespace rpg
