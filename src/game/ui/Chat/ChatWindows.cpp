#include "game/ui/WindowModules.h"

#include "game/ui/Chat/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "game/ui/Chat/ChatTraceFrame.h"

namespace rpg {

void addChatWindows(WindowFragment& f) {
    f.add(channelMrgModule());
    f.add(ChatInChannelFrame::description());
    f.add(ChatTraceFrame::description());
}

}  // namespace rpg
