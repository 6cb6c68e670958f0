#include "game/ui/WindowModules.h"

#include "game/ui/Chat/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "game/ui/Chat/ChatTraceFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addChatWindows(WindowFragment& f) {
    f.module("Chat/ChannelMrg", &loadChannelMrgModule);
    f.module("Chat/ChatInChannelFrame", &loadChatInChannelFrameModule);
    f.module("Chat/ChatTraceFrame", &loadChatTraceFrameModule);

    f.state(PRECEDURE_GAME, {.name = "ChatInChannelFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Chat/ChatInChannelFrame"});
    f.state(PRECEDURE_GAME, {.name = "ChatTraceFrame", .mode = LOAD_RECYCLE_STATE, .path = "Chat/ChatTraceFrame"});
}

}  // namespace rpg
