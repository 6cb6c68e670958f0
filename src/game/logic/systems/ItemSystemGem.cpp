// The stone rooms' and the stone energy's answers of ItemSystem.
#include <set>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// The new item is built from the property info alone; nothing else the given item holds is passed
// on.
ItemPtr table_copy(const Item& item) { return std::make_shared<Item>(item.getPropertyInfo(), false); }

void ItemSystem::onMagicStoneLevel(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_MAGIC_STONE_LEVEL>(message);
    if (!m) return;
    // The levels gather in a local table, so one room that fails the check drops the whole
    // message. A good room followed by its own repeat fires no event, because the second insert
    // into the set reports the colour as already there.
    Value levels = Value::table();
    std::set<int32_t> colours;
    for (const StoneRoomBody& room : m->rooms) {
        if (room.subtype < opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN ||
            room.subtype > opItemSubType::ITEM_TYPE_MAGIC_STONE_GOLD || !colours.insert(room.subtype).second ||
            room.level < 0) {
            Log::Error("G2C_MAGIC_STONE_LEVEL room %d level %d out of range or twice, dropped", room.subtype,
                       room.level);
            return;
        }
        levels.set(room.subtype, room.level);
    }
    FireEvent(EventDefine::MAGIC_STONE_LEVEL_UPDATE, Value::record({{"allLevel", levels}}));
}

void ItemSystem::onMagicStoneEnergy(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_MAGIC_STONE_ENERGY>(message);
    if (!m) return;
    // Zero is a valid amount. A negative one leaves gemValue_ as it was and fires no event.
    if (m->value < 0) {
        Log::Error("G2C_MAGIC_STONE_ENERGY value %lld below 0, dropped", static_cast<long long>(m->value));
        return;
    }
    gemValue_ = m->value;
    FireEvent(EventDefine::GEM_POWER_VALUE_UPDATE);
}

void ItemSystem::onMagicStoneForge(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_MAGIC_STONE_FORGE>(message);
    if (!m) return;
    // The result goes straight to the window under the same key and is not stored here.
    windowHooks().callWindow("GemMetallurgyFrame", "GemUpdataReturn", Value::record({{"falg", m->falg}}));
}

}  // namespace rpg
