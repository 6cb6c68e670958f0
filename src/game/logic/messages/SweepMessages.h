#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"
#include "game/logic/messages/BattleWire.h"

namespace rpg {

// Sweeps a won story stage: `campaignId` is the stage, `weapCount` the number of sweeps (1 or 10).
// The server answers with the prizes' changes of the bag and the hero, or G2C_FIGHT_REFUSED.
class C2G_CHAMPION_WEAP : public Message<C2G_CHAMPION_WEAP>, public CampaignSweepBody {
    RPG_CLASS(C2G_CHAMPION_WEAP)
};

}  // namespace rpg
