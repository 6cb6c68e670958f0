// The wing's answers: the record after the bag at the entry, activating it with its item, feeding it
// against the bless bar, wearing or taking off a look, the common skills chosen, the advanced slots
// opened and their skills implanted, and the skill-book board (its library, its spins and the books
// turned into energy). Each answer that changes the wing sends the whole record again
// (G2C_WING_INFO); a feeding also sends the bag's change and the failure count.
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/WingWire.h"
#include "game/logic/systems/WingSystem.h"

namespace rpg::tools {

namespace {

// The level rows the feeding follows (the client's WingExpConfig): the bar's maximum and the item fed.
constexpr int32_t kMaxLevel = opWingConfig::MaxLevel;
constexpr int32_t kLookLevels[][2] = {{3, 90058}, {6, 90059}, {9, 90061}};
constexpr int32_t kWearVipLevel = 3;

int32_t blessOf(int32_t level) { return level >= 9 ? 250 : level >= 7 ? 200 : level >= 4 ? 150 : 100; }
int32_t materialOf(int32_t level) { return level >= 6 ? 10004 : 10001; }
int32_t perFailure(int32_t level) {
    for (const auto& band : opWingFaileBlessValue)
        if (band[0] <= level && band[1] >= level) return static_cast<int32_t>(band[2]);
    return 0;
}

// The skill books of the board: the book, the advanced skill it unlocks and the energy one yields.
struct BookRow {
    int32_t entry;
    int32_t skill;
    int32_t energy;
};
constexpr BookRow kBooks[] = {{40211, 201, 10}, {40212, 104, 6}, {40213, 202, 6}, {40214, 203, 10},
                              {40215, 204, 6},  {40216, 205, 6},  {40217, 206, 0}};
constexpr int32_t kBookCells = 18;
// The item that opens the advanced slots: slot n takes n of it.
constexpr int32_t kSlotKey = 40220;

const BookRow* bookOf(int32_t entry) {
    for (const BookRow& b : kBooks)
        if (b.entry == entry) return &b;
    return nullptr;
}

// The role's wing (sample: data/game-server/wing.json): the record, the failed feedings at its
// level, the board's library (cell, book) and how often it was refreshed (0: the next one is free).
struct Wing {
    static constexpr const char* kKey = "wing";
    static constexpr const char* kFile = "wing.json";
    WingInfoBody info;
    int32_t failures = 0;
    std::vector<WingBookCellBody> library;
    int32_t libRefreshes = 0;
    template <class V>
    void fields(V& v) {
        info.fields(v);
        v("failures", failures);
        v("library", library);
        v("libRefreshes", libRefreshes);
    }
    std::string check() const {
        if (info.skillList.size() > kWingCommonSlots || info.advancedSkillList.size() > kWingAdvancedSlots)
            return "more skill slots than the wing has";
        if (info.skillSlot < 0 || info.skillSlot > static_cast<int32_t>(kWingAdvancedSlots)) return "skillSlot outside 0 to 6";
        // Without a data folder a role starts with no wing at all: level 0, not active.
        if (info.level < 0 || info.level > kMaxLevel) return "level outside 0 to " + std::to_string(kMaxLevel);
        if (library.size() > static_cast<size_t>(kBookCells)) return "more library cells than the board has";
        if (libRefreshes < 0) return "libRefreshes below 0";
        return failures < 0 ? "failures below 0" : "";
    }
};

void sendWing(Answer& a) { a.reply(opCodes::G2C_WING_INFO, a.part<Wing>().info); }

void sendFailures(Answer& a, int32_t failures) {
    HeroInfoUpdateBody update;
    update.saveRecords.push_back({opSaveRecordKey::wingFaileCount, {failures}});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
}

// C2G_WING_ACTIVE: the activation item spent, the wing active.
void activate(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Wing& w = a.part<Wing>();
    if (w.info.isActive) return a.refuse("the wing is active already");
    const auto [entry, needed] = opWingConfig::ActiveItemList;
    BagEdit edit(a.part<Bag>());
    if (!edit.takeEntry(static_cast<int32_t>(entry), static_cast<int32_t>(needed)))
        return a.refuse("too few activation items");
    w.info.isActive = 1;
    sendChange(a, edit);
    sendWing(a);
}

// C2G_WING_DEVELOP: every item fed is one try; a try fails until the bar is full, and the try on a
// full bar raises the level (and unlocks the level's look) and empties the bar.
void develop(Answer& a) {
    WingDevelopBody in;
    if (!a.read(in)) return;
    Wing& w = a.part<Wing>();
    if (!w.info.isActive) return a.refuse("the wing is not active");
    if (in.itemList.empty()) return a.refuse("nothing fed");
    Bag& bag = a.part<Bag>();
    BagEdit edit(bag);
    for (const ItemUseBody& pair : in.itemList) {
        if (w.info.level >= kMaxLevel) return a.refuse("the wing is at its highest level");
        ItemRecordField* item = bag.find(pair.id);
        if (!item || item->entry != materialOf(w.info.level)) return a.refuse("no material " + std::to_string(pair.id));
        if (pair.count <= 0 || !edit.take(pair.id, pair.count)) return a.refuse("count " + std::to_string(pair.count));
        for (int32_t n = 0; n < pair.count && w.info.level < kMaxLevel; ++n) {
            const int32_t per = perFailure(w.info.level);
            if (per > 0 && (w.failures + 1) * per <= blessOf(w.info.level)) {
                ++w.failures;
                continue;
            }
            ++w.info.level;
            w.failures = 0;
            for (const auto& [level, model] : kLookLevels)
                if (level == w.info.level) w.info.unlockModelList.push_back(model);
        }
    }
    sendChange(a, edit);
    sendFailures(a, w.failures);
    sendWing(a);
}

// C2G_WING_SET_STATE: a look the wing owns worn (On), or the wing taken off (Off), from VIP 3.
void setState(Answer& a) {
    WingSetStateBody in;
    if (!a.read(in)) return;
    Wing& w = a.part<Wing>();
    if (!w.info.isActive) return a.refuse("the wing is not active");
    if (a.hero("VIP_level") < kWearVipLevel) return a.refuse("VIP level below 3");
    if (in.state != opWingState::On && in.state != opWingState::Off) return a.refuse("no state " + std::to_string(in.state));
    const auto& owned = w.info.unlockModelList;
    if (std::find(owned.begin(), owned.end(), in.modelId) == owned.end())
        return a.refuse("look " + std::to_string(in.modelId) + " is not unlocked");
    w.info.state = in.state;
    w.info.currentModel = in.modelId;
    sendWing(a);
}

bool has(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// C2G_WING_SET_SKILL: the four common slots, each empty (0) or a skill held no other slot and no
// advanced slot.
void setSkill(Answer& a) {
    WingSetSkillBody in;
    if (!a.read(in)) return;
    Wing& w = a.part<Wing>();
    if (!w.info.isActive) return a.refuse("the wing is not active");
    if (in.skillList.size() > kWingCommonSlots) return a.refuse("more than four common skills");
    for (size_t i = 0; i < in.skillList.size(); ++i) {
        const int32_t id = in.skillList[i];
        if (id < 0) return a.refuse("skill " + std::to_string(id));
        if (id == 0) continue;
        if (has(w.info.advancedSkillList, id)) return a.refuse("skill " + std::to_string(id) + " is an advanced skill");
        if (std::find(in.skillList.begin(), in.skillList.begin() + static_cast<long>(i), id) != in.skillList.begin() + static_cast<long>(i))
            return a.refuse("skill " + std::to_string(id) + " twice");
    }
    w.info.skillList = in.skillList;
    w.info.skillList.resize(kWingCommonSlots, 0);
    sendWing(a);
}

// C2G_WING_OPEN_HOLE: the next advanced slot for its keys.
void openHole(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Wing& w = a.part<Wing>();
    if (!w.info.isActive) return a.refuse("the wing is not active");
    if (w.info.skillSlot >= static_cast<int32_t>(kWingAdvancedSlots)) return a.refuse("every slot is open");
    BagEdit edit(a.part<Bag>());
    if (!edit.takeEntry(kSlotKey, w.info.skillSlot + 1)) return a.refuse("too few slot keys");
    ++w.info.skillSlot;
    w.info.advancedSkillList.resize(kWingAdvancedSlots, 0);
    sendChange(a, edit);
    sendWing(a);
}

// C2G_WING_IMPLANT_SKILL: the skill into the first empty open slot (the last open one when all are
// filled); with a book the book is spent and the skill unlocked.
void implantSkill(Answer& a) {
    WingImplantSkillBody in;
    if (!a.read(in)) return;
    Wing& w = a.part<Wing>();
    if (!w.info.isActive || w.info.skillSlot <= 0) return a.refuse("no advanced slot is open");
    if (has(w.info.advancedSkillList, in.skillId)) return a.refuse("skill " + std::to_string(in.skillId) + " is implanted");
    BagEdit edit(a.part<Bag>());
    if (in.implantType == opWingSkillImplantType::item) {
        const ItemRecordField* item = a.part<Bag>().find(in.itemUId);
        const BookRow* book = item ? bookOf(item->entry) : nullptr;
        if (!book || book->skill != in.skillId) return a.refuse("item " + std::to_string(in.itemUId) + " is not the skill's book");
        edit.take(in.itemUId, 1);
        if (!has(w.info.unlockSkillList, in.skillId)) w.info.unlockSkillList.push_back(in.skillId);
    } else if (in.implantType != opWingSkillImplantType::skill || !has(w.info.unlockSkillList, in.skillId)) {
        return a.refuse("skill " + std::to_string(in.skillId) + " is not unlocked");
    }
    auto& slots = w.info.advancedSkillList;
    slots.resize(kWingAdvancedSlots, 0);
    int32_t slot = w.info.skillSlot - 1;
    for (int32_t i = 0; i < w.info.skillSlot; ++i)
        if (slots[static_cast<size_t>(i)] == 0) {
            slot = i;
            break;
        }
    slots[static_cast<size_t>(slot)] = in.skillId;
    if (!edit.empty()) sendChange(a, edit);
    sendWing(a);
}

void sendLibrary(Answer& a) {
    WingSkillBookLibBody body;
    body.cells = a.part<Wing>().library;
    a.reply(opCodes::G2C_WING_SKILL_BOOK_LIB, body);
}

void sendLibRecord(Answer& a, int32_t refreshes) {
    HeroInfoUpdateBody update;
    if (refreshes > 0) update.saveRecords.push_back({opSaveRecordKey::bookLotteryCount, {refreshes}});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
}

// Takes `price` of the hero number, false (the request refused) when too little is held.
bool pay(Answer& a, const char* currency, int64_t price) {
    if (a.hero(currency) < static_cast<double>(price)) {
        a.refuse(std::string("too little ") + currency);
        return false;
    }
    a.setHero(currency, a.hero(currency) - static_cast<double>(price));
    return true;
}

// C2G_WING_ENTER_SKILL_LOTTERY: the library as it stands.
void enterLottery(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendLibrary(a);
}

// C2G_WING_SKILL_LOTTERY_LIB: a new library, free the first time, then paid as asked.
void lotteryLib(Answer& a) {
    WingSkillLotteryLibBody in;
    if (!a.read(in)) return;
    Wing& w = a.part<Wing>();
    if (w.libRefreshes > 0) {
        if (in.freshType == opWingSkillBookLib::energy && !pay(a, "energy", opWingConfig::skillBookLib)) return;
        if (in.freshType == opWingSkillBookLib::rmbGold && !pay(a, "gold", opWingConfig::skillBookLib)) return;
        if (in.freshType != opWingSkillBookLib::energy && in.freshType != opWingSkillBookLib::rmbGold)
            return a.refuse("freshType " + std::to_string(in.freshType));
    }
    ++w.libRefreshes;
    w.library.clear();
    const int32_t books = static_cast<int32_t>(std::size(kBooks));
    for (int32_t cell = 1; cell <= kBookCells; ++cell)
        w.library.push_back({cell, kBooks[static_cast<size_t>((cell + w.libRefreshes) % books)].entry});
    sendLibRecord(a, w.libRefreshes);
    sendLibrary(a);
}

// C2G_WING_SKILL_LOTTERY: one book, from the library when there is one.
void lottery(Answer& a) {
    WingSkillLotteryBody in;
    if (!a.read(in)) return;
    if (in.type == opWingSkillBookLotteryType::rmbGold) {
        if (!pay(a, "gold", opWingConfig::skillBookLotteryRmb)) return;
    } else if (in.type == opWingSkillBookLotteryType::energy) {
        if (!pay(a, "energy", opWingConfig::skillBookLotteryEnergy)) return;
    } else {
        return a.refuse("type " + std::to_string(in.type));
    }
    const Wing& w = a.part<Wing>();
    const int32_t entry = w.library.empty() ? kBooks[0].entry : w.library[a.now() % w.library.size()].entry;
    BagEdit edit(a.part<Bag>());
    edit.give(storeOf(a, entry), entry, 1);
    sendChange(a, edit);
    a.fireEvent("SERVER_RETURN_BOOK", Value::record({{"item", Value::record({{"entry", entry}, {"count", 1}})}, {"quality", 103}}));
}

// C2G_WING_SKILL_BOOK_ENERGY: books of one stack into energy.
void bookEnergy(Answer& a) {
    WingSkillBookEnergyBody in;
    if (!a.read(in)) return;
    Bag& bag = a.part<Bag>();
    const ItemRecordField* item = bag.find(in.itemId);
    const BookRow* book = item ? bookOf(item->entry) : nullptr;
    if (!book) return a.refuse("item " + std::to_string(in.itemId) + " is no skill book");
    if (in.count <= 0 || in.count > item->count) return a.refuse("count " + std::to_string(in.count));
    BagEdit edit(bag);
    edit.take(in.itemId, in.count);
    a.setHero("energy", a.hero("energy") + static_cast<double>(book->energy) * in.count);
    sendChange(a, edit);
}

void atEntry(Answer& a) {
    sendFailures(a, a.part<Wing>().failures);
    sendWing(a);
}

}  // namespace

std::string wingLookRefusal(Answer& a, int32_t look) {
    const WingInfoBody& info = a.part<Wing>().info;
    if (!info.isActive) return "the wing is not active";
    const auto& owned = info.unlockModelList;
    if (std::find(owned.begin(), owned.end(), look) != owned.end()) return "look " + std::to_string(look) + " is unlocked already";
    return "";
}

std::string wingSkillRefusal(Answer& a, int32_t skill) {
    const WingInfoBody& info = a.part<Wing>().info;
    if (!info.isActive) return "the wing is not active";
    if (has(info.unlockSkillList, skill)) return "skill " + std::to_string(skill) + " is unlocked already";
    return "";
}

void unlockWingSkill(Answer& a, int32_t skill) {
    a.part<Wing>().info.unlockSkillList.push_back(skill);
    sendWing(a);
}

void unlockWingLook(Answer& a, int32_t look) {
    a.part<Wing>().info.unlockModelList.push_back(look);
    sendWing(a);
}

int32_t fightingWing(Answer& a) {
    const WingInfoBody& w = a.part<Wing>().info;
    return w.isActive && w.state == 1 ? std::max(1, w.currentModel) : 0;  // opWingState::On
}

void wingAnswers(FeatureSetup& s) {
    s.part<Wing>();
    s.answer(opCodes::C2G_WING_ACTIVE, &activate);
    s.answer(opCodes::C2G_WING_DEVELOP, &develop);
    s.answer(opCodes::C2G_WING_SET_STATE, &setState);
    s.answer(opCodes::C2G_WING_SET_SKILL, &setSkill);
    s.answer(opCodes::C2G_WING_OPEN_HOLE, &openHole);
    s.answer(opCodes::C2G_WING_IMPLANT_SKILL, &implantSkill);
    s.answer(opCodes::C2G_WING_ENTER_SKILL_LOTTERY, &enterLottery);
    s.answer(opCodes::C2G_WING_SKILL_LOTTERY_LIB, &lotteryLib);
    s.answer(opCodes::C2G_WING_SKILL_LOTTERY, &lottery);
    s.answer(opCodes::C2G_WING_SKILL_BOOK_ENERGY, &bookEnergy);
    s.atEntry(&atEntry);
}

}  // namespace rpg::tools
