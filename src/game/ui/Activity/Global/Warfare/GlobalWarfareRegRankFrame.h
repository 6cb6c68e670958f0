#pragma once
#include "game/ui/Activity/Warfare/WarfareLists.h"

namespace rpg {

// The cross-server tournament's entrants, which is its bet list too: each row carries the entrant's
// server on a plate beside its rank.
class GlobalWarfareRegRankFrame : public TournamentListFrame {
    RPG_WINDOW(GlobalWarfareRegRankFrame)
protected:
    const Traits& traits() const override;
};

}  // namespace rpg
