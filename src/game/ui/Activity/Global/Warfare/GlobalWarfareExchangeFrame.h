/*
 * Supplies the shared point shop with this tournament's sell list id, the points to show, the
 * query that asks for them and their icon.
 */
#pragma once
#include "game/ui/Activity/Warfare/WarfarePointShops.h"

namespace rpg {

// The cross-server tournament's point shop (`Activity_GlobalWarfare::SELLID`).
class GlobalWarfareExchangeFrame : public PointShopFrame {
    RPG_WINDOW(GlobalWarfareExchangeFrame)
public:
    int64_t sellId() const override;
    int64_t points() const override;

protected:
    void sendPointsRequest() const override;
    const char* pointsIcon() const override { return "kuaFuDouji_jiFen"; }
};

}  // namespace rpg
