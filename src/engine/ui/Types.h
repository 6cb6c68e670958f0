#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rpg::ui {

struct Point {
    float x = 0;
    float y = 0;
};

struct Size {
    float w = 0;
    float h = 0;
};

// A rectangle by its edges; right and bottom are exclusive.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Rect xywh(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Rect intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// A map of points made of quarter turns, scales and moves: p maps to (a x + c y + tx, b x + d y + ty).
// Geometry and hit testing use it; angles that are no multiple of 90 degrees are not counted.
struct Xform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Xform move(float x, float y) { return {1, 0, 0, 1, x, y}; }
    // A clockwise turn on the screen by `quarters` quarter turns, then a scale.
    static Xform turn(int quarters, float scale);
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `o`.
    Xform operator*(const Xform& o) const;
    // The bounding box of a mapped rectangle (exact, since the map keeps edges upright).
    Rect mapRect(const Rect& r) const;
    // False when the map squashes everything to a point or a line (a scale of 0).
    bool invert(Xform& out) const;
};
// The quarter turns (0 to 3) of an angle in degrees that is a multiple of 90, else 0.
int quarterTurns(float degrees);

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    bool operator==(const Color&) const = default;
};

// Draw and hit order among siblings: a higher layer lies above a lower one whatever the order in
// which the controls were added.
enum class Layer { Bottom = 0, Normal = 1, Top = 2, Modal = 3, Effect = 4 };
const char* layerName(Layer layer);

// A point of a rectangle, used to align a control to the same point of its parent.
enum class Align {
    None,
    LeftTop,
    CenterTop,
    RightTop,
    LeftCenter,
    Center,
    RightCenter,
    LeftBottom,
    CenterBottom,
    RightBottom
};
// The point's fractions of the width and height (0, 0.5 or 1).
float alignFractionX(Align a);
float alignFractionY(Align a);

// Text alignment flags of titles, fonts and rich-text rows.
enum TextAlign : unsigned {
    TEXT_LEFT = 1u << 0,
    TEXT_HCENTER = 1u << 1,
    TEXT_RIGHT = 1u << 2,
    TEXT_TOP = 1u << 3,
    TEXT_VCENTER = 1u << 4,
    TEXT_BOTTOM = 1u << 5,
    // Rich text only: rows are filled from the bottom up, so the newest row sits lowest.
    TEXT_VREVERSE = 1u << 6,
};
inline constexpr unsigned TEXT_CENTER = TEXT_HCENTER | TEXT_VCENTER;
inline constexpr unsigned TEXT_LEFT_TOP = TEXT_LEFT | TEXT_TOP;

// The control types the widget factory names.
enum class ControlType {
    Root,
    Frame,
    Button,
    CheckBox,
    Label,
    Edit,
    RadioBox,
    Thumb,
    ScrollBar,
    RichDisplayer,
    Window,
    ImageBox,
    ListBox,
    Tree,
    ImageTable,
    MiniFrameWindow,
    Tab,
    DropMenu,
    MultiLineEditBox,
    AnimBox,
    ActorViewer,
    ScrollWidget,
    PageWidget,
    Slider,
};
const char* controlTypeName(ControlType t);

// The input messages a control takes (its handled-message flags). A message a control does not take
// goes on to its parent.
enum MessageFlag : unsigned {
    MSG_MOUSE_DOWN = 1u << 0,
    MSG_MOUSE_UP = 1u << 1,
    MSG_MOUSE_MOVE = 1u << 2,
    MSG_LONG_DOWN = 1u << 3,
    MSG_RELEASE_OUTSIDE = 1u << 4,
};
inline constexpr unsigned MSG_ALL_MOUSE =
    MSG_MOUSE_DOWN | MSG_MOUSE_UP | MSG_MOUSE_MOVE | MSG_LONG_DOWN | MSG_RELEASE_OUTSIDE;
inline constexpr unsigned MSG_NONE = 0;

// The events a control (or a controller) fires to its subscribers.
enum class UiEvent {
    None,
    MouseDown,       // a press on the control
    MouseUp,         // a release on the control that took the press (a tap)
    Click,           // follows MouseUp for the same tap
    LongDown,        // held still on the control for the long-down threshold
    MouseMove,       // the finger moved while the control holds the press
    ReleaseOutside,  // the press ended away from the control that took it
    ModalScreen,     // a touch outside a shown modal frame, turned away from what it hit
    Link,            // a tap on a link of a rich-text displayer; the record carries its command
    TranslateWord,   // a rich-text displayer asks for the text of a dynamic word
    PageChange,      // a page widget's current page changed
    SelectChange,    // a tab's (or an image table's) selected item changed
    ControllerFinish,
    DoubleClick,     // a second tap on the same control soon after the first, after its Click
    ScrollChange,    // a scroll area's scroll position changed (the record's offsetX, offsetY)
    ValueChange,     // a slider's value changed (the record's value)
    TextChange,      // an edit's text changed (the record's text)
    LoseFocus,       // an edit box lost the focus (the record's text: its text then)
    DragBegin,       // a drag of a drag source begins; a handler may refuse it or name drop targets
    Drop,            // a dragged control was dropped on one of its targets (the record's target)
    DragEnd,         // a drag of a drag source ended (the record's target: the one that took it, or nil)
    AnimFinish,      // an animation box played once reached its last frame
    Deactivate,      // the active frame lost its activation
    // A position controller of the custom move type asks where the window goes (the record's
    // startX, startY, endX, endY and percent); a handler answers with x and y in the record.
    ControllerCalculate,
    // The root window's own events: every press, release and move on the screen.
    RootMouseDown,
    RootMouseUp,
    RootMouseMove,
    RootKeyDown,  // a key of the keypad (the record's `key`)
};
const char* uiEventName(UiEvent e);

// How an animation box draws its frames.
enum class AnimDrawType { Normal = 0, Stretch = 1, Center = 2 };

}  // namespace rpg::ui
