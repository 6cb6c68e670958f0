#pragma once
#include "game/ui/Activity/Warfare/WarfarePointShops.h"

namespace rpg {

// Stand-in of the camp-point exchange shop.
class CampWarExchangeFrame : public PointShopFrame {
    RPG_WINDOW(CampWarExchangeFrame)
protected:
    int pointsRequest() const override;
    int64_t sellId() const override;
};

}  // namespace rpg
