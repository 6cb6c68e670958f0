#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/Value.h"
#include "engine/ui/Types.h"

namespace rpg::ui {
class ActorViewer;
class Control;
}  // namespace rpg::ui

namespace rpg::scene {

class Scene;

enum class ActorKind { Hero, Player, Npc, Fighter, Model, Effect };
const char* actorKindName(ActorKind kind);

// A map cell: cells are kCellSize points square, counted from the map's top-left corner.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

// The box an actor takes on the screen: kBodyWidth wide and kBodyHeight tall, its bottom centre on
// the actor's foot point. The anchor window is that box.
inline constexpr float kBodyWidth = 80;
inline constexpr float kBodyHeight = 120;
// Walking speed in map points per second, unless set otherwise.
inline constexpr float kWalkSpeed = 160;

// One actor of the scene: the hero, another player, an NPC, a fighter, a model shown in a viewer or
// an effect. It stands at a map point, walks to cells, plays the actions of its model, and may show
// inside an actor viewer instead of on the map. The scene advances it every frame.
//
// An actor belongs to whoever made it. `detach()` (also run by the destructor) takes it off the map
// and out of its viewer, releases its anchor window and drops its listeners at once, so an actor
// removed from inside its own "end" notice is never advanced again. Its storage may be freed from
// inside its own notice only through the retire list, as the class model's delete does.
class Actor : public Object {
public:
    using AnimListener = std::function<void(Actor& actor, const std::string& notice)>;

    Actor(ActorKind kind, int64_t id, std::string name = {});
    ~Actor() override;

    ActorKind kind() const { return kind_; }
    int64_t id() const { return id_; }
    void setId(int64_t id) { id_ = id; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // ---- place on the map
    // Puts the actor on the map (drawn, advanced, found by the scene's lookups) or takes it off.
    void enterMap();
    void leaveMap();
    bool onMap() const { return onMap_; }
    void setMapXY(float x, float y);
    ui::Point mapXY() const { return pos_; }
    // The cell under the foot point; setCell puts the actor on the centre of a cell.
    Cell cell() const;
    void setCell(int x, int y);
    int direction() const { return direction_; }
    void setDirection(int direction) { direction_ = direction; }
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Whether the actor shows on the map now: on it, visible, and, for another player, while the
    // scene shows players.
    bool isShownOnMap() const;

    // ---- walking
    // Walks in a straight line to the centre of a cell, starting `delayMs` after the order; a new
    // order replaces the one under way.
    void moveTo(Cell target, int64_t delayMs = 0);
    // Ends the walk under way where the actor stands.
    void moveStop();
    bool isMoving() const { return moving_; }
    Cell moveTarget() const { return target_; }
    void setSpeed(float pointsPerSecond);
    float speed() const { return speed_; }

    // ---- model and actions
    // Takes a model by name; a model the scene's model set does not know is kept by name and has
    // actions of no duration. False for an empty name.
    bool loadModel(const std::string& model);
    const std::string& model() const { return model_; }
    // The wing model the actor wears over its own model, by name; empty for none.
    void setWing(std::string model) { wing_ = std::move(model); }
    const std::string& wing() const { return wing_; }
    // Plays an action of the model by name or by its place in the model's list (from 0), at a speed
    // (1 is the action's own pace; 0 or less counts as 1) once or looping. A play that is not
    // looping notifies "end" to the listeners once its time is over; one of no duration does so on
    // the next frame.
    void changeAction(const std::string& action, float speed = 1, bool loop = false);
    void changeActionWithIndex(int index, float speed = 1, bool loop = false);
    const std::string& action() const { return action_; }
    bool isActionPlaying() const { return playing_; }
    bool isActionLooping() const { return loop_; }
    // The pace the action plays at (1 its own).
    float actionSpeed() const { return actionSpeed_; }
    int64_t actionElapsedMs() const { return elapsed_ / 1000; }
    // Listeners get the notices of the actions ("end"); the id removes one again.
    int addAnimListener(AnimListener listener);
    void removeAnimListener(int id);
    size_t animListenerCount() const { return listeners_.size(); }

    // ---- viewers
    // Shows the actor inside an actor viewer (leaving the one it was in); leaveViewer takes it out
    // when it is in that viewer, and does nothing otherwise.
    void enterViewer(ui::ActorViewer* viewer);
    void leaveViewer(ui::ActorViewer* viewer);
    ui::ActorViewer* viewer() const;
    // The foot point inside the viewer, from the viewer's centre.
    void setViewerPos(float x, float y) { viewerPos_ = {x, y}; }
    ui::Point viewerPos() const { return viewerPos_; }

    // ---- overhead windows
    // The anchor window: a control in the scene's window that covers the actor's body box on the
    // screen and follows the actor every frame; windows above or below the actor align themselves
    // to it. Made on first use, shown while the actor is shown on the map.
    ui::Control* anchorWindow();
    // The body box on the screen (design points).
    ui::Rect screenBox() const;

    // ---- commands
    // Runs a named command through the handler the scene holds for that name; false (with an error
    // line) when none is installed.
    bool doCommand(const std::string& command, const Value& args = Value());
    // The object that made the actor (the game-logic layer's actor class), so that a command
    // handler reaches it; null once that object is gone.
    void setOwner(Object* owner) { owner_ = ObjectRef(owner); }
    Object* owner() const { return owner_.get(); }

    // Takes the actor off the map, out of its viewer and releases its anchor and listeners.
    void detach();
    bool isDetached() const { return detached_; }

    // Frame stage, called by the scene: `frame` is the number of the frame running. A paused actor
    // neither walks nor plays on; its anchor still follows it.
    void advance(int64_t micros, uint64_t frame, bool paused = false);

private:
    // The scene places the anchors again when its camera has followed an actor.
    friend class Scene;

    void startAction(const std::string& action, int64_t durationMs, float speed, bool loop);
    void notify(const std::string& notice);
    void placeAnchor();

    struct Listener {
        int id;
        AnimListener fn;
    };

    std::weak_ptr<Scene> scene_;
    ActorKind kind_;
    int64_t id_;
    std::string name_;
    bool onMap_ = false;
    bool visible_ = true;
    bool detached_ = false;
    ui::Point pos_;
    int direction_ = 0;

    bool moving_ = false;
    Cell target_;
    int64_t moveDelay_ = 0;  // microseconds left before the walk starts
    uint64_t moveFrame_ = 0;
    float speed_ = kWalkSpeed;

    std::string model_;
    std::string wing_;
    std::string action_;
    bool playing_ = false;
    bool loop_ = false;
    float actionSpeed_ = 1;
    int64_t duration_ = 0;  // microseconds at the pace played
    int64_t elapsed_ = 0;
    uint64_t actionFrame_ = 0;
    std::vector<Listener> listeners_;
    int nextListener_ = 1;

    ObjectRef viewer_;
    ui::Point viewerPos_;
    ObjectRef anchor_;
    ObjectRef owner_;
};

}  // namespace rpg::scene
