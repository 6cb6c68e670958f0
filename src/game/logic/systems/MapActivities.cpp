/*
 * Keeps the client's picture of the relic mines and exchanges it with the game server. The request
 * methods fill a message and send it without waiting; the answers arrive in RelicAnswers, which
 * parses and checks a whole answer before handing it to a setter of RelicActivity, so a rejected
 * one leaves the kept state as it was. The setters store the data before they fire any event, so a
 * listener that calls the getters finds the new state. A summary that arrives before the activity
 * object exists waits in RelicAnswers until init collects it. The class definitions of the map
 * activities and the relic message types are set up here too.
 */
#include "game/logic/systems/MapActivities.h"

#include <cmath>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/LayerClass.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/RelicMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/NewsChecks.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

void RecordingActivity::noteWithWindow(const std::string& name, const Object* window) {
    note(window ? name + " " + window->classname() : name);
}

void defineMapActivityClasses() {
    // The base goes first: the three definitions after it pass RecordingActivity::Class() as their
    // parent.
    redefine<RecordingActivity>(ActivityBase::Class());
    redefine<SkyTowerActivity>(RecordingActivity::Class());
    redefine<BrokenHistoryActivity>(RecordingActivity::Class());
    redefine<RelicActivity>(RecordingActivity::Class());
}

// ---- the relic mines

namespace {
// The mine monsters' levels by mine size.
constexpr int kRelicMonsterLevel[] = {30, 40, 50};

// The handlers call this after their checks have passed and skip the setter on null. onSummary
// looks the object up itself, because for a summary a missing object is an expected case and not
// an error.
RelicActivity* relicObject(const char* answer) {
    auto* relic = GetActivityAs<RelicActivity>(ActivityDefine::Relic);
    if (!relic) Log::Error("%s: no relic object, answer dropped", answer);
    return relic;
}
}  // namespace

// Ties the relic opcodes to their message types. The requests fetch a message by the same opcode
// and the handlers cast to the same types, so an opcode, its type and the code using it have to
// change together.
void registerRelicMessages() {
    registerMessage<C2G_RELIC_MINE_PRODUCE>(opCodes::C2G_RELIC_MINE_PRODUCE);
    registerMessage<C2G_RELIC_START>(opCodes::C2G_RELIC_START);
    registerMessage<C2G_RELIC_AREA_QUERY>(opCodes::C2G_RELIC_AREA_QUERY);
    registerMessage<C2G_RELIC_MINE_QUERY>(opCodes::C2G_RELIC_MINE_QUERY);
    registerMessage<G2C_RELIC_SUMMARY>(opCodes::G2C_RELIC_SUMMARY);
    registerMessage<G2C_RELIC_AREA_LIST>(opCodes::G2C_RELIC_AREA_LIST);
    registerMessage<G2C_RELIC_MINE_INFO>(opCodes::G2C_RELIC_MINE_INFO);
    registerMessage<C2G_RELIC_DEFENSE_LIST>(opCodes::C2G_RELIC_DEFENSE_LIST);
    registerMessage<C2G_RELIC_FIGHT>(opCodes::C2G_RELIC_FIGHT);
    registerMessage<C2G_RELIC_RANK_LIST>(opCodes::C2G_RELIC_RANK_LIST);
    registerMessage<C2G_RELIC_PLAYER_MINE>(opCodes::C2G_RELIC_PLAYER_MINE);
    registerMessage<C2G_RELIC_CALL_HELP>(opCodes::C2G_RELIC_CALL_HELP);
    registerMessage<G2C_RELIC_DEFENSE_LIST>(opCodes::G2C_RELIC_DEFENSE_LIST);
    registerMessage<G2C_RELIC_RANK_LIST>(opCodes::G2C_RELIC_RANK_LIST);
}

void RelicActivity::init(Args&) {
    if (auto* answers = RelicAnswers::getInstance()) answers->handPending(this);
}

void RelicActivity::requestStart() {
    note("requestStart");
    if (MessageBase* ask = GetMessage(opCodes::C2G_RELIC_START)) SendGameMessage(ask);
}

void RelicActivity::onStart() {
    note("onStart");
    Icon_OpenLoadedWindows("RelicFrame");
}

void RelicActivity::requestStartByPage(int area) {
    if (auto* ask = GetMessageAs<C2G_RELIC_AREA_QUERY>(opCodes::C2G_RELIC_AREA_QUERY)) {
        ask->relicAreaID = area;
        SendGameMessage(ask);
    }
}

void RelicActivity::sendMsgOneRelicInfo(int area, int mine) {
    if (auto* ask = GetMessageAs<C2G_RELIC_MINE_QUERY>(opCodes::C2G_RELIC_MINE_QUERY)) {
        ask->relicAreaID = area, ask->relicID = mine;
        SendGameMessage(ask);
    }
}

// Nil means the server has not told the area yet, while an area told without mines gives an empty
// table. setOneRelic relies on that difference to decide whether it must create the table.
Value RelicActivity::getRelicListByArea(int area) const {
    const auto it = areas_.find(area);
    return it == areas_.end() ? Value() : it->second;
}

Value RelicActivity::getOneRelic(int area, int mine) const { return getRelicListByArea(area).get(Value(mine)); }

Value RelicActivity::getMyRelic() const {
    // Areas and mines are numbered from 1, so a 0 in either place means that the hero holds no
    // mine.
    if (myArea_ <= 0 || myMine_ <= 0) return Value();
    return Value::list({Value(myArea_), Value(myMine_)});
}

std::pair<Value, int64_t> RelicActivity::getRelicProtectStateByInfo(const Value& record) const {
    const Value protect = record.get("protectInfo");
    // Field 2 is an end time on the server's clock: an end of 1000 at server time 940 leaves 60
    // seconds. At 1000 exactly nothing is left and the mine counts as unprotected.
    const int64_t left = protect.get(2).toInteger() - GetServerTime();
    if (protect.get(1).isNil() || left <= 0) return {Value(), 0};
    return {protect.get(1), left};
}

std::pair<int64_t, Value> RelicActivity::getBuffStateByInfo(const Value& record) const {
    return {record.get("attackDown").toInteger(), Value()};
}

// The first entry for the mine decides. When its time is over the search stops with an empty
// result, even if a later entry names the same mine.
RelicActivity::FightBack RelicActivity::checkRelicIsCanFightBack(int area, int mine) const {
    for (size_t i = 1; i <= fightBack_.len(); ++i) {
        const Value f = fightBack_.get(static_cast<int64_t>(i));
        if (f.get("areaID").toInteger() != area || f.get("id").toInteger() != mine) continue;
        const int64_t left = f.get("endTime").toInteger() - GetServerTime();
        // The default FightBack has `can` false and zeros elsewhere, the same result as for a mine
        // that is not in the list.
        if (left <= 0) return {};
        return {true, left, f.get("prize").toInteger(), f.get("count").toInteger()};
    }
    return {};
}

int RelicActivity::getMonsterLevelByRelicType(int size) const {
    if (size == opRelicMineType::Small) return kRelicMonsterLevel[0];
    if (size == opRelicMineType::Middle) return kRelicMonsterLevel[1];
    // Any size other than Small and Middle ends up here, so an unknown size gets the level of the
    // largest mine.
    return kRelicMonsterLevel[2];
}

std::pair<std::string, std::string> RelicActivity::getOneImageName() const { return {"touXiang_moWu", "kuang_4"}; }

// Returns the first row of the size whose level range holds the level, both ends included: a row
// from 10 to 20 serves levels 10 and 20. The level ranges of one size should not overlap, since
// the order of the walk would then pick the row.
Value RelicActivity::getRelicConfigByTypeAndLv(int size, int64_t level) const {
    const Value rows = GetDataTable("RelicMineConfig");
    if (!rows.isTable()) return Value();
    for (const auto& [key, row] : *rows.tablePtr()) {
        if (row.get("type").toInteger() != size) continue;
        if (level < row.get("minLevel").toInteger() || level > row.get("maxLevel").toInteger()) continue;
        Value config = Value::table();
        // The result is a new table with just these fields, so a caller has to expect any of them
        // to be missing. The zero test concerns `funds` alone: a `pTime` of 0 is kept.
        for (const char* field : {"pTime", "funds", "produce1", "produce2", "rivalPrize"}) {
            const Value v = row.get(field);
            // An empty cell leaves the field out; a zero number of coins counts as none too.
            if (v.isNil() || (v.isNumber() && v.toNumber() == 0 && std::string(field) == "funds")) continue;
            // An empty list is left out like an empty cell, so a `produce1` that is present holds
            // at least one element.
            if (v.isTable() && v.tablePtr()->size() == 0) continue;
            config.set(field, v);
        }
        return config;
    }
    return Value();
}

std::vector<int64_t> RelicActivity::getRelicProduceByLv(int size, int64_t level) const {
    const Value config = getRelicConfigByTypeAndLv(size, level);
    if (config.isNil()) return {};
    // Each product field is a list of lists whose first inner element is the entry: a `produce1`
    // of {{301, 20}} gives 301. The amount is not returned.
    return {config.get("produce1").get(1).get(1).toInteger(), config.get("produce2").get(1).get(1).toInteger()};
}

void RelicActivity::sendMsgToGetDefenseList() {
    if (MessageBase* ask = GetMessage(opCodes::C2G_RELIC_DEFENSE_LIST)) SendGameMessage(ask);
}

// The lookup uses the id as a whole number, the same form in which setDefenseList stores its keys.
std::pair<Value, Value> RelicActivity::getQueueByPlayerID(const Value& playerId) const {
    const auto it = queues_.find(playerId.toInteger());
    return it == queues_.end() ? std::pair<Value, Value>{} : it->second;
}

void RelicActivity::sendMsgFightRelic(int area, int mine, const Value& order) {
    auto* ask = GetMessageAs<C2G_RELIC_FIGHT>(opCodes::C2G_RELIC_FIGHT);
    if (!ask) return;
    ask->relicAreaID = area, ask->relicID = mine;
    // Emptied first, so that the message carries just the codes of this order whatever the list
    // held before. The codes keep their sequence, from position 1 to the end.
    ask->fightList.clear();
    for (size_t i = 1; i <= order.len(); ++i) ask->fightList.push_back(static_cast<int32_t>(order.get(static_cast<int64_t>(i)).toInteger()));
    SendGameMessage(ask);
}

void RelicActivity::sendMsgToGetRankList(int tab) {
    if (auto* ask = GetMessageAs<C2G_RELIC_RANK_LIST>(opCodes::C2G_RELIC_RANK_LIST)) {
        ask->rankType = tab;
        SendGameMessage(ask);
    }
}

Value RelicActivity::getReilcGetRankList(int tab) const {
    const auto it = ranks_.find(tab);
    // The empty table for an unknown tab is made on the spot and not stored, so adding rows to it
    // does not change the kept rankings.
    return it == ranks_.end() ? Value::table() : it->second;
}

void RelicActivity::sendMsgToGetPlayerRelicInfo(const Value& playerId, const std::string& name) {
    if (auto* ask = GetMessageAs<C2G_RELIC_PLAYER_MINE>(opCodes::C2G_RELIC_PLAYER_MINE)) {
        ask->playerId = static_cast<int32_t>(playerId.toInteger());
        ask->name = name;
        SendGameMessage(ask);
    }
}

// Builds a new list at each call, so `saveState` follows the requests sent so far and a list
// fetched earlier does not change when a player is asked. A kind other than 1 or 2 gives an empty
// list.
Value RelicActivity::getOnLinePlayerListByType(int kind) const {
    Value list = Value::table();
    // Every record of the list has the same keys: it shares the key storage of one shape.
    static const Value shape = Value::record({{"id", 0}, {"name", ""}, {"level", 0}, {"body", 0}, {"saveState", 0}});
    // The values are given in the order in which `shape` names its keys, so a new field has to go
    // into both at the same position.
    const auto add = [&](const Value& id, const Value& name, const Value& level, const Value& body) {
        Value record = Value::table();
        record.tablePtr()->setLike(*shape.tablePtr(), {id, name, level, body, Value(asked_.count(id.toInteger()) ? 1 : 0)});
        list.push(std::move(record));
    };
    if (kind == 1) {
        // The online friends in the friend list's order, read straight from it.
        for (const auto& [id, f] : FriendSystem::getInstance()->getFriendInfoList())
            if (f.get("isOnline").toInteger() != 0) add(Value(id), f.get("roleName"), f.get("level"), f.get("body"));
    } else if (kind == 2) {
        const Value members = ClubSystem::getInstance()->getClubMenberList();
        const Value hero = GetHeroProperty("id");
        for (size_t i = 1; i <= members.len(); ++i) {
            const Value m = members.get(static_cast<int64_t>(i));
            // The legion's member list can contain the hero, who must not be offered as a helper
            // for the hero's own mine.
            if (m.get("online").toInteger() == 0 || m.get("id") == hero) continue;
            add(m.get("id"), m.get("name"), m.get("level"), m.get("body"));
        }
    }
    return list;
}

bool RelicActivity::sendMsgToFriendCallHelp(const Value& playerId, int area, int mine) {
    const int64_t id = playerId.toInteger();
    // The mark belongs to the player and not to the mine: someone asked for mine 2 is refused here
    // when mine 5 needs help.
    if (id <= 0 || asked_.count(id)) return false;
    bool listed = false;
    // Looks through the friends and then the legion members as they are now, so a player who went
    // offline since the window was filled is turned down. Once the id is found, `listed` stops the
    // inner loop for both kinds.
    for (int kind : {1, 2}) {
        const Value list = getOnLinePlayerListByType(kind);
        for (size_t i = 1; i <= list.len() && !listed; ++i) listed = list.get(static_cast<int64_t>(i)).get("id").toInteger() == id;
    }
    auto* ask = listed ? GetMessageAs<C2G_RELIC_CALL_HELP>(opCodes::C2G_RELIC_CALL_HELP) : nullptr;
    if (!ask) return false;
    ask->playerId = static_cast<int32_t>(id), ask->relicAreaID = area, ask->relicID = mine;
    SendGameMessage(ask);
    // Marked only after the request went out. When no message could be had the method has already
    // returned false, and the player can still be asked.
    asked_.insert(id);
    return true;
}

void RelicActivity::setRankList(int tab, const Value& rows) {
    ranks_[tab] = rows.isTable() ? rows : Value::table();
    // The event names just the tab; a listener fetches the rows with getReilcGetRankList, so they
    // must be stored before it fires.
    FireEvent(EventDefine::RELIC_MAX_RANK_LIST, Value::record({{"rankType", tab}}));
}

void RelicActivity::setDefenseList(const Value& rows) {
    // An answer replaces all line-ups, so a player missing from the new one gives (nil, nil)
    // afterwards. If a player appears twice, the later row wins. No event is fired here.
    queues_.clear();
    for (size_t i = 1; i <= rows.len(); ++i) {
        const Value r = rows.get(static_cast<int64_t>(i));
        queues_[r.get("playerId").toInteger()] = {r.get("queue"), r.get("force")};
    }
}

void RelicActivity::setSummary(int areas, int mines, int myArea, int myMine, const Value& fightBack) {
    areaCount_ = areas;
    mineCount_ = Value(mines);
    fightBack_ = fightBack.isTable() ? fightBack : Value::table();
    // Compared before the old numbers are overwritten; after the assignment below the difference
    // would be lost.
    const bool changed = myArea != myArea_ || myMine != myMine_;
    myArea_ = myArea, myMine_ = myMine;
    // Only a change touches the mark, so a repeated summary with the same mine does not bring the
    // choice window back. A change to 0, 0 clears the mark, since there is no mine left to choose
    // for.
    if (changed) choicePending_ = myArea > 0 && myMine > 0;
    if (changed) FireEvent(EventDefine::RELIC_MY_REFRESH);
    // The mine's record may arrive before or after the summary that names it. That is why the
    // summary, the area list and the single mine all end with this call: whichever completes the
    // pair shows the window.
    showChoiceWhenOpen();
}

void RelicActivity::showChoiceWhenOpen() {
    if (!choicePending_) return;
    const Value mine = getOneRelic(myArea_, myMine_);
    // Without the record the occupation time is unknown. The mark stays set, and the next area or
    // mine answer tries again.
    if (!mine.isTable()) return;
    // Cleared before the time test, so the choice is settled here either way: one that is already
    // too late is dropped and not tried again.
    choicePending_ = false;
    // The seconds left for the choice: for a mine occupied at 1000 and a server time of 1040 it is
    // ReciprocalTime less 40. Exactly 0 still opens the window.
    const int64_t open = opRelicExploreConfig::ReciprocalTime - (GetServerTime() - mine.get("occupationTime").toInteger());
    if (open >= 0) windowHooks().openLoadedWindow("RelicChooseFrame");
}

void RelicActivity::setAreaList(int area, const Value& mines) {
    Value list = Value::table();
    for (size_t i = 1; i <= mines.len(); ++i) {
        const Value m = mines.get(static_cast<int64_t>(i));
        // The answer is a plain list, but the lookups go by mine number: a record with id 5 at
        // position 1 is stored under 5. If an id appears twice, the later record wins.
        list.set(m.get("id"), m);
    }
    // The new table replaces the old one whole, so a mine missing from the answer is no longer
    // known for the area.
    areas_[area] = list;
    FireEvent(EventDefine::RELIC_LIST_REFRESH, Value::record({{"relicAreaID", Value(area)}}));
    showChoiceWhenOpen();
}

void RelicActivity::setOneRelic(int area, int mine, const Value& record) {
    Value list = getRelicListByArea(area);
    if (list.isNil()) {
        list = Value::table();
        // Stored before it is filled: `list` and the entry in areas_ share one table, so the
        // record set below shows up in both. An area already known needs no write back for the
        // same reason.
        areas_[area] = list;
    }
    list.set(Value(mine), record);
    // When the updated mine is the one open in the window, its copy is exchanged before the event
    // fires, so a listener that reads getCurRelicInfo does not get the old record.
    if (curRelic_.get("areaID").toInteger() == area && curRelic_.get("id").toInteger() == mine) curRelic_ = record;
    FireEvent(EventDefine::RELIC_ONE_REFRESH, Value::record({{"relicAreaID", Value(area)}, {"relicID", Value(mine)}}));
    showChoiceWhenOpen();
}

bool RelicActivity::checkMine(const Value& record, int area, int mine, const char* answer) {
    // A missing areaID or id reads as -1 and fails, because valid numbers start at 1. onAreaList
    // passes the record's own id as `mine`, so there the test checks that it lies between 1 and
    // kMinesPerArea and that the area is right.
    if (!record.isTable() || mine < 1 || mine > kMinesPerArea || record.get("areaID").toInteger(-1) != area ||
        record.get("id").toInteger(-1) != mine) {
        Log::Error("%s holds a mine that is not mine %d of area %d, answer dropped", answer, mine, area);
        return false;
    }
    const Value info = record.get("playerInfo");
    // A record without playerInfo passes; one whose playerInfo is something other than a table
    // does not, because its numbered fields could not be read.
    if (!info.isNil() && !info.isTable()) {
        Log::Error("%s mine %d of area %d has no holder record, answer dropped", answer, mine, area);
        return false;
    }
    return true;
}

std::string GetSuCaiNameColorByEntryId(const Value& entry) {
    const Value row = GetDataRow("ItemConfig", entry);
    if (row.isNil()) return entry.toString();
    std::string color = qualityColor(static_cast<int>(row.get("quality").toInteger()));
    // A quality without a colour still gets a colour mark, so the text has the same form for every
    // entry with a template: a cyan item called Iron gives "#cyanIron".
    if (color.empty()) color = "white";
    return "#" + color + row.get("name").toString();
}

// ---- the relic answers

void RelicAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_RELIC_SUMMARY, &RelicAnswers::onSummary, this);
    onGameAnswer(opCodes::G2C_RELIC_AREA_LIST, &RelicAnswers::onAreaList, this);
    onGameAnswer(opCodes::G2C_RELIC_MINE_INFO, &RelicAnswers::onMineInfo, this);
    onGameAnswer(opCodes::G2C_RELIC_RANK_LIST, &RelicAnswers::onRankList, this);
    onGameAnswer(opCodes::G2C_RELIC_DEFENSE_LIST, &RelicAnswers::onDefenseList, this);
}

void RelicAnswers::onSummary(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_RELIC_SUMMARY";
    auto* m = answerAs<G2C_RELIC_SUMMARY>(message);
    if (!m) return;
    // Both numbers must be 0 to mean no mine. Area 3 with mine 0 is not taken as none and fails
    // the range test below.
    const bool noMine = m->myAreaID == 0 && m->myRelicID == 0;
    // The hero's area is measured against the count in the same answer: with an areaCount of 4, a
    // mine in area 5 drops the summary. The mine count may reach kMaxAreas times kMinesPerArea.
    if (m->areaCount < 0 || m->areaCount > kMaxAreas || m->mineCount < 0 ||
        m->mineCount > kMaxAreas * RelicActivity::kMinesPerArea ||
        (!noMine && (m->myAreaID < 1 || m->myAreaID > m->areaCount || m->myRelicID < 1 ||
                     m->myRelicID > RelicActivity::kMinesPerArea))) {
        Log::Error("%s counts %d, %d or mine %d of area %d out of range, answer dropped", answer, m->areaCount,
                   m->mineCount, m->myRelicID, m->myAreaID);
        return;
    }
    Value fightBack;
    std::string error;
    // An empty text is not parsed and leaves `fightBack` nil, which setSummary turns into an empty
    // list. Text that does not parse drops the whole summary, counts included.
    if (!m->fightBack.empty() && !table_util::tryLoad(m->fightBack, fightBack, error)) {
        Log::Error("%s fightBack does not read: %s, answer dropped", answer, error.c_str());
        return;
    }
    // The entry's summary comes before the activities are made: it waits for the object.
    auto* relic = GetActivityAs<RelicActivity>(ActivityDefine::Relic);
    if (!relic) {
        // One summary is held, so a later one that still finds no object replaces it. The values
        // have passed the checks by now, and handPending passes them on without testing them
        // again.
        pending_ = {true, m->areaCount, m->mineCount, m->myAreaID, m->myRelicID, fightBack};
        return;
    }
    relic->setSummary(m->areaCount, m->mineCount, m->myAreaID, m->myRelicID, fightBack);
}

void RelicAnswers::handPending(RelicActivity* relic) {
    // A null object leaves the summary held for a later call.
    if (!relic || !pending_.held) return;
    const Summary s = pending_;
    // Cleared before the hand-over, because setSummary can fire an event and open a window; a call
    // back into this method from there finds nothing held.
    pending_ = {};
    relic->setSummary(s.areas, s.mines, s.myArea, s.myMine, s.fightBack);
}

void RelicAnswers::onAreaList(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_RELIC_AREA_LIST";
    auto* m = answerAs<G2C_RELIC_AREA_LIST>(message);
    if (!m) return;
    Value mines;
    std::string error;
    if (m->relicAreaID < 1 || m->relicAreaID > kMaxAreas || !table_util::tryLoad(m->mines, mines, error) ||
        !(mines.isTable() || mines.isNil())) {
        Log::Error("%s area %d or its mines do not read%s%s, answer dropped", answer, m->relicAreaID,
                   error.empty() ? "" : ": ", error.c_str());
        return;
    }
    // An area answer that reads as nil counts as an area without mines, so it is stored as known
    // and not left untold.
    if (mines.isNil()) mines = Value::table();
    for (size_t i = 1; i <= mines.len(); ++i) {
        const Value mine = mines.get(static_cast<int64_t>(i));
        // One bad mine drops the whole area answer. All records are checked before setAreaList
        // runs, so an area is not replaced by half a list.
        if (!RelicActivity::checkMine(mine, m->relicAreaID, static_cast<int>(mine.get("id").toInteger(-1)), answer)) return;
    }
    if (RelicActivity* relic = relicObject(answer)) relic->setAreaList(m->relicAreaID, mines);
}

void RelicAnswers::onMineInfo(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_RELIC_MINE_INFO";
    auto* m = answerAs<G2C_RELIC_MINE_INFO>(message);
    if (!m) return;
    Value mine;
    std::string error;
    if (m->relicAreaID < 1 || m->relicAreaID > kMaxAreas || !table_util::tryLoad(m->mine, mine, error)) {
        Log::Error("%s area %d or its mine does not read%s%s, answer dropped", answer, m->relicAreaID,
                   error.empty() ? "" : ": ", error.c_str());
        return;
    }
    // The record has to carry the same area and mine number as the message around it, since
    // setOneRelic files it under the message's numbers.
    if (!RelicActivity::checkMine(mine, m->relicAreaID, m->relicID, answer)) return;
    if (RelicActivity* relic = relicObject(answer)) relic->setOneRelic(m->relicAreaID, m->relicID, mine);
}

namespace {
// A pet entry list of at most six whole numbers.
bool relicQueueOk(const Value& queue) {
    // An empty list is accepted as a line-up; a missing queue is not a table and is refused.
    if (!queue.isTable() || queue.len() > 6) return false;
    for (size_t i = 1; i <= queue.len(); ++i)
        if (!news_check::whole(queue.get(static_cast<int64_t>(i)), 0)) return false;
    return true;
}
constexpr size_t kMaxRelicRankRows = 5000;
}  // namespace

void RelicAnswers::onRankList(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_RELIC_RANK_LIST";
    auto* m = answerAs<G2C_RELIC_RANK_LIST>(message);
    if (!m) return;
    Value rows;
    std::string error;
    if (m->rankType < 1 || m->rankType > 3 || !table_util::tryLoad(m->list, rows, error)) {
        Log::Error("%s tab %d or its list does not read%s%s, answer dropped", answer, m->rankType,
                   error.empty() ? "" : ": ", error.c_str());
        return;
    }
    if (rows.isNil()) rows = Value::table();
    if (!news_check::rows(rows, kMaxRelicRankRows, {"plrId", "body", "level", "proItem"}, {"name", "factName"})) {
        Log::Error("%s rows are not ranking rows, answer dropped", answer);
        return;
    }
    for (size_t i = 1; i <= rows.len(); ++i) {
        const Value amount = rows.get(static_cast<int64_t>(i)).get("proNum");
        // The amount may be left out and may be a fraction, so it is tested here apart from the
        // other row fields. NaN and infinity are refused.
        if (!amount.isNil() && !(amount.isNumber() && std::isfinite(amount.toNumber()))) {
            Log::Error("%s row %zu has no amount, answer dropped", answer, i);
            return;
        }
    }
    if (RelicActivity* relic = relicObject(answer)) relic->setRankList(m->rankType, rows);
}

void RelicAnswers::onDefenseList(NetDispatcher*, MessageBase* message) {
    const char* answer = "G2C_RELIC_DEFENSE_LIST";
    auto* m = answerAs<G2C_RELIC_DEFENSE_LIST>(message);
    if (!m) return;
    Value rows;
    std::string error;
    // The empty table stands in for nil during this check alone and `rows` itself stays nil, so
    // the same replacement is made again at the hand-over.
    if (!table_util::tryLoad(m->list, rows, error) || !news_check::rows(rows.isNil() ? Value::table() : rows, 3, {"playerId", "force"}, {})) {
        Log::Error("%s does not read as line-ups%s%s, answer dropped", answer, error.empty() ? "" : ": ", error.c_str());
        return;
    }
    for (size_t i = 1; i <= rows.len(); ++i) {
        // All line-ups are checked before setDefenseList, which empties the kept ones first; a bad
        // row therefore leaves the previous line-ups in place.
        if (!relicQueueOk(rows.get(static_cast<int64_t>(i)).get("queue"))) {
            Log::Error("%s line-up %zu is not six pet entries, answer dropped", answer, i);
            return;
        }
    }
    if (RelicActivity* relic = relicObject(answer)) relic->setDefenseList(rows.isNil() ? Value::table() : rows);
}

}  // namespace rpg
