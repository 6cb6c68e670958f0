/*
 * Ties the game's scene objects to the engine's actors: a SceneActor creates and owns its
 * scene::Actor, which points back to it as owner. On top of that come effects, property tables for
 * fighters and players, and the hero with a follow pet. The hero's move orders are noted, then
 * carried out by its actor and repeated for the pet at a fixed cell offset. Windows and the pet
 * are held through ObjectRef, so they are looked up again at each use and may be gone.
 */
#include "game/logic/scene/SceneActors.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/logic/TableUtil.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

namespace {
// Ids of actors whose id no server gave (models in viewers, effects): negative, so they never meet
// a player's or a fighter's id.
int64_t localActorId() {
    // Counts down before returning: the first actor gets -1, the next -2.
    static int64_t next = 0;
    return --next;
}

constexpr size_t kOrdersKept = 100;
}  // namespace

// The owner set here is what sceneActorOf later reads to get from an engine actor back to its game
// object.
void SceneActor::init(Args&) {
    actor_ = std::make_unique<scene::Actor>(actorKind(), localActorId());
    actor_->setOwner(this);
}

void SceneActor::destory() {
    // The windows first: they hang on the anchor window the detach releases.
    auto frames = std::move(frames_);
    // Emptied before the deletions, so a getFrame during them finds no window that is on its way
    // out; a moved-from map is not guaranteed to be empty.
    frames_.clear();
    for (auto& [kind, ref] : frames)
        if (Object* window = ref.get()) Delete(window);
    if (actor_) actor_->detach();
}

Object* SceneActor::getFrame(const std::string& kind) const {
    auto it = frames_.find(kind);
    return it == frames_.end() ? nullptr : it->second.get();
}

// Replacing a window deletes the old one, but setting the same window again must not. A null
// window deletes the old one and leaves an empty entry, which getFrame reports as null.
void SceneActor::setFrame(const std::string& kind, Object* window) {
    if (Object* old = getFrame(kind); old && old != window) Delete(old);
    frames_[kind] = ObjectRef(window);
}

// Null when the actor's owner is not a SceneActor.
SceneActor* sceneActorOf(scene::Actor& actor) { return dynamic_cast<SceneActor*>(actor.owner()); }

int SceneActor::addAnimListener(const AnimListener& record) {
    if (!record.function_index) return 0;
    ObjectRef owner(record.self_index);
    // An empty reference alone cannot tell a listener that never had an owner from one whose owner
    // is deleted. The first must still be called, with null; the second must not.
    const bool hasOwner = record.self_index != nullptr;
    auto handler = record.function_index;
    return actor_->addAnimListener([owner, hasOwner, handler](scene::Actor&, const std::string& notice) {
        // A window deleted without taking its listener back hears nothing more.
        if (hasOwner && !owner.get()) return;
        handler(owner.get(), notice);
    });
}

// A text argument is the model's own name and leaves the index at 0. A number picks a numbered
// model: 7 loads "effect_7", and no argument loads "effect_0".
void Effect::init(Args& args) {
    if (!args.empty() && args[0].isText()) {
        index_ = 0;
        loadModel(args[0].text());
        return;
    }
    index_ = args.empty() ? 0 : static_cast<int>(args[0].toInteger());
    loadModel("effect_" + std::to_string(index_));
}

// Names match exactly, including case; 0 means the name is unknown.
int effectIndex::byName(const std::string& name) {
    static const std::pair<const char*, int> entries[] = {
        {"FightStart", FightStart},   {"ClickMap", ClickMap},       {"LevelUp", LevelUp},
        {"CampaignThumb", CampaignThumb}, {"Death", Death},          {"TracePrint5", TracePrint5},
        {"TracePrint6", TracePrint6}, {"TracePrint7", TracePrint7}, {"TracePrint8", TracePrint8},
        {"TracePrint9", TracePrint9}, {"TracePrint10", TracePrint10}};
    for (const auto& [entry, id] : entries)
        if (name == entry) return id;
    return 0;
}

Value FightActor::getProperty(const std::string& name) const { return properties_[name]; }

void FightActor::setProperty(const std::string& name, const Value& value) { properties_.set(name, value); }

// The copy keeps later setProperty calls out of the caller's table, though nested tables stay
// shared. A record that is no table clears the properties. The actor's id and name change only
// when the record holds a number and a text for them; otherwise the earlier ones stay.
void Player::setPropertyInfo(const Value& record) {
    properties_ = record.isTable() ? table_util::shallowCopy(record) : Value();
    if (const Value id = properties_.get("id"); id.isNumber()) actor().setId(id.toInteger());
    if (const Value name = properties_.get("name"); name.isText()) setName(name.text());
}

void HeroActor::init(Args&) {
    orders_.clear();
    followPet_ = ObjectRef();
}

void HeroActor::destory() {
    if (Pet* pet = getFollowPet()) Delete(pet);
    followPet_ = ObjectRef();
}

Value HeroActor::getPropertyInfo() const { return GetHeroPropertyInfo(); }

// Keeps the latest 100 orders: the 101st pushes out the first.
void HeroActor::note(std::string order) {
    if (orders_.size() >= kOrdersKept) orders_.erase(orders_.begin());
    orders_.push_back(std::move(order));
}

void HeroActor::moveStop() {
    note("moveStop");
    actor().moveStop();
    if (Pet* pet = getFollowPet()) pet->actor().moveStop();
}

// The pet takes the hero's speed before it starts and the same delay, so both set off together and
// keep pace.
void HeroActor::walk(int x, int y, int64_t delayMs) {
    actor().moveTo({x, y}, delayMs);
    if (Pet* pet = getFollowPet()) {
        // The walk's own target: a cell off the map was brought to its edge.
        const scene::Cell to = actor().moveTarget();
        pet->actor().setSpeed(actor().speed());
        pet->actor().moveTo({to.x + kFollowPetCellX, to.y + kFollowPetCellY}, delayMs);
    }
}

void HeroActor::moveToCell(int x, int y, int64_t delayMs) {
    note("Command_Move " + std::to_string(x) + " " + std::to_string(y));
    walk(x, y, delayMs);
}

// Differs from moveToCell in the noted text and in having no delay.
void HeroActor::wantToGoByCell(int x, int y) {
    note("wantToGoByCell " + std::to_string(x) + " " + std::to_string(y));
    walk(x, y, 0);
}

// The cast relies on setFollowPet storing nothing but a Pet. A retired pet counts as none, so
// callers never give it orders.
Pet* HeroActor::getFollowPet() const {
    auto* pet = static_cast<Pet*>(followPet_.get());
    return pet && !pet->isRetired() ? pet : nullptr;
}

// An empty model just removes the pet. Otherwise the old pet goes first, and the new one has its
// model loaded before it is placed.
Pet* HeroActor::setFollowPet(const std::string& model) {
    if (Pet* old = getFollowPet()) Delete(old);
    followPet_ = ObjectRef();
    if (model.empty()) return nullptr;
    Pet* pet = Pet::New();
    pet->loadModel(model);
    followPet_ = ObjectRef(pet);
    placeFollowPet();
    return pet;
}

void HeroActor::placeFollowPet() {
    Pet* pet = getFollowPet();
    if (!pet) return;
    scene::Cell at = actor().cell();
    at.x += kFollowPetCellX;
    at.y += kFollowPetCellY;
    // Beside a hero at the map's edge, the pet stays on the map.
    const scene::Scene& map = scene::Scene::get();
    // A map without size is skipped, since clamp needs an upper bound no lower than 0. On a map 50
    // cells wide, x = 50 becomes 49.
    if (map.widthCells() > 0 && map.heightCells() > 0) {
        at.x = std::clamp(at.x, 0, map.widthCells() - 1);
        at.y = std::clamp(at.y, 0, map.heightCells() - 1);
    }
    // Stopped before it is moved, so that an earlier walk does not carry on from the new cell.
    pet->actor().moveStop();
    pet->setCellXY(at.x, at.y);
    pet->setDirection(actor().direction());
    if (actor().onMap()) pet->enterMap();
    else pet->leaveMap();
}

HeroActor::Cell HeroActor::getCell() const {
    scene::Cell c = actor().cell();
    return {c.x, c.y};
}

// The class is checked first, so getInstance is not called while there is no hero class; callers
// must expect null.
HeroActor* GetHero() { return HeroActor::Class() ? HeroActor::getInstance() : nullptr; }

void Command_Move(int x, int y, int64_t delayMs) {
    // Without a hero the order is dropped.
    if (HeroActor* hero = GetHero()) hero->moveToCell(x, y, delayMs);
}

}  // namespace rpg
