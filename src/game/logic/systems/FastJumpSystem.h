#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// Jumps to a screen by a key ("gem_stove", "PuzzlePalace" ...). The system keeps the keys it was
// asked for, in order; a key opens its screen through the opener set for it, and where no screen
// opens from here yet the jump answers false.
class FastJumpSystem : public GameSystem {
    RPG_CLASS(FastJumpSystem)
public:
    // The opener of a key: given the jump's parameter, whether its screen opened.
    using Opener = std::function<bool(const Value& param)>;

    void clearState() override { jumps_.clear(); }
    // Sets the openers of the screens the layer shows by name: "gem_stove", the god-stone furnace
    // (GemStoveFrame), whose hub button never shows; "exchange_fog_forest", the misty forest's point
    // shop (FogForestExchangeFrame); "PuzzlePalace", the maze palace's entry page in the activity host.
    void registerAnswers() override;
    // Keeps the key, then opens its screen; false when nothing opens it yet or its opener refused.
    bool doFastJump(const std::string& key, const Value& param = Value());
    const std::vector<std::string>& jumps() const { return jumps_; }
    void setOpener(const std::string& key, Opener opener);
    // Opens every day of the seven-day goals (the developer command; notes its call, DevCommands.h).
    void setSevenDayAllOpen(bool open);
    // Whether the switch above is on; read only while GAME_DEBUG is on (off in any other run).
    bool getSevenDayAllOpen() const;

private:
    std::vector<std::string> jumps_;
    std::map<std::string, Opener> openers_;
    bool sevenDayAllOpen_ = false;
};

}  // namespace rpg
