/*
 * Turns notices about map events into what the player sees. A table pairs each event with its
 * handler, and the same table drives registering and unregistering. The entry handlers for the
 * temple and the palace check the record first, then move the hero, store data in the activity
 * object, hide the entry pages and open the event's screen, while the leave handlers hide that
 * screen again. The only state kept here is the list of players placed on the map, which is
 * emptied at a temple leave, before a new placement and when the system is cleared or destroyed.
 */
#include "game/logic/systems/MapEventSystem.h"

#include <utility>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kTempleScreen = "LightTempleBottomFrame";
constexpr const char* kQuizScreen = "AnswerQuestionFrame";
constexpr const char* kPalaceScreen = "PuzzlePalaceMainFrame";

const std::pair<const char*, EventHandler> kMapEventAnswers[] = {
    {EventDefine::LIGHT_TEMPLE_ENTER, &MapEventSystem::onTempleEnter},
    {EventDefine::LIGHT_TEMPLE_MAP_INFO, &MapEventSystem::onTempleMapInfo},
    {EventDefine::LIGHT_TEMPLE_BUFF_INFO, &MapEventSystem::onTempleBuffInfo},
    {EventDefine::LIGHT_TEMPLE_LEAVE, &MapEventSystem::onTempleLeave},
    {EventDefine::ACTIVITY_QUESTION_ENTER, &MapEventSystem::onQuizEnter},
    {EventDefine::ACTIVITY_QUESTION_LEAVE, &MapEventSystem::onQuizLeave},
    {EventDefine::HERO_ENTER_SERVERMAP, &MapEventSystem::onServerMap},
    {EventDefine::PUZZLE_PALACE_INFO, &MapEventSystem::onPalaceInfo},
    {EventDefine::PUZZLE_PALACE_ENTER, &MapEventSystem::onPalaceEnter},
    {EventDefine::PUZZLE_PALACE_LEAVE, &MapEventSystem::onPalaceLeave},
};

// This lookup and the next can give null, so each handler that uses one tests the pointer before
// touching the activity.
LightTempleActivity* temple() { return GetActivityAs<LightTempleActivity>(ActivityDefine::LightTemple); }
PuzzlePalaceActivity* palace() { return GetActivityAs<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace); }

// Reads a cell count or coordinate in the range 1 to 1000 and gives `fallback` for the rest: 0, -5
// and 1001 all fall back, while 1000 is kept.
int cells(const Value& v, int fallback) {
    const int64_t n = v.toInteger();
    return n > 0 && n <= 1000 ? static_cast<int>(n) : fallback;
}

// Puts the hero on the map of an event's entry {mapId, width, height, heroX, heroY} (40 by 40 cells
// and the middle where they are missing or out of range); gives the map's size.
std::pair<int, int> enterEventMap(const Value& args) {
    // The size is settled first because the hero's fallback cell is half of it: with no width and
    // no heroX the map is 40 wide and the hero stands at x = 20.
    const int width = cells(args.get("width"), 40), height = cells(args.get("height"), 40);
    MapSystem::getInstance()->enterMap(static_cast<int>(args.get("mapId").toInteger()), width, height,
                                       cells(args.get("heroX"), width / 2), cells(args.get("heroY"), height / 2));
    return {width, height};
}
}  // namespace

void SendLightTempleEnter() { SendGameMessage(GetMessage(opCodes::C2G_LIGHT_TEMPLE_ENTER)); }
void SendLightTempleLeave() { SendGameMessage(GetMessage(opCodes::C2G_LIGHT_TEMPLE_LEAVE)); }
void SendQuizJoin() { SendGameMessage(GetMessage(opCodes::C2G_WORLDQUESTION_JOIN)); }
void SendQuizLeave() { SendGameMessage(GetMessage(opCodes::C2G_WORLDQUESTION_LEAVE)); }

void MapEventSystem::destory() {
    for (const auto& [event, handler] : kMapEventAnswers) UnRegisterEvent(event, handler, this);
    dropPlayers();
}

// Each pair is unregistered before it is registered, so calling this twice still leaves one
// registration per event instead of a handler that runs twice.
void MapEventSystem::registerAnswers() {
    for (const auto& [event, handler] : kMapEventAnswers) {
        UnRegisterEvent(event, handler, this);
        RegisterEvent(event, handler, this);
    }
}

// Removes the placed players but leaves the event handlers registered, unlike destory, which
// undoes both.
void MapEventSystem::clearState() { dropPlayers(); }

void MapEventSystem::dropPlayers() {
    // A reference can give null, so only players that still exist are deleted. Clearing the list
    // afterwards makes a second call do nothing.
    for (ObjectRef& ref : players_)
        if (Object* p = ref.get()) Delete(p);
    players_.clear();
}

void MapEventSystem::onTempleEnter(const Value& args) {
    LightTempleActivity* t = temple();
    const Value players = args.get("players");
    // `players` may be absent, which means nobody else is there, but a value that is not a table
    // refuses the whole entry. The test comes before any change, so a refused record leaves the
    // hero, the activity and the screen as they were.
    if (!t || !args.isTable() || (!players.isNil() && !players.isTable())) {
        Log::Error("MapEventSystem.onTempleEnter dropped: %s", t ? "a record of the wrong shape" : "no light temple");
        return;
    }
    // The size returned here is the one the map was entered with, fallbacks included, and
    // placePlayers needs it to find the middle for records without a usable cell.
    const auto [width, height] = enterEventMap(args);
    placePlayers(players, width, height);
    // The activity is filled before the screen is opened, so whatever the screen reads on opening
    // is already in place.
    t->setInside(true);
    t->setMapInfo(args.get("count"), args.get("nextRefresh"));
    hideActivityEntryPages();
    windowHooks().openLoadedWindow(kTempleScreen);
}

void MapEventSystem::onServerMap(const Value& args) {
    // The client's own notice of a map entered carries no map: only the server's moves the hero.
    const Value map = args.isTable() ? args.get("mapId") : Value();
    // A notice without a map id is normal here and is passed over silently; only an id that is
    // present but unusable is logged.
    if (map.isNil()) return;
    const int64_t mapId = map.toInteger();
    // Accepts integers from 1 to 1000000; 0, a negative id or a text is logged and the hero stays
    // put.
    if (!map.isInteger() || mapId <= 0 || mapId > 1000000) {
        Log::Error("MapEventSystem.onServerMap dropped: map %s is not a map id", map.toString());
        return;
    }
    enterEventMap(args);
}

// The earlier players go first, even when `players` is nil or empty, so such a call simply clears
// the map of them.
void MapEventSystem::placePlayers(const Value& players, int width, int height) {
    dropPlayers();
    const size_t count = players.isTable() ? players.len() : 0;
    if (count > kMaxPlayers) Log::Error("MapEventSystem.placePlayers %d players, the first %d kept", count, kMaxPlayers);
    // List positions start at 1. The limit counts positions, not players created: of 250 records
    // the first 200 are looked at, and if 3 of those are skipped, 197 players appear.
    for (size_t i = 1; i <= count && i <= kMaxPlayers; ++i) {
        const Value record = players.get(static_cast<int64_t>(i));
        if (!record.isTable() || !record.get("id").isNumber()) continue;
        Player* p = Player::New();
        p->setPropertyInfo(record);
        // A coordinate outside 1 to 1000 is replaced by the middle of the map, each axis on its
        // own: x = 0 on a map 60 wide becomes 30 while a good y is kept.
        p->setCellXY(cells(record.get("x"), width / 2), cells(record.get("y"), height / 2));
        p->enterMap();
        ActorManager::getInstance()->addPlayer(p);
        // Remembering the player here is what lets dropPlayers remove it later.
        players_.push_back(ObjectRef(p));
    }
}

void MapEventSystem::onTempleMapInfo(const Value& args) {
    LightTempleActivity* t = temple();
    // Both numbers are required, so a partial update never overwrites one half of the stored pair;
    // it is dropped without a log line.
    if (!t || !args.isTable() || !args.get("count").isNumber() || !args.get("nextRefresh").isNumber()) return;
    t->setMapInfo(args.get("count"), args.get("nextRefresh"));
}

void MapEventSystem::onTempleBuffInfo(const Value& args) {
    LightTempleActivity* t = temple();
    if (!t || !args.isTable()) return;
    const Value info = args.get("buffInfo");
    // The two parts of the notice are independent: either may be missing or malformed and the
    // other is still applied. The counts are handed on as a list with the big one first.
    if (info.isTable() && info.get("playerID").isNumber())
        t->setBuffInfo(info.get("playerID"), Value::list({info.get("bigCount"), info.get("smallCount")}));
    if (args.get("myBuff").isTable()) t->setHeroBuffInfo(args.get("myBuff"));
}

void MapEventSystem::onTempleLeave(const Value&) {
    windowHooks().hideWindow(kTempleScreen);
    dropPlayers();
    if (LightTempleActivity* t = temple()) t->setInside(false);
}

void MapEventSystem::onPalaceInfo(const Value& args) {
    PuzzlePalaceActivity* p = palace();
    const Value best = args.isTable() ? args.get("bestRecord") : Value();
    // The record is kept only with a text `name` and a numeric `floor`. The log line tells a
    // missing activity from a bad record.
    if (!p || !best.isTable() || !best.get("name").isText() || !best.get("floor").isNumber()) {
        Log::Error("MapEventSystem.onPalaceInfo dropped: %s", p ? "a record of the wrong shape" : "no maze palace");
        return;
    }
    p->setBestRecord(best);
    // The page is refreshed after the record is stored, so it can show the new one.
    UpdateActivityPage("PuzzlePalaceWindow");
}

void MapEventSystem::onPalaceEnter(const Value& args) {
    PuzzlePalaceActivity* p = palace();
    const Value data = args.isTable() ? args.get("data") : Value();
    const Value prizes = args.isTable() ? args.get("prizes") : Value();
    // `data` must be a table with a numeric activityEndTime, while `prizes` may be absent. As at
    // the temple, nothing changes until this test has passed, but no other players are placed
    // here.
    if (!p || !data.isTable() || !data.get("activityEndTime").isNumber() || (!prizes.isNil() && !prizes.isTable())) {
        Log::Error("MapEventSystem.onPalaceEnter dropped: %s", p ? "a record of the wrong shape" : "no maze palace");
        return;
    }
    enterEventMap(args);
    p->setInside(true);
    p->setActivityData(data);
    p->setNextPrizeInfo(args.get("prizeFloor"), prizes);
    hideActivityEntryPages();
    windowHooks().openLoadedWindow(kPalaceScreen);
}

void MapEventSystem::onPalaceLeave(const Value&) {
    windowHooks().hideWindow(kPalaceScreen);
    // The screen is hidden even when the activity is gone; only the inside flag needs the object.
    if (PuzzlePalaceActivity* p = palace()) p->setInside(false);
}

// The quiz changes no map and keeps no state here, so its record is not read.
void MapEventSystem::onQuizEnter(const Value&) {
    hideActivityEntryPages();
    windowHooks().openLoadedWindow(kQuizScreen);
}

void MapEventSystem::onQuizLeave(const Value&) { windowHooks().hideWindow(kQuizScreen); }

}  // namespace rpg
