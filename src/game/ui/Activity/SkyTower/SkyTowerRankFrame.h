#pragma once
#include "core/Value.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// The sky tower's combat-force bands, rows keyed 1 to N in band order, each with `minForce` and
// `maxForce` (both included). Empty until SkyTowerRankFrame is made, which reads its file once.
extern Value SkyTowerForceRangeConfig;

// Stand-in of the sky tower's ranking window. It is made when the window manager starts; making it
// fills SkyTowerForceRangeConfig from its data file (which can be read once only).
class SkyTowerRankFrame : public StandInWnd {
    RPG_WINDOW(SkyTowerRankFrame)
public:
    static constexpr const char* kBandFile = "data\\config\\Activity\\ForceRange.csv";

    void init(Args& args);
};

}  // namespace rpg
