#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The cut-scene player. The HUD and quests issues fill it in.
class MovieSystem : public GameSystem {
    RPG_CLASS(MovieSystem)
public:
    void clearState() override { playing_ = false; }

    // Whether a cut-scene plays now.
    bool isPlayingMovie() const { return playing_; }
    // The player's start and end of a cut-scene (tests set it directly); fires nothing.
    void setPlayingMovie(bool playing) { playing_ = playing; }

private:
    bool playing_ = false;
};

}  // namespace rpg
