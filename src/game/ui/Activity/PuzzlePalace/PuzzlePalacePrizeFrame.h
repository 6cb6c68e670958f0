#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The maze palace's preview of the next prize floor: a modal popup on "Wnd/template13" with the
// floor line and six cells (two rows of three) of the prize list's keys 1 to 6, items with their
// frame, icon, name and count, currencies as an amount line with the diamond or coin icon. A tap on
// an item opens the item tips of a preview of it. It slides in from the left and out to the right.
class PuzzlePalacePrizeFrame : public BaseWnd {
    RPG_WINDOW(PuzzlePalacePrizeFrame)
public:
    static constexpr float kWidth = 640, kHeight = 530;
    static constexpr int kCells = 6;
    static constexpr float kCellSize = 100, kCellStepX = 170, kCellStepY = 100;
    static constexpr float kCountYNamed = 30, kCountYLow = 60;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the floor (1 when nil) and the prize list (empty when nil) and shows the popup.
    void SetInfoAndShow(const Value& floorIndex, const Value& prizeList);
    void onCloseFrame();

    void onReturnBtnClick(const Value& args);
    void onClickDailyItemTips(const Value& args);

    static std::string cellName(int k) { return "prize_cell" + std::to_string(k); }

    Value saveFloorIndex = 1;
    Value savePrizeList = Value::table();
    // Cell window name to {entry, count, quality} of its item; currency cells have no entry.
    std::map<std::string, Value> saveAimItemList;

private:
    void refreshFrame();
    void fillCell(int k, const Value& prize);

    PetPopupSlides slides_;
};

}  // namespace rpg
