#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Controller.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/Widgets.h"

namespace rpg::ui {

// A press held this long without moving further than kLongDownSlop fires LongDown.
inline constexpr int64_t kLongDownMicros = 500'000;
inline constexpr float kLongDownSlop = 10;

// The widget system of one engine: the root window and its tree, the font, image and animation
// sets, the controller manager, and touch input with hit testing. One exists per engine; it is made
// on first use and lives as long as that engine.
class UiSystem {
public:
    // The system of the current engine, made on first use.
    static UiSystem& get();
    ~UiSystem();

    RootWindow* rootWindow() const { return root_; }
    FontSet& fonts() { return fonts_; }
    ImageSet& images() { return images_; }
    AnimSet& anims() { return anims_; }
    ControllerManager& controllers() { return controllers_; }

    // A new control of a type, not yet attached anywhere (release it, or add it to a parent).
    Control* createControl(ControlType type, const std::string& name);
    template <class T>
    T* create(ControlType type, const std::string& name) {
        return dynamic_cast<T*>(createControl(type, name));
    }
    // A new frame under `parent` (the root window when null).
    Control* createFrame(const std::string& name, Control* parent = nullptr);
    // Releases a frame (or any control) with everything under it.
    void releaseFrame(Control* frame);

    // Whether adding a child whose name a sibling already has is an error (the widget factory checks).
    void setCheckDuplicateNames(bool on) { checkNames_ = on; }
    bool checkDuplicateNames() const { return checkNames_; }

    // The input switch: while off, every touch and keypad key is ignored.
    void setInputEnabled(bool on);
    bool inputEnabled() const { return inputEnabled_; }

    // Touch input, in screen (design) coordinates. One finger at a time.
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    // A press and a release at one point.
    void tap(float x, float y);
    // A keypad key (the back key, a key of a hardware keyboard): the root window's RootKeyDown.
    void keyDown(int key);
    // The control a press at the point would reach, before the modal rule: visible, not passing
    // touches through, inside every clipping ancestor, topmost in hit order. Null for none.
    Control* hitTest(float x, float y) const;
    // The modal control that turns touches away now, or null.
    Control* activeModal() const;
    // Whether a press at the point would reach `control` or one of its descendants and be taken.
    bool canReach(const Control* control, float x, float y) const;
    // The position of the last press.
    Point lastPressPos() const { return lastPress_; }

    // Frame stage: controllers, long presses, animation boxes and scrolls.
    void advance(int64_t micros);

    // Controls whose tick() the frame loop calls while they are registered.
    void addTicker(Control* c);
    void removeTicker(Control* c);

    // Used by controls.
    uint64_t nextOrder() { return ++orderSeed_; }
    void modalChanged(Control* c);
    void onControlReleased(Control* c);
    size_t liveControls() const { return live_; }
    void countControl(int delta) { live_ += delta; }

private:
    UiSystem();
    Control* hitIn(Control* c, float x, float y, float ox, float oy, float s, const Rect& clip) const;
    bool allowedByModal(Control* target, Control* modal) const;
    Control* takerOf(Control* target, unsigned message) const;
    void fireRoot(UiEvent event, float x, float y);
    void dispatch(Control* c, UiEvent event, float x, float y);

    RootWindow* root_ = nullptr;
    FontSet fonts_;
    ImageSet images_;
    AnimSet anims_;
    ControllerManager controllers_;
    std::vector<Control*> modals_;
    std::vector<Control*> tickers_;
    bool checkNames_ = true;
    bool inputEnabled_ = true;
    uint64_t orderSeed_ = 0;
    size_t live_ = 0;

    struct Touch {
        bool active = false;
        bool ignored = false;       // began while input was off
        ObjectRef target;           // the control that took the press
        ObjectRef turnedAwayBy;     // the modal control that turned the press away
        Point start;
        int64_t held = 0;
        bool longFired = false;
        bool moved = false;
    } touch_;
    Point lastPress_;
    const void* engine_ = nullptr;
    friend struct UiSystemAccess;
};

}  // namespace rpg::ui
