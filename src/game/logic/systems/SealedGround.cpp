/*
 * Runs the client side of the legion dungeon: requests go out through SealedGroundActivity, and
 * the server's answers come in through ActivitySystem's handlers. A request changes no dungeon
 * state by itself; the handler for the answer checks the message, finds the activity object,
 * updates it and then fires an event or switches the map. Entering and leaving set the inside_
 * flag, which decides whether a hero's death opens the popup. Answers that fail a check are logged
 * and dropped before the object is touched.
 */
#include "game/logic/systems/SealedGround.h"

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/SealedGroundMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ActivitySystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
// Opened by enterDungeon and hidden by leaveDungeon; a window added here takes part in both.
constexpr const char* kSealedBars[] = {"LegionActivityBossTipsFrame", "LegionActivityMenuFrame"};
constexpr const char* kSealedDiePopup = "LegionDieTipsFrame";
// The windows the way in leaves behind: the card, the map and the hub.
constexpr const char* kSealedLeftOutside[] = {"LegionActivityTipsFrame", "LegionActivityFrame", "LegionFrame"};

// Gives a full set of zeroed fields, so a reader of the state finds a number under each of these
// names even before the first answer.
Value sealedEmptyState() {
    return Value::record({{"index", 0}, {"bossTime", 0}, {"Allkill", 0}, {"killCount", 0}});
}

// Shared by the requests whose only field set here is an index. T must be the message class that
// belongs to id; when no such message is obtained, nothing is sent.
template <class T>
void sealedSendIndexed(uint16_t id, int index) {
    if (auto* m = GetMessageAs<T>(id)) {
        m->index = index;
        SendGameMessage(m);
    }
}
}  // namespace

void SealedGroundActivity::init(Args&) {
    state_ = sealedEmptyState();
    rank_ = Value::table();
}

void SealedGroundActivity::setTranscrptState(const Value& state) {
    // Starts from the zeroed fields and lays the given ones over them: a state with only killCount
    // 3 ends with index, bossTime and Allkill at 0. Values from the previous state are not carried
    // over, and a state that is no table resets everything.
    Value s = sealedEmptyState();
    if (const Table* t = state.tablePtr())
        for (const auto& [key, value] : *t) s.set(key, value);
    state_ = s;
}

// Only asks the server to open the dungeon. Success shows up later, when onSealedGroundOpen fires
// SEALED_GROUND_CREATE.
void SealedGroundActivity::onCreateLegionActive(int index) {
    note("onCreateLegionActive " + std::to_string(index));
    sealedSendIndexed<C2G_FACTIONMAP_OPEN>(opCodes::C2G_FACTIONMAP_OPEN, index);
}

void SealedGroundActivity::onStart(int index) {
    note("onStart " + std::to_string(index));
    sealedSendIndexed<C2G_FACTIONMAP_ENTER>(opCodes::C2G_FACTIONMAP_ENTER, index);
}

void SealedGroundActivity::onLeave() {
    note("onLeave");
    if (MessageBase* m = GetMessage(opCodes::C2G_FACTIONMAP_LEAVE)) SendGameMessage(m);
}

void SealedGroundActivity::enterDungeon(int mapId, int width, int height, int x, int y) {
    // Set before the windows and the map change, so code that runs during the switch already sees
    // the hero as inside.
    inside_ = true;
    for (const char* outside : kSealedLeftOutside) windowHooks().hideWindow(outside);
    MapSystem::getInstance()->enterMap(mapId, width, height, x, y);
    for (const char* bar : kSealedBars) Icon_OpenLoadedWindows(bar);
}

void SealedGroundActivity::leaveDungeon(int mapId, int width, int height, int x, int y) {
    // Cleared first, so a death reported from here on no longer opens the popup.
    inside_ = false;
    for (const char* bar : kSealedBars) windowHooks().hideWindow(bar);
    // The hero may leave while the death popup is still up, and it must not stay over the map
    // outside.
    windowHooks().hideWindow(kSealedDiePopup);
    MapSystem::getInstance()->enterMap(mapId, width, height, x, y);
    // Fired last, when the windows are hidden and enterMap has been called for the map outside.
    FireEvent(EventDefine::ACTIVITY_RECV_LEAVE_RESULT);
}

void SealedGroundActivity::onHeroDie() {
    // A death counts only between enterDungeon and leaveDungeon; at other times the call does
    // nothing.
    if (inside_) Icon_OpenLoadedWindows(kSealedDiePopup);
}

}  // namespace rpg

// ---- the answers

namespace rpg {

namespace {
// The highest dungeon index accepted from the server. The info answer may also carry 0, while the
// open and rank answers start at 1.
constexpr int kSealedMaxIndex = 10;

bool sealedIndexOk(int64_t index) { return index >= 0 && index <= kSealedMaxIndex; }

// The sealed-ground object, or null with an error line naming the answer.
SealedGroundActivity* sealedGroundFor(const char* answer) {
    auto* dungeon = GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround);
    if (!dungeon) Log::Error("%s came with no legion dungeon object, answer dropped", answer);
    return dungeon;
}

// Cells count from 0, so on a map 40 wide x may be 0 to 39 and 40 is refused. Map id, width and
// height must be above 0. Both the enter and the leave answer pass through here before a map is
// loaded.
bool sealedMapOk(const SealedGroundMapBody& m, const char* answer) {
    if (m.mapId > 0 && m.width > 0 && m.height > 0 && m.x >= 0 && m.y >= 0 && m.x < m.width && m.y < m.height)
        return true;
    Log::Error("%s map %d of %d x %d cells with the hero at %d,%d is no place, answer dropped", answer, m.mapId,
               m.width, m.height, m.x, m.y);
    return false;
}
}  // namespace

void ActivitySystem::registerSealedGroundAnswers() {
    onGameAnswer(opCodes::G2C_FACTIONMAP_INFO, &ActivitySystem::onSealedGroundInfo, this);
    onGameAnswer(opCodes::G2C_FACTIONMAP_OPEN, &ActivitySystem::onSealedGroundOpen, this);
    onGameAnswer(opCodes::G2C_FACTIONMAP_RANK, &ActivitySystem::onSealedGroundRank, this);
    onGameAnswer(opCodes::G2C_FACTIONMAP_ENTER, &ActivitySystem::onSealedGroundEnter, this);
    onGameAnswer(opCodes::G2C_FACTIONMAP_LEAVE, &ActivitySystem::onSealedGroundLeave, this);
    onGameAnswer(opCodes::G2C_FACTIONMAP_DIE, &ActivitySystem::onSealedGroundDie, this);
}

void ActivitySystem::onSealedGroundInfo(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FACTIONMAP_INFO>(message);
    if (!m) return;
    if (!sealedIndexOk(m->openIndex) || !sealedIndexOk(m->index)) {
        Log::Error("G2C_FACTIONMAP_INFO openIndex %d or index %d lies outside 0 to %d, answer dropped", m->openIndex,
                   m->index, kSealedMaxIndex);
        return;
    }
    if (m->bossTime < 0) {
        Log::Error("G2C_FACTIONMAP_INFO bossTime %d is below 0, answer dropped", m->bossTime);
        return;
    }
    // Looked up after the field checks, so a malformed answer is reported as such even when there
    // is no dungeon object.
    SealedGroundActivity* dungeon = sealedGroundFor("G2C_FACTIONMAP_INFO");
    if (!dungeon) return;
    // Index, state and boss status are all stored before the event, so a listener does not see a
    // mix of old and new values.
    dungeon->setTranScriptIndex(m->openIndex);
    dungeon->setTranscrptState(Value::record(
        {{"index", m->index}, {"bossTime", m->bossTime}, {"Allkill", m->Allkill}, {"killCount", m->killCount}}));
    dungeon->setBossStatus(m->bossStatus);
    FireEvent(EventDefine::SEALED_GROUND_UPDATA);
}

void ActivitySystem::onSealedGroundOpen(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FACTIONMAP_OPEN>(message);
    if (!m) return;
    if (m->index < 1 || m->index > kSealedMaxIndex) {
        Log::Error("G2C_FACTIONMAP_OPEN index %d lies outside 1 to %d, answer dropped", m->index, kSealedMaxIndex);
        return;
    }
    // Nothing is stored for this answer; the lookup only makes sure that there is a dungeon object
    // before listeners are told.
    if (!sealedGroundFor("G2C_FACTIONMAP_OPEN")) return;
    FireEvent(EventDefine::SEALED_GROUND_CREATE);
}

void ActivitySystem::onSealedGroundRank(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FACTIONMAP_RANK>(message);
    if (!m) return;
    // The size is checked before any record is read, so an oversized answer is dropped whole and
    // not cut to the limit.
    if (m->records.size() > static_cast<size_t>(SealedGroundActivity::kMaxRankRecords)) {
        Log::Error("G2C_FACTIONMAP_RANK holds %d records, more than %d, answer dropped", m->records.size(),
                   SealedGroundActivity::kMaxRankRecords);
        return;
    }
    // The ranking is built aside and handed over only when every record has passed. If the third
    // of five is bad, the ranking shown before stays.
    Value list = Value::table();
    for (size_t i = 0; i < m->records.size(); ++i) {
        const SealedGroundRankField& r = m->records[i];
        if (r.index < 1 || r.index > kSealedMaxIndex || r.time < 0) {
            // Logged as i + 1 to match the list's own numbering from 1: the record at i = 0 is
            // reported as records[1].
            Log::Error("G2C_FACTIONMAP_RANK records[%d] has dungeon %d or moment %d out of range, answer dropped",
                       static_cast<int>(i + 1), r.index, r.time);
            return;
        }
        list.push(Value::record({{"index", r.index}, {"name", r.name}, {"legionIcon", r.legionIcon}, {"time", r.time}}));
    }
    SealedGroundActivity* dungeon = sealedGroundFor("G2C_FACTIONMAP_RANK");
    if (!dungeon) return;
    dungeon->setLegionRank(list);
    FireEvent(EventDefine::SEALED_GROUND_RANK);
}

void ActivitySystem::onSealedGroundEnter(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FACTIONMAP_ENTER>(message);
    // The order matters: sealedMapOk takes the message by reference, so the null test has to come
    // first.
    if (!m || !sealedMapOk(*m, "G2C_FACTIONMAP_ENTER")) return;
    if (SealedGroundActivity* dungeon = sealedGroundFor("G2C_FACTIONMAP_ENTER"))
        dungeon->enterDungeon(m->mapId, m->width, m->height, m->x, m->y);
}

void ActivitySystem::onSealedGroundLeave(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FACTIONMAP_LEAVE>(message);
    if (!m || !sealedMapOk(*m, "G2C_FACTIONMAP_LEAVE")) return;
    if (SealedGroundActivity* dungeon = sealedGroundFor("G2C_FACTIONMAP_LEAVE"))
        dungeon->leaveDungeon(m->mapId, m->width, m->height, m->x, m->y);
}

void ActivitySystem::onSealedGroundDie(NetDispatcher*, MessageBase* message) {
    // No field of the message is read; its arrival with the right type is enough, and onHeroDie
    // decides whether the popup opens.
    if (!answerAs<G2C_FACTIONMAP_DIE>(message)) return;
    if (SealedGroundActivity* dungeon = sealedGroundFor("G2C_FACTIONMAP_DIE")) dungeon->onHeroDie();
}

}  // namespace rpg
