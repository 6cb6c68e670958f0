#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Item/EquipUpgradeFixture.h"

namespace rpg::test {

// The fairy windows, driven as the hub will drive them: the fairy comes in the fairy list answer,
// pieces and items as store answers, the hero by updates, and the windows open through their setters.
// The sample fairy: id 1, entry 18101, level 3 (growth factor 1.5), skills {101, 0, 103}, attributes
// 60/30/26/40 with growth ratios 1.2345 and 0.8 for strength and intellect only.
class FairyFixture : public EquipUpgradeFixture {
protected:
    static constexpr int kFairyId = 1, kFairyEntry = 18101;
    static constexpr int STR = objectField::UNIT_FIELD_STRENGTH, INT = objectField::UNIT_FIELD_INTELLECT,
                         AGI = objectField::UNIT_FIELD_AGILITY, POW = objectField::UNIT_FIELD_POWER;

    static FairyInfoBody sampleFairy() {
        FairyInfoBody f;
        f.id = kFairyId, f.entryId = kFairyEntry, f.level = 3, f.state = opFairyState::follow;
        f.skillList = {101, 0, 103};
        f.strength = 60, f.intellect = 30, f.agility = 26, f.power = 40;
        f.baseProperty = {{STR, 60}, {INT, 30}, {AGI, 26}, {POW, 40}};
        f.propertyGrowValue = {{STR, 1.2345}, {INT, 0.8}};
        return f;
    }
    void sendFairies(const std::vector<FairyInfoBody>& list) {
        deliverAnswer<G2C_FAIRY_LIST>(opCodes::G2C_FAIRY_LIST, [&](G2C_FAIRY_LIST& m) { m.fairyList = list; });
    }
    void sendFairy(const FairyInfoBody& f = sampleFairy()) { sendFairies({f}); }

    // A piece of fairy equipment in the bag (worn: in the worn store, named by a fairy's slot).
    Item* fairyPiece(int id, int entry, int level, int quality = 2, bool worn = false,
                     const std::string& fixed = "{[2]=45.7}") {
        Fields f{.numbers = {{"equip_quality", 102}, {"enhance_level", level}, {"fairy_equip_quality", quality}},
                 .tables = {{"fixed_value", fixed}},
                 .store = worn ? itemRefStore::FairyWorn : itemRefStore::FairyEquip};
        if (level == 0) f.numbers.erase(f.numbers.begin() + 1);
        return owned(id, entry, f);
    }
    void props(int64_t remakeItems, int64_t lockItems) {
        std::vector<Value> items;
        if (remakeItems) items.push_back(Value::record({{"id", 801}, {"entry", 40127}, {"count", remakeItems}}));
        if (lockItems) items.push_back(Value::record({{"id", 802}, {"entry", 40128}, {"count", lockItems}}));
        ItemSystem::getInstance()->setStoreItems(itemRefStore::DaoJu, items);
    }
    // Stacks of the development item 40125 in the prop store, ids 901 on.
    void fruit(const std::vector<int64_t>& counts) {
        std::vector<Value> items;
        for (size_t k = 0; k < counts.size(); ++k)
            items.push_back(Value::record({{"id", 901 + static_cast<int64_t>(k)}, {"entry", 40125}, {"count", counts[k]}}));
        ItemSystem::getInstance()->setStoreItems(itemRefStore::DaoJu, items);
    }
    // A rich list's rows as their text and whether a picture (the reached mark) stands in them.
    std::vector<std::pair<std::string, bool>> richRows(const std::string& path) {
        std::vector<std::pair<std::string, bool>> out;
        auto* rich = dynamic_cast<ui::RichDisplayer*>(control(path));
        if (!rich) return out;
        for (const ui::RichRow& row : rich->rows()) {
            std::string text;
            bool mark = false;
            for (const ui::RichRun& run : row.runs) {
                if (run.kind == ui::RichItem::Text) text += run.text;
                else mark = true;
            }
            out.emplace_back(text, mark);
        }
        return out;
    }
    std::string markup(const std::string& path) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(control(path));
        return rich ? rich->markup() : "<no " + path + ">";
    }
};

}  // namespace rpg::test
