// The answers of the forge and of decomposition: a forging takes the materials and the coins of the
// server's recipe of the product (forge-recipes.csv), gives the product and announces it; a
// decomposition takes the items and gives back what the server's return table (forge-returns.csv)
// says each is worth. What the request lists as materials is the client's view only: the recipe
// decides.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/messages/EquipMessages.h"

namespace rpg::tools {

namespace {

// The most items one decomposition takes (the decomposition window lists fewer).
constexpr size_t kMostSplit = 100;

// A row of forge-recipes.csv: the product `entry` at equipment `quality` is made of `materials`
// (pairs of an item entry and its count) and costs `coins` (the hero's store_cash).
struct ForgeRecipe {
    static constexpr const char* kFile = "forge-recipes.csv";
    int32_t entry = 0;
    int32_t quality = 0;
    std::vector<int32_t> materials;
    int32_t coins = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("quality", quality);
        v("materials", materials);
        v("coins", coins);
    }
    std::string check() const {
        if (entry <= 0 || quality < 0 || coins < 0) return "an entry above 0, a quality and coins of 0 or above";
        if (materials.empty() || materials.size() % 2) return "materials as pairs of an entry and a count";
        for (size_t i = 0; i < materials.size(); i += 2)
            if (materials[i] <= 0 || materials[i + 1] <= 0) return "a material of an entry and a count above 0";
        return "";
    }
};

// A row of forge-returns.csv: what decomposing one item of the entry gives back. An entry without
// a row cannot be decomposed.
struct ForgeReturn {
    static constexpr const char* kFile = "forge-returns.csv";
    int32_t entry = 0;
    int32_t coins = 0;
    int32_t powder = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("coins", coins);
        v("powder", powder);
    }
    std::string check() const {
        return entry > 0 && coins >= 0 && powder >= 0 ? "" : "an entry above 0, coins and powder of 0 or above";
    }
};

struct MakeBody {
    int32_t entryId = 0;
    std::vector<EquipMakeMaterial> list;
    int32_t quality = 0;
    template <class V>
    void fields(V& v) {
        v("entryId", entryId);
        v("list", list);
        v("quality", quality);
    }
};
struct SplitBody {
    std::vector<int64_t> list;
    template <class V>
    void fields(V& v) {
        v("list", list);
    }
};

void forge(Answer& a) {
    MakeBody in;
    if (!a.read(in)) return;
    const auto& recipes = a.table<ForgeRecipe>();
    auto recipe = std::find_if(recipes.begin(), recipes.end(),
                               [&](const ForgeRecipe& r) { return r.entry == in.entryId && r.quality == in.quality; });
    if (recipe == recipes.end())
        return a.refuse("no recipe of entry " + std::to_string(in.entryId) + " at quality " + std::to_string(in.quality));
    if (a.hero("store_cash") < recipe->coins) return a.refuse("too few coins");
    Bag& bag = a.part<Bag>();
    BagEdit edit(bag);
    for (size_t i = 0; i < recipe->materials.size(); i += 2)
        if (!edit.takeEntry(recipe->materials[i], recipe->materials[i + 1]))
            return a.refuse("too few of item " + std::to_string(recipe->materials[i]));
    if (recipe->coins > 0) a.setHero("store_cash", a.hero("store_cash") - recipe->coins);
    const int32_t id = edit.giveNew(storeOf(a, recipe->entry), recipe->entry, 1);
    if (ItemRecordField* made = bag.find(id); made && recipe->quality > 0)
        setNumberIn(made->numbers, "equip_quality", recipe->quality);
    sendChange(a, edit);
    a.fireEvent("EQUIP_MAKE_SUCCESS", Value::record({{"itemId", id}}));
}

void split(Answer& a) {
    SplitBody in;
    if (!a.read(in)) return;
    if (in.list.empty() || in.list.size() > kMostSplit) return a.refuse("1 to 100 items to split");
    Bag& bag = a.part<Bag>();
    const auto& returns = a.table<ForgeReturn>();
    BagEdit edit(bag);
    double coins = 0, powder = 0;
    for (int64_t id : in.list) {
        ItemRecordField* item = bag.find(id);
        if (!item) return a.refuse("no item " + std::to_string(id));
        auto back = std::find_if(returns.begin(), returns.end(), [&](const ForgeReturn& r) { return r.entry == item->entry; });
        if (back == returns.end()) return a.refuse("item " + std::to_string(id) + " cannot be decomposed");
        coins += static_cast<double>(back->coins) * item->count;
        powder += static_cast<double>(back->powder) * item->count;
        if (!edit.take(item->id, item->count)) return a.refuse("item " + std::to_string(id) + " cannot be taken");
    }
    if (coins > 0) a.setHero("store_cash", a.hero("store_cash") + coins);
    if (powder > 0) a.setHero("legend_powder", a.hero("legend_powder") + powder);
    sendChange(a, edit);
}

}  // namespace

void forgeAnswers(FeatureSetup& s) {
    s.part<Bag>();
    s.table<ForgeRecipe>();
    s.table<ForgeReturn>();
    s.answer(opCodes::C2G_ITEM_EQUIP_MAKE, &forge);
    s.answer(opCodes::C2G_ITEM_EQUIP_SPLIT, &split);
}

}  // namespace rpg::tools
