#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/scene/Actor.h"
#include "engine/ui/Types.h"

namespace rpg::ui {
class Control;
}

namespace rpg::scene {

// Points a map cell is wide and high.
inline constexpr float kCellSize = 32;

// The actions of the models by model name, each with its duration at its own pace.
class ModelSet {
public:
    struct Action {
        std::string name;
        int64_t ms = 0;
    };
    void define(const std::string& model, std::vector<Action> actions) { models_[model] = std::move(actions); }
    // The actions of a model, or null for a model the set does not know.
    const std::vector<Action>* find(const std::string& model) const;
    void clear() { models_.clear(); }

private:
    std::map<std::string, std::vector<Action>, std::less<>> models_;
};

// The map and actor layer of one engine: the map shown (its id and size in cells), the camera, every
// live actor, the switches that pause actors and hide other players, the model set and the handlers
// of actor commands. Made on first use and kept by one of the engine's frame stages, which advances
// the actors (walks, actions, anchor windows) every frame, so it lives as long as its engine.
class Scene {
public:
    using CommandHandler = std::function<void(Actor& actor, const Value& args)>;

    // The scene of the current engine, made on first use.
    static Scene& get();
    // The scene of the current engine, or null while none was made (drawing asks this way, so a
    // snapshot makes no scene).
    static Scene* find();

    // ---- the map
    // Shows a map: its id and size in cells. The camera goes to the map's top-left corner.
    void enterMap(int mapId, int widthCells, int heightCells);
    int mapId() const { return mapId_; }
    int widthCells() const { return widthCells_; }
    int heightCells() const { return heightCells_; }
    // The centre of a cell in map points, and the cell of a map point.
    static ui::Point cellCentre(Cell c);
    static Cell cellAt(ui::Point p);
    // The camera: the map point shown at the screen's top-left corner.
    void setCamera(float x, float y) { camera_ = {x, y}; }
    ui::Point camera() const { return camera_; }
    ui::Point mapToScreen(ui::Point p) const { return {p.x - camera_.x, p.y - camera_.y}; }
    // Links the camera to an actor: from then on every frame, after the actors have moved, the camera
    // puts the actor's foot point at the screen's centre as far as the map's edges let it. Unlinking
    // leaves the camera where it stands; a freed actor unlinks it. Nothing is linked at first.
    void cameraLinkActor(Actor* actor);
    void cameraUnLinkActor() { cameraActor_ = ObjectRef(); }
    Actor* cameraActor() const;

    // ---- actors
    // The actor of that kind and id on the map, or null.
    Actor* findActor(ActorKind kind, int64_t id) const;
    // The actors on the map, in the order they entered it.
    std::vector<Actor*> mapActors() const;
    // The actor shown in a viewer, or null.
    Actor* actorInViewer(const ui::Control* viewer) const;
    // Every live actor: on the map, in a viewer or neither.
    size_t actorCount() const { return actors_.size(); }

    // While paused, actors neither walk nor play on.
    void setActorsPause(bool paused) { paused_ = paused; }
    bool actorsPaused() const { return paused_; }
    // Whether other players' actors show on the map.
    void setShowPlayers(bool show);
    bool showPlayers() const { return showPlayers_; }

    ModelSet& models() { return models_; }
    void setCommandHandler(const std::string& command, CommandHandler handler);
    const CommandHandler* commandHandler(const std::string& command) const;

    // The scene's window in the root window: the parent of the anchor windows, on the bottom layer,
    // letting touches through. Made on first use.
    ui::Control* window();

    // Frame stage.
    void advance(int64_t micros);

    // Used by actors.
    void add(Actor* actor);
    void remove(Actor* actor);
    void enteredMap(Actor* actor);
    void leftMap(Actor* actor);
    static std::shared_ptr<Scene> current();

private:
    Scene() = default;
    friend struct SceneAccess;

    int mapId_ = 0;
    int widthCells_ = 0;
    int heightCells_ = 0;
    // Moves the camera after its linked actor, and the anchors with it.
    void followCamera();

    ui::Point camera_;
    ObjectRef cameraActor_;
    std::vector<Actor*> actors_;
    std::vector<Actor*> onMap_;
    // A hash of what the renderer draws of the map layer (see advance).
    uint64_t lookKey() const;
    uint64_t lastLookKey_ = 0;
    bool paused_ = false;
    bool showPlayers_ = true;
    ModelSet models_;
    std::map<std::string, CommandHandler, std::less<>> commands_;
    ObjectRef window_;
};

}  // namespace rpg::scene
