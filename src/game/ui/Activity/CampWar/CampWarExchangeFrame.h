#pragma once
#include "game/ui/Activity/Warfare/WarfarePointShops.h"

namespace rpg {

// The camp war's point shop: camp points (C2G_ZHENXING_UPDATE_POINT), goods names in the colour of
// their image lookup, the exchange acting on the release of the touch.
class CampWarExchangeFrame : public PointShopFrame {
    RPG_WINDOW(CampWarExchangeFrame)
public:
    int64_t sellId() const override;
    int64_t points() const override;
    // HERO_INFO_UPDATE's handler in this member.
    void updateWnd(const Value& args = Value()) { updateWarfarePoint(args); }

protected:
    void sendPointsRequest() const override;
    const char* pointsIcon() const override { return "icon_zy_jifen_2"; }
    bool whiteGoods() const override { return false; }
    ui::UiEvent exchangeEvent() const override { return ui::UiEvent::MouseUp; }
};

}  // namespace rpg
