#include "game/logic/systems/FightSystem.h"

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/messages/SweepMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/StateManager.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

bool isFightSide(int side) { return side == fightSide::FIGHT_LEFT || side == fightSide::FIGHT_RIGHT; }

bool isFightPos(int side, int pos) {
    if (!isFightSide(side)) return false;
    return (pos >= 1 && pos <= PET_COUNT) || (side == fightSide::FIGHT_LEFT && pos == WING_FIGHTER_POS);
}

std::string FightPetQualityImage(int64_t quality) {
    return quality == opPetQuality::no ? "kuang_0" : PetQualityImage(quality);
}

void registerFightMessages() {
    registerMessage<C2G_FIGHT_CMD>(opCodes::C2G_FIGHT_CMD);
    registerMessage<C2G_FIGHT_ENTER_CAMPAIGN>(opCodes::C2G_FIGHT_ENTER_CAMPAIGN);
    registerMessage<C2G_CHAMPION_WEAP>(opCodes::C2G_CHAMPION_WEAP);
    registerMessage<G2C_FIGHT_FIGHTER_ADD>(opCodes::G2C_FIGHT_FIGHTER_ADD);
    registerMessage<G2C_FIGHT_FIGHTER_UPDATE>(opCodes::G2C_FIGHT_FIGHTER_UPDATE);
    registerMessage<G2C_FIGHT_FIGHTER_DEAD>(opCodes::G2C_FIGHT_FIGHTER_DEAD);
    registerMessage<G2C_FIGHT_BUFF_UPDATE>(opCodes::G2C_FIGHT_BUFF_UPDATE);
}

void FightSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_FIGHT_FIGHTER_ADD, &FightSystem::onFighterAdd, this);
    onGameAnswer(opCodes::G2C_FIGHT_FIGHTER_UPDATE, &FightSystem::onFighterUpdate, this);
    onGameAnswer(opCodes::G2C_FIGHT_FIGHTER_DEAD, &FightSystem::onFighterDead, this);
    onGameAnswer(opCodes::G2C_FIGHT_BUFF_UPDATE, &FightSystem::onFighterBuff, this);
}

void FightSystem::clearState() {
    stopClock();
    fighting_ = false;
    waiting_.clear();
    setup_ = FightSetup();
    ending_ = suspended_ = pauseSkill_ = false;
    fightTime_ = realFightTime_ = 0;
    clockRest_ = 0;
    forceEnds_ = 0;
    funnalPoint_ = 0, showHidden_ = false;
    removeFighters();
    playerInfo_ = Value();
    fightVideos_.clear();
}

void FightSystem::setFight(bool fighting) {
    if (fighting_ == fighting) return;
    fighting_ = fighting;
    if (fighting) {
        ending_ = suspended_ = pauseSkill_ = false;
        fightTime_ = realFightTime_ = 0;
        clockRest_ = 0;
        clockTimer_ = Timer::getInstance()->setTimer(&FightSystem::onClockTick, this, 0);
        FireEvent(EventDefine::COMBAT_BEGIN);
        return;
    }
    stopClock();
    // A waiting call may ask to wait again (for the next battle): it joins the new list.
    auto due = std::move(waiting_);
    waiting_.clear();
    for (auto& w : due) {
        Object* owner = w.owner.get();
        if (w.hasOwner && !owner) continue;
        w.handler(owner, w.param);
    }
    FireEvent(EventDefine::COMBAT_END);
}

void FightSystem::addEndFightHandler(EndFightHandler handler, Object* owner, const Value& param) {
    if (!handler) return;
    if (!fighting_) {
        handler(owner, param);
        return;
    }
    waiting_.push_back({std::move(handler), ObjectRef(owner), owner != nullptr, param});
}

void GetFightVideo(const Value& videoId, const Value& roleId) {
    FightSystem::getInstance()->noteFightVideo(Value::record({{"videoId", videoId}, {"roleId", roleId}}));
    // The replay is asked for: the wait overlay covers the screen until COMBAT_FIGHT_VIDEO_BEGIN.
    FireEvent(EventDefine::COMBAT_FIGHT_VIDEO_APPLY);
}

void GetGlobalFightVideo(const Value& videoId, const Value& roleId) {
    FightSystem::getInstance()->noteFightVideo(
        Value::record({{"videoId", videoId}, {"roleId", roleId}, {"global", true}}));
    FireEvent(EventDefine::COMBAT_FIGHT_VIDEO_APPLY);
}

// ---- a scripted battle

void FightSystem::startFight(const FightSetup& setup) {
    setup_ = setup;
    setFight(true);
    StateManager::getInstance()->changeState(state_type::COMBAT_BASE_STATE);
}

void FightSystem::leaveFight(int nextState) {
    StateManager::getInstance()->changeState(nextState);
    setFight(false);
    removeFighters();
    BuffSystem::getInstance()->clearActorBuffs();
}

FightActor* FightSystem::placeFighter(const FighterSetup& s) {
    if (!isFightPos(s.side, s.pos)) {
        Log::Error("fighter %lld placed at side %d position %d: no such place", static_cast<long long>(s.combatId),
                   s.side, s.pos);
        return nullptr;
    }
    if (GetFightActor(s.combatId)) {
        Log::Error("fighter %lld placed twice", static_cast<long long>(s.combatId));
        return nullptr;
    }
    FightActor* f = FightActor::New();
    f->setCombatId(s.combatId);
    f->setPlace(s.side, s.pos);
    f->setProperty("roleId", s.roleId);
    f->setProperty("entry", s.entry);
    f->setProperty("type_id", s.typeId);
    f->setHP(s.hp.first, s.hp.second);
    f->setRP(s.rp.first, s.rp.second);
    ActorManager::getInstance()->addFightActor(f);
    fighters_.emplace_back(f);
    FireEvent(EventDefine::COMBAT_FIGHTER_ADD);
    // The hero's wing fighter joining: the wing-skill bar may show.
    if (s.side == fightSide::FIGHT_LEFT && s.pos == WING_FIGHTER_POS) FireEvent(EventDefine::COMBAT_FIGHT_ADD_ALIEN);
    return f;
}

void FightSystem::removeFighters() {
    auto gone = std::move(fighters_);
    fighters_.clear();
    for (auto& ref : gone)
        if (Object* f = ref.get()) Delete(f);
}

void FightSystem::destory() {
    stopClock();
    removeFighters();
}

// ---- what the screens read and drive

int FightSystem::getSelfFightSide() const { return setup_.selfSide ? setup_.selfSide : fightSide::FIGHT_LEFT; }

bool FightSystem::isAutoShowSkill() const { return !setup_.video && CampaignSystem::getInstance()->isAutoFight(); }

void FightSystem::forceEndFight() {
    if (!fighting_ || ending_) return;
    ++forceEnds_;
    ending_ = true;
    FireEvent(EventDefine::COMBAT_SHOW_END);
}

void FightSystem::endFightShow() { FireEvent(EventDefine::COMBAT_SHOW_END); }

void FightSystem::advanceFightTime(int64_t ms) {
    if (ms <= 0) return;
    fightTime_ += ms;
    if (!suspended_ && !ending_) realFightTime_ += ms;
}

void FightSystem::onClockTick(double ms) {
    clockRest_ += ms;
    const auto whole = static_cast<int64_t>(clockRest_);
    clockRest_ -= static_cast<double>(whole);
    advanceFightTime(whole);
}

void FightSystem::stopClock() {
    if (clockTimer_ && Timer::getInstance() && Timer::getInstance()->isRunning(clockTimer_))
        Timer::getInstance()->killTimer(clockTimer_);
    clockTimer_ = 0;
}

// ---- answers

namespace {
// The fighter an answer names, or null with an error line.
FightActor* answeredFighter(const char* answer, int64_t combatId) {
    FightActor* f = GetFightActor(combatId);
    if (!f) Log::Error("%s for fighter %lld, who is not in the battle", answer, static_cast<long long>(combatId));
    return f;
}

// Whether an answer's totals can be drawn (none negative); an error line otherwise.
bool goodPoints(const char* answer, int64_t combatId, const FightPoints& p) {
    if (p.hpMax >= 0 && p.rpMax >= 0) return true;
    Log::Error("%s for fighter %lld with a negative total", answer, static_cast<long long>(combatId));
    return false;
}
}  // namespace

void FightSystem::onFighterAdd(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_FIGHTER_ADD>(message);
    if (!m || !goodPoints("placement", m->combatId, m->points)) return;
    placeFighter({.side = m->side,
                  .pos = m->pos,
                  .combatId = m->combatId,
                  .roleId = m->roleId,
                  .entry = m->entry,
                  .typeId = m->typeId,
                  .hp = {m->points.hp, m->points.hpMax},
                  .rp = {m->points.rp, m->points.rpMax}});
}

void FightSystem::onFighterUpdate(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_FIGHTER_UPDATE>(message);
    if (!m) return;
    FightActor* f = answeredFighter("health update", m->combatId);
    if (!f) return;
    const FightPoints& p = m->points;
    if (!goodPoints("health update", m->combatId, p)) return;
    f->setHP(p.hp, p.hpMax);
    f->setRP(p.rp, p.rpMax);
    FireEvent(EventDefine::COMBAT_HP_MP_UPDATE, Value::record({{"combatId", f->getCombatId()}}));
}

void FightSystem::onFighterDead(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_FIGHTER_DEAD>(message);
    if (!m) return;
    FightActor* f = answeredFighter("death", m->combatId);
    if (!f) return;
    const Value record = Value::record({{"id", f->getCombatId()}});
    if (m->dying) {
        FireEvent(EventDefine::COMBAT_FIGHTER_DIEING, record);
        return;
    }
    f->setDeadState(true);
    f->setHP(0, f->getHP().second);
    FireEvent(EventDefine::COMBAT_FIGHTER_DEAD, record);
}

void FightSystem::onFighterBuff(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_BUFF_UPDATE>(message);
    if (!m) return;
    FightActor* f = answeredFighter("buff update", m->combatId);
    if (!f) return;
    std::vector<FightBuff> buffs;
    buffs.reserve(m->buffs.size());
    for (const auto& b : m->buffs) buffs.push_back({b.buffId, b.marked});
    BuffSystem::getInstance()->setActorBuffList(f->getCombatId(), std::move(buffs));
    FireEvent(EventDefine::COMBAT_FIGHTER_BUFF_UPDATE, Value::record({{"actorId", f->getCombatId()}}));
}

void FightSystem::playStartEffect() { windowHooks().callWindow("FightStartFrame", "onReplay", Value::table()); }

void FightSystem::castSkill(int64_t skillId, int64_t entryId) {
    const Value cast = Value::record({{"skillId", skillId}, {"entryId", entryId}});
    windowHooks().callWindow("FightSkillBoardFrame", "onShowSkill", cast);
    FireEvent(EventDefine::COMBAT_FIGHT_SHOW_SKILL, cast);
}

void FightSystem::showDoubleHit(double point, double sum) {
    windowHooks().callWindow("FightDoubleHitFrame", "showDoubleHit", Value::record({{"point", point}, {"sum", sum}}));
}

void FightSystem::showAwardInfo(const std::string& content, const std::string& color, FightActor* actor) {
    windowHooks().callWindow("FightAwardFrame", "showAwardInfo",
                             Value::record({{"content", content},
                                            {"color", color},
                                            {"awardActor", Value(static_cast<Object*>(actor))}}));
}

bool FightSystem::sendFightCmd(int64_t fightId, bool waitAnswer) {
    return Request<C2G_FIGHT_CMD>(opCodes::C2G_FIGHT_CMD).set("fightId", &C2G_FIGHT_CMD::fightId, fightId).send(waitAnswer);
}

bool FightSystem::sendFightEnterCampaign(int64_t index, bool waitAnswer) {
    return Request<C2G_FIGHT_ENTER_CAMPAIGN>(opCodes::C2G_FIGHT_ENTER_CAMPAIGN)
        .set("index", &C2G_FIGHT_ENTER_CAMPAIGN::index, index)
        .send(waitAnswer);
}

bool FightSystem::sendChampionWeap(int64_t campaignId, int64_t weapCount, bool waitAnswer) {
    return Request<C2G_CHAMPION_WEAP>(opCodes::C2G_CHAMPION_WEAP)
        .set("campaignId", &C2G_CHAMPION_WEAP::campaignId, campaignId)
        .set("weapCount", &C2G_CHAMPION_WEAP::weapCount, weapCount)
        .send(waitAnswer);
}

}  // namespace rpg
