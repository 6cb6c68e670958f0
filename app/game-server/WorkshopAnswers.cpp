// The answers of the workshop's stone and exchange windows: a stone set into a slot of a piece (the
// stone there before goes back to the stones), one or every stone taken off for diamonds, stones
// composed into the next level, and legend powder exchanged for a legend piece. Each sends the
// changed bag back as one item change.
#include "game-server/Features.h"
#include "game/logic/TableUtil.h"

namespace rpg::tools {

namespace {

constexpr int32_t kStoneStore = 12;     // the equipment stones
constexpr int32_t kPieceStore = 2;      // the bag's equipment
constexpr double kOffStoneDiamonds = 20;  // what taking one stone off costs
constexpr int kStoneSlots = 3;

// A row of workshop.csv: a stone that composes (`into`, with `need` of it and `coins`), or a legend
// piece that the powder exchange gives (`powder`, at `quality`).
struct WorkshopRow {
    static constexpr const char* kFile = "workshop.csv";
    int32_t entry = 0;
    int32_t into = 0;
    int32_t need = 0;
    int32_t coins = 0;
    int32_t powder = 0;
    int32_t quality = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("into", into);
        v("need", need);
        v("coins", coins);
        v("powder", powder);
        v("quality", quality);
    }
    std::string check() const {
        return entry > 0 && need >= 0 && coins >= 0 && powder >= 0 && (into > 0) != (powder > 0)
                   ? ""
                   : "an entry that either composes (into, need, coins) or is exchanged (powder, quality)";
    }
};

struct SetStoneBody {
    int64_t equipId = 0;
    int64_t stoneId = 0;
    int32_t stonePos = 0;
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
        v("stoneId", stoneId);
        v("stonePos", stonePos);
    }
};
struct OffStoneBody {
    int64_t equipId = 0;
    int32_t stonePos = 0;
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
        v("stonePos", stonePos);
    }
};
struct OffAllBody {
    int64_t equipId = 0;
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
    }
};
struct EntryBody {
    int32_t entry = 0;
    template <class V>
    void fields(V& v) {
        v("entryId", entry);
    }
};
struct ExchangeBody {
    int32_t entry = 0;
    template <class V>
    void fields(V& v) {
        v("destId", entry);
    }
};

const WorkshopRow* rowOf(Answer& a, int32_t entry) {
    for (const WorkshopRow& r : a.table<WorkshopRow>())
        if (r.entry == entry) return &r;
    return nullptr;
}

// The stones of a piece by slot (1 to 3), read from its `equip_gems`.
std::map<int, int32_t> gemsOf(const ItemRecordField& item) {
    std::map<int, int32_t> gems;
    for (const auto& t : item.tables)
        if (t.name == "equip_gems") {
            const Value held = table_util::load(t.text);
            for (int k = 1; k <= kStoneSlots; ++k)
                if (held.get(k).isNumber()) gems[k] = static_cast<int32_t>(held.get(k).toInteger());
        }
    return gems;
}
void setGems(ItemRecordField& item, const std::map<int, int32_t>& gems) {
    std::erase_if(item.tables, [](const auto& t) { return t.name == "equip_gems"; });
    if (gems.empty()) return;
    Value table = Value::table();
    for (const auto& [slot, entry] : gems) table.set(slot, entry);
    item.tables.push_back({"equip_gems", table_util::save(table)});
}

// The piece of a request (bag or worn), or null with the request refused.
ItemRecordField* pieceOf(Answer& a, int64_t id, int32_t* store) {
    ItemRecordField* item = a.part<Bag>().find(id, store);
    if (!item || (*store != kPieceStore && *store != 4)) {
        a.refuse("no piece " + std::to_string(id));
        return nullptr;
    }
    return item;
}

void setStone(Answer& a) {
    SetStoneBody in;
    if (!a.read(in)) return;
    if (in.stonePos < 1 || in.stonePos > kStoneSlots) return a.refuse("no slot " + std::to_string(in.stonePos));
    Bag& bag = a.part<Bag>();
    int32_t store = 0, stoneStore = 0;
    ItemRecordField* piece = pieceOf(a, in.equipId, &store);
    if (!piece) return;
    const ItemRecordField* stone = bag.find(in.stoneId, &stoneStore);
    if (!stone || stoneStore != kStoneStore) return a.refuse("no stone " + std::to_string(in.stoneId));
    const int32_t entry = stone->entry;
    std::map<int, int32_t> gems = gemsOf(*piece);
    BagEdit edit(bag);
    if (!edit.take(stone->id, 1)) return a.refuse("the stone cannot be taken");
    if (const auto was = gems.find(in.stonePos); was != gems.end()) edit.give(kStoneStore, was->second, 1);
    piece = bag.find(in.equipId, &store);
    if (!piece) return a.refuse("no piece " + std::to_string(in.equipId));
    gems[in.stonePos] = entry;
    setGems(*piece, gems);
    edit.move(piece->id, store);
    sendChange(a, edit);
}

// Takes the stones of the given slots off (all when none is named), for diamonds.
void takeOff(Answer& a, int64_t id, int slot) {
    int32_t store = 0;
    ItemRecordField* piece = pieceOf(a, id, &store);
    if (!piece) return;
    std::map<int, int32_t> gems = gemsOf(*piece);
    std::map<int, int32_t> off;
    for (const auto& [k, entry] : gems)
        if (slot == 0 || k == slot) off[k] = entry;
    if (off.empty()) return a.refuse("no stone to take off");
    const double price = kOffStoneDiamonds * static_cast<double>(off.size());
    if (a.hero("gold") < price) return a.refuse("too few diamonds");
    a.setHero("gold", a.hero("gold") - price);
    for (const auto& [k, entry] : off) gems.erase(k);
    setGems(*piece, gems);
    BagEdit edit(a.part<Bag>());
    for (const auto& [k, entry] : off) edit.give(kStoneStore, entry, 1);
    edit.move(id, store);
    sendChange(a, edit);
}

void offStone(Answer& a) {
    OffStoneBody in;
    if (!a.read(in)) return;
    if (in.stonePos < 1 || in.stonePos > kStoneSlots) return a.refuse("no slot " + std::to_string(in.stonePos));
    takeOff(a, in.equipId, in.stonePos);
}

void offAll(Answer& a) {
    OffAllBody in;
    if (!a.read(in)) return;
    takeOff(a, in.equipId, 0);
}

// Composes as often as `times` allows and the stones and coins last; every composition succeeds.
void compose(Answer& a, int times) {
    EntryBody in;
    if (!a.read(in)) return;
    const WorkshopRow* row = rowOf(a, in.entry);
    if (!row || row->into <= 0) return a.refuse("stone " + std::to_string(in.entry) + " composes into nothing");
    Bag& bag = a.part<Bag>();
    BagEdit edit(bag);
    int made = 0;
    while (made < times && bag.countOf(in.entry) >= row->need && a.hero("store_cash") >= row->coins) {
        if (!edit.takeEntry(in.entry, row->need)) break;
        a.setHero("store_cash", a.hero("store_cash") - row->coins);
        ++made;
    }
    if (made == 0) return a.refuse("too few stones or coins");
    edit.give(kStoneStore, row->into, made);
    sendChange(a, edit);
}

void composeOne(Answer& a) { compose(a, 1); }
void composeAll(Answer& a) { compose(a, 1000); }

void exchange(Answer& a) {
    ExchangeBody in;
    if (!a.read(in)) return;
    const WorkshopRow* row = rowOf(a, in.entry);
    if (!row || row->powder <= 0) return a.refuse("piece " + std::to_string(in.entry) + " is not exchanged");
    if (a.hero("legend_powder") < row->powder) return a.refuse("too little legend powder");
    a.setHero("legend_powder", a.hero("legend_powder") - row->powder);
    Bag& bag = a.part<Bag>();
    BagEdit edit(bag);
    // A piece of its own: a plain stack of the entry would take the quality for all of it.
    ItemRecordField* made = bag.find(edit.giveNew(kPieceStore, in.entry, 1));
    if (made && row->quality > 0) setNumberIn(made->numbers, "equip_quality", row->quality);
    sendChange(a, edit);
}

}  // namespace

void workshopAnswers(FeatureSetup& s) {
    s.part<Bag>();
    s.table<WorkshopRow>();
    s.answer(opCodes::C2G_EQUIP_SET_STONE, &setStone);
    s.answer(opCodes::C2G_EQUIP_OFF_STONE, &offStone);
    s.answer(opCodes::C2G_EQUIP_OFF_STONE_ALL, &offAll);
    s.answer(opCodes::C2G_EQUIP_STONE_COMPOUNDS, &composeOne);
    s.answer(opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL, &composeAll);
    s.answer(opCodes::C2G_ITEM_EXCHANGE, &exchange);
}

}  // namespace rpg::tools
