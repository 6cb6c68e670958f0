#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's wings. For now whether they are active; the wings issue fills in the rest.
class WingSystem : public GameSystem {
    RPG_CLASS(WingSystem)
public:
    void clearState() override { active_ = false; }

    bool isActive() const { return active_; }
    // The server's wing state (tests set it directly); fires WING_UPDATE when it changes.
    void setActive(bool active);

private:
    bool active_ = false;
};

}  // namespace rpg
