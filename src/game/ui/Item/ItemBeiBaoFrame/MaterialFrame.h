#pragma once
#include <string>

#include "game/ui/Item/ItemBeiBaoFrame/ComposePage.h"

namespace rpg {

// The materials page: the materials store by subtype, compose-able materials first; rows with a
// coloured tile and a compose button opening the quantity dialog.
class MaterialFrame : public ComposePage {
public:
    MaterialFrame(BaseWnd* wnd, ui::Control* frame);

    void getList() override;
    // The tile colour of a material grade (`sucaitype`): 2 green, 3 blue, 4 purple, 5 yellow, else grey.
    static std::string tileColor(const Value& grade);

protected:
    void buildRow(ui::Control* row, int k) override;
    void fillRow(ui::Control* row, Item* item, int k) override;
};

}  // namespace rpg
