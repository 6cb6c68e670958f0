/*
 * Supplies the shared tournament list with what sets this window apart: describe() passes its own
 * path to the common layout, and traits() returns one constant record built on the first call.
 */
#include "game/ui/Activity/Global/Warfare/GlobalWarfareRegRankFrame.h"

#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"

namespace rpg {

WindowDesc GlobalWarfareRegRankFrame::describe() { return tournamentListDesc("Activity/Global/Warfare/GlobalWarfareRegRankFrame"); }
const TournamentListFrame::Traits& GlobalWarfareRegRankFrame::traits() const {
    static const Traits t{ActivityDefine::GlobalWarfare, true, false, true, opCodes::C2G_WUDOUSERVER_BET_PLAYER, 0,
                          true, false, "WARFARE_BISAIYAZHU", "GLOBAL_YAZHUTISHI"};
    return t;
}

}  // namespace rpg
