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
// A finger that moves further than this from where it pressed starts a drag (the long-down slop).
inline constexpr float kDragSlop = kLongDownSlop;
// A page widget dragged at least this far sideways (in its own points) turns one page on release.
inline constexpr float kSwipeDistance = 60;
// A tap on the control tapped last, this soon after it and this close to it, is a double tap.
inline constexpr int64_t kDoubleTapMicros = 300'000;
inline constexpr float kDoubleTapSlop = 20;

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

    // The input switch (the engine view's): while off, every touch and keypad key is ignored.
    void setInputEnabled(bool on);
    bool inputEnabled() const { return inputEnabled_; }
    // The root window's own switches, one for touches and one for keypad keys. A press under way
    // when touches go off ends without a release, as with the input switch.
    void setTouchEnabled(bool on);
    bool touchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool on) { keypadEnabled_ = on; }
    bool keypadEnabled() const { return keypadEnabled_; }
    // Whether touches reach the toolkit now: both the input switch and the touch switch are on.
    bool touchesOn() const { return inputEnabled_ && touchEnabled_; }

    // The frame holding the activation (shown), or null. Control::setActivate sets it.
    Control* activeFrame() const;
    void setActiveFrame(Control* frame, bool on);

    // Focus: at most one edit box holds it. Each press that ends without a drag settles it: a
    // release on the box that took the press gives that box the focus when it takes it
    // (Edit::takesFocus), and any other release takes the focus away. The box that loses the focus
    // fires LoseFocus, also when it is hidden, disabled or made read only while it holds it; a
    // released box loses it without the event.
    Edit* focusedEdit() const;
    // Gives the focus to a box, or takes it away (null, or a box that takes no focus).
    void setFocus(Edit* edit);
    // Takes the focus away when `c` holds it or lies above the box that holds it.
    void focusLeaves(const Control* c);

    // Touch input, in screen (design) coordinates. One finger at a time: a press that comes while
    // another is under way first ends that one without a release (its drag, if any, is cancelled).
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
    // Whether a press has reached the toolkit since this system was made (lastPressPos is set).
    bool hasPressed() const { return pressed_; }

    // Whether a drag (a scroll, a slider move or a carried drag source) holds the touch now.
    bool isDragging() const { return touch_.active && touch_.gesture != Gesture::None; }
    // The drag source being carried, or null.
    Control* draggedControl() const;

    // Frame stage: controllers, long presses, animation boxes and scrolls.
    void advance(int64_t micros);

    // The screen's change count: it moves whenever something that is drawn may have changed (a
    // control's look, text or place, the tree, a running controller or animation, the scene), so
    // a display draws a frame again only when the count moved since the frame it drew last.
    uint64_t screenChangeCount() const { return screenChanges_; }
    void noteScreenChange() { ++screenChanges_; }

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
    enum class Gesture { None, Scroll, Slide, Carry };
    struct Touch;

    Control* hitIn(Control* c, Point p, const Xform& parent, const Rect& clip) const;
    bool allowedByModal(Control* target, Control* modal, Point p) const;
    Control* takerOf(Control* target, unsigned message) const;
    void fireRoot(UiEvent event, float x, float y);
    void dispatch(Control* c, UiEvent event, float x, float y);
    // Drags: begun once the finger passes the slop, moved with it, ended by the release or cancelled.
    void beginDrag(Control* target, Point at);
    void moveDrag(Point at);
    void endDrag(const Touch& t, Point at);
    void unmarkTargets(const Touch& t);
    void carryEnded(Control* source, Control* taker, Point at, bool cancelled);
    void cancelTouch(bool keepIgnoring);
    void tapped(Control* taker, Point at);
    void settleFocus(const Touch& t, Point at);

    RootWindow* root_ = nullptr;
    FontSet fonts_;
    ImageSet images_;
    AnimSet anims_;
    ControllerManager controllers_;
    std::vector<Control*> modals_;
    std::vector<Control*> tickers_;
    bool checkNames_ = true;
    bool inputEnabled_ = true;
    bool touchEnabled_ = true;
    bool keypadEnabled_ = true;
    ObjectRef activeFrame_;
    ObjectRef focus_;
    int64_t clock_ = 0;  // frame time so far, for double taps
    uint64_t orderSeed_ = 0;
    uint64_t screenChanges_ = 0;
    size_t live_ = 0;

    struct Touch {
        bool active = false;
        bool ignored = false;       // began while input was off
        ObjectRef target;           // the control that took the press
        ObjectRef swallowedBy;      // the disabled control under a press nothing took; a drag may start there
        ObjectRef turnedAwayBy;     // the modal control that turned the press away
        Point start;
        int64_t held = 0;
        bool longFired = false;
        bool moved = false;
        uint64_t serial = 0;        // tells a handler's new press from this one
        bool dragTried = false;     // the slop was passed and the drag kinds were tried
        Gesture gesture = Gesture::None;
        ObjectRef dragged;          // the scroll area, slider or drag source the drag moves
        Point dragFrom;             // the scroll position or the source's position at the start
        Align savedAlign = Align::None;
        Point savedAlignOffset;
        std::vector<ObjectRef> targets;  // a carried source's drop targets
    } touch_;
    uint64_t touchSerial_ = 0;
    struct LastTap {
        ObjectRef taker;
        int64_t at = 0;
        Point pos;
    } lastTap_;
    Point lastPress_;
    bool pressed_ = false;
    const void* engine_ = nullptr;
    friend struct UiSystemAccess;
};

}  // namespace rpg::ui
