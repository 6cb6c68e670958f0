// The magic stones' answers: a stone of the bag activated in a pet's slot of its colour, and an
// unlock book read. A stone's item rule says its colour (`value`, the subtype) and the book that
// unlocks it (`into`, 0 when it takes effect by itself); a book's rule names the stone it unlocks.
// The unlocked stones go to the client as the hero's save record at the entry and after each book.
// The stone rooms keep a level per colour and rise one level for coins and materials; the stone
// energy grows by the energy items injected into it (their rule's `value`, once per item).
#include <algorithm>
#include <map>
#include <set>

#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/MagicStoneWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kStoneStore = 9;
constexpr int32_t kEnergyStore = 6;
// Every room's top level, and what a room's next level costs: 100 coins a level, the level's count
// of stone dust and half of it (rounded up) of star shards, as the client's sample upgrade table.
constexpr int32_t kTopLevel = 20;
constexpr int32_t kDust = 7130, kShard = 7131;

// The stones the role has unlocked (sample: data/game-server/magic-stones.json).
struct Stones {
    static constexpr const char* kKey = "magic-stones";
    static constexpr const char* kFile = "magic-stones.json";
    std::vector<int32_t> unlocked;
    std::vector<StoneRoomBody> rooms;
    int64_t energy = 0;
    template <class V>
    void fields(V& v) {
        v("unlocked", unlocked);
        v("rooms", rooms);
        v("energy", energy);
    }
    std::string check() const {
        for (int32_t entry : unlocked)
            if (entry <= 0) return "an unlocked stone needs an entry above 0";
        std::set<int32_t> colours;
        for (const StoneRoomBody& r : rooms)
            if (r.subtype < opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN || r.subtype > opItemSubType::ITEM_TYPE_MAGIC_STONE_GOLD ||
                !colours.insert(r.subtype).second || r.level < 0 || r.level > kTopLevel)
                return "a room is a magic-stone colour, once, at a level from 0 to the top";
        if (energy < 0) return "the energy is 0 or more";
        return "";
    }
    bool has(int32_t entry) const { return std::ranges::find(unlocked, entry) != unlocked.end(); }
};

struct StoneActiveBody {
    int64_t ItemId = 0;
    int64_t PetId = 0;
    template <class V>
    void fields(V& v) {
        v("ItemId", ItemId);
        v("PetId", PetId);
    }
};

// A pet's slots as its record's table text holds them ("{[1100]=7110, [1101]=1}").
std::map<int32_t, int32_t> slotsOf(const std::string& text) {
    std::map<int32_t, int32_t> slots;
    size_t at = 0;
    while ((at = text.find('[', at)) != std::string::npos) {
        const size_t close = text.find("]=", at);
        if (close == std::string::npos) break;
        try {
            slots[std::stoi(text.substr(at + 1, close - at - 1))] = std::stoi(text.substr(close + 2));
        } catch (const std::exception&) {
            break;
        }
        at = close;
    }
    return slots;
}

std::string textOf(const std::map<int32_t, int32_t>& slots) {
    std::string text = "{";
    for (const auto& [subtype, value] : slots)
        text += (text.size() > 1 ? ", [" : "[") + std::to_string(subtype) + "]=" + std::to_string(value);
    return text + "}";
}

void sendUnlocked(Answer& a) {
    std::string saved = "{";
    for (int32_t entry : a.part<Stones>().unlocked) saved += (saved.size() > 1 ? ";[" : "[") + std::to_string(entry) + "]=1";
    HeroInfoUpdateBody update;
    update.saveRecords.push_back({opSaveRecordKey::magicStoneEffectList, {}, saved + "}"});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
}

// C2G_MAGIC_STONE_ACTIVE: the stone named in the pet's open slot of its colour, in place of any other.
void activate(Answer& a) {
    StoneActiveBody in;
    if (!a.read(in)) return;
    int32_t store = 0;
    ItemRecordField* stone = a.part<Bag>().find(in.ItemId, &store);
    if (!stone || store != kStoneStore) return a.refuse("no stone " + std::to_string(in.ItemId));
    const ItemRule* rule = ruleOf(a, stone->entry);
    if (!rule || rule->use != "magicStone") return a.refuse("entry " + std::to_string(stone->entry) + " is no stone");
    if (rule->into != 0 && !a.part<Stones>().has(stone->entry)) return a.refuse("the stone is locked");
    PetRecordField* pet = petOfEntry(a, in.PetId);
    if (!pet) return;
    ItemTableField* table = nullptr;
    for (ItemTableField& t : pet->tables)
        if (t.name == "magicStoneActiveList") table = &t;
    std::map<int32_t, int32_t> slots = table ? slotsOf(table->text) : std::map<int32_t, int32_t>{};
    const auto slot = slots.find(rule->value);
    if (slot == slots.end()) return a.refuse("the pet has no slot of colour " + std::to_string(rule->value));
    if (slot->second < opPetMagicStoneStatus::Active) return a.refuse("the slot is locked");
    slot->second = stone->entry;
    table->text = textOf(slots);
    a.note("stone " + std::to_string(stone->entry) + " on pet " + std::to_string(pet->entry));
    a.reply(opCodes::G2C_PET_UPDATE, PetUpdateBody{PetRecordField{pet->id, pet->entry, {}, {}, {*table}}});
}

// C2G_MAGIC_STONE_INSTRUCT: the room levels.
void sendRooms(Answer& a) { a.reply(opCodes::G2C_MAGIC_STONE_LEVEL, StoneRoomLevelsBody{a.part<Stones>().rooms}); }

// C2G_MAGIC_STONE_ENERGY: the stone energy.
void sendEnergy(Answer& a) { a.reply(opCodes::G2C_MAGIC_STONE_ENERGY, StoneEnergyBody{a.part<Stones>().energy}); }

// C2G_MAGIC_STONE_FORGE: the room one level up for its coins and materials, then the levels and the
// outcome.
void forge(Answer& a) {
    StoneForgeBody in;
    if (!a.read(in)) return;
    std::vector<StoneRoomBody>& rooms = a.part<Stones>().rooms;
    auto room = std::ranges::find(rooms, in.roomToUpdate, &StoneRoomBody::subtype);
    if (in.roomToUpdate < opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN || in.roomToUpdate > opItemSubType::ITEM_TYPE_MAGIC_STONE_GOLD)
        return a.refuse("no room of colour " + std::to_string(in.roomToUpdate));
    if (room == rooms.end()) room = rooms.insert(rooms.end(), StoneRoomBody{in.roomToUpdate, 0});
    if (room->level >= kTopLevel) return a.refuse("the room is at its top level");
    const int32_t next = room->level + 1;
    const double coins = 100.0 * next;
    if (a.hero("store_cash") < coins) return a.refuse("coins short");
    BagEdit edit(a.part<Bag>());
    if (!edit.takeEntry(kDust, next) || (next > 1 && !edit.takeEntry(kShard, (next + 1) / 2)))
        return a.refuse("materials short");
    a.setHero("store_cash", a.hero("store_cash") - coins);
    room->level = next;
    a.note("room " + std::to_string(in.roomToUpdate) + " to level " + std::to_string(next));
    sendChange(a, edit);
    sendRooms(a);
    a.reply(opCodes::G2C_MAGIC_STONE_FORGE, StoneForgeResultBody{1});
}

// C2G_MAGIC_STONE_ADD_ENERGY: one of each listed energy item taken, its energy added.
void addEnergy(Answer& a) {
    StoneAddEnergyBody in;
    if (!a.read(in)) return;
    if (in.ItemList.empty()) return a.refuse("no item to inject");
    std::set<int64_t> seen;
    BagEdit edit(a.part<Bag>());
    int64_t gained = 0;
    for (int64_t uid : in.ItemList) {
        int32_t store = 0;
        const ItemRecordField* item = a.part<Bag>().find(uid, &store);
        const ItemRule* rule = item ? ruleOf(a, item->entry) : nullptr;
        if (!seen.insert(uid).second || !item || store != kEnergyStore || !rule || rule->value <= 0)
            return a.refuse("item " + std::to_string(uid) + " is no energy item");
        gained += rule->value;
        if (!edit.take(uid, 1)) return a.refuse("item " + std::to_string(uid) + " is gone");
    }
    a.part<Stones>().energy += gained;
    a.note("energy +" + std::to_string(gained));
    sendChange(a, edit);
    sendEnergy(a);
    a.fireEvent("GEM_ENTER_VALUE_UPDATA", Value::record({{"falg", 1}}));
}

// A row of stone-smelts.csv: a god stone of the furnace, its formula (entry and count pairs) and the
// stones whose unlock it needs first (those that have a book).
struct StoneSmeltRow {
    static constexpr const char* kFile = "stone-smelts.csv";
    int32_t godGemEntry = 0;
    std::vector<int32_t> materials;
    std::vector<int32_t> stones;
    template <class V>
    void fields(V& v) {
        v("godGemEntry", godGemEntry);
        v("materials", materials);
        v("stones", stones);
    }
    std::string check() const {
        if (godGemEntry <= 0 || materials.empty() || materials.size() % 2 != 0) return "an entry and its pairs of materials";
        for (size_t i = 1; i < materials.size(); i += 2)
            if (materials[i - 1] <= 0 || materials[i] <= 0) return "materials of entries and counts above 0";
        return "";
    }
};

// C2G_MAGIC_STONE_SMELT: the furnace makes one god stone of its formula's materials, once the stones
// it names are unlocked.
void smelt(Answer& a) {
    StoneSmeltBody in;
    if (!a.read(in)) return;
    const auto& rows = a.table<StoneSmeltRow>();
    const auto row = std::ranges::find(rows, in.godGemEntry, &StoneSmeltRow::godGemEntry);
    if (row == rows.end()) return a.refuse("no formula for " + std::to_string(in.godGemEntry));
    for (int32_t stone : row->stones) {
        const ItemRule* rule = ruleOf(a, stone);
        if (rule && rule->into != 0 && !a.part<Stones>().has(stone))
            return a.refuse("stone " + std::to_string(stone) + " is not unlocked");
    }
    BagEdit edit(a.part<Bag>());
    for (size_t i = 1; i < row->materials.size(); i += 2)
        if (!edit.takeEntry(row->materials[i - 1], row->materials[i]))
            return a.refuse("too few of " + std::to_string(row->materials[i - 1]));
    edit.give(storeOf(a, row->godGemEntry), row->godGemEntry, 1);
    sendChange(a, edit);
}

}  // namespace

std::string stoneBookRefusal(Answer& a, int32_t stone) {
    return a.part<Stones>().has(stone) ? "stone " + std::to_string(stone) + " is unlocked already" : "";
}

void unlockStone(Answer& a, int32_t stone) {
    a.part<Stones>().unlocked.push_back(stone);
    sendUnlocked(a);
}

void magicStoneAnswers(FeatureSetup& s) {
    s.part<Stones>();
    s.answer(opCodes::C2G_MAGIC_STONE_ACTIVE, &activate);
    s.answer(opCodes::C2G_MAGIC_STONE_INSTRUCT, &sendRooms);
    s.answer(opCodes::C2G_MAGIC_STONE_ENERGY, &sendEnergy);
    s.answer(opCodes::C2G_MAGIC_STONE_FORGE, &forge);
    s.answer(opCodes::C2G_MAGIC_STONE_ADD_ENERGY, &addEnergy);
    s.table<StoneSmeltRow>();
    s.answer(opCodes::C2G_MAGIC_STONE_SMELT, &smelt);
    s.atEntry(&sendUnlocked);
}

}  // namespace rpg::tools
