#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The rows of one shop in `SellItemConfig` (data/config/Item/SellItemConfig.csv), a list in the
// table's order: `Id`, `npcEntry`, `itemEntry`, `price`, `unit`, `limit`, `weekLimit`, `pop`. An
// empty list for a shop without rows.
Value SellItemConfig(int64_t shopId);

// Hands an arriving milestone list to the arena window that keeps it, before EXCITE_DATA fires:
// "singlejjc" to ChampionStoreFrame, "serverjjc" to ChampionServerPrizeFrame (made on first use), so
// that their nearest-milestone answers are current whether or not they are shown.
void handOutMilestoneList(const Value& record);

// What the server tells the camp war screens and the point shops, each record checked whole before
// an activity object changes:
// - CAMPWAR_DETAIL {detail, records, blackPets, enter}: kept on the camp war object; the war screen
//   refreshed when shown, or shown when the record answers the entry (`enter` 1);
// - CAMPWAR_HISTORY {history}: kept, then the history window shown;
// - CAMPWAR_POINT {point} and WARFARE_POINT {kind, point}: the points kept, then HERO_INFO_UPDATE,
//   which the shops redraw on.
class PointShopNews : public GameSystem {
    RPG_CLASS(PointShopNews)
public:
    void registerAnswers() override;
    void clearState() override;
    void destory();

    void onCampWarDetail(const Value& record);
    void onCampWarHistory(const Value& record);
    void onCampWarPoint(const Value& record);
    void onWarfarePoint(const Value& record);

private:
    void unregisterNews();
};

}  // namespace rpg
