#pragma once
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Item/ItemBeiBaoFrame/BagPage.h"

namespace rpg {

// The props page: the props store by entry, bound stacks last within an entry; rows with use,
// batch use and compose.
class DaoJuFrame : public BagPage, public DialogCallBackTarget {
public:
    DaoJuFrame(BaseWnd* wnd, ui::Control* frame);

    void onShow() override;
    void getList() override;

    void onUseItem(const Value& event);
    void onBatchUse(const Value& event);
    void onComposeItem(const Value& event);
    // The confirmations' answer: userData {kind = "use" | "batch", id, count, super}.
    void DialogCallBack(bool result, const Value& userData) override;

    // The button places: use at the right, batch use (or a super item's compose) left of it.
    static constexpr float kUseX = 470;
    static constexpr float kBatchX = 350;
    static constexpr float kButtonY = 25;

protected:
    void buildRow(ui::Control* row, int k) override;
    void fillRow(ui::Control* row, Item* item, int k) override;
};

}  // namespace rpg
