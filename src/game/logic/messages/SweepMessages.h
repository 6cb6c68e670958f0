#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"

namespace rpg {

// Sweeps a won story stage: `campaignId` is the stage, `weapCount` the number of sweeps (1 or 10).
// The game-logic layer handles the answer.
class C2G_CHAMPION_WEAP : public Message<C2G_CHAMPION_WEAP> {
    RPG_CLASS(C2G_CHAMPION_WEAP)
public:
    template <class V>
    void fields(V& v) {
        v("campaignId", campaignId);
        v("weapCount", weapCount);
    }
    int32_t campaignId = 0;
    int32_t weapCount = 0;
};

}  // namespace rpg
