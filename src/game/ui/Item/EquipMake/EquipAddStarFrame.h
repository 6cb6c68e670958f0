#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/EquipUpgradeAids.h"

namespace rpg {

class Item;

// The add-star window of one legend piece: the piece now and with one more star, the step's cost in
// legend powder, coins and materials, its success rate, and a start button that asks for the star.
// A powder shortfall sends the player to the item-source guide for a powder box, which the window
// then opens as soon as one arrives, shown or not.
class EquipAddStarFrame : public BaseWnd {
    RPG_WINDOW(EquipAddStarFrame)
public:
    static constexpr float kCellW = 108, kCellGap = 56, kCellLine = 59;
    static constexpr int kCellsAcross = 4;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the piece (and the store it lies in) and shows the window; the caller loads it before.
    void setEquipInfoAndShow(const Value& item);

    void onClickStart(const Value& args = Value());
    void onClickCell(const Value& args);
    void onCloseFrame(const Value& args = Value());
    void gotPowderBox(const Value& args);

    // The star factor of a piece with `stars` stars: the bonus of one star more over that of its own.
    static double starFactor(int64_t stars);

    struct Material {
        int64_t entry = 0;
        int64_t count = 0;
        int64_t quality = 0;
    };
    equip_upgrade::HeldPiece piece;
    std::vector<Material> materials;
    int64_t needPowder = 0;
    int64_t needFunds = 0;
    bool atCap = false;
    bool needToUse = false;
    int cellsMade = 0;

    static std::string cellName(int k) { return "cell" + std::to_string(k); }

private:
    void refresh(const Value& args = Value());
    void fillCells();
    void updateCost(const Value& args = Value());
    void setRate(double rate);
    std::string attributeLine(const Item& item, double factor) const;
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
