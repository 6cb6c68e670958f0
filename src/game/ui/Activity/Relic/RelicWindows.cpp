#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/RelicBuffFrame.h"
#include "game/ui/Activity/Relic/RelicChooseAreaFrame.h"
#include "game/ui/Activity/Relic/RelicChooseFrame.h"
#include "game/ui/Activity/Relic/RelicFrame.h"
#include "game/ui/Activity/Relic/RelicNotices.h"
#include "game/ui/Activity/Relic/RelicStandIns.h"
#include "game/ui/WindowModules.h"

namespace rpg {

void addRelicWindows(WindowFragment& f) {
    f.add(RelicFrame::description());
    f.add(RelicChooseAreaFrame::description());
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
}

}  // namespace rpg
