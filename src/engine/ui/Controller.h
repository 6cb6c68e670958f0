#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Control.h"

namespace rpg::ui {

// Movement curves of the position controller; p is the elapsed fraction of the time, 0 to 1.
enum class MoveType {
    Linear = 0,      // p
    Inertial = 1,    // 1 - (1 - p)^2: fast start, slowing to a stop
    Accelerate = 2,  // p^2
    Smooth = 3,      // p^2 (3 - 2p): slow start and end
    // The caller's own: each step fires ControllerCalculate and the window goes where a handler
    // says (linear where none answers).
    Custom = 4,
    Slowed = 5,      // 1 - (1 - p)^3: faster start than inertial, a longer slow end
};
// "linear", "inertional" (and "inertial"), "accelerate", "smooth", "custom", "slowed"; anything else
// is linear.
MoveType moveTypeByName(std::string_view name);
double moveCurve(MoveType type, double p);

// What a position controller moves: the plain position (frame) or the alignment offsets (aligned).
enum class MoveXYType { Frame = 0, Aligned = 1 };

// An animation of one window over a time. A controller starts when the manager takes it (or its
// sequence reaches it): it applies its start value at once; from the next frame on each frame adds
// the frame's time, the value follows its curve, and at the end it takes the exact end value and
// fires ControllerFinish with {window, controller, id}.
class Controller : public Object, public EventSource {
public:
    enum class Kind { Position, Alpha, Rotation, Scale, Size, Time, Sequence };

    Controller(Kind kind, Control* window, double ms);
    Kind kind() const { return kind_; }
    const char* kindName() const;
    Control* window() const;
    int64_t durationMicros() const { return duration_; }
    int64_t elapsedMicros() const { return elapsed_; }
    bool isStarted() const { return started_; }
    bool isFinished() const { return finished_; }
    int64_t id() const { return id_; }

    // Takes the start values from the window (the position controller puts the window at its start).
    virtual void start();
    // Adds time; returns the time left over after the end (>= 0) once finished, or -1 while running.
    virtual int64_t advance(int64_t micros);
    // Fires the finish event (the manager calls it after taking the controller off).
    void fireFinish();

    // Used by the manager: a removed controller stops where it is and never fires its finish.
    void setId(int64_t id) { id_ = id; }
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    // Whether a manager runs it now: the manager refuses it a second time without searching.
    bool isManaged() const { return managed_; }
    void setManaged(bool on) { managed_ = on; }

protected:
    double progress() const { return duration_ > 0 ? std::min(1.0, double(elapsed_) / double(duration_)) : 1.0; }
    virtual void apply(double p) {}

    Kind kind_;
    ObjectRef window_;
    int64_t duration_;
    int64_t elapsed_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
    bool managed_ = false;
    int64_t id_ = 0;
};

class PositionController : public Controller {
public:
    PositionController(Control* window, MoveType type, double ms, Point start, Point dest, MoveXYType mode);
    void start() override;
    MoveType moveType() const { return type_; }
    MoveXYType mode() const { return mode_; }
    Point startPos() const { return start_; }
    Point destPos() const { return dest_; }
    // A pace of its own in place of the curve: the share of the way covered at the elapsed share of
    // the time (0 to 1). The start and the end stay exact; a pace that fails or gives no finite
    // number falls back to the curve for that frame.
    using Pace = std::function<double(double p)>;
    void setPace(Pace pace) { pace_ = std::move(pace); }
    bool hasPace() const { return static_cast<bool>(pace_); }

protected:
    void apply(double p) override;

private:
    double paced(double p) const;
    // The custom move type's step: the point a ControllerCalculate handler answers, or nothing.
    std::optional<Point> calculated(double p);

    Pace pace_;
    MoveType type_;
    Point start_, dest_;
    MoveXYType mode_;
};

// Fades to an alpha of 0 to 255, linearly.
class AlphaController : public Controller {
public:
    AlphaController(Control* window, float alpha, double ms) : Controller(Kind::Alpha, window, ms), to_(alpha) {}
    void start() override;

protected:
    void apply(double p) override;

private:
    float from_ = 255, to_;
};

// Turns by an angle (degrees, relative to the angle at the start), linearly.
class RotationController : public Controller {
public:
    RotationController(Control* window, float angle, double ms, bool aboutAnchor)
        : Controller(Kind::Rotation, window, ms), by_(angle), aboutAnchor_(aboutAnchor) {}
    void start() override;

protected:
    void apply(double p) override;

private:
    float from_ = 0, by_;
    bool aboutAnchor_;
};

// Scales to a factor, linearly.
class ScaleController : public Controller {
public:
    ScaleController(Control* window, float scale, double ms, bool aboutAnchor)
        : Controller(Kind::Scale, window, ms), to_(scale), aboutAnchor_(aboutAnchor) {}
    void start() override;

protected:
    void apply(double p) override;

private:
    float from_ = 1, to_;
    bool aboutAnchor_;
};

// Resizes to a width and height, linearly.
class SizeController : public Controller {
public:
    SizeController(Control* window, float w, float h, double ms) : Controller(Kind::Size, window, ms), to_{w, h} {}
    void start() override;

protected:
    void apply(double p) override;

private:
    Size from_, to_;
};

// A pure delay.
class TimeController : public Controller {
public:
    TimeController(Control* window, double ms) : Controller(Kind::Time, window, ms) {}
};

// Runs its controllers one after the other; time left over by one goes to the next in the same frame.
class SequenceController : public Controller {
public:
    explicit SequenceController(Control* window) : Controller(Kind::Sequence, window, 0) {}
    void add(std::shared_ptr<Controller> step);
    size_t stepCount() const { return steps_.size(); }
    size_t currentStep() const { return current_; }
    void start() override;
    int64_t advance(int64_t micros) override;

private:
    std::vector<std::shared_ptr<Controller>> steps_;
    size_t current_ = 0;
};

// The running controllers, by id, advanced once per frame by the frame loop.
class ControllerManager {
public:
    // Starts a controller on its window under an id. A controller already running is refused.
    bool add(std::shared_ptr<Controller> controller, int64_t id);
    // Removes a controller without firing its finish; false when the window has none of that id.
    bool remove(Control* window, int64_t id);
    void removeAll(Control* window);
    bool has(int64_t id) const { return running_.count(id) != 0; }
    std::shared_ptr<Controller> find(int64_t id) const;
    size_t size() const { return running_.size(); }
    size_t countOn(const Control* window) const;
    ~ControllerManager();
    // The running controllers by id, with the window each runs on (for checks, not the frame loop).
    struct Running {
        int64_t id;
        const Control* window;
        const Controller* controller;
    };
    std::vector<Running> running() const;
    void advance(int64_t micros, uint64_t frame);

private:
    struct Entry {
        std::shared_ptr<Controller> controller;
        Control* window;
        uint64_t skipFrame;  // the frame it was started in, when it started inside a frame
    };
    // Takes an entry off both indexes and the window's count; returns the controller.
    std::shared_ptr<Controller> take(std::map<int64_t, Entry>::iterator it);

    std::map<int64_t, Entry> running_;
    // The ids running on each window, so releasing a window costs its own controllers.
    std::unordered_map<const Control*, std::vector<int64_t>> byWindow_;
    uint64_t lastFrame_ = 0;
};

}  // namespace rpg::ui
