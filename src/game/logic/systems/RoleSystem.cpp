#include "game/logic/systems/RoleSystem.h"

#include <cmath>
#include <string>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GuideTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/GuideSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
constexpr const char* kSaveRecord = "saveRecord";
using table_util::numberValue;
using table_util::shallowCopy;

// The records that travel as (key, count) pairs of whole numbers and read as a table from key to
// count: the point shops' purchases and the recruits per pet.
bool isPairRecord(int key) {
    return key == opSaveRecordKey::itemMgrCountLimit || key == opSaveRecordKey::itemMgrWeekLimit ||
           key == opSaveRecordKey::quickRecruitList;
}

// A save record as the hero record keeps it: a list whose first element is the record's value.
bool readSaveRecord(const HeroSaveRecordField& r, Value& entry, std::string& error) {
    if (!r.saved.empty()) {
        if (!r.values.empty()) {
            error = "holds both numbers and a saved value";
            return false;
        }
        Value value;
        std::string why;
        if (!table_util::tryLoad(r.saved, value, why)) {
            error = "saved value is malformed (" + why + ")";
            return false;
        }
        // A saved nil clears the record: the list holds no value.
        entry = Value::table();
        if (!value.isNil()) entry.push(value);
        return true;
    }
    if (isPairRecord(r.key)) {
        if (r.values.size() % 2 != 0) {
            error = "is not a list of pairs";
            return false;
        }
        Value byId = Value::table();
        for (size_t i = 0; i + 1 < r.values.size(); i += 2) byId.set(r.values[i], r.values[i + 1]);
        entry = Value::list({byId});
        return true;
    }
    entry = Value::table();
    for (int32_t v : r.values) entry.push(v);
    return true;
}
}  // namespace

void registerRoleMessages() { registerMessage<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE); }

void RoleSystem::registerAnswers() { onGameAnswer(opCodes::G2C_HERO_INFO_UPDATE, &RoleSystem::onHeroInfoUpdate, this); }

void RoleSystem::clearState() {
    heroInfo_ = Value();
    roleCreateTime_ = 0;
    canGetBindPrize_ = false;
    bindAccount_ = false;
    showedLevelUp_ = false;
    showLevelUpChanges_ = 0;
}

void RoleSystem::setHeroInfo(const Value& record) { heroInfo_ = record.isTable() ? shallowCopy(record) : Value(); }

void RoleSystem::updateHeroProperties(const Value& changes) {
    const Table* t = changes.tablePtr();
    if (!t) return;
    Value oldProperty = heroInfo_.isTable() ? heroInfo_ : Value::table();
    Value newProperty = shallowCopy(oldProperty);
    for (const auto& [key, value] : *t) {
        if (key == Value(kSaveRecord) && value.isTable()) {
            Value records = shallowCopy(oldProperty.get(kSaveRecord));
            for (const auto& [recordKey, entry] : *value.tablePtr()) records.set(recordKey, entry);
            newProperty.set(kSaveRecord, records);
        } else {
            newProperty.set(key, value);
        }
    }
    heroInfo_ = newProperty;
    FireEvent(EventDefine::HERO_INFO_UPDATE, Value::record({{"oldProperty", oldProperty}, {"newProperty", newProperty}}));
    // A title worn or taken off changes what the honour list shows.
    if (oldProperty.get("chengHaoId").toInteger() != newProperty.get("chengHaoId").toInteger())
        FireEvent(EventDefine::ROLE_HONOR_UPDATE);
    // A level gained (not the first record of an entry, which has none before it) is the hero's
    // level-up: experience from a battle, soul cards or any other answer.
    const Value before = oldProperty.get("level"), after = newProperty.get("level");
    if (before.isNumber() && after.isNumber() && after.toInteger() > before.toInteger())
        FireEvent(EventDefine::HERO_LEVELUP, Value::record({{"oldLevel", before}, {"newLevel", after}}));
}

void RoleSystem::onHeroInfoUpdate(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_HERO_INFO_UPDATE>(message);
    if (!m) return;
    Value changes = Value::table();
    for (const auto& f : m->numbers) {
        if (f.name.empty() || f.name == kSaveRecord || !std::isfinite(f.value)) {
            Log::Error("G2C_HERO_INFO_UPDATE property \"%s\" is malformed, answer dropped", f.name);
            return;
        }
        changes.set(f.name, numberValue(f.value));
    }
    for (const auto& f : m->texts) {
        if (f.name.empty() || f.name == kSaveRecord) {
            Log::Error("G2C_HERO_INFO_UPDATE property \"%s\" is malformed, answer dropped", f.name);
            return;
        }
        changes.set(f.name, f.text);
    }
    if (!m->saveRecords.empty()) {
        // The whole answer is read before anything changes, so a malformed record leaves no trace.
        Value records = Value::table();
        for (const auto& r : m->saveRecords) {
            Value entry;
            if (std::string error; !readSaveRecord(r, entry, error)) {
                Log::Error("G2C_HERO_INFO_UPDATE record %d %s, answer dropped", r.key, error);
                return;
            }
            records.set(r.key, entry);
        }
        for (const auto& r : m->saveRecords) {
            if (!r.saved.empty()) continue;
            // The tutorial's open functions and the campaign's progress travel as records of the hero.
            if (r.key == opSaveRecordKey::GuideFuncOpen) GuideSystem::getInstance()->openFuncs(r.values);
            if (r.key == kNewbieRecordKey && !r.values.empty())
                GuideSystem::getInstance()->setNewbieRecord(static_cast<uint32_t>(r.values.front()));
            if (r.key == opSaveRecordKey::CampaignOpen && !r.values.empty())
                CampaignSystem::getInstance()->setCurOpenCampaign(r.values.back());
        }
        changes.set(kSaveRecord, records);
    }
    updateHeroProperties(changes);
}

Value GetHeroPropertyInfo() { return RoleSystem::getInstance()->getHeroInfo(); }

Value GetHeroProperty(const std::string& name) { return RoleSystem::getInstance()->getHeroInfo().get(name); }

Value getSaveRecord(int key) { return GetHeroProperty(kSaveRecord).get(key).get(1); }

std::pair<int64_t, bool> RoleSystem::getLevelupExp() const {
    const Value next = GetDataRow("PlayerExpConfig", heroInfo_.get("level").toInteger() + 1);
    if (!next.isTable()) return {0, false};
    return {next.get("playerExp").toInteger(), true};
}

int64_t RoleSystem::getSystemSetting(const std::string& name) const {
    return Config::getInstance()->getRoleSetting("int", name, 0).toInteger();
}

}  // namespace rpg
