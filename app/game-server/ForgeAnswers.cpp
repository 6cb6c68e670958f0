// The answers of the forge and of decomposition: a forging takes the recipe's materials, gives the
// product and announces it; a decomposition takes the items and gives back coins and legend powder.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/messages/EquipMessages.h"

namespace rpg::tools {

namespace {

constexpr double kSplitCoins = 100;  // coins a decomposed item gives back
constexpr double kSplitPowder = 10;  // legend powder a decomposed item gives back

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

// The highest id of the entry in a store, the item a give has just made or topped up.
int32_t newestOf(Bag& bag, int32_t store, int32_t entry) {
    int32_t id = 0;
    for (const ItemRecordField& item : bag.store(store).items)
        if (item.entry == entry) id = std::max(id, item.id);
    return id;
}

void forge(Answer& a) {
    MakeBody in;
    if (!a.read(in)) return;
    if (in.entryId <= 0) return a.refuse("no product");
    Bag& bag = a.part<Bag>();
    BagEdit edit(bag);
    for (const EquipMakeMaterial& m : in.list)
        if (m.count > 0 && !edit.takeEntry(m.entry, m.count)) return a.refuse("too few of item " + std::to_string(m.entry));
    const int32_t store = storeOf(a, in.entryId);
    edit.give(store, in.entryId, 1);
    const int32_t id = newestOf(bag, store, in.entryId);
    if (ItemRecordField* made = bag.find(id); made && in.quality > 0)
        setNumberIn(made->numbers, "equip_quality", in.quality);
    sendChange(a, edit);
    a.fireEvent("EQUIP_MAKE_SUCCESS", Value::record({{"itemId", id}}));
}

void split(Answer& a) {
    SplitBody in;
    if (!a.read(in)) return;
    if (in.list.empty()) return a.refuse("nothing to split");
    Bag& bag = a.part<Bag>();
    for (int64_t id : in.list)
        if (!bag.find(static_cast<int32_t>(id))) return a.refuse("no item " + std::to_string(id));
    BagEdit edit(bag);
    for (int64_t id : in.list) {
        ItemRecordField* item = bag.find(static_cast<int32_t>(id));
        if (!item || !edit.take(item->id, item->count)) return a.refuse("item " + std::to_string(id) + " cannot be taken");
    }
    const double n = static_cast<double>(in.list.size());
    a.setHero("store_cash", a.hero("store_cash") + kSplitCoins * n);
    a.setHero("legend_powder", a.hero("legend_powder") + kSplitPowder * n);
    sendChange(a, edit);
}

}  // namespace

void forgeAnswers(FeatureSetup& s) {
    s.part<Bag>();
    s.answer(opCodes::C2G_ITEM_EQUIP_MAKE, &forge);
    s.answer(opCodes::C2G_ITEM_EQUIP_SPLIT, &split);
}

}  // namespace rpg::tools
