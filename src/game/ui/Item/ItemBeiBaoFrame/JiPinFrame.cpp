/*
 * Shows the special items in the standard row, best quality first, with a frame image chosen by
 * quality; getList refills and orders list, and fillRow draws one entry of it.
 */
#include "game/ui/Item/ItemBeiBaoFrame/JiPinFrame.h"

#include <algorithm>

#include "game/logic/Defines.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg {

JiPinFrame::JiPinFrame(BaseWnd* window, ui::Control* rootFrame)
    : BagPage(window, rootFrame,
              {.name = "JiPinFrame", .superType = opItemSuperType::ITEM_SUPER_TYPE_ACTIVE_ITEM,
               .refresh = RefreshKind::Full}) {}

void JiPinFrame::getList() {
    copyStore(itemRefStore::JinPin);
    std::sort(list.begin(), list.end(), [](Item* a, Item* b) {
        const int64_t qa = a->getProperty("equip_quality").toInteger();
        const int64_t qb = b->getProperty("equip_quality").toInteger();
        // The id decides between equal qualities, since std::sort does not keep equal items in
        // their former order.
        return qa != qb ? qa > qb : a->getId() < b->getId();
    });
}

void JiPinFrame::buildRow(ui::Control* r, int k) { buildStandardRow(r, k, {.level = true}); }

void JiPinFrame::fillRow(ui::Control*, Item* item, int k) {
    fillStandardRow(item, k, {.frameImage = ItemSystem::getInstance()->GetQualityImage(*item).image,
                              .nameColor = "white"});
}

}  // namespace rpg
