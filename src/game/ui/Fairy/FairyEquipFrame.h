#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Item;
class UIScrollList;

// The pieces one fairy can wear in one slot: the bag's pieces of the slot's type and the piece the
// fairy wears there, by entry then id, each with its wear button; the worn row's button is pressed.
// A tap puts the row's piece on (C2G_FAIRY_ON_EQUIP) or takes it off (C2G_FAIRY_OFF_EQUIP); the list
// is built again at FAIRY_UPDATE.
class FairyEquipFrame : public BaseWnd {
    RPG_WINDOW(FairyEquipFrame)
public:
    static constexpr float kRowW = 592, kRowH = 110;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setEquipTypeAndFairyEntryId(int type, const Value& entryId, const Value& id);
    void onCloseFrame() { hideWnd(); }

    void refreshFrame(const Value& args = Value());
    void onClickCheckBox(const Value& args);
    void onClickIcon(const Value& args);

    // The pieces a refresh lists, in row order, and the worn one (null: none); nothing when the
    // fairy has no record.
    static std::vector<Item*> piecesOf(int type, const Value& fairyId, Item** worn = nullptr);

    int equipType = opItemType::ITEM_TYPE_FAIRY_WEAPON;
    Value fairyEntryId;
    Value fairyId;
    Value currentEquipItem;
    // A row's wear button name -> its piece's id; its icon name -> the piece.
    std::map<std::string, int64_t> buttonToId;
    std::map<std::string, Value> iconToItem;

private:
    void onReturn(const Value& args);
    void fillRow(ui::Control* row, bool made, Item& piece, bool worn);
    void sendEquip(uint16_t op, int64_t id);

    UIScrollList* list_ = nullptr;
    // The pieces of the last refresh in row order, and the worn piece's id (-1: none).
    std::vector<Value> shown_;
    int64_t worn_ = -1;
    PetPopupSlides slides_;
};

}  // namespace rpg
