#include "game/ui/Deal/GoodSellFrame.h"

#include "game/logic/Defines.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg {

WindowDesc GoodSellFrame::describe() {
    return {.path = "Deal/GoodSellFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

int GoodSellFrame::pageOfEntry(const Value& entry) {
    switch (ItemSystem::getInstance()->getItemTemplateInfo(entry).get("type").toInteger()) {
        case opItemType::ITEM_TYPE_HERO: return 3;
        case opItemType::ITEM_TYPE_MATERIAL: return 2;
        case opItemType::ITEM_TYPE_GOODS: return 4;
        case opItemType::ITEM_TYPE_SUCAI: return 5;
        default: return 1;
    }
}

void GoodSellFrame::ShortCut(const Value& Id, const Value& UId) {
    recordCall("ShortCut", Value::list({Id, UId}));
    page = pageOfEntry(Id);
    sellUId = UId;
}

}  // namespace rpg
