// The wing's answers: the record after the bag at the entry, activating it with its item, feeding it
// against the bless bar, and wearing or taking off a look. Each answer that changes the wing sends
// the whole record again (G2C_WING_INFO); a feeding also sends the bag's change and the failure count.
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

// The role's wing (sample: data/game-server/wing.json): the record and the failed feedings at its
// level.
struct Wing {
    static constexpr const char* kKey = "wing";
    static constexpr const char* kFile = "wing.json";
    WingInfoBody info;
    int32_t failures = 0;
    template <class V>
    void fields(V& v) {
        info.fields(v);
        v("failures", failures);
    }
    std::string check() const {
        if (info.skillList.size() > kWingCommonSlots || info.advancedSkillList.size() > kWingAdvancedSlots)
            return "more skill slots than the wing has";
        if (info.skillSlot < 0 || info.skillSlot > static_cast<int32_t>(kWingAdvancedSlots)) return "skillSlot outside 0 to 6";
        // Without a data folder a role starts with no wing at all: level 0, not active.
        if (info.level < 0 || info.level > kMaxLevel) return "level outside 0 to " + std::to_string(kMaxLevel);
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

void unlockWingLook(Answer& a, int32_t look) {
    a.part<Wing>().info.unlockModelList.push_back(look);
    sendWing(a);
}

void wingAnswers(FeatureSetup& s) {
    s.part<Wing>();
    s.answer(opCodes::C2G_WING_ACTIVE, &activate);
    s.answer(opCodes::C2G_WING_DEVELOP, &develop);
    s.answer(opCodes::C2G_WING_SET_STATE, &setState);
    s.atEntry(&atEntry);
}

}  // namespace rpg::tools
