/*
 * Keeps what the server last told about the sacrifice circle, a raised equipment slot and the
 * sacrifice skills, and announces each change with an event. registerAnswers ties three messages
 * to their handlers; a handler checks its message, builds the new value apart, stores it and then
 * fires, so a listener that reads the getters already sees the new state. The circle and slot
 * results share one field, and each replaces the other, so a reader of GetSkill must go by the
 * event that came last. The free functions beside the class look up table rows, build an event
 * record and format numbers.
 */
#include "game/logic/systems/EquipMakeSystem.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// Both keys are present in the result, as empty tables when the record gives no list, so a
// receiver can walk them without a check. Given lists are copied, which keeps later changes to the
// caller's lists out of the event.
Value wndUpdateBtnTipsEvent::New(const Value& record) {
    Value event = Value::record({{"clearBtnList", Value::table()}, {"addBtnList", Value::table()}});
    for (const char* key : {"clearBtnList", "addBtnList"})
        if (record.get(key).isTable()) event.set(key, table_util::shallowCopy(record.get(key)));
    return event;
}

std::string GetNumberStrByDecimals(double count, int decimals) {
    if (decimals < 0) decimals = 0;
    const double scale = std::pow(10.0, decimals);
    // Rounding by hand comes before printing because printf may round an exact tie to the even
    // digit: 2.5 with 0 decimals gives "3" here, where printf alone could give "2".
    const double rounded = std::round(count * scale) / scale;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}

Value SacrificeConfig(const Value& node, const Value& level) { return GetDataRow("SacrificeConfig", node).get(level); }
Value SacrificeSkillConfig(const Value& id) { return GetDataRow("SacrificeSkillConfig", id); }
std::string EffectModel(const Value& id) { return GetDataRow("EffectConfig", id).get("model").toString(); }

namespace {

// The level fields onSkillUpdate accepts; an answer naming a field outside this list is dropped.
constexpr int kSlotFields[] = {objectField::PLAYER_FIELD_WEAPON_LEVEL, objectField::PLAYER_FIELD_CLOTH_LEVEL,
                               objectField::PLAYER_FIELD_CAP_LEVEL,    objectField::PLAYER_FIELD_SHOES_LEVEL,
                               objectField::PLAYER_FIELD_NECK_LEVEL,   objectField::PLAYER_FIELD_BELT_LEVEL};

bool isSlotField(int64_t field) {
    for (int f : kSlotFields)
        if (f == field) return true;
    return false;
}

bool isFlag(int32_t v) { return v == 0 || v == 1; }

}  // namespace

void EquipMakeSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_SACRIFICE_INFO, &EquipMakeSystem::onSacrificeInfo, this);
    onGameAnswer(opCodes::G2C_SKILL_UPDATE, &EquipMakeSystem::onSkillUpdate, this);
    onGameAnswer(opCodes::G2C_SKILL_LIST_INFO, &EquipMakeSystem::onSkillListInfo, this);
}

// Resets the state without firing an event, so windows that are already open are not told.
void EquipMakeSystem::clearState() {
    skill_ = Value::table();
    circleLevel_ = Value();
    skillList_ = Value::table();
}

void EquipMakeSystem::setCircle(int64_t level, const Value& nodes, double hpTotal, double damageTotal) {
    skill_ = Value::list({level, nodes, hpTotal, damageTotal});
    // Kept apart from the list because setRaisedSlot overwrites that list; the circle level thus
    // outlives a slot answer.
    circleLevel_ = level;
    FireEvent(EventDefine::SACRIFICE_UPDATE);
}

void EquipMakeSystem::setRaisedSlot(int64_t field, int64_t level) {
    skill_ = Value::list({field, level});
    FireEvent(EventDefine::SKILL_UPDATE);
}

void EquipMakeSystem::onSacrificeInfo(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_SACRIFICE_INFO>(message);
    if (!m) return;
    // Levels 0 to 10 pass, both ends included. The finite checks keep NaN and infinity out of the
    // stored totals.
    if (m->level < 0 || m->level > defaultValue::SACRIFICE_MAX_LEVEL || !std::isfinite(m->hpTotal) ||
        !std::isfinite(m->damageTotal)) {
        Log::Error("G2C_SACRIFICE_INFO level %d or totals out of range, dropped", m->level);
        return;
    }
    // Nodes gather in a local table, so a bad node halfway through returns with the earlier state
    // untouched.
    Value nodes = Value::table();
    std::set<int32_t> ids;
    for (const SacrificeNodeBody& n : m->nodes) {
        // The insert fails when the id was seen before; a second node would otherwise silently
        // replace the first under the same key.
        if (!ids.insert(n.id).second || !std::isfinite(n.rate)) {
            Log::Error("G2C_SACRIFICE_INFO node %d twice or with a bad rate, dropped", n.id);
            return;
        }
        Value entry = Value::table();
        entry.set(1, n.id);
        // Position 2 stays unset for a zero rate while the state keeps position 3: node 185 with
        // rate 0 and state 1 becomes {1: 185, 3: 1}.
        if (n.rate != 0) entry.set(2, n.rate);
        entry.set(3, n.state);
        nodes.set(n.id, entry);
    }
    setCircle(m->level, nodes, m->hpTotal, m->damageTotal);
}

void EquipMakeSystem::onSkillUpdate(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_SKILL_UPDATE>(message);
    if (!m) return;
    // Only the lower bound of the level is checked here.
    if (!isSlotField(m->field) || m->level < 0) {
        Log::Error("G2C_SKILL_UPDATE field %d level %d out of range, dropped", m->field, m->level);
        return;
    }
    setRaisedSlot(m->field, m->level);
}

void EquipMakeSystem::onSkillListInfo(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_SKILL_LIST_INFO>(message);
    if (!m) return;
    Value list = Value::table();
    std::set<int32_t> ids;
    for (const SacrificeSkillBody& s : m->skillList) {
        // One bad entry, whether a non-positive or repeated id or a flag other than 0 or 1,
        // rejects the whole list.
        if (s.id <= 0 || !ids.insert(s.id).second || !isFlag(s.isActive) || !isFlag(s.isBind)) {
            Log::Error("G2C_SKILL_LIST_INFO skill %d out of range, dropped", s.id);
            return;
        }
        list.push(Value::record({{"id", s.id}, {"isActive", s.isActive}, {"isBind", s.isBind}}));
    }
    skillList_ = list;
    // The event carries its own copy of the list, so a listener that adds or removes entries does
    // not change the kept one. The copy is shallow.
    FireEvent(EventDefine::SKILL_LIST_INFO, Value::record({{"skillList", table_util::shallowCopy(list)}}));
}

}  // namespace rpg
