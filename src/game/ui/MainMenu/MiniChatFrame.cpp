#include "game/ui/MainMenu/MiniChatFrame.h"

namespace rpg {

void loadMiniChatFrameModule() { defineStandIn<MiniChatFrame>("MainMenu/MiniChatFrame"); }

}  // namespace rpg
