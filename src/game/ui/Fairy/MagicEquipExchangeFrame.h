#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The fairy equipment exchange: the pieces `FairyEquipExchangeConfig` offers, and two buttons that
// exchange legend powder or diamonds for a piece at a fixed price (C2G_FAIRY_EQUIP_EXCHANGE, after a
// confirm dialog of their own). Short of powder it opens the item-source guide for the powder box
// and, when the next box arrives (GOT_POWDER_BOX, heard for the window's whole life), uses every box
// held; short of diamonds it opens the top-up screen.
class MagicEquipExchangeFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(MagicEquipExchangeFrame)
public:
    static constexpr int64_t kPowderBox = 40038;
    static constexpr float kRowW = 605, kRowH = 110, kRowGap = 10;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());
    void refreshPowder(const Value& args = Value());
    void onTips(const Value& args);
    void onUsePowder(const Value& args = Value());
    void onUseGold(const Value& args = Value());
    void gotPowder(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The offered entries, in the table's order.
    std::vector<int64_t> offers;
    // A row's control name -> the entry it shows.
    std::map<std::string, int64_t> rowToEntry;
    bool needToUse = false;

private:
    void onReturn(const Value& args);

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
