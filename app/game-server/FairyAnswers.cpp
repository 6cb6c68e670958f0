// The fairies' answers: the fairy list after the bag at the entry, a growth re-roll with its locks
// paid by lock items and then diamonds, its accept and keep, and a skill put into or taken out of a
// slot. Each answer that changes a fairy sends the whole list again (G2C_FAIRY_LIST); a re-roll also
// sends the bag's change.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/messages/FairyWire.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::tools {

namespace {

constexpr int32_t kRemakeItem = 40127;
constexpr int32_t kLockItem = 40128;
constexpr size_t kMostLocks = 3;
// The growth values the sample server rolls, in turn.
constexpr double kRolls[] = {1.2, 0.9, 1.5, 1.1, 0.8, 1.6};

// The role's fairies (sample: data/game-server/fairy.json) and the next roll.
struct Fairies {
    static constexpr const char* kKey = "fairy";
    static constexpr const char* kFile = "fairy.json";
    FairyListBody list;
    int32_t nextRoll = 0;
    template <class V>
    void fields(V& v) {
        list.fields(v);
        v("nextRoll", nextRoll);
    }
    std::string check() const {
        for (const FairyInfoBody& f : list.fairyList) {
            if (f.skillList.size() > kFairySkillSlots) return "more skill slots than a fairy has";
            if (f.id <= 0 || f.level < 0) return "a fairy without an id or with a level below 0";
        }
        return nextRoll < 0 ? "nextRoll below 0" : "";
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
    f->skillList.resize(kFairySkillSlots, 0);
    if (in.skillId != 0)
        for (int32_t& s : f->skillList)
            if (s == in.skillId) s = 0;
    f->skillList[static_cast<size_t>(in.pos - 1)] = in.skillId;
    sendFairies(a);
}

void atEntry(Answer& a) { sendFairies(a); }

}  // namespace

void fairyAnswers(FeatureSetup& s) {
    s.part<Fairies>();
    s.answer(opCodes::C2G_FAIRY_REFORM, &reform);
    s.answer(opCodes::C2G_FAIRY_REFORM_SURE, &accept);
    s.answer(opCodes::C2G_FAIRY_REFORM_CANCEL, &cancel);
    s.answer(opCodes::C2G_FAIRY_SET_SKILL, &setSkill);
    s.atEntry(&atEntry);
}

}  // namespace rpg::tools
