#include "game/ui/WindowModules.h"

#include "game/ui/Fight/FightFrame.h"
#include "game/ui/Fight/FightFunnalFrame.h"
#include "game/ui/Fight/FightLostFrame.h"
#include "game/ui/Fight/FightPrizeFrame.h"
#include "game/ui/Fight/FightTimeFrame.h"

namespace rpg {

void addFightWindows(WindowFragment& f) {
    f.add(FightFrame::description());
    f.add(FightFunnalFrame::description());
    f.add(FightTimeFrame::description());
    f.add(FightPrizeFrame::description());
    f.add(FightLostFrame::description());
}

}  // namespace rpg
