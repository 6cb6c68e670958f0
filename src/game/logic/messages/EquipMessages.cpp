#include "game/logic/messages/EquipMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerEquipMessages() {
    registerMessage<C2G_EQUIP_ALL_ENHANCE>(opCodes::C2G_EQUIP_ALL_ENHANCE);
    registerMessage<C2G_EQUIP_ITEM_BASE_ABILITY>(opCodes::C2G_EQUIP_ITEM_BASE_ABILITY);
    registerMessage<C2G_EQUIP_ADD_STAR>(opCodes::C2G_EQUIP_ADD_STAR);
    registerMessage<C2G_EQUIP_SET_STONE>(opCodes::C2G_EQUIP_SET_STONE);
    registerMessage<C2G_EQUIP_OFF_STONE>(opCodes::C2G_EQUIP_OFF_STONE);
    registerMessage<C2G_EQUIP_OFF_STONE_ALL>(opCodes::C2G_EQUIP_OFF_STONE_ALL);
    registerMessage<C2G_EQUIP_STONE_COMPOUNDS>(opCodes::C2G_EQUIP_STONE_COMPOUNDS);
    registerMessage<C2G_EQUIP_STONE_COMPOUNDS_ALL>(opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL);
    registerMessage<C2G_ITEM_EXCHANGE>(opCodes::C2G_ITEM_EXCHANGE);
    registerMessage<C2G_ITEM_EQUIP_STRENGTHEN>(opCodes::C2G_ITEM_EQUIP_STRENGTHEN);
    registerMessage<C2G_EQUIP_XI_LIAN>(opCodes::C2G_EQUIP_XI_LIAN);
    registerMessage<C2G_EQUIP_XI_LIAN_CHOOSE>(opCodes::C2G_EQUIP_XI_LIAN_CHOOSE);
    registerMessage<C2G_EQUIP_XI_LIAN_CANCEL>(opCodes::C2G_EQUIP_XI_LIAN_CANCEL);
    registerMessage<C2G_EQUIP_CAST>(opCodes::C2G_EQUIP_CAST);
    registerMessage<C2G_EQUIP_CAST_CHOOSE>(opCodes::C2G_EQUIP_CAST_CHOOSE);
    registerMessage<C2G_EQUIP_CAST_CANCEL>(opCodes::C2G_EQUIP_CAST_CANCEL);
    registerMessage<C2G_EQUIP_PROMATE>(opCodes::C2G_EQUIP_PROMATE);
    registerMessage<C2G_EQUIP_PROMATE_CHOOSE>(opCodes::C2G_EQUIP_PROMATE_CHOOSE);
    registerMessage<C2G_EQUIP_PROMATE_CANCEL>(opCodes::C2G_EQUIP_PROMATE_CANCEL);
    registerMessage<C2G_ITEM_EQUIP_MAKE>(opCodes::C2G_ITEM_EQUIP_MAKE);
    registerMessage<C2G_ITEM_EQUIP_SPLIT>(opCodes::C2G_ITEM_EQUIP_SPLIT);
}

}  // namespace rpg
