#pragma once
#include <map>
#include <memory>
#include <vector>

#include "core/Value.h"
#include "game/ui/Legion/LegionPage.h"

namespace rpg {

namespace ui {
class LazyRows;
class ScrollArea;
}
class Item;

// Page 5 of the legion hub: the legion's items, equipment, goods, materials and hero souls in that
// order, each with its tips, the hero's place in its allocation queue or the time it came in, and,
// for the leader, the allocate button that opens the member picker. The allocation record opens from
// its button; the purchase record's button stays hidden.
class LegionWarehouseWindow : public LegionPage {
public:
    static constexpr float kRowPitch = 125, kRowW = 600, kRowH = 118;
    static constexpr float kListX = 20, kListY = 10, kListH = 560;
    static constexpr int kCapacity = 100;

    LegionWarehouseWindow(LegionFrame* hub, ui::Control* rootFrame);
    ~LegionWarehouseWindow() override;

    void onShow() override;
    void onHide() override;

    // The items in the order the page lists them: equipment, goods, materials (equal levels by
    // entry, the larger first) and hero souls, each group by level, the highest first; items of any
    // other kind are left out.
    static std::vector<Item*> orderItems(const std::vector<Item*>& items);
    // The hero's 1-based place in an item's allocation queue, 0 when the hero does not wait or the
    // queue's text does not read.
    static int queuePlace(const Item& item, int64_t roleId);

    void onRefresh(const Value& args = Value());
    void onItemSent(const Value& args);
    void onClickItem(const Value& args);
    void onClickAllot(const Value& args);
    void onClickRecord(const Value& args);
    void onClickBuyRecord(const Value& args);
    // The legion war's score lists.
    void onClickLegionScore(const Value& args = Value());
    void onClickgLegionScore(const Value& args = Value());

    // The items of the last redraw, in their order.
    std::vector<Item*> items() const;
    int rowsMade() const;
    ui::ScrollArea* scroll() const;

private:
    ui::LazyRows* rows() const;
    ui::Control* makeRow(int p);
    void fillRow(int p);
    void listen(bool on);
    Item* itemOf(const Value& args) const;

    struct Row {
        ui::Control* frame = nullptr;
        ui::Control* icon = nullptr;
        ui::Control* name = nullptr;
        ui::Control* tile = nullptr;
        ui::Control* tips = nullptr;
        ui::Control* allot = nullptr;
    };
    std::map<int, Row> rows_;
    // Held, so that a warehouse answer that arrives while the page is hidden leaves the rows' items.
    std::vector<std::shared_ptr<Item>> items_;
};

}  // namespace rpg
