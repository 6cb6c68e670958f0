/*
 * Gathers the descriptions of the common windows, and the module of the message system, into one
 * window fragment.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/CharacterTipsFrame.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Common/ConfirmAwardFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/IconMsgFrame.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/ScreenTipsFrame.h"

namespace rpg {

// A window of this group becomes part of the fragment through its static description().
// ConfirmFrame is added like the rest although its own description carries the group NO_ENTRY.
void addCommonWindows(WindowFragment& f) {
    f.add(MsgWaitingFrame::description());
    f.add(CharacterTipsFrame::description());
    f.add(ScreenTipsFrame::description());
    f.add(CommonTipsFrame::description());
    f.add(ConfirmFrame::description());
    f.add(msgSystemModule());
    f.add(IconMsgFrame::description());
    f.add(MainMenuPushEventFrame::description());
    f.add(PublicNoticeFrame::description());
    f.add(ConfirmAwardFrame::description());
    f.add(BossExplainFrame::description());
}

}  // namespace rpg
