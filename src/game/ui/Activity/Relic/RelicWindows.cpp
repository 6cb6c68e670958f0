/*
 * Registers the relic windows in one place: each class hands over its description and the caller's
 * fragment collects them. No window is created or shown here.
 */
#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/PlayerDefenseQueueFrame.h"
#include "game/ui/Activity/Relic/RelicDefendListFrame.h"
#include "game/ui/Activity/Relic/RelicDefendRecordFrame.h"
#include "game/ui/Activity/Relic/RelicFriendHelpFrame.h"
#include "game/ui/Activity/Relic/RelicGetMaxRankFrame.h"
#include "game/ui/Activity/Relic/RelicTeamFightFrame.h"
#include "game/ui/Activity/Relic/RelicBuffFrame.h"
#include "game/ui/Activity/Relic/RelicChooseAreaFrame.h"
#include "game/ui/Activity/Relic/RelicChooseFrame.h"
#include "game/ui/Activity/Relic/RelicFrame.h"
#include "game/ui/Activity/Relic/RelicNotices.h"
#include "game/ui/WindowModules.h"

namespace rpg {

// The fragment belongs to the caller and is only added to. A further relic window needs its header
// above and an add call of its own here.
void addRelicWindows(WindowFragment& f) {
    f.add(RelicFrame::description());
    f.add(RelicChooseAreaFrame::description());
    // This window and the next two share the header RelicNotices.h, which is why none of them has
    // an include under its own name.
    f.add(RelicDescribeFrame::description());
    f.add(RelicTipsFrame::description());
    f.add(RelicOpenWelfareFrame::description());
    f.add(MyRelicFrame::description());
    f.add(RelicChooseFrame::description());
    f.add(RelicBuffFrame::description());
    f.add(RelicTeamFightFrame::description());
    f.add(PlayerDefenseQueueFrame::description());
    f.add(RelicGetMaxRankFrame::description());
    f.add(RelicDefendListFrame::description());
    f.add(RelicFriendHelpFrame::description());
    f.add(RelicDefendRecordFrame::description());
}

}  // namespace rpg
