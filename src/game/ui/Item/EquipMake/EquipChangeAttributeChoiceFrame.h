#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/EquipUpgradeAids.h"

namespace rpg {

class Item;

// The wash window of one legend piece: its random attribute rows in their tier colours, locks on
// all but one of them, the cost of a wash and the wash button. The server keeps a roll on the piece
// until the player accepts it (after a confirmation) or discards it; meanwhile the window shows the
// new values with arrows against the current ones. A long press on a row opens its range popup.
class EquipChangeAttributeChoiceFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(EquipChangeAttributeChoiceFrame)
public:
    static constexpr int kRows = 3;
    static constexpr float kPanelW = 620, kSlotW = 110, kSlotGap = 50;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the piece and its grade; the caller loads the window before and shows it after.
    void onSetItem(const Value& item);

    void onClickLock(const Value& args);
    void onLongPressRow(const Value& args);
    void onClickWash(const Value& args = Value());
    void onClickSlot(const Value& args);
    void onClickAccept(const Value& args = Value());
    void onClickDiscard(const Value& args = Value());
    void onClickBuy(const Value& args);
    void onClickReturn(const Value& args = Value());
    void DialogCallBack(bool result, const Value& userData) override;

    // The text of one attribute row (word index -> rolled value) and its final value.
    struct RowText {
        std::string text;
        double final = 0;
        bool shown = false;
    };
    RowText rowText(const Value& words) const;
    // The word table's rows, 1 to 3; a row outside them is left out with an error line.
    std::vector<std::pair<int, Value>> wordRows(const Value& table) const;

    equip_upgrade::HeldPiece item;
    Value starLevel;
    int show_type = 1;
    std::array<int, kRows> lockList{};
    std::vector<int32_t> sendLockList;
    int64_t total_need_gold = 0;
    int64_t total_need_diamond = 0;
    std::pair<int64_t, int64_t> xiaohao_item{0, 0};
    std::vector<std::pair<int64_t, int64_t>> saveNeedItemInfo;

private:
    void fullRefresh(const Value& args = Value());
    void itemRefresh(const Value& args);
    void drawCard(const Item& piece);
    void drawRows(const Item& piece);
    void drawResults(const Item& piece);
    void updateCosts();
    void drawLocks();
    void drawCurrency();
    void setModeControls();
    int rowCount() const;
    int lockedCount() const;
    int64_t materialHeld(int64_t entry) const;
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
