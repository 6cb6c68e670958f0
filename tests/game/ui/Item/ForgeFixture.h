#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TipServices.h"
#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"
#include "game/ui/Item/EquipMake/RecipeListWnd.h"
#include "game/ui/Item/EquipUpgradeFixture.h"

namespace rpg::test {

// The forge and its lists, driven as a player does: recipes and products are table rows the test
// sets before a list loads, materials come as store answers, and time runs in explicit frames.
class ForgeFixture : public EquipUpgradeFixture {
protected:
    // Sample materials: dragon scale (7001) and iron ore (7002) are materials, the red potion (6001)
    // goods, the iron sword (5001) equipment.
    static constexpr int kScale = 7001, kIron = 7002, kPotion = 6001, kSword = 5001;

    // Empties the recipe table, so that a test's recipes are the only ones.
    static void clearRecipes() {
        if (Table* t = GetDataTable("EquipmakeConfig").tablePtr()) t->clear();
    }
    // A recipe of the table in a row of its own, keyed by its quality.
    static Value recipe(int row, int id, int quality, int type, int level, std::vector<std::pair<std::string, Value>> m = {},
                        int subType = 0) {
        Value r = Value::record({{"Id", id}, {"quality", quality}, {"type", type}, {"level", level}, {"subType", subType}});
        for (auto& [field, value] : m) r.set(field, value);
        Value table = GetDataTable("EquipmakeConfig");
        Value line = table.get(row);
        if (!line.isTable()) {
            line = Value::table();
            table.set(row, line);
        }
        line.set(quality, r);
        return r;
    }
    // A product's template.
    static void product(int entry, int type, int useLevel, const std::string& name) {
        GetDataTable("ItemConfig").set(entry, Value::record({{"entry", entry}, {"name", name}, {"type", type},
                                                              {"Icon", entry}, {"uselevel", useLevel}, {"quality", 101}}));
    }
    static Value need(int entry, int count) { return Value::list({entry, count}); }

    template <class W>
    W* list(const std::string& name) {
        return window<W>(name);
    }
    void openList(RecipeListWnd* w) {
        w->loadWnd();
        w->showWnd();
        frames(12, 20);
    }
    // The products of the shown rows, in order.
    static std::vector<int64_t> shownIds(const RecipeListWnd* w) {
        std::vector<int64_t> ids;
        for (const auto& r : w->shownList()) ids.push_back(r.id);
        return ids;
    }
    EquipmakehintFrame* forge() { return window<EquipmakehintFrame>("EquipmakehintFrame"); }
    bool forgeShown() { return wm().isVisible("EquipmakehintFrame"); }
    int played(const std::string& effect) {
        int n = 0;
        for (const std::string& e : GameSound::get().played) n += e == effect;
        return n;
    }
};

}  // namespace rpg::test
