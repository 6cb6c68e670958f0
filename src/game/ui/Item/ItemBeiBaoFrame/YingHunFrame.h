#pragma once
#include "game/ui/Item/ItemBeiBaoFrame/ComposePage.h"

namespace rpg {

// The hero-soul page: the hero-soul store by subtype, bound stacks last within an entry; rows with
// a compose button opening the quantity dialog.
class YingHunFrame : public ComposePage {
public:
    YingHunFrame(BaseWnd* wnd, ui::Control* frame);

    void getList() override;

protected:
    void buildRow(ui::Control* row, int k) override;
    void fillRow(ui::Control* row, Item* item, int k) override;
};

}  // namespace rpg
