// The pets' answers: the roster and the formations at the entry, a piece put on or taken off, soul
// cards fed, a break-through, an awakening, gifts and the interaction's charges.
#include "game-server/Features.h"

namespace rpg::tools {

namespace {

constexpr int32_t kEquipStore = 2;     // the bag's equipment store
constexpr int32_t kPetEquipStore = 4;  // the pieces pets wear, each with its `owner_id`
constexpr int32_t kPetSlots = 6;       // a formation's places
constexpr double kMaxActiveLevel = 10;
constexpr size_t kMaxCardKinds = 10;

// The hero's pets (sample: data/game-server/pets.json) and the interaction charges they share.
struct Pets {
    static constexpr const char* kKey = "pets";
    static constexpr const char* kFile = "pets.json";
    std::vector<PetRecordField> pets;
    int32_t interactCount = 0;
    template <class V>
    void fields(V& v) {
        v("pets", pets);
        v("interactCount", interactCount);
    }
    std::string check() const {
        std::set<int32_t> ids;
        for (const auto& p : pets)
            if (p.id <= 0 || p.entry <= 0 || !ids.insert(p.id).second)
                return "pet " + std::to_string(p.id) + " needs an id above 0 that no other pet has, and an entry";
        return interactCount < 0 ? "interactCount below 0" : "";
    }
    PetRecordField* byId(int32_t id) {
        for (auto& p : pets)
            if (p.id == id) return &p;
        return nullptr;
    }
    PetRecordField* byEntry(int32_t entry) {
        for (auto& p : pets)
            if (p.entry == entry) return &p;
        return nullptr;
    }
};

// The stored battle queues (sample: data/game-server/formation.json), one per BattleQueueType.
struct Formation {
    static constexpr const char* kKey = "formation";
    static constexpr const char* kFile = "formation.json";
    std::vector<CampaignArrayBody> queues;
    template <class V>
    void fields(V& v) {
        v("queues", queues);
    }
    std::string check() const {
        std::set<int32_t> types;
        for (const auto& q : queues)
            if (q.queueType <= 0 || q.array.size() != kPetSlots || !types.insert(q.queueType).second)
                return "queue " + std::to_string(q.queueType) + " needs a type above 0, once, and six places";
        return "";
    }
};

double numberOf(const PetRecordField& p, const std::string& name) { return numberIn(p.numbers, name); }
void setNumber(PetRecordField& pet, const std::string& name, double value) { setNumberIn(pet.numbers, name, value); }

// The pet of that uid, or null with the request refused.
PetRecordField* petOf(Answer& a, int32_t id) {
    PetRecordField* pet = a.part<Pets>().byId(id);
    if (!pet) a.refuse("no pet " + std::to_string(id));
    return pet;
}

// Sets numbers of the pet and queues G2C_PET_UPDATE with the fields changed.
void updatePet(Answer& a, PetRecordField& pet, std::vector<HeroNumberField> changed) {
    for (const auto& c : changed) setNumber(pet, c.name, c.value);
    a.reply(opCodes::G2C_PET_UPDATE, PetUpdateBody{PetRecordField{pet.id, pet.entry, std::move(changed), {}, {}}});
}

void sendPets(Answer& a) {
    a.reply(opCodes::G2C_PET_LIST, PetListBody{a.part<Pets>().pets});
    for (CampaignArrayBody& q : a.part<Formation>().queues) a.reply(opCodes::G2C_CAMPAIGN_ARRAY, q);
}

// The piece a pet wears in a slot, or 0.
int32_t wornIn(Answer& a, int32_t petId, const std::string& slot) {
    for (const ItemRecordField& item : a.part<Bag>().store(kPetEquipStore).items) {
        const ItemRule* rule = ruleOf(a, item.entry);
        if (Bag::number(item, "owner_id") == petId && rule && rule->slot == slot) return item.id;
    }
    return 0;
}

// C2G_PET_SET_EQUIP: the piece goes from the equipment store onto the pet; the piece it wore in that
// slot goes back.
void wearEquip(Answer& a) {
    PetEquipAskBody in;
    if (!a.read(in)) return;
    if (!petOf(a, in.petId)) return;
    Bag& bag = a.part<Bag>();
    int32_t store = 0;
    ItemRecordField* item = bag.find(in.itemId, &store);
    if (!item || store != kEquipStore) return a.refuse("no piece " + std::to_string(in.itemId) + " in the equipment store");
    const ItemRule* rule = ruleOf(a, item->entry);
    if (!rule || rule->slot.empty()) return a.refuse("entry " + std::to_string(item->entry) + " is worn by no pet");
    if (Bag::number(*item, "take_effect") == 1) return a.refuse("piece " + std::to_string(in.itemId) + " is not identified");
    BagEdit edit(bag);
    if (int32_t old = wornIn(a, in.petId, rule->slot)) edit.move(old, kEquipStore, {}, {"owner_id"});
    edit.move(in.itemId, kPetEquipStore, {{"owner_id", static_cast<double>(in.petId)}});
    sendChange(a, edit);
}

// C2G_PET_OFF_EQUIP: a piece the pet wears goes back to the equipment store.
void takeOffEquip(Answer& a) {
    PetEquipAskBody in;
    if (!a.read(in)) return;
    int32_t store = 0;
    ItemRecordField* item = a.part<Bag>().find(in.itemId, &store);
    if (!item || store != kPetEquipStore || Bag::number(*item, "owner_id") != in.petId)
        return a.refuse("pet " + std::to_string(in.petId) + " wears no piece " + std::to_string(in.itemId));
    BagEdit edit(a.part<Bag>());
    edit.move(in.itemId, kEquipStore, {}, {"owner_id"});
    sendChange(a, edit);
}

// C2G_PET_SOUL_FETE: the cards are spent and their experience goes to the pet's `xp`.
void feedSoulCards(Answer& a) {
    PetSoulFeteBody in;
    if (!a.read(in)) return;
    PetRecordField* pet = petOf(a, in.petId);
    if (!pet) return;
    if (in.itemList.empty() || in.itemList.size() > kMaxCardKinds) return a.refuse("1 to 10 kinds of card");
    BagEdit edit(a.part<Bag>());
    std::set<int32_t> seen;
    double gained = 0;
    for (const SoulFeteItem& card : in.itemList) {
        const ItemRule* rule = ruleOf(a, card.entry);
        if (!rule || rule->petExp <= 0 || !seen.insert(card.entry).second)
            return a.refuse("entry " + std::to_string(card.entry) + " is no soul card or stands twice");
        if (!edit.takeEntry(card.entry, card.count))
            return a.refuse("fewer than " + std::to_string(card.count) + " of entry " + std::to_string(card.entry));
        gained += static_cast<double>(rule->petExp) * card.count;
    }
    if (gained <= 0) return a.refuse("no card spent");
    sendChange(a, edit);
    updatePet(a, *pet, {{"xp", numberOf(*pet, "xp") + gained}});
}

// C2G_PET_BREAK_THROUGH: the pet of that entry goes one break-through level up.
void breakThrough(Answer& a) {
    PetEntryBody in;
    if (!a.read(in)) return;
    PetRecordField* pet = a.part<Pets>().byEntry(in.petEntry);
    if (!pet) return a.refuse("no pet of entry " + std::to_string(in.petEntry));
    const double level = numberOf(*pet, "breakThroughLevel") + 1;
    setNumber(*pet, "breakThroughLevel", level);
    a.reply(opCodes::G2C_PET_BREAK_THROUGH, PetBreakThroughBody{pet->entry, static_cast<int32_t>(level)});
}

// C2G_PET_ACTIVE_ADVANCE: the pet awakens to its next stage, up to the tenth.
void awaken(Answer& a) {
    PetIdBody in;
    if (!a.read(in)) return;
    PetRecordField* pet = petOf(a, in.petId);
    if (!pet) return;
    const double stage = numberOf(*pet, "activeLevel") + 1;
    if (stage > kMaxActiveLevel) return a.refuse("pet " + std::to_string(in.petId) + " is fully awake");
    setNumber(*pet, "activeLevel", stage);
    a.reply(opCodes::G2C_PET_ACTIVE_ADVANCE, PetActiveAdvanceBody{pet->id, pet->entry, static_cast<int32_t>(stage), {}});
}

// C2G_INTIMATE_GIFTS: gifts raise the pet's `intimate` by their rule's intimacy.
void giveGifts(Answer& a) {
    IntimateGiftsBody in;
    if (!a.read(in)) return;
    PetRecordField* pet = petOf(a, in.petId);
    if (!pet) return;
    if (in.itemId <= 0 || in.itemId > INT32_MAX) return a.refuse("no item " + std::to_string(in.itemId));
    ItemRecordField* item = a.part<Bag>().find(static_cast<int32_t>(in.itemId));
    const ItemRule* rule = item ? ruleOf(a, item->entry) : nullptr;
    if (!rule || rule->intimate <= 0) return a.refuse("item " + std::to_string(in.itemId) + " is no gift");
    BagEdit edit(a.part<Bag>());
    if (!edit.take(item->id, in.count)) return a.refuse("count " + std::to_string(in.count));
    sendChange(a, edit);
    updatePet(a, *pet, {{"intimate", numberOf(*pet, "intimate") + static_cast<double>(rule->intimate) * in.count}});
}

// C2G_PET_ENTER_INTERACT: the charges left; none is being restored (interval -1).
void enterInteract(Answer& a) {
    PetIdBody in;
    if (!a.read(in)) return;
    if (!petOf(a, in.petId)) return;
    a.reply(opCodes::G2C_PET_INTERACT_COUNT, PetInteractCountBody{a.part<Pets>().interactCount, -1, {}});
}

}  // namespace

PetRecordField* petOfEntry(Answer& a, int32_t entry) {
    PetRecordField* pet = a.part<Pets>().byEntry(entry);
    if (!pet) a.refuse("no pet of entry " + std::to_string(entry));
    return pet;
}

PetRecordField* findPetOfEntry(Answer& a, int32_t entry) { return a.part<Pets>().byEntry(entry); }

std::vector<int32_t> battleQueue(Answer& a, int32_t queueType) {
    for (const CampaignArrayBody& q : a.part<Formation>().queues)
        if (q.queueType == queueType) return q.array;
    return {};
}

void gainPetExp(Answer& a, PetRecordField& pet, double exp) {
    updatePet(a, pet, {{"xp", numberOf(pet, "xp") + exp}});
}

void petAnswers(FeatureSetup& s) {
    s.part<Pets>();
    s.part<Formation>();
    s.atEntry(&sendPets);
    s.answer(opCodes::C2G_PET_SET_EQUIP, &wearEquip);
    s.answer(opCodes::C2G_PET_OFF_EQUIP, &takeOffEquip);
    s.answer(opCodes::C2G_PET_SOUL_FETE, &feedSoulCards);
    s.answer(opCodes::C2G_PET_BREAK_THROUGH, &breakThrough);
    s.answer(opCodes::C2G_PET_ACTIVE_ADVANCE, &awaken);
    s.answer(opCodes::C2G_INTIMATE_GIFTS, &giveGifts);
    s.answer(opCodes::C2G_PET_ENTER_INTERACT, &enterInteract);
}

}  // namespace rpg::tools
