#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "engine/scene/Actor.h"
#include "launch/framework/Class.h"

namespace rpg::ui {
class ActorViewer;
class Control;
}  // namespace rpg::ui

namespace rpg {

// Effects by id: the effect's model is "effect_" followed by its id.
namespace effectIndex {
inline constexpr int FightStart = 1;
inline constexpr int ClickMap = 2;
inline constexpr int LevelUp = 3;
// The marker over the chapter map's stage to play now.
inline constexpr int CampaignThumb = 4;
// A model vanishing (the failed invite's target).
inline constexpr int Death = 5;
// The footprints of the sacrifice circle's levels 5 to 10 (their models in `EffectConfig`).
inline constexpr int TracePrint5 = 50;
inline constexpr int TracePrint6 = 51;
inline constexpr int TracePrint7 = 52;
inline constexpr int TracePrint8 = 53;
inline constexpr int TracePrint9 = 54;
inline constexpr int TracePrint10 = 55;
// The id of an entry by its name ("TracePrint7"), or 0 for a name that is no entry.
int byName(const std::string& name);
}  // namespace effectIndex

// The commands actors take through doCommand; the windows that answer them install the handlers.
namespace ActorCommand {
inline constexpr std::string_view AddChatBubble = "AddChatBubble";
inline constexpr std::string_view SetLTIconRD = "SetLTIconRD";
}  // namespace ActorCommand

// The wait, in milliseconds, between a walk order and the first step.
inline constexpr int64_t MOVE_DELAY_TIME = 200;

// A listener of an actor's notices: the handler is called with the listening object and the
// notice ("end" when a played action is over); it is skipped once that object is gone.
struct AnimListener {
    Object* self_index = nullptr;
    std::function<void(Object* self, const std::string& notice)> function_index;
};

// The game-logic layer's actor: one actor of the scene, made with the class model and gone with
// its `delete`, which takes it off the map and out of its viewer at once.
class SceneActor : public Object {
    RPG_CLASS(SceneActor)
public:
    void init(Args&);
    void destory();

    scene::Actor& actor() { return *actor_; }
    const scene::Actor& actor() const { return *actor_; }

    int64_t getId() const { return actor_->id(); }
    const std::string& getName() const { return actor_->name(); }
    void setName(std::string name) { actor_->setName(std::move(name)); }
    // The foot point on the map, in map points.
    std::pair<float, float> getMapXY() const { return {actor_->mapXY().x, actor_->mapXY().y}; }
    void setMapXY(float x, float y) { actor_->setMapXY(x, y); }
    void setVisible(bool visible) { actor_->setVisible(visible); }
    bool isVisible() const { return actor_->isVisible(); }
    void setDirection(int direction) { actor_->setDirection(direction); }
    void setDir(int direction) { setDirection(direction); }
    // Puts the actor on the centre of a map cell.
    void setCellXY(int x, int y) { actor_->setCell(x, y); }
    void enterMap() { actor_->enterMap(); }
    void leaveMap() { actor_->leaveMap(); }

    bool loadModel(const std::string& model) { return actor_->loadModel(model); }
    void changeAction(const std::string& action, float speed = 1, bool loop = false) {
        actor_->changeAction(action, speed, loop);
    }
    void changeActionWithIndex(int index, float speed = 1, bool loop = false) {
        actor_->changeActionWithIndex(index, speed, loop);
    }
    int addAnimListener(const AnimListener& record);
    void removeAnimListener(int id) { actor_->removeAnimListener(id); }

    void enterViewer(ui::ActorViewer* viewer) { actor_->enterViewer(viewer); }
    void leaveViewer(ui::ActorViewer* viewer) { actor_->leaveViewer(viewer); }
    void setViewerPos(float x, float y) { actor_->setViewerPos(x, y); }
    // The foot point inside the viewer, from its centre (the name the model windows call).
    void setPositionXY(float x, float y) { setViewerPos(x, y); }
    // The size the model is drawn at in a viewer (1 its own).
    void setScale(float scale) { scale_ = scale; }
    float getScale() const { return scale_; }

    // The window that follows the actor on the screen; overhead windows take it as root window.
    ui::Control* getAnchorWindow() { return actor_->anchorWindow(); }
    bool doCommand(std::string_view command, const Value& args = Value()) {
        return actor_->doCommand(std::string(command), args);
    }

    // The windows the actor carries above or below it, by kind ("CharacterUpperFrame", ...): the
    // window layer makes them and hands them over; the actor deletes them with itself.
    Object* getFrame(const std::string& kind) const;
    void setFrame(const std::string& kind, Object* window);

protected:
    virtual scene::ActorKind actorKind() const { return scene::ActorKind::Model; }

private:
    std::unique_ptr<scene::Actor> actor_;
    std::map<std::string, ObjectRef, std::less<>> frames_;
    float scale_ = 1;
};

// The game-logic actor behind an engine actor (a command handler's actor), or null.
SceneActor* sceneActorOf(scene::Actor& actor);

// A player's actor: another player on the map, or a model shown in a viewer (the pet screen's
// stage, the cut-scene bust in review mode, the wing looks).
class Player : public SceneActor {
    RPG_CLASS(Player)
public:
    // The player's property record as the server sends it (`id`, `name`, `level`, `body`,
    // `VipLevel`, `status`, ...), nil before one was set; getProperty reads one field of it.
    virtual Value getPropertyInfo() const { return properties_; }
    Value getProperty(const std::string& name) const { return getPropertyInfo().get(name); }
    // Keeps a copy of the record; a numeric `id` and a text `name` become the actor's own.
    void setPropertyInfo(const Value& record);

    // The wing model the actor wears over its body model: a model name, or a wing model id, of which
    // 0 is no wing.
    void setWing(const std::string& model) { actor().setWing(model); }
    void setWing(int64_t modelId) { setWing(modelId == 0 ? std::string() : std::to_string(modelId)); }
    const std::string& getWing() const { return actor().wing(); }

protected:
    scene::ActorKind actorKind() const override { return scene::ActorKind::Player; }

private:
    Value properties_;
};

// A pet's model shown in a viewer (the bag's mascot): `new()`, then its model and action.
class Pet : public SceneActor {
    RPG_CLASS(Pet)
};

// An effect by its id, made with `new(id)`: it takes the effect's model ("effect_" and the id); made
// with `new(model)` from a model name, it takes that model and has no id.
class Effect : public SceneActor {
    RPG_CLASS(Effect)
public:
    void init(Args& args);
    int getEffectIndex() const { return index_; }

protected:
    scene::ActorKind actorKind() const override { return scene::ActorKind::Effect; }

private:
    int index_ = 0;
};

// An NPC on the map.
class NpcActor : public SceneActor {
    RPG_CLASS(NpcActor)
public:
    int64_t getEntryId() const { return entry_; }
    void setEntryId(int64_t entry) { entry_ = entry; }

protected:
    scene::ActorKind actorKind() const override { return scene::ActorKind::Npc; }

private:
    int64_t entry_ = 0;
};

// A fighter of the battle: its combat id, side, formation position, properties, health and rage,
// as the battle logic sets them.
class FightActor : public SceneActor {
    RPG_CLASS(FightActor)
public:
    int64_t getCombatId() const { return getId(); }
    void setCombatId(int64_t id) { actor().setId(id); }
    int getSide() const { return side_; }
    int getPos() const { return pos_; }
    void setPlace(int side, int pos) { side_ = side, pos_ = pos; }
    Value getProperty(const std::string& name) const;
    void setProperty(const std::string& name, const Value& value);
    // (current, total).
    std::pair<int64_t, int64_t> getHP() const { return hp_; }
    std::pair<int64_t, int64_t> getRP() const { return rp_; }
    void setHP(int64_t current, int64_t total) { hp_ = {current, total}; }
    void setRP(int64_t current, int64_t total) { rp_ = {current, total}; }
    bool isRpFull() const { return rp_.second > 0 && rp_.first >= rp_.second; }
    bool isDeadState() const { return dead_; }
    void setDeadState(bool dead) { dead_ = dead; }

protected:
    scene::ActorKind actorKind() const override { return scene::ActorKind::Fighter; }

private:
    int side_ = 0;
    int pos_ = 0;
    Value properties_ = Value::table();
    std::pair<int64_t, int64_t> hp_{0, 0};
    std::pair<int64_t, int64_t> rp_{0, 0};
    bool dead_ = false;
};

// The hero's actor. It keeps the orders it was given ("moveStop", "Command_Move x y"), the last
// hundred, so that tests and the debug console can tell what stopped or moved the hero.
class HeroActor : public Player {
    RPG_CLASS(HeroActor)
public:
    struct Cell {
        int x = 0;
        int y = 0;
    };

    void init(Args&);
    void destory();
    // The hero's record (the role's, GetHeroPropertyInfo), not one of its own.
    Value getPropertyInfo() const override;

    // Ends the walk under way, if any, where the hero stands (and its follow pet with it).
    void moveStop();
    // Walks to a map cell, `delayMs` after the order.
    void moveToCell(int x, int y, int64_t delayMs);
    // Walks to a map cell at once, in a straight line (a cell off the map ends at its edge).
    void wantToGoByCell(int x, int y);

    // The pet that follows the hero, or null. setFollowPet makes it with a model (replacing the one
    // there was) one cell beside the hero, on the map while the hero is; from then on it walks where
    // the hero is ordered to walk, to the cell beside, and stops with it. Each is placed, shown and
    // turned on its own. An empty model removes the pet.
    Pet* getFollowPet() const;
    Pet* setFollowPet(const std::string& model);
    // Puts the follow pet beside the hero and, when the hero is on the map, on the map (a map entry).
    void placeFollowPet();
    Cell getCell() const;
    void setCell(int x, int y) { actor().setCell(x, y); }
    const std::vector<std::string>& orders() const { return orders_; }
    // The kind of space the hero stands in ("DAILY" inside the sky-tower dungeon, "" on the map), as
    // the server tells it (tests set it directly).
    const std::string& getHeroSpace() const { return heroSpace_; }
    void setHeroSpace(std::string space) { heroSpace_ = std::move(space); }

protected:
    scene::ActorKind actorKind() const override { return scene::ActorKind::Hero; }

private:
    void note(std::string order);
    void walk(int x, int y, int64_t delayMs);
    std::vector<std::string> orders_;
    std::string heroSpace_;
    ObjectRef followPet_;
};

// Where the follow pet stands from the hero, in cells.
inline constexpr int kFollowPetCellX = -1;
inline constexpr int kFollowPetCellY = 0;

// The hero's actor, or null while the layer has not defined it.
HeroActor* GetHero();
// Orders the hero to walk to a map cell, after `delayMs` (MOVE_DELAY_TIME where the caller gives it).
void Command_Move(int x, int y, int64_t delayMs = 0);

}  // namespace rpg
