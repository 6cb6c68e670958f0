#pragma once
#include "game/ui/Activity/Warfare/WarfarePointShops.h"

namespace rpg {

// The misty forest's point shop (shop 5): forest points as the forest last handed them through
// `setFogForestPoint`, its own stock query at each show, and a purchase's arrival followed by a new
// points query.
class FogForestExchangeFrame : public PointShopFrame {
    RPG_WINDOW(FogForestExchangeFrame)
public:
    static constexpr int64_t kSellId = 5;
    // The forest's stock query names seller 0, not the other shops' NPC_TYPE.
    static constexpr int32_t kSeller = 0;

    int64_t sellId() const override { return kSellId; }
    int64_t points() const override { return fogForestPoint_; }
    void onShow() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The forest points: kept, and while shown written to the points bar with the rows repainted.
    void setFogForestPoint(int64_t points);

protected:
    void sendPointsRequest() const override;
    const char* pointsIcon() const override { return "miWuSenLin_jiFen2"; }
    const char* pointsShortTip() const override { return "FOG_FOREST_EXCHANGE_POINTS_NOT_ENOUGH"; }
    const char* boughtTip() const override { return "FOG_FOREST_EXCHANGE_ITEM"; }
    void afterBought() override;

private:
    int64_t fogForestPoint_ = 0;
};

}  // namespace rpg
