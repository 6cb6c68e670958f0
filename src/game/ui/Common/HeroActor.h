#pragma once
#include "game/ui/Common/StandInWnd.h"
#include "launch/framework/Class.h"

namespace rpg {

// Stand-in of the hero's actor on the map, as the window manager reaches it to stop the hero's
// automatic walk: it keeps the hero's map cell and records the calls it gets until the map and
// actor layer is built.
class HeroActor : public Object, public StandInRecord {
    RPG_CLASS(HeroActor)
public:
    struct Cell {
        int x = 0;
        int y = 0;
    };

    void init(Args&) { cell_ = {}; }
    // Stops the walk under way, if any.
    void moveStop();
    Cell getCell() const { return cell_; }
    void setCell(int x, int y) { cell_ = {x, y}; }

private:
    Cell cell_;
};

// The hero's actor, or null while the hero is on no map.
HeroActor* GetHero();
// Orders the hero to walk to a map cell.
void Command_Move(int x, int y);

// Defines HeroActor; the window manager's module runs it while no map layer does.
void loadHeroActorModule();

}  // namespace rpg
