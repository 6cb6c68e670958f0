#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/BlockPool.h"
#include "core/Object.h"
#include "core/Value.h"
#include "engine/ui/Types.h"

namespace rpg::ui {

class UiSystem;

// One subscriber of a toolkit event. Two handlers that are the same (sameAs) never stand twice on
// one event: subscribing the same handler again replaces the first subscription, so code that binds
// a tap at every layout binds it once.
class UiHandler {
public:
    virtual ~UiHandler() = default;
    virtual void call(const Value& args) = 0;
    virtual bool sameAs(const UiHandler& other) const { return false; }
};

// What fires toolkit events: controls and controllers. Each handler runs inside a callback
// boundary, so an error in one ends that handler only.
class EventSource {
public:
    using Fn = std::function<void(const Value& args)>;

    // Returns the subscription's id (never 0).
    int subscribeEvent(UiEvent event, std::shared_ptr<UiHandler> handler);
    int subscribeEvent(UiEvent event, Fn fn);
    void unsubscribeEvent(int id);
    void unsubscribeAll(UiEvent event);
    void clearSubscriptions() { subs_.clear(); }
    size_t subscriberCount(UiEvent event) const;
    bool hasSubscriber(UiEvent event) const { return subscriberCount(event) != 0; }
    // Calls every handler of the event in subscription order; a handler added meanwhile waits for
    // the next fire, one removed meanwhile is not called.
    void fireEvent(UiEvent event, const Value& args);

private:
    struct Sub {
        int id;
        UiEvent event;
        std::shared_ptr<UiHandler> handler;
    };
    std::vector<Sub> subs_;
    int nextId_ = 1;
};

// The kinds of draw operations.
enum class DrawKind {
    NormalImage,        // a named image (empty: the control's own) over the area (see align)
    WidgetImage,        // the control's own image stretched over the area
    ScaledWidgetImage,  // the control's own image as a nine-slice over the area
    CrossScaleImage,    // a named image as a nine-slice over the area
    TiledImage,         // a named image repeated at its own size over the area
    Title,              // the control's title in its font and title colour
    FillRect,           // a filled rectangle
    Line,               // a line between two points
    EditText,           // an edit's text (or its placeholder, or its masked characters)
    Animation,          // the current frame of an animation box
};
const char* drawKindName(DrawKind kind);

// One drawing step of a control. The toolkit draws a control by running its draw operations in the
// order they were added. Areas are in the control's own coordinates; no area means the whole control.
struct DrawOp {
    DrawKind kind = DrawKind::WidgetImage;
    std::string image{};        // the named-image kinds
    std::optional<Rect> rect{}; // absent: the whole control
    bool adaptWindow = false;   // fit-to-window: follow the control's size as it changes
    bool replace = true;        // replaces what lies below inside its area instead of blending on it
    Color color{255, 255, 255, 255};
    Point from{}, to{};         // Line
    unsigned align = 0;         // Title: text alignment (0: the font's); images: 0 stretches, else the
                                // image keeps its own size and sits at that point of the area
    std::string font{};         // Title: a font of its own (empty: the control's font)
    Point offset{};             // shifts what the operation draws (a button's title offset)
    bool mirrored = false;      // drawn flipped left to right
    bool flipped = false;       // drawn flipped top to bottom
    bool greyed = false;        // drawn without colour
    bool visible = true;
    bool pressedOnly = false;   // drawn only while the control is held down (a button's overlay)
    AnimDrawType drawType = AnimDrawType::Normal;

    // The area in control coordinates for a control of the given size.
    Rect area(float w, float h) const { return rect ? *rect : Rect{0, 0, w, h}; }
};

class CheckBox;

// A control of the toolkit (the game code calls every control a window). Controls form a tree under the
// root window; a control owns its children. Positions are in the parent's coordinates, in design
// points. A released control is detached at once and its storage freed after the frame.
class Control : public Object, public EventSource {
public:
    Control(UiSystem& system, ControlType type, std::string name);
    ~Control() override;
    // Controls come from pools of their sizes (a window of many rows frees thousands at once).
    static void* operator new(size_t bytes) { return takePooled(bytes); }
    static void operator delete(void* block, size_t bytes) { givePooled(block, bytes); }

    UiSystem& system() const { return *system_; }
    ControlType type() const { return type_; }
    const char* typeName() const { return controlTypeName(type_); }
    const std::string& name() const { return name_; }
    void setName(std::string name);

    // Tree.
    Control* parent() const { return parent_; }
    // In the order they were added.
    const std::vector<Control*>& children() const { return children_; }
    // In draw order: by layer, then by the order they were added or moved to the front.
    const std::vector<Control*>& childrenInDrawOrder() const;
    // Moves `child` here (out of its old parent). Refuses a null, released or ancestor control.
    bool addChild(Control* child);
    // Detaches a child without releasing it; the caller owns it afterwards.
    void removeChild(Control* child);
    void detach();
    Control* findChild(const std::string& name) const;
    // The first descendant of that name, nearest first.
    Control* findDescendant(const std::string& name) const;
    // A path of names joined by "/": each step is a child of that name, or else the nearest
    // descendant of that name.
    Control* findByPath(const std::string& path) const;
    bool isAncestorOf(const Control* other) const;
    // The child of the root window that holds this control (itself when it is one).
    Control* topFrame();
    // Names from the top frame down, joined by "/".
    std::string path() const;

    // Geometry. With an alignment the position follows the parent: the control's alignment point
    // sits on the same point of the parent, moved by the offsets.
    void setPos(float x, float y);
    Point pos() const;
    float x() const { return pos().x; }
    float y() const { return pos().y; }
    void setSize(float w, float h);
    Size size() const { return size_; }
    float width() const { return size_.w; }
    float height() const { return size_.h; }
    void setAlign(Align align, float offsetX = 0, float offsetY = 0);
    Align align() const { return align_; }
    void setAlignOffset(float x, float y) { alignOffset_ = {x, y}, changed(); }
    Point alignOffset() const { return alignOffset_; }
    // Places the alignment point of the control at (x, y) of the parent; the alignment stays.
    void setAlignPos(Align align, float x, float y);
    // The point scale and rotation turn about, as fractions of the size (0.5, 0.5 by default).
    void setAnchor(float fx, float fy) { anchor_ = {fx, fy}, changed(); }
    Point anchor() const { return anchor_; }
    // Whether scale and rotation turn about the anchor or about the top-left corner.
    void setTransformAboutAnchor(bool on) { aboutAnchor_ = on, changed(); }
    bool transformAboutAnchor() const { return aboutAnchor_; }
    // The anchor in the control's own coordinates (0, 0 when turning about the corner).
    Point pivot() const;

    // The map of the control's own points into its parent's (before the parent's child offset) and
    // onto the screen. Scale counts; rotation counts in quarter turns (90, 180, 270 degrees) only.
    Xform toParent() const;
    Xform toScreen() const;
    Point localToScreen(Point local) const;
    Point screenToLocal(Point screen) const;
    // The control's area on the screen (the bounding box under scale and quarter turns).
    Rect screenRect() const;
    // The area a touch can reach: the screen area cut by every clipping ancestor.
    Rect visibleRect() const;

    // Look.
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Visible itself, every ancestor visible, and attached to the root window.
    bool isShown() const;
    // Hiding or disabling the edit box that holds the focus, or an ancestor of it, takes the focus away.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Enabled itself and every ancestor enabled.
    bool isEffectivelyEnabled() const;
    void setAlpha(float alpha);
    float alpha() const { return alpha_; }
    void setScale(float scale) { scale_ = scale, changed(); }
    float scale() const { return scale_; }
    void setRotation(float degrees) { rotation_ = degrees, changed(); }
    float rotation() const { return rotation_; }

    void setTitle(std::string title) { title_ = std::move(title), changed(); }
    const std::string& title() const { return title_; }
    void setTitleColor(Color c) { titleColor_ = c, changed(), onLookChanged(); }
    std::optional<Color> titleColor() const { return titleColor_; }
    void setFont(std::string font) { font_ = std::move(font), changed(), onLookChanged(); }
    const std::string& font() const { return font_; }
    void setImage(std::string image) { image_ = std::move(image), changed(); }
    const std::string& image() const { return image_; }
    void setHint(std::string hint);
    const std::string& hint() const;

    // Input.
    void setMessageFlag(unsigned flags) { messageFlag_ = flags; }
    unsigned messageFlag() const { return messageFlag_; }
    bool takes(unsigned message) const { return (messageFlag_ & message) != 0; }
    // A pass-through control is never the target of a touch: the touch reaches what lies beneath
    // (its children are still tested on their own).
    void setTouchPassThrough(bool on) { passThrough_ = on; }
    bool touchPassThrough() const { return passThrough_; }
    // The catch-all flag, on by default: the control and everything under it take the touches that
    // land on them. Off, a press on the control or on anything under it goes on to what lies beneath,
    // as if the whole subtree were not there for touches (it is still drawn).
    void setCatchAllTouches(bool on) { catchAll_ = on; }
    bool catchAllTouches() const { return catchAll_; }
    // moveToFront on such a control moves its parent instead.
    void setMoveFrontPassThrough(bool on) { moveFrontPassThrough_ = on; }
    bool moveFrontPassThrough() const { return moveFrontPassThrough_; }

    // Order.
    void setLayer(Layer layer);
    Layer layer() const { return layer_; }
    // Raises the control above its siblings of the same layer.
    void moveToFront();
    // Lowers the control below its siblings of the same layer (a later moveToBack goes beneath).
    void moveToBack();
    uint64_t order() const { return order_; }

    // Modal: while a modal control is shown, a touch outside it (and outside the other modal frames
    // of its group, when the group is not 0) is turned away and fires its ModalScreen event.
    void setModal(bool modal, int group = 0);
    bool isModal() const { return modal_; }
    int modalGroup() const { return modalGroup_; }
    // A modal mask covers the screen outside the modal control, whose own area is the hole: a press
    // inside that area goes on to whatever it reaches there, also to a control beneath that the
    // modal control lets the touch through to.
    void setModalMask(bool on) { modalMask_ = on, changed(); }
    bool hasModalMask() const { return modalMask_; }

    // Activation: the active frame loses its activation (and fires Deactivate) when a press lands
    // outside it or another frame takes the activation. Off drops it without the event.
    void setActivate(bool on);
    bool isActive() const;

    // Drag and drop: a drag source follows the finger once it moved past the drag slop, after its
    // DragBegin handlers let it (see UiSystem). While a drag runs, the targets its handlers named
    // are marked: the mark image, when set, is drawn over each of them.
    void setDragEnable(bool on) { dragEnabled_ = on; }
    bool dragEnabled() const { return dragEnabled_; }
    void setDropMarkImage(std::string image);
    const std::string& dropMarkImage() const;
    bool isDropMarked() const { return dropMarked_; }
    void setDropMarked(bool on);
    void setClip(bool clip) { clip_ = clip, changed(); }
    bool clips() const { return clip_; }

    // Draw operations, drawn in order.
    DrawOp* addDraw(DrawOp op);
    // Removes one draw operation; false when the control does not hold it.
    bool removeDraw(const DrawOp* op);
    void clearDraws();
    const std::vector<std::unique_ptr<DrawOp>>& draws() const { return draws_; }
    size_t drawCount(DrawKind kind) const;

    // Marks the control changed so that it is drawn again; the count lets a renderer notice, and
    // the system's screen count moves with it (UiSystem::screenChangeCount).
    void changed();
    uint64_t changeCount() const { return changeCount_; }

    // Whether a touch holds this control down now.
    bool isPressed() const { return pressed_; }

    // Releases the control: its subtree's release hooks run, its subscriptions and controllers go,
    // it leaves its parent, and its storage waits on the retire list until the frame ends.
    void release();
    bool isReleased() const { return released_; }
    void addReleaseHook(std::function<void()> hook);

    // The record handed to this control's event handlers: `window` (the control), `name`, `event`.
    Value eventRecord(UiEvent event) const;

    // Offset of the children's coordinates (a scrolled content area moves its children up or left).
    virtual Point childOffset() const { return {}; }

    // Hooks of the types with behaviour of their own.
    virtual void onSizeChanged() {}
    // The font or the title colour changed.
    virtual void onLookChanged() {}
    virtual void onPressChanged() {}
    // A tap (release on the control that took the press). Returning false keeps the plain
    // MouseUp and Click from firing (a rich-text link answers on its own).
    virtual bool onTap(Point local, const Value& record) { return true; }
    // Adds the fields of the control's own to the record of a touch event fired at `screen` (an
    // image table names the box under the finger).
    virtual void addEventFields(UiEvent event, Point screen, Value& record) const {}
    virtual void onChildAdded(Control* child) {}
    virtual void onChildRemoved(Control* child) {}
    // A long list that makes its rows only near its view makes the row that holds a control of
    // this name and returns it (null: no such row, or not such a list).
    virtual Control* makeRowNamed(std::string_view name) { return nullptr; }
    // Advanced by the frame loop while registered with the system's tickers.
    virtual void tick(int64_t micros) {}

    // Used by the system.
    void setPressed(bool on);
    int controllerCount = 0;
    bool ticking = false;  // registered with the system's tickers

private:
    void sortChildren() const;
    // The control of that name in a row that a long list below makes for the lookup, or null.
    Control* findInLazyRows(const std::string& name) const;
    // Runs the release hooks of the subtree and drops what the system holds of it, in one walk.
    void releaseSubtree();
    // Points the index at the first child named `name` in the order they were added, or drops it.
    void indexFirstNamed(const std::string& name);
    // Whether the children's names are indexed: only parents of many children keep the index,
    // since a few names are found sooner by a look at each child than by a hash.
    bool namesIndexed() const { return !childByName_.empty(); }
    // What few controls use, kept apart so that a control holds one pointer for it.
    struct Extras {
        std::string hint;
        std::string dropMarkImage;
        const DrawOp* dropMarkDraw = nullptr;
        std::vector<std::function<void()>> releaseHooks;
    };
    Extras& extras();

    UiSystem* system_;
    ControlType type_;
    std::string name_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    // The first child of each name, in the order they were added, once the children are many
    // (kIndexNamesFrom): a window description checks every control it adds against its siblings'
    // names, and walking the siblings for each made large windows quadratic. Each key views the
    // name of the child it leads to.
    std::unordered_map<std::string_view, Control*, std::hash<std::string_view>, std::equal_to<std::string_view>,
                       PoolAllocator<std::pair<const std::string_view, Control*>>>
        childByName_;
    mutable std::vector<Control*> drawOrder_;
    mutable bool orderDirty_ = true;

    Point pos_;
    Size size_;
    Align align_ = Align::None;
    Point alignOffset_;
    Point anchor_{0.5f, 0.5f};
    bool aboutAnchor_ = true;

    bool visible_ = true;
    bool enabled_ = true;
    float alpha_ = 255;
    float scale_ = 1;
    float rotation_ = 0;
    std::string title_;
    std::optional<Color> titleColor_;
    std::string font_;
    std::string image_;

    unsigned messageFlag_ = MSG_ALL_MOUSE;
    bool passThrough_ = false;
    bool catchAll_ = true;
    bool moveFrontPassThrough_ = false;
    Layer layer_ = Layer::Normal;
    uint64_t order_ = 0;
    bool modal_ = false;
    int modalGroup_ = 0;
    bool modalMask_ = false;
    bool dragEnabled_ = false;
    bool dropMarked_ = false;
    bool clip_ = false;
    bool pressed_ = false;
    bool released_ = false;

    std::vector<std::unique_ptr<DrawOp>> draws_;
    std::unique_ptr<Extras> extras_;
    uint64_t changeCount_ = 0;
};

// The control of an object reference, or null when it is gone or released.
Control* controlOf(const Value& ref);

}  // namespace rpg::ui
