#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/Hooks.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Item/EquipUpgradeFixture.h"

namespace rpg::test {

// The workshop as a player meets it: a hero of some level who has cleared the campaign up to a
// stage, pieces in the bag or worn by a pet, stones in their own store.
class WorkshopFixture : public EquipUpgradeFixture {
protected:
    static constexpr int kWindBoots = 5504;  // grade 2, shoes
    // The guard stones of levels 1 to 3, and the swift and mist stones of level 1.
    static constexpr int kGuard1 = 60131, kGuard2 = 60132, kGuard3 = 60133, kGuardTop = 60140;
    static constexpr int kSwift1 = 60101, kMist1 = 60181;

    void TearDown() override {
        GAME_DEBUG = false;
        EquipUpgradeFixture::TearDown();
    }
    // The hero cleared every stage before `stage`.
    void cleared(int stage) { CampaignSystem::getInstance()->setCurOpenCampaign(stage); }

    Item* piece(int id, int entry, double level, double quality = 103, double score = 100) {
        return owned(id, entry, {.numbers = {{"equip_quality", quality}, {"enhance_level", level}, {"equip_score", score}}});
    }
    Item* worn(int id, int entry, double level, double owner = 12) {
        return owned(id, entry,
                     {.numbers = {{"equip_quality", 103}, {"enhance_level", level}, {"equip_owner", owner}},
                      .store = itemRefStore::PetEquip});
    }
    Item* stone(int id, int entry, int count = 1) {
        return owned(id, entry, {.store = itemRefStore::EquipStone, .count = count});
    }
};

}  // namespace rpg::test
