#pragma once
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// What the server tells of the map events the client enters: the light temple's entry (its map,
// the other players on it, the crowd and the next refresh), its prize counts, and the leave; the
// quiz's entry and leave; the maze palace's best climb, entry and leave. The
// temple's activity object keeps what its screen reads; the players are this system's actors,
// removed at the leave and with the game state.
class MapEventSystem : public GameSystem {
    RPG_CLASS(MapEventSystem)
public:
    // The most other players one entry may put on the map.
    static constexpr size_t kMaxPlayers = 200;

    void destory();
    void registerAnswers() override;
    void clearState() override;

    // LIGHT_TEMPLE_ENTER {mapId, width, height, heroX, heroY, players (records), count, nextRefresh}.
    void onTempleEnter(const Value& args);
    // LIGHT_TEMPLE_MAP_INFO {count, nextRefresh}.
    void onTempleMapInfo(const Value& args);
    // LIGHT_TEMPLE_BUFF_INFO {buffInfo {playerID, bigCount, smallCount}, myBuff (the hero's record)}.
    void onTempleBuffInfo(const Value& args);
    void onTempleLeave(const Value& args);
    // ACTIVITY_QUESTION_ENTER and ACTIVITY_QUESTION_LEAVE: the quiz's overlay shown and hidden.
    void onQuizEnter(const Value& args);
    void onQuizLeave(const Value& args);
    // PUZZLE_PALACE_INFO {bestRecord {name, body, floor}}: the maze palace's best climb, for its page.
    void onPalaceInfo(const Value& args);
    // PUZZLE_PALACE_ENTER {mapId, width, height, heroX, heroY, data (the climb's record: activityEndTime,
    // activityStage, curFloor, havePrize), prizeFloor, prizes (cells 1 to 6)}: the hero on the
    // palace's map under its HUD.
    void onPalaceEnter(const Value& args);
    void onPalaceLeave(const Value& args);
    // HERO_ENTER_SERVERMAP {mapId, width, height, heroX, heroY}: the server moved the hero to a map
    // (a world-map entry); the hero is put on it at that cell (HERO_ENTER_MAP follows).
    void onServerMap(const Value& args);

    // Puts the players of a list of property records (each with its cell `x`, `y`) on the map, in
    // place of those this system put there before.
    void placePlayers(const Value& players, int width, int height);

private:
    void dropPlayers();
    std::vector<ObjectRef> players_;
};

// Asks to enter the light temple and to leave it.
void SendLightTempleEnter();
void SendLightTempleLeave();
// Asks to join the quiz and to leave it.
void SendQuizJoin();
void SendQuizLeave();

}  // namespace rpg
