#pragma once
#include <vector>

#include "game/ui/Item/EquipMake/EquipResolveFrame.h"
#include "game/ui/Item/EquipMake/EquipResolveRetrunFrame.h"

namespace rpg {

// The fairy equipment in the bag, in the store's order, ticked one by one or taken whole and handed
// to FairyEquipDecomposeConfirmFrame. The forge's decomposition list without its tabs: every item
// update rebuilds the list and empties the choice, the rows come in one by one, 50 ms apart, and at
// most a bag page of pieces gets rows.
class FairyEquipDecomposeFrame : public EquipResolveFrame {
    RPG_WINDOW(FairyEquipDecomposeFrame)

protected:
    std::vector<Item*> gatherItems() const override;
    void dressRow(int n, const Item& item) override;
    TickLook tickLook() const override { return {"baiDi", true, 55}; }
    const char* previewName() const override { return "FairyEquipDecomposeConfirmFrame"; }
};

// What decomposing the chosen fairy pieces returns (legend powder; coins and materials for any other
// piece of the list), the stone warning for an ordinary piece, and the request once the diamond
// charge per listed item is held.
class FairyEquipDecomposeConfirmFrame : public EquipResolveRetrunFrame {
    RPG_WINDOW(FairyEquipDecomposeConfirmFrame)
};

}  // namespace rpg
