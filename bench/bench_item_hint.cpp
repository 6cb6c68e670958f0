// The item tips in a running client (WindowBench): one opening of a legend piece with its stones,
// promotion and set (content record and layout, then one frame), and one refresh after an update of
// the shown piece (ITEM_UPDATE, then one frame).
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Event.h"

namespace {

// Puts the piece into the store and fetches it back under the same id, 901, because the tip and
// the update event take the Item object and not the record it was made from.
rpg::Item* legendPiece() {
    rpg::ItemSystem* items = rpg::ItemSystem::getInstance();
    const rpg::Value gems = rpg::Value::list({6101, 6101, 6101});
    items->updateItem(rpg::itemRefStore::PetEquip,
                      rpg::Value::record({{"id", 901},
                                          {"entry", 5102},
                                          {"count", 1},
                                          {"store", rpg::itemRefStore::PetEquip},
                                          {"equip_quality", 104},
                                          {"enhance_level", 20},
                                          {"equip_star", 3},
                                          {"statue", 1},
                                          {"equip_gems", gems},
                                          {"finalPromote", rpg::Value::list({2, 50})}}),
                      false);
    return items->getItemById(901);
}

rpg::Value openingRecord(rpg::Item* item) {
    // The item goes in as a pointer to its base class Object, so the record refers to the piece
    // itself and not to a copy of its fields.
    return rpg::Value::record({{"logicItem", rpg::Value(static_cast<rpg::Object*>(item))}});
}

void BM_ItemHintOpenLegendPiece(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::Item* piece = legendPiece();
    // The first opening and 12 frames of 20 ms run before the clock starts, so the loop measures
    // reopening with no hiding in between.
    rpg::ItemSystem::getInstance()->showItemHint(openingRecord(piece));
    client.frames(12, 20);
    for (auto _ : state) {
        rpg::ItemSystem::getInstance()->showItemHint(openingRecord(piece));
        // The frame belongs to the measured time, so work that an opening leaves to the next frame
        // is counted too.
        client.frames(1, 16);
    }
}
BENCHMARK(BM_ItemHintOpenLegendPiece)->Unit(benchmark::kMicrosecond);

void BM_ItemHintRefreshAfterUpdate(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::Item* piece = legendPiece();
    rpg::ItemSystem::getInstance()->showItemHint(openingRecord(piece));
    client.frames(12, 20);
    // Built once, so the loop does not pay for it. The event is fired without updateItem, so the
    // piece keeps its values and each pass refreshes the same content.
    const rpg::Value update = rpg::Value::record(
        {{"store", rpg::itemRefStore::PetEquip}, {"item", rpg::Value(static_cast<rpg::Object*>(piece))}});
    for (auto _ : state) {
        rpg::FireEvent(rpg::EventDefine::ITEM_UPDATE, update);
        client.frames(1, 16);
    }
}
BENCHMARK(BM_ItemHintRefreshAfterUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
