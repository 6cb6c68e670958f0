#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/EquipMake.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class Item;

// The decomposition's return preview: what the chosen items give back (coins and materials at the
// split ratio, legend powder whole) in four lines, a warning when a piece still holds a stone, and
// the request with the ids of all items once the diamond fee is held.
class EquipResolveRetrunFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(EquipResolveRetrunFrame)
public:
    static constexpr int kLines = 4;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the items for the next show.
    void setSendList(const std::vector<Item*>& items);

    void onClickResolve(const Value& args = Value());
    void onClickClose(const Value& args = Value());
    void DialogCallBack(bool result, const Value& userData) override;

    // The fee of the list: diamonds per item times the number of items.
    int64_t fee() const;
    const equip_make::SplitReturn& splitTotals() const { return totals_; }

    // The preview's controls: the lines `lineStep` apart from 120 below the top, the confirm and the
    // close buttons where given.
    static std::vector<ElemInfo> previewControls(float lineStep, ui::Rect resolve, ui::Rect close, const char* resolveImage);

private:
    std::vector<Item*> items() const;
    void fillLines();
    void sendOrRecharge();

    std::vector<Value> list_;  // items as object values, in the order received
    equip_make::SplitReturn totals_;
    enum class Asked { None, Stone, Recharge } asked_ = Asked::None;
};

}  // namespace rpg
