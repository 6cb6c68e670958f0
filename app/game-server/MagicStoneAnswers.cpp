// The magic stones' answers: a stone of the bag activated in a pet's slot of its colour, and an
// unlock book read. A stone's item rule says its colour (`value`, the subtype) and the book that
// unlocks it (`into`, 0 when it takes effect by itself); a book's rule names the stone it unlocks.
// The unlocked stones go to the client as the hero's save record at the entry and after each book.
#include <algorithm>
#include <map>

#include "game-server/Features.h"
#include "game/logic/Defines.h"

namespace rpg::tools {

namespace {

constexpr int32_t kStoneStore = 9;

// The stones the role has unlocked (sample: data/game-server/magic-stones.json).
struct Stones {
    static constexpr const char* kKey = "magic-stones";
    static constexpr const char* kFile = "magic-stones.json";
    std::vector<int32_t> unlocked;
    template <class V>
    void fields(V& v) {
        v("unlocked", unlocked);
    }
    std::string check() const {
        for (int32_t entry : unlocked)
            if (entry <= 0) return "an unlocked stone needs an entry above 0";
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
    ItemRecordField* stone = a.part<Bag>().find(static_cast<int32_t>(in.ItemId), &store);
    if (!stone || store != kStoneStore) return a.refuse("no stone " + std::to_string(in.ItemId));
    const ItemRule* rule = ruleOf(a, stone->entry);
    if (!rule || rule->use != "magicStone") return a.refuse("entry " + std::to_string(stone->entry) + " is no stone");
    if (rule->into != 0 && !a.part<Stones>().has(stone->entry)) return a.refuse("the stone is locked");
    PetRecordField* pet = petOfEntry(a, static_cast<int32_t>(in.PetId));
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
    s.atEntry(&sendUnlocked);
}

}  // namespace rpg::tools
