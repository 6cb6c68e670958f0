#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIScrollList;

// The arena's server-first window: each rank milestone's prizes beside the head and name of the
// first player of the server who reached it ("serverjjc"). Shown by name; it has no claim.
class ChampionServerPrizeFrame : public BaseWnd {
    RPG_WINDOW(ChampionServerPrizeFrame)
public:
    static constexpr float kRowW = 600, kRowH = 130;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The threshold of the nearest server milestone strictly better than `selfRank` that nobody has
    // reached yet, 0 for none; before the first list it asks for one and answers from the table.
    int64_t getNearRankPrize(int64_t selfRank);
    void updatePrizeStateList(const Value& list) { savePrizeStateList = list.isTable() ? list : Value::table(); }
    void setPrizeStateList(const Value& args);
    void updateFirstPassWnd();
    void OnClickClose(const Value& args);

    Value savePrizeStateList;
    bool firstShow = true;

private:
    UIScrollList* list_ = nullptr;
};

}  // namespace rpg
