#pragma once
#include "game/ui/Item/ItemBeiBaoFrame/BagPage.h"

namespace rpg {

// The special-items page: the special-items store by quality, then id; no buttons; full refresh.
class JiPinFrame : public BagPage {
public:
    JiPinFrame(BaseWnd* wnd, ui::Control* frame);

    void getList() override;

protected:
    void buildRow(ui::Control* row, int k) override;
    void fillRow(ui::Control* row, Item* item, int k) override;
};

}  // namespace rpg
