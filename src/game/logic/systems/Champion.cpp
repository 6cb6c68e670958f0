/*
 * Turns the arena's answers from the server into records for the windows. Each answer handler
 * casts its message, checks it against the bounds of ChampionAnswers, turns its body into a Value
 * record, stores that record where one is kept and fires an event or repaints a window last. A
 * check that fails logs a line and ends the handler, so a record held from before stays as it was.
 * The info and count answers share the record on the arena object, the fight records go to
 * CampaignSystem, and the top list is passed on without being kept.
 */
#include "game/logic/systems/Champion.h"

#include <cmath>

#include "game/logic/DataTables.h"
#include "game/logic/DevCommands.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/LayerClass.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// Ties each message type to its op code: the client's asks (C2G) and the four answers (G2C) that
// registerAnswers below hooks up.
void registerChampionMessages() {
    registerMessage<C2G_FIGHT_CHAMPION_INFO>(opCodes::C2G_FIGHT_CHAMPION_INFO);
    registerMessage<C2G_FIGHT_CHAMPION_BATTLE>(opCodes::C2G_FIGHT_CHAMPION_BATTLE);
    registerMessage<C2G_FIGHT_CHAMPION_CLEAR>(opCodes::C2G_FIGHT_CHAMPION_CLEAR);
    registerMessage<C2G_FIGHT_CHAMPION_INCREASE>(opCodes::C2G_FIGHT_CHAMPION_INCREASE);
    registerMessage<C2G_FIGHT_CHAMPION_RECORD>(opCodes::C2G_FIGHT_CHAMPION_RECORD);
    registerMessage<C2G_FIGHT_GET_BATTLE_QUEUE>(opCodes::C2G_FIGHT_GET_BATTLE_QUEUE);
    registerMessage<C2G_RELIC_MINE_LEAVE>(opCodes::C2G_RELIC_MINE_LEAVE);
    registerMessage<G2C_FIGHT_CHAMPION_INFO>(opCodes::G2C_FIGHT_CHAMPION_INFO);
    registerMessage<G2C_FIGHT_CHAMPION_COUNT>(opCodes::G2C_FIGHT_CHAMPION_COUNT);
    registerMessage<G2C_FIGHT_CHAMPION_TOP_RANK>(opCodes::G2C_FIGHT_CHAMPION_TOP_RANK);
    registerMessage<G2C_FIGHT_CHAMPION_RECORD>(opCodes::G2C_FIGHT_CHAMPION_RECORD);
}

void defineChampionClasses() { redefine<ChampionActivity>(RecordingActivity::Class()); }

// ---- the arena object

void ChampionActivity::requestInfo() {
    if (MessageBase* ask = GetMessage(opCodes::C2G_FIGHT_CHAMPION_INFO)) SendGameMessage(ask);
}

void ChampionActivity::setChampionCounts(const Value& counts) {
    // A count answer may come before any info answer. The record then starts as an empty table
    // with only the three counts, and has no rank or enemyList until setChampionInfo replaces it
    // whole.
    if (!info_.isTable()) info_ = Value::table();
    for (const char* key : {"times", "maxTimes", "time"}) info_.set(key, counts.get(key));
}

// ---- checks

namespace {

template <class Body>
Value championRecordOf(Body& body) {
    return netfields::RecordVisitor::toValue(body);
}

// Both ends of each range pass: times 0 and 1000 are taken, -1 and 1001 are not. The two counts
// are checked apart and not against each other.
bool championCountsFit(const char* answer, int32_t times, int32_t maxTimes, int32_t time) {
    if (times < 0 || times > ChampionAnswers::kMaxTimes || maxTimes < 0 || maxTimes > ChampionAnswers::kMaxTimes) {
        Log::Error("%s times %d or maxTimes %d is out of range, answer dropped", answer, times, maxTimes);
        return false;
    }
    // kMaxCooldown is 24 * 3600 = 86400, so a cooldown of exactly one day still passes.
    if (time < 0 || time > ChampionAnswers::kMaxCooldown) {
        Log::Error("%s time %d is out of range, answer dropped", answer, time);
        return false;
    }
    return true;
}

// An arena player list: at most `most` players, each with a rank of 1 or more, an id, level, body,
// force and wins of 0 or more and a queue of six entries of 0 or more.
bool championPlayersFit(const char* answer, const std::vector<ChampionPlayerField>& list, size_t most) {
    // The size is checked before the players are walked, which keeps the loop within `most`
    // rounds. An empty list passes.
    if (list.size() > most) {
        Log::Error("%s enemyList holds %d players, at most %d, answer dropped", answer, static_cast<int>(list.size()),
                   static_cast<int>(most));
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const ChampionPlayerField& p = list[i];
        // The log counts players from 1, so the first player of the vector is enemyList[1].
        const int n = static_cast<int>(i + 1);
        if (p.rank < 1 || p.id < 0 || p.level < 0 || p.body < 0 || p.force < 0 || p.wins < 0) {
            Log::Error("%s enemyList[%d] rank %d, id, level, body, force or wins is out of range, answer dropped", answer,
                       n, p.rank);
            return false;
        }
        // A queue must hold exactly kQueueSlots entries; a shorter one is refused too, not filled
        // up.
        if (p.queue.size() != ChampionAnswers::kQueueSlots) {
            Log::Error("%s enemyList[%d].queue holds %d slots, not 6, answer dropped", answer, n,
                       static_cast<int>(p.queue.size()));
            return false;
        }
        for (int32_t entry : p.queue)
            if (entry < 0) {
                Log::Error("%s enemyList[%d].queue holds the entry %d, answer dropped", answer, n, entry);
                return false;
            }
    }
    return true;
}

// One side of a recorded fight. Zeros pass; one negative number on either side makes
// onChampionRecord drop the whole list.
bool championSideFits(const ChampionSideField& s) { return s.level >= 0 && s.body >= 0 && s.force >= 0; }

ChampionActivity* championArena(const char* answer) {
    // The cast gives null both when no activity is found and when the one found is of another
    // class, so callers need a single test.
    auto* a = dynamic_cast<ChampionActivity*>(GetActivity(ActivityDefine::Champion));
    if (!a) Log::Error("%s came without an arena object, answer dropped", answer);
    return a;
}

}  // namespace

// ---- answers

void ChampionAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_FIGHT_CHAMPION_INFO, &ChampionAnswers::onChampionInfo, this);
    onGameAnswer(opCodes::G2C_FIGHT_CHAMPION_COUNT, &ChampionAnswers::onChampionCount, this);
    onGameAnswer(opCodes::G2C_FIGHT_CHAMPION_TOP_RANK, &ChampionAnswers::onChampionTopRank, this);
    onGameAnswer(opCodes::G2C_FIGHT_CHAMPION_RECORD, &ChampionAnswers::onChampionRecord, this);
}

void ChampionAnswers::onChampionInfo(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_FIGHT_CHAMPION_INFO";
    auto* m = answerAs<G2C_FIGHT_CHAMPION_INFO>(message);
    if (!m) return;
    if (m->rank < 1) {
        Log::Error("%s rank %d is out of range, answer dropped", answer, m->rank);
        return;
    }
    // The checks stop at the first failure, so one answer logs one reason. The arena object is
    // looked up only after they pass.
    if (!championCountsFit(answer, m->times, m->maxTimes, m->time) || !championPlayersFit(answer, m->enemyList, kMaxEnemies)) return;
    ChampionActivity* a = championArena(answer);
    if (!a) return;
    // The cast to the body makes the template visit ChampionInfoBody, not the message type around
    // it.
    const Value record = championRecordOf(static_cast<ChampionInfoBody&>(*m));
    // The record is replaced before the event goes out, so a listener that reads getChampionInfo
    // gets the new one.
    a->setChampionInfo(record);
    FireEvent(EventDefine::CHAMPION_REFRESH, record);
}

void ChampionAnswers::onChampionCount(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_FIGHT_CHAMPION_COUNT";
    auto* m = answerAs<G2C_FIGHT_CHAMPION_COUNT>(message);
    if (!m || !championCountsFit(answer, m->times, m->maxTimes, m->time)) return;
    ChampionActivity* a = championArena(answer);
    if (!a) return;
    const Value counts = championRecordOf(static_cast<ChampionCountBody&>(*m));
    // Only times, maxTimes and time are merged. The event carries these counts alone, so a
    // listener that needs the rank or the opponents must take them from the arena object.
    a->setChampionCounts(counts);
    FireEvent(EventDefine::CHAMPION_REFRESH_EX, counts);
}

// Nothing is stored here and no arena object is needed: the list reaches only those who listen
// when the event fires.
void ChampionAnswers::onChampionTopRank(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FIGHT_CHAMPION_TOP_RANK>(message);
    if (!m || !championPlayersFit("G2C_FIGHT_CHAMPION_TOP_RANK", m->enemyList, kMaxTopRank)) return;
    FireEvent(EventDefine::CHAMPION_TOP_RANK, championRecordOf(static_cast<ChampionTopRankBody&>(*m)));
}

void ChampionAnswers::onChampionRecord(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_FIGHT_CHAMPION_RECORD";
    auto* m = answerAs<G2C_FIGHT_CHAMPION_RECORD>(message);
    if (!m) return;
    if (m->recordList.size() > kMaxRecords) {
        Log::Error("%s recordList holds %d fights, at most %d, answer dropped", answer,
                   static_cast<int>(m->recordList.size()), static_cast<int>(kMaxRecords));
        return;
    }
    // All fights are checked before the store, so one bad side in the last fight leaves the
    // earlier stored list in place.
    for (size_t i = 0; i < m->recordList.size(); ++i) {
        const ChampionRecordField& r = m->recordList[i];
        if (!championSideFits(r.selfInfo) || !championSideFits(r.playerInfo)) {
            Log::Error("%s recordList[%d] holds a side out of range, answer dropped", answer, static_cast<int>(i + 1));
            return;
        }
    }
    CampaignSystem::getInstance()->setChampionRecord(championRecordOf(m->recordList));
    WindowHooks& hooks = windowHooks();
    // The hooks may be unset, so each is tested before it is called. The fights are already stored
    // at this point, and a hidden window loses nothing by the skipped repaint.
    if (hooks.isWindowShown && hooks.isWindowShown("ChampionRecodeFrame") && hooks.callWindow)
        hooks.callWindow("ChampionRecodeFrame", "refreshRecodeWindow", Value());
}

// ---- helpers

int64_t championRankPrize(int64_t rank) {
    int64_t prize = 0;
    const Value rows = GetDataTable("ChampionRankPrizeConfig");
    if (!rows.isTable()) return 0;
    for (const auto& [key, row] : *rows.tablePtr()) {
        // Both ends belong to the row, and rankUp is the smaller number: with rows 1 to 1 and 2 to
        // 10, rank 5 skips the first (5 > 1) and takes the second.
        if (row.get("rankUp").toInteger() > rank || rank > row.get("rankDown").toInteger()) continue;
        const Value point = row.get("point");
        // `point` is either a plain number or a function of the rank. A function is called with
        // the rank, and a result of 12.7 becomes 12 by the floor below.
        const Value value = point.isFunction() ? point({Value(rank)}) : point;
        // The loop runs on after a match, so where rows overlap the later one overwrites the
        // prize.
        prize = static_cast<int64_t>(std::floor(value.toNumber()));
    }
    return prize;
}

Value WindowAnimationStateEvent::New(const std::string& windowName, bool playing) {
    return Value::record({{"windowName", windowName}, {"state", playing}});
}

void GuideSystem::stopTimerJJC() { noteDevCall("GuideSystem:stopTimerJJC"); }

}  // namespace rpg
