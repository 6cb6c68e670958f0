/*
 * Drives the scene for the game logic: camera, pause and player-visibility calls go straight to
 * the engine's scene, while players and fighters sit in reference lists that lookups filter on
 * each read. The free functions near the end forward to the shared manager instances. Entering a
 * map stops and places the hero before the hero and its pet go onto the map, and the event follows
 * last. Defining the classes releases old instances first and takes base classes before derived
 * ones.
 */
#include "game/logic/scene/SceneManagers.h"

#include "game/logic/scene/ActorServices.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/LayerClass.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
// The live objects of a list of references, of one class.
template <class T>
std::vector<T*> liveOf(const std::vector<ObjectRef>& refs) {
    // The cast is unchecked, so a list must hold objects of T alone; the typed add methods see to
    // that. A retired object is skipped even while its reference still resolves, and list order is
    // kept.
    std::vector<T*> out;
    for (const ObjectRef& r : refs)
        if (auto* o = static_cast<T*>(r.get()); o && !o->isRetired()) out.push_back(o);
    return out;
}

void addOnce(std::vector<ObjectRef>& refs, Object* o) {
    if (!o) return;
    // Gone references are purged here, on adding; reads merely skip them. Adding B to [A, gone, B]
    // leaves [A, B], with B in its old place.
    refs.erase(std::remove_if(refs.begin(), refs.end(), [](const ObjectRef& r) { return !r.get(); }), refs.end());
    ObjectRef ref(o);
    if (std::find(refs.begin(), refs.end(), ref) == refs.end()) refs.push_back(ref);
}
}  // namespace

// ---- SceneManager

void SceneManager::setActorsPause(bool paused) { scene::Scene::get().setActorsPause(paused); }

void SceneManager::cameraLinkActor(SceneActor* actor) {
    scene::Scene::get().cameraLinkActor(actor ? &actor->actor() : nullptr);
}

void SceneManager::cameraUnLinkActor() { scene::Scene::get().cameraUnLinkActor(); }

std::pair<float, float> SceneManager::mapXYtoSceenXY(float x, float y) const {
    ui::Point p = scene::Scene::get().mapToScreen({x, y});
    return {p.x, p.y};
}

// ---- EffectManager

Effect* EffectManager::createEffect(int id) {
    Effect* effect = Effect::New(id);
    // New has already given the effect its model, so index 0 can pick that model's first action
    // here.
    effect->changeActionWithIndex(0, 1, false);
    return effect;
}

// ---- ActorManager

void ActorManager::addPlayer(Player* player) { addOnce(players_, player); }

Player* ActorManager::getPlayer(int64_t roleId) const {
    for (Player* p : liveOf<Player>(players_))
        if (p->getId() == roleId) return p;
    return nullptr;
}

std::vector<Player*> ActorManager::getPlayerList() const { return liveOf<Player>(players_); }

void ActorManager::addFightActor(FightActor* fighter) { addOnce(fighters_, fighter); }

FightActor* ActorManager::getFightActor(int64_t combatId) const {
    for (FightActor* f : liveOf<FightActor>(fighters_))
        if (f->getCombatId() == combatId) return f;
    return nullptr;
}

std::vector<FightActor*> ActorManager::getFightActorList() const { return liveOf<FightActor>(fighters_); }

// The dead state is not looked at, so a fighter marked dead is still found at its place.
FightActor* ActorManager::getFightActorByPos(int side, int pos) const {
    for (FightActor* f : liveOf<FightActor>(fighters_))
        if (f->getSide() == side && f->getPos() == pos) return f;
    return nullptr;
}

bool ActorManager::isActorInBlackList(int64_t combatId) const {
    return std::find(blackList_.begin(), blackList_.end(), combatId) != blackList_.end();
}

bool ActorManager::getShowPlayerStatus() const { return scene::Scene::get().showPlayers(); }

void ActorManager::setShowPlayerStatus(bool show) { scene::Scene::get().setShowPlayers(show); }

Value ActorManager::getNpcRefWithEntryId(int64_t entry) const { return GetDataRow("NpcConfig", entry); }

// ---- MapSystem

void MapSystem::clearState() {
    mapId_ = 0;
    crossServer_ = false;
}

bool IsCrossServer() { return MapSystem::getInstance()->isCrossServer(); }

void MapSystem::enterMap(int mapId, int widthCells, int heightCells, int heroX, int heroY) {
    // Set before the event fires, so a handler that asks getMapId gets the new map.
    mapId_ = mapId;
    scene::Scene::get().enterMap(mapId, widthCells, heightCells);
    if (HeroActor* hero = GetHero()) {
        // Stops the engine actor directly, not through HeroActor::moveStop, so that an old walk
        // does not carry on from the new cell.
        hero->actor().moveStop();
        hero->setCell(heroX, heroY);
        hero->enterMap();
        // Comes after setCell and enterMap because the pet's place and its presence on the map
        // both follow the hero's.
        hero->placeFollowPet();
    }
    FireEvent(EventDefine::HERO_ENTER_MAP, Value::record({{"mapId", mapId}}));
}

// ---- lookups

FightActor* GetFightActor(int64_t combatId) { return ActorManager::getInstance()->getFightActor(combatId); }
std::vector<FightActor*> GetFightActorList() { return ActorManager::getInstance()->getFightActorList(); }

FightActor* GetFightActorByPos(int side, int pos) { return ActorManager::getInstance()->getFightActorByPos(side, pos); }

bool IsActorInBlackList(int64_t combatId) { return ActorManager::getInstance()->isActorInBlackList(combatId); }

void defineSceneClasses() {
    HeroActor::releaseInstance();
    SceneManager::releaseInstance();
    EffectManager::releaseInstance();
    ActorManager::releaseInstance();
    // Parents come first: SceneActor::Class() is handed to its subclasses, and Player must be
    // redefined before HeroActor takes it as parent.
    redefine<SceneActor>(nullptr);
    redefine<Player>(SceneActor::Class());
    redefine<Effect>(SceneActor::Class());
    redefine<Pet>(SceneActor::Class());
    redefine<NpcActor>(SceneActor::Class());
    redefine<FightActor>(SceneActor::Class());
    redefine<HeroActor>(Player::Class());
    redefine<SceneManager>(nullptr);
    redefine<EffectManager>(nullptr);
    redefine<ActorManager>(nullptr);
}

}  // namespace rpg
