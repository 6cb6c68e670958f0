#pragma once
#include "game/ui/Item/ItemBeiBaoFrame/BagPage.h"

namespace rpg {

// The equipment page: one slot type at a time, the pieces pets wear first, then the bag's; rows
// without buttons; full refresh.
class EquipFrame : public BagPage {
public:
    EquipFrame(BaseWnd* wnd, ui::Control* frame);

    // The slot tab: 1 weapon, 2 cloth, 3 cap, 4 shoe; then refreshes. Another number is refused
    // with an error line.
    void onsetzhuangbeitype(int num);
    void getList() override;

    // The opItemType filter.
    int type_list = 0;
    // The bag equipment store's size, every slot type; worn pieces not counted.
    int totalPacketEquipCount = 0;

protected:
    void buildRow(ui::Control* row, int k) override;
    void fillRow(ui::Control* row, Item* item, int k) override;
    int countShown() const override { return totalPacketEquipCount; }
    Value tipsRecord(Item* item, const Value& event) override;
};

}  // namespace rpg
