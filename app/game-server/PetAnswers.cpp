// The pets' answers: the roster and the formations at the entry, a piece put on or taken off, soul
// cards fed, a break-through, an awakening, gifts, the interaction's charges and the outings.
#include <array>

#include "game-server/Features.h"
#include "game-server/RequestBodies.h"
#include "game/logic/messages/ChampionWire.h"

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

void sendInviteList(Answer& a);

void sendPets(Answer& a) {
    a.reply(opCodes::G2C_PET_LIST, PetListBody{a.part<Pets>().pets});
    for (CampaignArrayBody& q : a.part<Formation>().queues) a.reply(opCodes::G2C_CAMPAIGN_ARRAY, q);
    sendInviteList(a);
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


// A pet uid of the wire, which the bag keeps 32 bits wide, or 0 with the request refused.
int32_t petUid(Answer& a, int64_t uid) {
    if (uid <= 0 || uid > INT32_MAX) {
        a.refuse("no pet " + std::to_string(uid));
        return 0;
    }
    return petOf(a, static_cast<int32_t>(uid)) ? static_cast<int32_t>(uid) : 0;
}

// C2G_EQUIP_ALL_EQUIPS_ON: the listed pieces (one a slot) go onto the pet, each in place of the
// piece it wore there.
void wearAll(Answer& a) {
    AllEquipsOnBody in;
    if (!a.read(in)) return;
    const int32_t petId = petUid(a, in.petUID);
    if (!petId) return;
    if (in.equipList.empty() || in.equipList.size() > 4) return a.refuse("1 to 4 pieces");
    Bag& bag = a.part<Bag>();
    std::set<std::string> slots;
    std::vector<std::pair<int32_t, std::string>> pieces;
    for (int64_t id : in.equipList) {
        int32_t store = 0;
        ItemRecordField* item = id > 0 && id <= INT32_MAX ? bag.find(static_cast<int32_t>(id), &store) : nullptr;
        if (!item || store != kEquipStore) return a.refuse("no piece " + std::to_string(id) + " in the equipment store");
        const ItemRule* rule = ruleOf(a, item->entry);
        if (!rule || rule->slot.empty()) return a.refuse("entry " + std::to_string(item->entry) + " is worn by no pet");
        if (Bag::number(*item, "take_effect") == 1) return a.refuse("piece " + std::to_string(id) + " is not identified");
        if (!slots.insert(rule->slot).second) return a.refuse("two pieces for " + rule->slot);
        pieces.emplace_back(item->id, rule->slot);
    }
    BagEdit edit(bag);
    for (const auto& [id, slot] : pieces) {
        if (int32_t old = wornIn(a, petId, slot)) edit.move(old, kEquipStore, {}, {"owner_id"});
        edit.move(id, kPetEquipStore, {{"owner_id", static_cast<double>(petId)}});
    }
    sendChange(a, edit);
}

// C2G_EQUIP_ALL_EQUIPS_OFF: every piece the pet wears goes back to the equipment store.
void takeOffAll(Answer& a) {
    AllEquipsOffBody in;
    if (!a.read(in)) return;
    const int32_t petId = petUid(a, in.petUID);
    if (!petId) return;
    std::vector<int32_t> worn;
    for (const ItemRecordField& item : a.part<Bag>().store(kPetEquipStore).items)
        if (Bag::number(item, "owner_id") == petId) worn.push_back(item.id);
    if (worn.empty()) return a.refuse("pet " + std::to_string(petId) + " wears nothing");
    BagEdit edit(a.part<Bag>());
    for (int32_t id : worn) edit.move(id, kEquipStore, {}, {"owner_id"});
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
    ItemRecordField* item = a.part<Bag>().find(in.itemId);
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

// ---- outings

// A row of pet-outings.csv: an outing (the id the selector sends), the dialogue event the server
// plays for it and the item that event names (0 for none).
struct PetOutingRow {
    static constexpr const char* kFile = "pet-outings.csv";
    int32_t outing = 0;
    int32_t event = 0;
    int32_t item = 0;
    template <class V>
    void fields(V& v) {
        v("outing", outing);
        v("event", event);
        v("item", item);
    }
};

// A row of pet-outing-costs.csv: the coins of an outing for a pet whose intimacy is at most `upTo`,
// by the pet's quality (1 gray to 5 gold); a pet above the last row's intimacy goes out for nothing.
struct PetOutingCostRow {
    static constexpr const char* kFile = "pet-outing-costs.csv";
    int32_t upTo = 0;
    std::array<int32_t, 5> coins{};
    template <class V>
    void fields(V& v) {
        v("upTo", upTo);
        v("gray", coins[0]);
        v("green", coins[1]);
        v("blue", coins[2]);
        v("purple", coins[3]);
        v("gold", coins[4]);
    }
};

// A row of pet-outing-choices.csv: a choice of a dialogue event, the intimacy it brings the pet
// (below 0 it costs some), the coins and diamonds it costs and whether it hands over the event's item.
struct PetOutingChoiceRow {
    static constexpr const char* kFile = "pet-outing-choices.csv";
    int32_t choice = 0;
    int32_t event = 0;
    int32_t intimate = 0;
    int32_t coins = 0;
    int32_t diamonds = 0;
    int32_t handsItem = 0;
    template <class V>
    void fields(V& v) {
        v("choice", choice);
        v("event", event);
        v("intimate", intimate);
        v("coins", coins);
        v("diamonds", diamonds);
        v("handsItem", handsItem);
    }
};

// The outing a role's pet is on: the event the server played and its item, until a choice is
// answered or the outing is left (no pet: none).
struct PetOuting {
    static constexpr const char* kKey = "petOuting";
    static constexpr const char* kFile = nullptr;
    int32_t petId = 0;
    int32_t event = 0;
    int32_t item = 0;
    template <class V>
    void fields(V& v) {
        v("petId", petId);
        v("event", event);
        v("item", item);
    }
};

// The coins of an outing for this pet, by its intimacy and quality.
double outingCost(Answer& a, const PetRecordField& pet) {
    const double intimacy = numberOf(pet, "intimate");
    const auto quality = static_cast<int>(numberOf(pet, "quality"));
    const PetOutingCostRow* best = nullptr;
    for (const PetOutingCostRow& r : a.table<PetOutingCostRow>())
        if (intimacy <= r.upTo && (!best || r.upTo < best->upTo)) best = &r;
    if (!best) return 0;
    return best->coins[static_cast<size_t>(std::clamp(quality, 1, 5) - 1)];
}

// C2G_PET_INTERACT_EVENT: one charge and the outing's coins for the dialogue event of that outing,
// which the pet is then on (a new outing replaces one left unanswered).
void outingEvent(Answer& a) {
    PetInteractEventBody in;
    if (!a.read(in)) return;
    PetRecordField* pet = petOf(a, in.petId);
    if (!pet) return;
    const auto& rows = a.table<PetOutingRow>();
    auto row = std::ranges::find(rows, in.eventId, &PetOutingRow::outing);
    if (row == rows.end()) return a.refuse("no outing " + std::to_string(in.eventId));
    Pets& pets = a.part<Pets>();
    if (pets.interactCount <= 0) return a.refuse("no charge left");
    const double cost = outingCost(a, *pet);
    if (a.hero("store_cash") < cost) return a.refuse("too few coins");
    pets.interactCount -= 1;
    if (cost > 0) a.setHero("store_cash", a.hero("store_cash") - cost);
    a.part<PetOuting>() = PetOuting{pet->id, row->event, row->item};
    a.reply(opCodes::G2C_PET_INTERACT_COUNT, PetInteractCountBody{pets.interactCount, -1, {}});
    a.fireEvent("PET_INTERACT_EVENT_ID", Value::record({{"eventId", row->event}, {"itemEntryId", row->item}}));
}

// C2G_PET_INTERACT_CHOOSE: a choice of the event the pet is on, paid and given as the server's
// table says, whatever the request's arguments claim; the outing ends with it.
void outingChoice(Answer& a) {
    PetInteractChooseBody in;
    if (!a.read(in)) return;
    PetOuting& outing = a.part<PetOuting>();
    if (outing.petId == 0 || outing.petId != in.petId) return a.refuse("no dialogue event running");
    PetRecordField* pet = petOf(a, in.petId);
    if (!pet) return;
    if (!settlePetChoice(a, *pet, outing.event, outing.item, in.chooseId)) return;
    outing = PetOuting{};
}

// C2G_PET_EXIT_INTERACT: the outing of one of the role's pets is left, its event with it.
void exitOuting(Answer& a) {
    PetIdBody in;
    if (!a.read(in)) return;
    if (!petOf(a, in.petId)) return;
    if (a.part<PetOuting>().petId == in.petId) a.part<PetOuting>() = PetOuting{};
    a.note("outing left");
}

}  // namespace

bool settlePetChoice(Answer& a, PetRecordField& pet, int32_t event, int32_t item, int32_t chooseId) {
    const PetOutingChoiceRow* choice = nullptr;
    for (const PetOutingChoiceRow& r : a.table<PetOutingChoiceRow>())
        if (r.choice == chooseId && r.event == event) choice = &r;
    if (!choice) {
        a.refuse("choice " + std::to_string(chooseId) + " is not one of event " + std::to_string(event));
        return false;
    }
    std::string shortOf;
    if (a.hero("store_cash") < choice->coins) shortOf = "too few coins";
    else if (a.hero("gold") < choice->diamonds) shortOf = "too few diamonds";
    BagEdit edit(a.part<Bag>());
    if (shortOf.empty() && choice->handsItem && (item == 0 || !edit.takeEntry(item, 1)))
        shortOf = "no item " + std::to_string(item) + " to hand over";
    if (!shortOf.empty()) {
        a.refuse(shortOf);
        return false;
    }
    if (choice->coins) a.setHero("store_cash", a.hero("store_cash") - choice->coins);
    if (choice->diamonds) a.setHero("gold", a.hero("gold") - choice->diamonds);
    if (choice->handsItem) sendChange(a, edit);
    updatePet(a, pet, {{"intimate", std::max(0.0, numberOf(pet, "intimate") + choice->intimate)}});
    return true;
}

// C2G_FIGHT_GET_BATTLE_QUEUE: the stored queue of that type, or six empty places when none is stored.
void answerBattleQueue(Answer& a) {
    BattleQueueAskBody in;
    if (!a.read(in)) return;
    if (in.queueType <= 0 || in.queueType > 64) return a.refuse("a queue type of 1 to 64");
    for (const CampaignArrayBody& q : a.part<Formation>().queues)
        if (q.queueType == in.queueType) return a.reply(opCodes::G2C_CAMPAIGN_ARRAY, q);
    a.reply(opCodes::G2C_CAMPAIGN_ARRAY, CampaignArrayBody{in.queueType, std::vector<int32_t>(kPetSlots, 0)});
}

namespace {

// A row of pet-advances.csv: a pet entry's advance into its invite target. `successRate` is in
// hundredths of a per cent; a try costs `itemCount` of `itemEntry`; a target the role owns already
// comes as `pieceCount` of its pieces `pieceEntry`.
struct PetAdvanceRow {
    static constexpr const char* kFile = "pet-advances.csv";
    int32_t petEntry = 0;
    int32_t target = 0;
    int32_t successRate = 0;
    int32_t itemEntry = 0;
    int32_t itemCount = 0;
    int32_t pieceEntry = 0;
    int32_t pieceCount = 0;
    template <class V>
    void fields(V& v) {
        v("petEntry", petEntry);
        v("target", target);
        v("successRate", successRate);
        v("itemEntry", itemEntry);
        v("itemCount", itemCount);
        v("pieceEntry", pieceEntry);
        v("pieceCount", pieceCount);
    }
    std::string check() const {
        return petEntry > 0 && target > 0 && successRate >= 0 && successRate <= 10000 && itemEntry > 0 &&
                       itemCount > 0 && pieceEntry > 0 && pieceCount > 0
                   ? ""
                   : "entries, a rate of 0 to 10000, a cost and pieces";
    }
};

// The role's advance tries in all: the n-th try succeeds when (n * 37) % 100, in per cent, falls
// below the rate, a fixed sequence that spreads the successes evenly.
struct PetAdvanceTries {
    static constexpr const char* kKey = "petAdvanceTries";
    static constexpr const char* kFile = nullptr;
    int32_t tries = 0;
    template <class V>
    void fields(V& v) {
        v("tries", tries);
    }
};


const PetAdvanceRow* advanceOf(Answer& a, const PetRecordField& pet) {
    for (const PetAdvanceRow& r : a.table<PetAdvanceRow>())
        if (r.petEntry == pet.entry) return &r;
    a.refuse("pet " + std::to_string(pet.id) + " has no invite target");
    return nullptr;
}

// C2G_PET_INVITE_ADVANCE: the rate of the pet's advance.
void advanceRate(Answer& a) {
    PetIdBody in;
    if (!a.read(in)) return;
    PetRecordField* pet = petOf(a, in.petId);
    if (!pet) return;
    if (const PetAdvanceRow* r = advanceOf(a, *pet)) a.reply(opCodes::G2C_PET_INVITE_ADVANCE, PetAdvanceRateBody{double(r->successRate)});
}

// C2G_PET_ADVANCE: one paid try. A success turns the pet into its target (the pet list again), or,
// when the role has the target already, gives its pieces; G2C_PET_ADVANCE tells 0, the target's
// entry or 1.
// The pets the role can invite into another (pet-advances.csv), as the event PET_INVITE_LIST_UPDATE
// {[entry] = target}: with the roster at the entry and after every advance that changes it.
void sendInviteList(Answer& a) {
    Value list = Value::table();
    for (const PetRecordField& pet : a.part<Pets>().pets)
        for (const PetAdvanceRow& r : a.table<PetAdvanceRow>())
            if (r.petEntry == pet.entry) list.set(pet.entry, r.target);
    a.fireEvent("PET_INVITE_LIST_UPDATE", list);
}

void advance(Answer& a) {
    PetIdBody in;
    if (!a.read(in)) return;
    PetRecordField* pet = petOf(a, in.petId);
    if (!pet) return;
    const PetAdvanceRow* r = advanceOf(a, *pet);
    if (!r) return;
    BagEdit edit(a.part<Bag>());
    if (!edit.takeEntry(r->itemEntry, r->itemCount)) return a.refuse("too few of " + std::to_string(r->itemEntry));
    int32_t& tries = a.part<PetAdvanceTries>().tries;
    ++tries;
    const bool success = (tries * 37) % 100 * 100 < r->successRate;
    int32_t result = 0;
    if (success && a.part<Pets>().byEntry(r->target)) {
        edit.give(storeOf(a, r->pieceEntry), r->pieceEntry, r->pieceCount);
        result = 1;
    } else if (success) {
        pet->entry = r->target;
        result = r->target;
    }
    sendChange(a, edit);
    if (result > 1) sendPets(a);
    a.reply(opCodes::G2C_PET_ADVANCE, PetAdvanceResultBody{result});
}

}  // namespace

const PetRecordField* petRecord(Answer& a, int32_t id) { return a.part<Pets>().byId(id); }
const PetRecordField* petRecordOfEntry(Answer& a, int32_t entry) { return a.part<Pets>().byEntry(entry); }

PetRecordField* petOfEntry(Answer& a, int64_t entry) {
    PetRecordField* pet = entry > 0 && entry <= std::numeric_limits<int32_t>::max()
                              ? a.part<Pets>().byEntry(static_cast<int32_t>(entry))
                              : nullptr;
    if (!pet) a.refuse("no pet of entry " + std::to_string(entry));
    return pet;
}

bool hasPetOfEntry(Answer& a, int32_t entry) { return a.part<Pets>().byEntry(entry) != nullptr; }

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
    s.table<PetOutingRow>();
    s.table<PetOutingCostRow>();
    s.table<PetOutingChoiceRow>();
    s.part<PetOuting>();
    s.answer(opCodes::C2G_PET_INTERACT_EVENT, &outingEvent);
    s.answer(opCodes::C2G_PET_INTERACT_CHOOSE, &outingChoice);
    s.answer(opCodes::C2G_PET_EXIT_INTERACT, &exitOuting);
    s.answer(opCodes::C2G_FIGHT_GET_BATTLE_QUEUE, &answerBattleQueue);
    s.answer(opCodes::C2G_EQUIP_ALL_EQUIPS_ON, &wearAll);
    s.answer(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF, &takeOffAll);
    s.table<PetAdvanceRow>();
    s.part<PetAdvanceTries>();
    s.answer(opCodes::C2G_PET_INVITE_ADVANCE, &advanceRate);
    s.answer(opCodes::C2G_PET_ADVANCE, &advance);
}

}  // namespace rpg::tools
