/*
 * Lists the materials and lets them be composed from the row. getList copies the store, orders it
 * in several passes and writes the result back to list; the row methods then replace the standard
 * icon and name with a coloured tile.
 */
#include "game/ui/Item/ItemBeiBaoFrame/MaterialFrame.h"

#include <algorithm>

#include "game/logic/Defines.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg {

namespace {
int64_t subtypeOf(const Item* item) { return item->getRefProperty("subtype").toInteger(); }
}  // namespace

MaterialFrame::MaterialFrame(BaseWnd* window, ui::Control* rootFrame)
    : ComposePage(window, rootFrame,
                  {.name = "MaterialFrame", .superType = opItemSuperType::ITEM_SUPER_TYPE_MATERIAL, .rowOpensTips = true},
                  false) {}

void MaterialFrame::getList() {
    copyStore(itemRefStore::Material);
    std::sort(list.begin(), list.end(), [](Item* a, Item* b) { return subtypeOf(a) > subtypeOf(b); });
    std::vector<OrderKey> keys = orderKeys(list);
    // The order of the passes matters. The first two touch only pairs of equal subtype, so the
    // subtype order from the sort survives them; the last one ignores subtype and therefore runs
    // after them, giving compose-ability the final say.
    swapPass(keys, [](const OrderKey& at_i, const OrderKey& at_j) { return at_i.subtype == at_j.subtype && at_j.bound; });
    swapPass(keys, [](const OrderKey& at_i, const OrderKey& at_j) {
        return at_i.subtype == at_j.subtype && at_j.entry > at_i.entry;
    });
    swapPass(keys, [](const OrderKey& at_i, const OrderKey& at_j) { return at_i.composeAble && !at_j.composeAble; });
    takeOrder(list, keys);
}

std::string MaterialFrame::tileColor(const Value& grade) {
    switch (grade.toInteger()) {
        case 2: return "green";
        case 3: return "blue";
        case 4: return "purple";
        case 5: return "yellow";
        default: return "grey";
    }
}

void MaterialFrame::buildRow(ui::Control* r, int k) {
    makeParts(r, {{.index_type = ui::ControlType::Label, .name = partName("tile", k), .x = 10, .y = 10, .w = 90,
                   .h = 90, .font = "ht_20_lc", .color = "white", .touchPassThrough = true}});
    // Icon and name are switched off because the tile stands in their place and carries the name
    // as its title.
    buildStandardRow(r, k, {.icon = false, .name = false});
    buildComposeButton(k, r);
}

void MaterialFrame::fillRow(ui::Control*, Item* item, int k) {
    fillStandardRow(item, k, {});
    if (ui::Control* tile = rowPart(k, "tile")) {
        tile->setTitle(item->getName());
        const Value info = ItemSystem::getInstance()->getItemTemplateInfo(item->getEntryId());
        ui_util::CreateDrawRectPtr(tile, tileColor(info.get("sucaitype")));
    }
}

}  // namespace rpg
