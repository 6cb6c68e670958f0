#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Item;

// Every piece of fairy equipment the player owns, the pieces worn by fairies first and then the bag's,
// one row each with the operation's button: strengthening (1) opens FairyEquipIntensifyFrame on the
// row's piece; a tap elsewhere on a row opens the piece's tips. Rows are a long list: made only near
// the view and refilled at every refresh.
class FairyEquipOperateFrame : public BaseWnd {
    RPG_WINDOW(FairyEquipOperateFrame)
public:
    static constexpr float kRowW = 605, kRowH = 110, kRowPitch = 120;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setOperation(int op) { operation = op; }
    void refreshFrame(const Value& args = Value());
    void onOperate(const Value& args);
    void onRowTap(const Value& args);

    // The pieces in list order: the worn ones, then the bag's.
    static std::vector<Item*> gatherPieces();

    int operation = 1;
    // The piece of each row, from row 1.
    std::vector<Value> rowMap;

private:
    ui::Control* makeRow(int index);
    void fillRow(int index, ui::Control* row);
    Item* pieceOfControl(const Value& args) const;
    void onReturn(const Value& args);
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
