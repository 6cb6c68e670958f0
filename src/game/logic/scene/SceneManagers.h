#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"
#include "game/logic/scene/SceneActors.h"

namespace rpg {

// The scene as the game logic drives it: the actors' pause, the camera and the map-to-screen mapping.
class SceneManager : public Object {
    RPG_CLASS(SceneManager)
public:
    // Pauses (true) or resumes (false) every actor's walk and actions.
    void setActorsPause(bool paused);
    // The screen point of a map point.
    std::pair<float, float> mapXYtoSceenXY(float x, float y) const;
    // The camera follows an actor on the map (keeping it at the screen's centre within the map), or
    // stops following and stays where it stands. Nothing is followed until a caller links one.
    void cameraLinkActor(SceneActor* actor);
    void cameraUnLinkActor();
};

// Makes effects by id.
class EffectManager : public Object {
    RPG_CLASS(EffectManager)
public:
    // A new effect of that id playing its model's first action once; its "end" notice comes when
    // that action is over. The caller deletes it.
    Effect* createEffect(int id);
};

// The actors of the map and of the battle: other players, NPCs and fighters (the hero is
// GetHero()'s), the show-players switch and the NPCs' config rows. It holds references: an actor
// deleted by its owner drops out of every list.
class ActorManager : public Object {
    RPG_CLASS(ActorManager)
public:
    void addPlayer(Player* player);
    // The actor of another player on the map by role id, or null.
    Player* getPlayer(int64_t roleId) const;
    std::vector<Player*> getPlayerList() const;

    void addFightActor(FightActor* fighter);
    void clearFightActors() { fighters_.clear(); }
    FightActor* getFightActor(int64_t combatId) const;
    FightActor* getFightActorByPos(int side, int pos) const;
    // The fighters of the battle standing now, in the order they were placed.
    std::vector<FightActor*> getFightActorList() const;
    // Fighters the wing-skill picker must not offer.
    void setActorBlackList(std::vector<int64_t> combatIds) { blackList_ = std::move(combatIds); }
    bool isActorInBlackList(int64_t combatId) const;

    // Whether other players show on the map (the system settings' switch).
    bool getShowPlayerStatus() const;
    void setShowPlayerStatus(bool show);

    // The row of the NPC table for an NPC's entry id, or nil.
    Value getNpcRefWithEntryId(int64_t entry) const;
    // An NPC's name by its entry id, or the empty text.
    std::string getNpcNameWithEntryId(int64_t entry) const { return getNpcRefWithEntryId(entry)["name"].text(); }

    // Another player's pets of one battle queue as the player card fetched them: first the pet
    // records in line-up order (an empty list when none), then the player's magic-stone levels by
    // stone kind. SetPalyInfo replaces both; a nil for either keeps an empty table.
    std::pair<Value, Value> GetPlayerInfo() const { return {playerPets_, playerStones_}; }
    void SetPalyInfo(const Value& pets, const Value& stoneLevels) {
        playerPets_ = pets.isTable() ? pets : Value::table();
        playerStones_ = stoneLevels.isTable() ? stoneLevels : Value::table();
    }

private:
    Value playerPets_ = Value::table();
    Value playerStones_ = Value::table();
    std::vector<ObjectRef> players_;
    std::vector<ObjectRef> fighters_;
    std::vector<int64_t> blackList_;
};

// The map the hero stands on.
class MapSystem : public GameSystem {
    RPG_CLASS(MapSystem)
public:
    void clearState() override;
    int getMapId() const { return mapId_; }
    // Shows a map of that size in cells, puts the hero on it at a cell, and fires HERO_ENTER_MAP.
    void enterMap(int mapId, int widthCells, int heightCells, int heroX, int heroY);
    // Whether the map stood on belongs to a cross-server play (the server tells; tests set it).
    bool isCrossServer() const { return crossServer_; }
    void setCrossServer(bool on) { crossServer_ = on; }

private:
    int mapId_ = 0;
    bool crossServer_ = false;
};

// Whether the hero stands on a cross-server map.
bool IsCrossServer();

// The fighter of the battle with that combat id, or at that place (side, position 1 to 7), or null.
FightActor* GetFightActor(int64_t combatId);
FightActor* GetFightActorByPos(int side, int pos);
std::vector<FightActor*> GetFightActorList();
bool IsActorInBlackList(int64_t combatId);

// Defines the scene's classes anew (the layer's start runs it), releasing the managers and the hero
// of an earlier start.
void defineSceneClasses();

}  // namespace rpg
