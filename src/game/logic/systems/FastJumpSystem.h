#pragma once
#include <string>
#include <vector>

#include "game/logic/GameSystem.h"

namespace rpg {

// Jumps to a screen by a key ("gem_stove", "PuzzlePalace" ...). Where a screen does not open from
// here yet, the system keeps the keys it was asked for, in order.
class FastJumpSystem : public GameSystem {
    RPG_CLASS(FastJumpSystem)
public:
    void clearState() override { jumps_.clear(); }
    void doFastJump(const std::string& key) { jumps_.push_back(key); }
    const std::vector<std::string>& jumps() const { return jumps_; }
    // Opens every day of the seven-day goals (not built: notes its call, DevCommands.h).
    void setSevenDayAllOpen(bool open);

private:
    std::vector<std::string> jumps_;
};

}  // namespace rpg
