/*
 * Fills the caller's WindowFragment with the channelMrgModule entry first and then the description
 * of each chat window; a window class takes part by adding its static description() here, and no
 * state is kept between calls.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "game/ui/Chat/ChatInsertFaceFrame.h"
#include "game/ui/Chat/ChatInsertFrame.h"
#include "game/ui/Chat/ChatTraceFrame.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "game/ui/Chat/VoiceChatInBattleFrame.h"

namespace rpg {

void addChatWindows(WindowFragment& f) {
    f.add(channelMrgModule());
    f.add(ChatInChannelFrame::description());
    f.add(ChatTraceFrame::description());
    f.add(ChatInsertFaceFrame::description());
    f.add(ChatInsertFrame::description());
    f.add(ItemSelectFrame::description());
    f.add(FriendChatFrame::description());
    f.add(VoiceChatInBattleFrame::description());
}

}  // namespace rpg
