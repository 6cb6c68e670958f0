/*
 * Gathers the descriptions of the battle windows into one fragment, through a single function that
 * the caller hands the fragment to.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Fight/FightAttackFrame.h"
#include "game/ui/Fight/FightAwardFrame.h"
#include "game/ui/Fight/FightDoubleHitFrame.h"
#include "game/ui/Fight/FightFrame.h"
#include "game/ui/Fight/FightFunnalFrame.h"
#include "game/ui/Fight/FightFunnalTargetFrame.h"
#include "game/ui/Fight/FightLostFrame.h"
#include "game/ui/Fight/FightMovieFrame.h"
#include "game/ui/Fight/FightPkPrizeFrame.h"
#include "game/ui/Fight/FightPrizeFrame.h"
#include "game/ui/Fight/FightSkillBoardFrame.h"
#include "game/ui/Fight/FightStartFrame.h"
#include "game/ui/Fight/FightTimeFrame.h"

namespace rpg {

// The fragment belongs to the caller and is only added to. Each call needs the class's header
// included above, and a window without a line here is not in what this function adds.
void addFightWindows(WindowFragment& f) {
    f.add(FightFrame::description());
    f.add(FightFunnalFrame::description());
    f.add(FightFunnalTargetFrame::description());
    f.add(FightTimeFrame::description());
    f.add(FightPrizeFrame::description());
    f.add(FightLostFrame::description());
    f.add(FightPkPrizeFrame::description());
    f.add(FightStartFrame::description());
    f.add(FightSkillBoardFrame::description());
    f.add(FightMovieFrame::description());
    f.add(FightAwardFrame::description());
    f.add(FightDoubleHitFrame::description());
    f.add(FightAttackFrame::description());
}

}  // namespace rpg
