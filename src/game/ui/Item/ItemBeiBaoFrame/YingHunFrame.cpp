/*
 * Lists the hero souls by descending subtype and draws each as a standard row with a compose
 * button, frame and name colour both coming from the item's image lookup.
 */
#include "game/ui/Item/ItemBeiBaoFrame/YingHunFrame.h"

#include <algorithm>

#include "game/logic/Defines.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg {

YingHunFrame::YingHunFrame(BaseWnd* window, ui::Control* rootFrame)
    : ComposePage(window, rootFrame,
                  {.name = "YingHunFrame", .superType = opItemSuperType::ITEM_SUPER_TYPE_SOUL, .rowOpensTips = true},
                  true) {}

void YingHunFrame::getList() {
    copyStore(itemRefStore::YingHun);
    std::sort(list.begin(), list.end(), [](Item* a, Item* b) {
        return a->getRefProperty("subtype").toInteger() > b->getRefProperty("subtype").toInteger();
    });
    // Has to follow the sort, which compares subtype alone and would not preserve an order made
    // earlier among equal subtypes.
    boundStacksLast(list);
}

void YingHunFrame::buildRow(ui::Control* r, int k) {
    buildStandardRow(r, k, {});
    buildComposeButton(k, r);
}

void YingHunFrame::fillRow(ui::Control*, Item* item, int k) {
    const ItemSystem::ImageName look = ItemSystem::getInstance()->getImageName(*item);
    fillStandardRow(item, k, {.frameImage = look.image, .nameColor = look.color});
}

}  // namespace rpg
