#include "game/logic/systems/WingSystem.h"

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/WingFightMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

Value SpiritSkillConfig(const Value& skillId) { return GetDataRow("SpiritSkillConfig", skillId); }

void WingSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_FIGHT_FUNNAL_POINT, &WingSystem::onFunnalPoint, this);
    onGameAnswer(opCodes::G2C_FIGHT_SPIRIT_CD, &WingSystem::onSpiritCD, this);
}

void WingSystem::clearState() {
    active_ = false;
    wingInfo_ = Value::table();
}

void WingSystem::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    FireEvent(EventDefine::WING_UPDATE);
}

void WingSystem::setWingInfo(const Value& record) {
    wingInfo_ = record.isTable() ? record : Value::table();
    FireEvent(EventDefine::WING_UPDATE);
}

Value WingSystem::getAdvancedSkillList() const {
    Value list = wingInfo_["advancedSkillList"];
    return list.isTable() ? list : Value::table();
}

bool WingSystem::canWingFight() const {
    return active_ && wingInfo_["state"].toInteger(opWingState::Off) == opWingState::On;
}

Value WingSystem::getSkillRefProperty(const Value& skillId, const std::string& field) const {
    return SpiritSkillConfig(skillId)[field];
}

std::string WingSystem::getSkillIcon(const Value& skillId) const {
    Value row = SpiritSkillConfig(skillId);
    if (row.isNil()) return "";
    return "skill_" + row["icon"].toString();
}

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
