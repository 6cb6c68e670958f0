// The fairies' answers: the fairy list after the bag at the entry, a growth re-roll with its locks
// paid by lock items and then diamonds, its accept and keep, and a skill put into or taken out of a
// slot, the follow state, development with items, a piece put on or taken off, and the exchange of
// legend powder or diamonds for a piece. Each answer that changes a fairy sends the whole list again
// (G2C_FAIRY_LIST); one that changes the bag also sends the bag's change.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/messages/FairyWire.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::tools {

namespace {

constexpr int32_t kRemakeItem = 40127;
constexpr int32_t kLockItem = 40128;
constexpr size_t kMostLocks = 3;
constexpr int32_t kDevelopItem = 40125;
constexpr int64_t kDevelopXp = 50, kLevelXp = 100;
// The pieces the exchange gives, in turn.
constexpr int32_t kExchangeOffers[] = {9004, 9001, 9002, 9003};
// The growth values the sample server rolls, in turn.
constexpr double kRolls[] = {1.2, 0.9, 1.5, 1.1, 0.8, 1.6};

// The role's fairies (sample: data/game-server/fairy.json) and the next roll.
// A row of fairy-skills.csv: a fairy skill and the fairy level from which it can be set in a slot.
struct FairySkillRow {
    static constexpr const char* kFile = "fairy-skills.csv";
    int32_t skillId = 0;
    int32_t limit = 0;
    template <class V>
    void fields(V& v) {
        v("skillId", skillId);
        v("limit", limit);
    }
    std::string check() const { return skillId > 0 && limit >= 0 ? "" : "a skillId above 0 and a limit of 0 or above"; }
};

struct Fairies {
    static constexpr const char* kKey = "fairy";
    static constexpr const char* kFile = "fairy.json";
    FairyListBody list;
    int32_t nextRoll = 0;
    int32_t nextOffer = 0;
    template <class V>
    void fields(V& v) {
        list.fields(v);
        v("nextRoll", nextRoll);
        v("nextOffer", nextOffer);
    }
    std::string check() const {
        for (const FairyInfoBody& f : list.fairyList) {
            if (f.skillList.size() > kFairySkillSlots) return "more skill slots than a fairy has";
            if (f.id <= 0 || f.level < 0) return "a fairy without an id or with a level below 0";
        }
        return nextRoll < 0 || nextOffer < 0 ? "nextRoll or nextOffer below 0" : "";
    }
    FairyInfoBody* byEntry(int32_t entry) {
        for (FairyInfoBody& f : list.fairyList)
            if (f.entryId == entry) return &f;
        return nullptr;
    }
};

void sendFairies(Answer& a) { a.reply(opCodes::G2C_FAIRY_LIST, a.part<Fairies>().list); }

FairyInfoBody* fairyOf(Answer& a, int32_t entry) {
    FairyInfoBody* f = a.part<Fairies>().byEntry(entry);
    if (!f) a.refuse("no fairy " + std::to_string(entry));
    return f;
}

double* valueOf(std::vector<FairyFieldValue>& list, int32_t field) {
    for (FairyFieldValue& v : list)
        if (v.field == field) return &v.value;
    return nullptr;
}

// C2G_FAIRY_REFORM: the re-roll item and the locks paid, a roll for every attribute not locked.
void reform(Answer& a) {
    FairyReformBody in;
    if (!a.read(in)) return;
    FairyInfoBody* f = fairyOf(a, in.fairyEntryId);
    if (!f) return;
    if (!f->remakeProperty.empty()) return a.refuse("a roll waits");
    if (in.lockList.size() > kMostLocks) return a.refuse("more than three locks");
    const int32_t fields[] = {objectField::UNIT_FIELD_STRENGTH, objectField::UNIT_FIELD_INTELLECT,
                              objectField::UNIT_FIELD_AGILITY, objectField::UNIT_FIELD_POWER};
    for (int32_t lock : in.lockList)
        if (std::find(std::begin(fields), std::end(fields), lock) == std::end(fields))
            return a.refuse("lock " + std::to_string(lock) + " is no attribute");
    Bag& bag = a.part<Bag>();
    const int32_t locks = static_cast<int32_t>(in.lockList.size());
    const int32_t byItems = static_cast<int32_t>(std::min<int64_t>(locks, bag.countOf(kLockItem)));
    const double diamonds = static_cast<double>(locks - byItems) * static_cast<double>(opFairyConfig::ReformGold);
    if (a.hero("gold") < diamonds) return a.refuse("too few diamonds for the locks");
    BagEdit edit(bag);
    if (!edit.takeEntry(kRemakeItem, 1)) return a.refuse("no re-roll item held");
    if (byItems > 0 && !edit.takeEntry(kLockItem, byItems)) return a.refuse("too few lock items");
    if (diamonds > 0) a.setHero("gold", a.hero("gold") - diamonds);
    Fairies& all = a.part<Fairies>();
    for (int32_t field : fields) {
        if (std::find(in.lockList.begin(), in.lockList.end(), field) != in.lockList.end()) continue;
        const double roll = kRolls[static_cast<size_t>(all.nextRoll) % std::size(kRolls)];
        all.nextRoll = (all.nextRoll + 1) % static_cast<int32_t>(std::size(kRolls));
        f->remakeProperty.push_back({field, roll});
    }
    sendChange(a, edit);
    sendFairies(a);
}

// C2G_FAIRY_REFORM_SURE and _CANCEL: the waiting roll kept as the growth values, or dropped.
void decide(Answer& a, bool keep) {
    FairyEntryBody in;
    if (!a.read(in)) return;
    FairyInfoBody* f = fairyOf(a, in.fairyEntryId);
    if (!f) return;
    if (f->remakeProperty.empty()) return a.refuse("no roll waits");
    if (keep)
        for (const FairyFieldValue& roll : f->remakeProperty) {
            if (double* own = valueOf(f->propertyGrowValue, roll.field)) *own = roll.value;
            else f->propertyGrowValue.push_back(roll);
        }
    f->remakeProperty.clear();
    sendFairies(a);
}
void accept(Answer& a) { decide(a, true); }
void cancel(Answer& a) { decide(a, false); }

// C2G_FAIRY_SET_SKILL: a slot 1 to 5 set to a skill, or emptied with 0; a skill stands in one slot.
void setSkill(Answer& a) {
    FairySetSkillBody in;
    if (!a.read(in)) return;
    FairyInfoBody* f = fairyOf(a, in.fairyEntryId);
    if (!f) return;
    if (in.pos < 1 || in.pos > static_cast<int32_t>(kFairySkillSlots)) return a.refuse("slot " + std::to_string(in.pos));
    if (in.skillId < 0) return a.refuse("skill " + std::to_string(in.skillId));
    if (in.skillId != 0) {
        const auto& skills = a.table<FairySkillRow>();
        auto skill = std::find_if(skills.begin(), skills.end(), [&](const FairySkillRow& r) { return r.skillId == in.skillId; });
        if (skill == skills.end()) return a.refuse("no fairy skill " + std::to_string(in.skillId));
        if (f->level < skill->limit) return a.refuse("skill " + std::to_string(in.skillId) + " unlocks at level " + std::to_string(skill->limit));
    }
    f->skillList.resize(kFairySkillSlots, 0);
    if (in.skillId != 0)
        for (int32_t& s : f->skillList)
            if (s == in.skillId) s = 0;
    f->skillList[static_cast<size_t>(in.pos - 1)] = in.skillId;
    sendFairies(a);
}

// C2G_FAIRY_SET_STATE: the fairy follows the hero or stops following.
void setState(Answer& a) {
    FairySetStateBody in;
    if (!a.read(in)) return;
    FairyInfoBody* f = fairyOf(a, in.fairyEntryId);
    if (!f) return;
    if (in.goalState != opFairyState::follow && in.goalState != opFairyState::unfollow)
        return a.refuse("state " + std::to_string(in.goalState));
    f->state = in.goalState;
    sendFairies(a);
}

// C2G_FAIRY_DEVELOP: every development item fed gives kDevelopXp experience; a level takes 100 per
// level (as FairyExpConfig), up to the top level.
void develop(Answer& a) {
    FairyDevelopBody in;
    if (!a.read(in)) return;
    FairyInfoBody* f = fairyOf(a, in.fairyEntryId);
    if (!f) return;
    if (f->level >= opFairyConfig::MaxLevel) return a.refuse("the fairy is at the top level");
    if (in.itemList.empty()) return a.refuse("nothing fed");
    Bag& bag = a.part<Bag>();
    BagEdit edit(bag);
    int64_t fed = 0;
    for (const ItemUseBody& use : in.itemList) {
        const ItemRecordField* item = bag.find(use.id);
        if (!item || item->entry != kDevelopItem) return a.refuse("stack " + std::to_string(use.id) + " is no development item");
        if (use.count <= 0 || !edit.take(use.id, use.count)) return a.refuse("too few in stack " + std::to_string(use.id));
        fed += use.count;
    }
    int64_t xp = f->xp + fed * kDevelopXp;
    while (f->level < opFairyConfig::MaxLevel && xp >= int64_t{f->level} * kLevelXp) {
        xp -= int64_t{f->level} * kLevelXp;
        ++f->level;
    }
    f->xp = f->level >= opFairyConfig::MaxLevel ? 0 : static_cast<int32_t>(xp);
    sendChange(a, edit);
    sendFairies(a);
}

int32_t* slotOf(FairyInfoBody& f, const std::string& field) {
    if (field == "wuQi") return &f.wuQi;
    if (field == "yiFu") return &f.yiFu;
    if (field == "touKui") return &f.touKui;
    if (field == "xieZi") return &f.xieZi;
    return nullptr;
}

// C2G_FAIRY_ON_EQUIP: a bag piece put into its slot; the piece worn there goes back to the bag.
void onEquip(Answer& a) {
    FairyEquipBody in;
    if (!a.read(in)) return;
    FairyInfoBody* f = fairyOf(a, in.fairyEntryId);
    if (!f) return;
    Bag& bag = a.part<Bag>();
    int32_t store = 0;
    const ItemRecordField* piece = bag.find(in.equipId, &store);
    if (!piece || store != itemRefStore::FairyEquip) return a.refuse("no piece " + std::to_string(in.equipId) + " in the bag");
    const ItemRule* rule = ruleOf(a, piece->entry);
    int32_t* slot = rule ? slotOf(*f, rule->slot) : nullptr;
    if (!slot) return a.refuse("item " + std::to_string(piece->entry) + " fits no fairy slot");
    BagEdit edit(bag);
    if (*slot > 0 && bag.find(*slot) && !edit.move(*slot, itemRefStore::FairyEquip)) return a.refuse("the worn piece cannot go back");
    if (!edit.move(in.equipId, itemRefStore::FairyWorn)) return a.refuse("the piece cannot be worn");
    *slot = in.equipId;
    sendChange(a, edit);
    sendFairies(a);
}

// C2G_FAIRY_OFF_EQUIP: a piece this fairy wears taken back into the bag.
void offEquip(Answer& a) {
    FairyEquipBody in;
    if (!a.read(in)) return;
    FairyInfoBody* f = fairyOf(a, in.fairyEntryId);
    if (!f) return;
    int32_t* slot = nullptr;
    for (int32_t* s : {&f->wuQi, &f->yiFu, &f->touKui, &f->xieZi})
        if (*s == in.equipId && in.equipId > 0) slot = s;
    if (!slot) return a.refuse("the fairy wears no piece " + std::to_string(in.equipId));
    BagEdit edit(a.part<Bag>());
    if (!edit.move(in.equipId, itemRefStore::FairyEquip)) return a.refuse("the piece cannot go back");
    *slot = 0;
    sendChange(a, edit);
    sendFairies(a);
}

// C2G_FAIRY_EQUIP_EXCHANGE: the price paid in legend powder or diamonds for the next piece of the
// sample's offers, put into the bag.
void exchange(Answer& a) {
    FairyExchangeBody in;
    if (!a.read(in)) return;
    const char* field = in.index == opFairyExchangeConfig::Powder ? "legend_powder" : in.index == opFairyExchangeConfig::RMB ? "gold" : nullptr;
    if (!field) return a.refuse("payment " + std::to_string(in.index));
    const double price = static_cast<double>(in.index == opFairyExchangeConfig::Powder ? opFairyExchangeConfig::needPowder
                                                                                       : opFairyExchangeConfig::needRMB);
    if (a.hero(field) < price) return a.refuse(std::string("too little ") + field);
    Fairies& all = a.part<Fairies>();
    const int32_t entry = kExchangeOffers[static_cast<size_t>(all.nextOffer) % std::size(kExchangeOffers)];
    all.nextOffer = (all.nextOffer + 1) % static_cast<int32_t>(std::size(kExchangeOffers));
    a.setHero(field, a.hero(field) - price);
    BagEdit edit(a.part<Bag>());
    edit.give(itemRefStore::FairyEquip, entry, 1);
    sendChange(a, edit);
}

void atEntry(Answer& a) { sendFairies(a); }

}  // namespace

void fairyAnswers(FeatureSetup& s) {
    s.part<Fairies>();
    s.table<FairySkillRow>();
    s.answer(opCodes::C2G_FAIRY_REFORM, &reform);
    s.answer(opCodes::C2G_FAIRY_REFORM_SURE, &accept);
    s.answer(opCodes::C2G_FAIRY_REFORM_CANCEL, &cancel);
    s.answer(opCodes::C2G_FAIRY_SET_SKILL, &setSkill);
    s.answer(opCodes::C2G_FAIRY_SET_STATE, &setState);
    s.answer(opCodes::C2G_FAIRY_DEVELOP, &develop);
    s.answer(opCodes::C2G_FAIRY_ON_EQUIP, &onEquip);
    s.answer(opCodes::C2G_FAIRY_OFF_EQUIP, &offEquip);
    s.answer(opCodes::C2G_FAIRY_EQUIP_EXCHANGE, &exchange);
    s.atEntry(&atEntry);
}

}  // namespace rpg::tools
