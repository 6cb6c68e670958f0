/*
 * Keeps the hero's wing record and turns the server's wing answers into stored state, events and
 * window calls. registerAnswers ties four opcodes to their handlers; a handler drops a message of
 * bad range before it changes or announces anything. The wing record answer replaces `active_` and
 * `wingInfo_` together, and the query methods read those two. The battle answers and the
 * skill-book library aren't stored: they go straight on as events or to the board. Skill templates
 * are looked up in the data tables at each call.
 */
#include "game/logic/systems/WingSystem.h"

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/WingFightMessages.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

Value SpiritSkillConfig(const Value& skillId) { return GetDataRow("SpiritSkillConfig", skillId); }
Value WingExpConfig(int64_t level) { return GetDataRow("WingExpConfig", level); }
Value WingImageUnlockConfig(int64_t model) { return GetDataRow("WingImageUnlockConfig", model); }
Value WingSkillUnlockConfig(const Value& skillId) { return GetDataRow("WingSkillUnlockConfig", skillId); }
Value WingSkillHoleConfig(int64_t slot) { return GetDataRow("WingSkillHoleConfig", slot); }

Value IconFlyEventArgs(int64_t skillId, double x, double y) {
    return Value::record({{"skillId", skillId}, {"endX", x}, {"endY", y}});
}

namespace {

// Slots 1 to n of a record, 0 standing for an empty slot.
Value slotList(const std::vector<int32_t>& ids) {
    // Moves from the vector's 0-based places to slots counted from 1: {7, 0, 9} becomes 1 = 7, 2 =
    // 0, 3 = 9. Zeros are kept so that later skills stay in their own slots.
    Value list = Value::table();
    for (size_t i = 0; i < ids.size(); ++i) list.set(static_cast<int64_t>(i + 1), ids[i]);
    return list;
}

// An id-keyed set of a record (unlocked skills and looks).
Value idSet(const std::vector<int32_t>& ids) {
    // Keyed by id, so isModelUnLock needs one lookup and no search. Repeated ids fall together:
    // {3, 3, 5} gives the keys 3 and 5.
    Value set = Value::table();
    for (int32_t id : ids) set.set(static_cast<int64_t>(id), true);
    return set;
}

}  // namespace

void WingSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_FIGHT_FUNNAL_POINT, &WingSystem::onFunnalPoint, this);
    onGameAnswer(opCodes::G2C_FIGHT_SPIRIT_CD, &WingSystem::onSpiritCD, this);
    onGameAnswer(opCodes::G2C_WING_INFO, &WingSystem::onWingInfo, this);
    onGameAnswer(opCodes::G2C_WING_SKILL_BOOK_LIB, &WingSystem::onSkillBookLib, this);
}

// Resets both members without firing WING_UPDATE, unlike the setters.
void WingSystem::clearState() {
    active_ = false;
    wingInfo_ = Value::table();
}

// Changes `active_` alone; the `isActive` field inside the wing record stays as it was.
void WingSystem::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    FireEvent(EventDefine::WING_UPDATE);
}

// Anything but a table is replaced by an empty one, so `wingInfo_` stays a table for its readers.
// `active_` isn't touched, and the event fires even if the record is the same.
void WingSystem::setWingInfo(const Value& record) {
    wingInfo_ = record.isTable() ? record : Value::table();
    FireEvent(EventDefine::WING_UPDATE);
}

bool WingSystem::isModelUnLock(int64_t model) const {
    const Value models = wingInfo_["unlockModelList"];
    return models.isTable() && models.get(model).truthy();
}

void WingSystem::onWingInfo(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_WING_INFO>(message);
    if (!m) return;
    // Picks the first field that breaks its limit, for the log line; nullptr means that all
    // passed. The slot lists may be shorter than their limits.
    const char* bad = m->skillList.size() > kWingCommonSlots           ? "skillList"
                      : m->advancedSkillList.size() > kWingAdvancedSlots ? "advancedSkillList"
                      : m->skillSlot < 0 || m->skillSlot > static_cast<int32_t>(kWingAdvancedSlots) ? "skillSlot"
                      : m->level < 0                                     ? "level"
                                                                         : nullptr;
    if (bad) {
        Log::Error("G2C_WING_INFO %s out of range, dropped", bad);
        return;
    }
    // Any value but 0 counts as active, while the record below keeps the number as sent. Both are
    // set before the single event, so a listener doesn't see one new and the other old.
    active_ = m->isActive != 0;
    wingInfo_ = Value::record({{"isActive", static_cast<int64_t>(m->isActive)},
                               {"level", m->level},
                               {"currentModel", m->currentModel},
                               {"state", m->state},
                               {"skillList", slotList(m->skillList)},
                               {"advancedSkillList", slotList(m->advancedSkillList)},
                               {"skillSlot", m->skillSlot},
                               {"unlockSkillList", idSet(m->unlockSkillList)},
                               {"unlockModelList", idSet(m->unlockModelList)},
                               {"strength", m->strength},
                               {"intellect", m->intellect},
                               {"agility", m->agility},
                               {"power", m->power}});
    FireEvent(EventDefine::WING_UPDATE);
}

void WingSystem::onSkillBookLib(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_WING_SKILL_BOOK_LIB>(message);
    if (!m) return;
    if (m->cells.size() > kWingBookLibCap) {
        Log::Error("G2C_WING_SKILL_BOOK_LIB %d cells, more than %d, dropped", m->cells.size(), kWingBookLibCap);
        return;
    }
    // All cells are checked before the map is built, so one bad entry leaves the board's content
    // as it was.
    for (const WingBookCellBody& c : m->cells)
        if (c.entry <= 0) {
            Log::Error("G2C_WING_SKILL_BOOK_LIB cell %d entry %d out of range, dropped", c.cell, c.entry);
            return;
        }
    Value content = Value::table();
    // If a cell number comes twice, the later entry replaces the earlier one.
    for (const WingBookCellBody& c : m->cells) content.set(static_cast<int64_t>(c.cell), c.entry);
    windowHooks().callWindow("SkillBookFactoryFrame", "setBoxContent", Value::list({content}));
}

Value WingSystem::getAdvancedSkillList() const {
    Value list = wingInfo_["advancedSkillList"];
    return list.isTable() ? list : Value::table();
}

// A record without `state` counts as Off, so active wings alone aren't enough to fight.
bool WingSystem::canWingFight() const {
    return active_ && wingInfo_["state"].toInteger(opWingState::Off) == opWingState::On;
}

Value WingSystem::getSkillRefProperty(const Value& skillId, const std::string& field) const {
    return SpiritSkillConfig(skillId)[field];
}

// The missing row is caught first so that a caller gets "" and not a name made of the bare prefix.
// An `icon` of 12 gives "skill_12".
std::string WingSystem::getSkillIcon(const Value& skillId) const {
    Value row = SpiritSkillConfig(skillId);
    if (row.isNil()) return "";
    return "skill_" + row["icon"].toString();
}

// Doesn't touch the wing record; the values are passed on in the event. A cool-down or a points
// count of 0 is accepted, but the skill id must be above 0.
void WingSystem::onFunnalPoint(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_FUNNAL_POINT>(message);
    if (!m) return;
    if (m->skillId <= 0 || m->cooldownTime < 0 || m->leftPoint < 0) {
        Log::Error("G2C_FIGHT_FUNNAL_POINT skill %d cool-down end %d points %d out of range, dropped", m->skillId,
                   m->cooldownTime, m->leftPoint);
        return;
    }
    FireEvent(EventDefine::COMBAT_FIGHT_FUNNAL_POINT,
              Value::record({{"skillId", m->skillId}, {"cooldownTime", m->cooldownTime}, {"leftPoint", m->leftPoint}}));
}

// The side travels with the event, so listeners can tell whose cool-down it is; a value that is
// neither side is dropped.
void WingSystem::onSpiritCD(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_SPIRIT_CD>(message);
    if (!m) return;
    if (m->side != fightSide::FIGHT_LEFT && m->side != fightSide::FIGHT_RIGHT) {
        Log::Error("G2C_FIGHT_SPIRIT_CD side %d is neither side, dropped", m->side);
        return;
    }
    FireEvent(EventDefine::COMBAT_FIGHT_SPIRIT_CD, Value::record({{"side", m->side}, {"cdTime", m->cdTime}}));
}

}  // namespace rpg
