/*
 * Runs one battle at a time: its fighters, its clock and the calls waiting for its end. For a
 * server battle, onFightStart places the fighters and calls startFight; the clock's ticks reach
 * advanceFightTime, which asks for the next round when one is due, and onFightRound sets the next
 * due time. onFightResult stops the rounds and gives the result screen a callback that leaves the
 * battle through leaveServerFight and leaveFight. serverFightId_ ties these steps together: rounds
 * and results of another id are ignored, and 0 means no server battle.
 */
#include "game/logic/systems/FightSystem.h"

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TableUtil.h"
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

#include <algorithm>
#include <set>

namespace rpg {

bool isFightSide(int side) { return side == fightSide::FIGHT_LEFT || side == fightSide::FIGHT_RIGHT; }

// Positions 1 to PET_COUNT exist on both sides; the wing fighter's extra place belongs to the left
// side alone.
bool isFightPos(int side, int pos) {
    if (!isFightSide(side)) return false;
    return (pos >= 1 && pos <= PET_COUNT) || (side == fightSide::FIGHT_LEFT && pos == WING_FIGHTER_POS);
}

std::string FightPetQualityImage(int64_t quality) {
    return quality == opPetQuality::no ? "kuang_0" : PetQualityImage(quality);
}

// The struct paired with an op code here has to be the one its sender or handler names for the
// same code.
void registerFightMessages() {
    registerMessage<C2G_FIGHT_CMD>(opCodes::C2G_FIGHT_CMD);
    registerMessage<C2G_FIGHT_ENTER_CAMPAIGN>(opCodes::C2G_FIGHT_ENTER_CAMPAIGN);
    registerMessage<C2G_CHAMPION_WEAP>(opCodes::C2G_CHAMPION_WEAP);
    registerMessage<G2C_FIGHT_FIGHTER_ADD>(opCodes::G2C_FIGHT_FIGHTER_ADD);
    registerMessage<G2C_FIGHT_FIGHTER_UPDATE>(opCodes::G2C_FIGHT_FIGHTER_UPDATE);
    registerMessage<G2C_FIGHT_FIGHTER_DEAD>(opCodes::G2C_FIGHT_FIGHTER_DEAD);
    registerMessage<G2C_FIGHT_BUFF_UPDATE>(opCodes::G2C_FIGHT_BUFF_UPDATE);
    registerMessage<C2G_FIGHT_ROUND>(opCodes::C2G_FIGHT_ROUND);
    registerMessage<C2G_FIGHT_VIDEO>(opCodes::C2G_FIGHT_VIDEO);
    registerMessage<G2C_FIGHT_START>(opCodes::G2C_FIGHT_START);
    registerMessage<G2C_FIGHT_ROUND>(opCodes::G2C_FIGHT_ROUND);
    registerMessage<G2C_FIGHT_SKILL>(opCodes::G2C_FIGHT_SKILL);
    registerMessage<G2C_FIGHT_RESULT>(opCodes::G2C_FIGHT_RESULT);
    registerMessage<G2C_FIGHT_REFUSED>(opCodes::G2C_FIGHT_REFUSED);
    registerMessage<G2C_CAMPAIGN_STARS>(opCodes::G2C_CAMPAIGN_STARS);
}

void sendFightRound(uint32_t fightId, int32_t round) {
    auto* request = GetMessageAs<C2G_FIGHT_ROUND>(opCodes::C2G_FIGHT_ROUND);
    if (!request) return;
    request->fightId = fightId;
    request->round = round;
    SendGameMessage(request);
}

void sendFightVideo(uint32_t videoId, uint32_t roleId) {
    auto* request = GetMessageAs<C2G_FIGHT_VIDEO>(opCodes::C2G_FIGHT_VIDEO);
    if (!request) return;
    request->videoId = videoId;
    request->roleId = roleId;
    SendGameMessage(request);
}

void FightSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_FIGHT_FIGHTER_ADD, &FightSystem::onFighterAdd, this);
    onGameAnswer(opCodes::G2C_FIGHT_FIGHTER_UPDATE, &FightSystem::onFighterUpdate, this);
    onGameAnswer(opCodes::G2C_FIGHT_FIGHTER_DEAD, &FightSystem::onFighterDead, this);
    onGameAnswer(opCodes::G2C_FIGHT_BUFF_UPDATE, &FightSystem::onFighterBuff, this);
    onGameAnswer(opCodes::G2C_FIGHT_START, &FightSystem::onFightStart, this);
    onGameAnswer(opCodes::G2C_FIGHT_ROUND, &FightSystem::onFightRound, this);
    onGameAnswer(opCodes::G2C_FIGHT_SKILL, &FightSystem::onFightSkill, this);
    onGameAnswer(opCodes::G2C_FIGHT_RESULT, &FightSystem::onFightResult, this);
    onGameAnswer(opCodes::G2C_FIGHT_REFUSED, &FightSystem::onFightRefused, this);
}

// Drops the battle quietly: unlike setFight(false), it neither runs the waiting calls nor fires
// COMBAT_END.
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
    // -1 means that no round is due; 0 would be a real time on the battle clock.
    serverFightId_ = 0, shownRound_ = 0, roundDueAt_ = -1;
    lastRecord_ = Value();
}

// Acts on a change only. A repeated call returns before it could start a second clock or fire the
// event again.
void FightSystem::setFight(bool fighting) {
    if (fighting_ == fighting) return;
    fighting_ = fighting;
    if (fighting) {
        ending_ = suspended_ = pauseSkill_ = false;
        // The clock restarts from zero here, so a due time worked out before this call would
        // belong to the previous battle.
        fightTime_ = realFightTime_ = 0;
        clockRest_ = 0;
        clockTimer_ = Timer::getInstance()->setTimer(&FightSystem::onClockTick, this, 0);
        FireEvent(EventDefine::COMBAT_BEGIN);
        return;
    }
    stopClock();
    // A waiting call may ask to wait again (for the next battle): it joins the new list.
    auto due = std::move(waiting_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    waiting_.clear();
    for (auto& w : due) {
        // hasOwner tells an owner that has since been deleted from one that was never given: the
        // first call is skipped, the second runs with a null owner.
        Object* owner = w.owner.get();
        if (w.hasOwner && !owner) continue;
        w.handler(owner, w.param);
    }
    FireEvent(EventDefine::COMBAT_END);
}

// Outside a battle the handler runs at once, before this returns; during one it waits for
// setFight(false). An empty handler is dropped.
void FightSystem::addEndFightHandler(EndFightHandler handler, Object* owner, const Value& param) {
    if (!handler) return;
    if (!fighting_) {
        handler(owner, param);
        return;
    }
    waiting_.push_back({std::move(handler), ObjectRef(owner), owner != nullptr, param});
}

namespace {
// An id of the wire's width from a window's value; 0 (nothing asked) for one it cannot hold.
uint32_t wireId(const Value& v) {
    // The range is tested before the cast, which would otherwise turn 4294967297 into 1, the id of
    // some other battle.
    const int64_t n = v.toInteger();
    return n > 0 && n <= static_cast<int64_t>(UINT32_MAX) ? static_cast<uint32_t>(n) : 0;
}
}  // namespace

// An id outside the wire's range stops here with an error line, before GetFightVideo fires the
// event that brings up the wait overlay.
void FightSystem::showClientFight(int64_t fightId) {
    if (fightId <= 0 || fightId > static_cast<int64_t>(UINT32_MAX)) {
        Log::Error("no fight %lld to play", static_cast<long long>(fightId));
        return;
    }
    GetFightVideo(Value(fightId), Value(0));
}

void GetFightVideo(const Value& videoId, const Value& roleId) {
    // The note keeps the values as the window gave them; only the request uses the narrowed ids.
    FightSystem::getInstance()->noteFightVideo(Value::record({{"videoId", videoId}, {"roleId", roleId}}));
    if (const uint32_t id = wireId(videoId)) sendFightVideo(id, wireId(roleId));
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
    // Stored before setFight fires COMBAT_BEGIN, so its listeners already read the new battle's
    // setup.
    setup_ = setup;
    setFight(true);
    StateManager::getInstance()->changeState(state_type::COMBAT_BASE_STATE);
}

// The order matters: the state changes first, so the calls waiting for the end run in the next
// state, and the fighters go last, so those calls and the COMBAT_END listeners can still find
// them.
void FightSystem::leaveFight(int nextState) {
    StateManager::getInstance()->changeState(nextState);
    setFight(false);
    removeFighters();
    BuffSystem::getInstance()->clearActorBuffs();
}

// Both refusals come before the actor is created, so they leave nothing to clean up; the caller
// gets null.
FightActor* FightSystem::placeFighter(const FighterSetup& s) {
    if (!isFightPos(s.side, s.pos)) {
        Log::Error("fighter %lld placed at side %d position %d: no such place", static_cast<long long>(s.combatId),
                   s.side, s.pos);
        return nullptr;
    }
    // The answers find their fighter by combatId alone, so two fighters under one id could not be
    // told apart.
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
    // A pet or a monster goes by its entry's name (the fight dialogue names its speaker so); a
    // player's fighter has no entry of its own.
    if (s.typeId != objectType::OBJECT_TYPE_PLAYER)
        if (const Value name = GetDataRow("PetConfig", s.entry).get("Name"); name.isText()) f->setName(name.toString());
    f->setHP(s.hp.first, s.hp.second);
    f->setRP(s.rp.first, s.rp.second);
    // Registered and kept before the event, so a listener can look the fighter up. fighters_ is
    // the list removeFighters works through; an actor missing from it would not be deleted with
    // the battle.
    ActorManager::getInstance()->addFightActor(f);
    fighters_.emplace_back(f);
    FireEvent(EventDefine::COMBAT_FIGHTER_ADD);
    // The hero's wing fighter joining: the wing-skill bar may show.
    if (s.side == fightSide::FIGHT_LEFT && s.pos == WING_FIGHTER_POS) FireEvent(EventDefine::COMBAT_FIGHT_ADD_ALIEN);
    return f;
}

// The list is emptied before the first delete, so code run by a deletion never meets a
// half-deleted list. A reference that has gone null belongs to an actor already deleted elsewhere
// and is skipped.
void FightSystem::removeFighters() {
    auto gone = std::move(fighters_);
    fighters_.clear();
    for (auto& ref : gone)
        if (Object* f = ref.get()) Delete(f);
}

// The timer calls back into this object, so it is stopped before the system goes.
void FightSystem::destory() {
    stopClock();
    removeFighters();
}

// ---- what the screens read and drive

int FightSystem::getSelfFightSide() const { return setup_.selfSide ? setup_.selfSide : fightSide::FIGHT_LEFT; }

// In a replay the answer is false whatever the campaign's auto-fight setting says.
bool FightSystem::isAutoShowSkill() const { return !setup_.video && CampaignSystem::getInstance()->isAutoFight(); }

void FightSystem::forceEndFight() {
    // Lets one forced end through per battle, as ending_ is lowered again only when a battle
    // starts or the state is cleared. It is raised before the event, so a listener that calls back
    // here returns at once.
    if (!fighting_ || ending_) return;
    ++forceEnds_;
    ending_ = true;
    FireEvent(EventDefine::COMBAT_SHOW_END);
}

void FightSystem::endFightShow() { FireEvent(EventDefine::COMBAT_SHOW_END); }

// fightTime_ runs through pauses, while realFightTime_ stands still when the battle is suspended
// or ending. Rounds fall due on the second, so a suspension also holds back the next request.
void FightSystem::advanceFightTime(int64_t ms) {
    if (ms <= 0) return;
    fightTime_ += ms;
    if (!suspended_ && !ending_) realFightTime_ += ms;
    if (roundDueAt_ >= 0 && realFightTime_ >= roundDueAt_ && serverFightId_) {
        // Cleared before sending, so later ticks do not ask again until onFightRound sets a new
        // time. After a start shownRound_ is 0, and the first request asks for round 1.
        roundDueAt_ = -1;
        sendFightRound(serverFightId_, shownRound_ + 1);
    }
}

void FightSystem::onClockTick(double ms) {
    // The fraction of a millisecond is carried over: a tick of 16.7 passes on 16 and keeps 0.7,
    // and the next makes 17.4, passing on 17. Without the rest the clock would fall behind a
    // little on each tick.
    clockRest_ += ms;
    const auto whole = static_cast<int64_t>(clockRest_);
    clockRest_ -= static_cast<double>(whole);
    advanceFightTime(whole);
}

// Callers need not know whether a clock runs: a zero handle, a missing Timer or a timer that has
// already ended does nothing, and the cleared handle makes a second call harmless.
void FightSystem::stopClock() {
    if (clockTimer_ && Timer::getInstance() && Timer::getInstance()->isRunning(clockTimer_))
        Timer::getInstance()->killTimer(clockTimer_);
    clockTimer_ = 0;
}

// ---- answers

namespace {
// The fighter an answer names, or null with an error line.
FightActor* answeredFighter(const char* answer, int64_t combatId) {
    // An answer that arrives after its fighter was removed ends here with an error line, and the
    // handlers drop it.
    FightActor* f = GetFightActor(combatId);
    if (!f) Log::Error("%s for fighter %lld, who is not in the battle", answer, static_cast<long long>(combatId));
    return f;
}

// Whether an answer's totals can be drawn (none negative); an error line otherwise.
bool goodPoints(const char* answer, int64_t combatId, const FightPoints& p) {
    // A total of 0 passes, as for a fighter without any rage; -1 does not.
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
    // Checked before either pair is set, so a refused update changes neither health nor rage.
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
    // Death comes in two stages. A dying fighter is only announced, with health and dead state
    // untouched; the message without `dying` then marks the death and empties the health, keeping
    // its maximum.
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
    // Stored before the event, so listeners read the new list. The event names the fighter as
    // `actorId`, where the health event uses `combatId` and the death events use `id`.
    BuffSystem::getInstance()->setActorBuffList(f->getCombatId(), std::move(buffs));
    FireEvent(EventDefine::COMBAT_FIGHTER_BUFF_UPDATE, Value::record({{"actorId", f->getCombatId()}}));
}

void FightSystem::playStartEffect() { windowHooks().callWindow("FightStartFrame", "onReplay", Value::table()); }

void FightSystem::castSkill(int64_t skillId, int64_t entryId) {
    // One record serves both the board window and the listeners of the event, so a field added
    // here reaches both.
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

namespace rpg {

// ---- a battle the server fights

namespace {
// One bad fighter refuses the whole battle, where placeFighter alone would skip it and let the
// battle start with the rest. Repeats are found within the answer itself; an empty list of
// fighters passes.
bool goodStart(const G2C_FIGHT_START& m) {
    if (!m.fightId) return false;
    std::set<int32_t> ids;
    for (const FighterAddBody& f : m.fighters)
        if (!isFightPos(f.side, f.pos) || !ids.insert(f.combatId).second || f.points.hpMax < 0 || f.points.rpMax < 0)
            return false;
    return true;
}

Value fightRecord(const G2C_FIGHT_RESULT& m) {
    Value petExp = Value::table();
    // Keyed by pet entry, each row holding the experience before and the gain: entry 301 with 500
    // and 40 gives petExp[301] = {500, 40}. The items below form a list instead, so two prizes of
    // the same entry both stay.
    for (const FightPetExpField& p : m.petExp) petExp.set(Value(p.entry), Value::list({p.before, p.gained}));
    Value items = Value::table();
    for (const FightPrizeItemField& i : m.items) items.push(Value::list({i.entry, i.count, i.quality}));
    Value common = Value::record({{"star", m.star},
                                  {"funds", m.funds},
                                  {"gold", m.gold},
                                  {"plrExp", m.plrExp},
                                  {"petExp", petExp},
                                  {"itemList", items}});
    // Left out when zero, so a reader can test for its presence.
    if (m.starItem) common.set("starItem", m.starItem);
    Value record = Value::record({{"fightType", m.fightType},
                                  {"stageId", m.stageId},
                                  {"win", m.win},
                                  {"firstClear", m.firstClear},
                                  {"videoId", static_cast<int64_t>(m.videoId)},
                                  {"commonList", common}});
    // An activity's own fields for its result screen; the common ones above are not replaced.
    if (!m.record.empty()) {
        // Only keys the record lacks are added: an extra `win` is ignored, an unknown key is taken
        // over. Text that does not load as a table adds nothing.
        const Value more = table_util::load(m.record);
        if (const Table* t = more.tablePtr())
            for (const auto& [key, value] : *t)
                if (record.get(key).isNil()) record.set(key, value);
    }
    return record;
}
}  // namespace

void FightSystem::onFightStart(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_START>(message);
    if (!m) return;
    // Checked before anything changes, so a refused start leaves a running battle as it is.
    if (!goodStart(*m)) {
        Log::Error("G2C_FIGHT_START of fight %u with a fighter out of place, twice or with a negative total, dropped",
                   m->fightId);
        return;
    }
    FireEvent(EventDefine::MSG_WAIT_END);
    // The windows that give way to a battle (the stage sheet, except for a replay) hear it first.
    setup_.video = m->video;
    FireEvent(EventDefine::COMBAT_BEGIN_BEFORE);
    if (fighting_) {
        // A new battle (a re-challenge, a replay) before the last one was left: it goes now.
        serverFightId_ = 0;
        // This lowers fighting_; otherwise setFight(true) in startFight would return early and
        // keep the old clock and times. The old fighters must also go before the new ones are
        // placed, or a combatId used in both battles would be refused as placed twice.
        setFight(false);
        removeFighters();
        BuffSystem::getInstance()->clearActorBuffs();
    }
    // Placed before startFight, so the listeners of COMBAT_BEGIN and the battle state find the
    // fighters on the field.
    for (const FighterAddBody& f : m->fighters)
        placeFighter({.side = f.side,
                      .pos = f.pos,
                      .combatId = f.combatId,
                      .roleId = f.roleId,
                      .entry = f.entry,
                      .typeId = f.typeId,
                      .hp = {f.points.hp, f.points.hpMax},
                      .rp = {f.points.rp, f.points.rpMax}});
    FightSetup setup;
    setup.fightType = m->fightType;
    setup.stageId = m->stageId;
    setup.video = m->video;
    setup.selfSide = m->selfSide;
    startFight(setup);
    // Set once the battle runs; from here on its rounds and result are accepted.
    serverFightId_ = m->fightId;
    shownRound_ = 0;
    funnalPoint_ = m->funnalPoint;
    // Worked out after startFight has reset the clock, so the first round falls due kRoundShowMs
    // into this battle.
    roundDueAt_ = realFightTime_ + kRoundShowMs;
    if (m->video) FireEvent(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN);
}

void FightSystem::onFightRound(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_ROUND>(message);
    if (!m || !serverFightId_ || m->fightId != serverFightId_) return;
    // Follows the server's number and does not count by itself: after round 3 the next request
    // asks for 4. When the battle is over no time is set, and the result is all that is still
    // awaited.
    shownRound_ = m->round;
    roundDueAt_ = m->over ? -1 : realFightTime_ + kRoundShowMs;
}

void FightSystem::onFightSkill(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_SKILL>(message);
    if (!m) return;
    FightActor* f = answeredFighter("ultimate", m->combatId);
    if (!f) return;
    // The fighter's own entry goes along with the skill, as the answer gives only the combatId.
    castSkill(m->skillId, f->getProperty("entry").toInteger());
}

void FightSystem::onFightResult(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_RESULT>(message);
    if (!m || !serverFightId_ || m->fightId != serverFightId_) return;
    // Set first, so no further round is asked for while the result is shown.
    roundDueAt_ = -1;
    lastRecord_ = fightRecord(*m);
    // Stars are kept for a won stage battle that is no replay, and only when they beat the held
    // count: 3 held and 2 won stays 3. A count above kMaxStars is cut to it.
    if (m->fightType == opFightType::FIGHT_TYPE_COMMON && m->win && !m->video) {
        CampaignSystem* campaign = CampaignSystem::getInstance();
        if (m->star > campaign->getCampaignStarLevel(m->stageId).first)
            campaign->setCampaignStarLevel(m->stageId, std::min(m->star, CampaignSystem::kMaxStars));
    }
    // Stops realFightTime_ and makes a later forceEndFight return without firing COMBAT_SHOW_END
    // again.
    ending_ = true;
    endFightShow();
    // The callback carries the id of its own battle. If another has started by the time the result
    // screen calls it, the ids differ and leaveServerFight leaves the new battle alone.
    const uint32_t id = serverFightId_;
    Value callBack = Value::function([id](std::span<const Value>) {
        FightSystem::getInstance()->leaveServerFight(id);
        return Value();
    });
    FireEvent(m->win ? EventDefine::COMBAT_FIGHT_WIN : EventDefine::COMBAT_FIGHT_LOST,
              Value::record({{"param", lastRecord_}, {"callBack", callBack}, {"obj", Value(static_cast<Object*>(this))}}));
}

void FightSystem::leaveServerFight(uint32_t fightId) {
    if (!fightId || fightId != serverFightId_) return;
    // Cleared before leaving, so a second call of the callback, even one made during the leave,
    // returns at once.
    serverFightId_ = 0;
    leaveFight(state_type::LIVE_BASE_STATE);
}

// A refusal ends the wait and changes no battle state, so a battle already running goes on.
void FightSystem::onFightRefused(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_REFUSED>(message);
    if (!m) return;
    Log::Warning("the server refused request %d: reason %d", static_cast<int>(m->request), m->reason);
    FireEvent(EventDefine::MSG_WAIT_END);
}

}  // namespace rpg
