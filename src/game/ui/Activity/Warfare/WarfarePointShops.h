#pragma once
#include <cstdint>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of a point shop: modal while shown; each show asks for the points and lists the shop's
// goods ("list"), and each ITEM_SELL_LIST of its own shop lists them again.
class PointShopFrame : public StandInWnd {
public:
    void onShow() override;
    void onHide() override;
    void onSellList(const Value& args);

protected:
    virtual int pointsRequest() const = 0;
    virtual int64_t sellId() const = 0;
};

// The solo tournament's point shop.
class WarfareExchangeFrame : public PointShopFrame {
    RPG_WINDOW(WarfareExchangeFrame)
protected:
    int pointsRequest() const override;
    int64_t sellId() const override;
};

// The team tournament's point shop.
class WarfareTeamExchangeFrame : public PointShopFrame {
    RPG_WINDOW(WarfareTeamExchangeFrame)
protected:
    int pointsRequest() const override;
    int64_t sellId() const override;
};

}  // namespace rpg
