#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

namespace ui {
class Control;
}

// The relic attack line-up: `setRelicInfoAndShow` keeps the mine record and shows.
class RelicTeamFightFrame : public StandInWnd {
    RPG_WINDOW(RelicTeamFightFrame)
public:
    void setRelicInfoAndShow(const Value& record);
    const Value& relicInfo() const { return record_; }

private:
    Value record_;
};

// The viewer of a defence line-up: six pet entries and their force.
class PlayerDefenseQueueFrame : public StandInWnd {
    RPG_WINDOW(PlayerDefenseQueueFrame)
public:
    void setQueueInfoAndShow(const std::vector<int64_t>& queue, int64_t force);
};

// The relic haul ranking: grows out of the control `setShowAction` names.
class RelicGetMaxRankFrame : public StandInWnd {
    RPG_WINDOW(RelicGetMaxRankFrame)
public:
    void setShowAction(ui::Control* origin);
};

// The list of the mines the hero lost, shown by name.
class RelicDefendListFrame : public StandInWnd {
    RPG_WINDOW(RelicDefendListFrame)
};

}  // namespace rpg
