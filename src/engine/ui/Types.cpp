/*
 * Computes rectangles and quarter-turn maps for the toolkit and turns its enumerators into
 * lower-case names. The map functions share one layout of six numbers, so the product, mapRect and
 * invert must keep to the formula that apply uses. Callers chain maps with the product, send a
 * rectangle through mapRect to get its place on the screen, and use invert to bring screen points
 * back. Nothing here keeps state, so a result depends on the arguments and the object alone.
 */
#include "engine/ui/Types.h"

#include <algorithm>
#include <cmath>

namespace rpg::ui {

Rect Rect::intersect(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    // Rectangles that don't meet collapse to zero size instead of a negative one: 0..10 with
    // 20..30 gives left 20 and right 10, so right becomes 20. Since right is exclusive, such a
    // rectangle contains no point.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

Xform Xform::turn(int quarters, float scale) {
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // remainder: -1 becomes 3, and 5 becomes 1.
    switch (((quarters % 4) + 4) % 4) {
        // With y growing downwards, (1, 0) maps to (0, scale): right turns to down, which is
        // clockwise on the screen.
        case 1: return {0, scale, -scale, 0, 0, 0};
        case 2: return {-scale, 0, 0, -scale, 0, 0};
        case 3: return {0, -scale, scale, 0, 0, 0};
        default: return {scale, 0, 0, scale, 0, 0};
    }
}

Xform Xform::operator*(const Xform& o) const {
    // The right-hand map acts first. For move(10, 0) * turn(1, 2) the point (1, 0) goes to (0, 2)
    // and then to (10, 2); the other order would turn the move as well.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Rect Xform::mapRect(const Rect& r) const {
    // Two opposite corners are enough because edges stay upright, but a turn can swap their order,
    // so min and max sort them again. A quarter turn takes {0, 0, 4, 2} to the corners (0, 0) and
    // (-2, 4), hence {-2, 0, 0, 4}.
    Point p = apply({r.left, r.top});
    Point q = apply({r.right, r.bottom});
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

bool Xform::invert(Xform& out) const {
    float det = a * d - b * c;
    // On failure `out` keeps its old value, so callers must test the result before they use it.
    if (det == 0 || !std::isfinite(det)) return false;
    out = {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    return true;
}

int quarterTurns(float degrees) {
    float turns = degrees / 90;
    float whole = std::round(turns);
    // An angle may miss a quarter turn by 1e-4 of a turn step, about 0.009 degrees, to allow for
    // float error. 45 degrees is half a step off and gives 0.
    if (!std::isfinite(turns) || std::fabs(turns - whole) > 1e-4f) return 0;
    // The remainder is taken before the cast, so a huge angle still fits an int. 450 degrees is 5
    // steps and gives 1; -90 is -1 and gives 3.
    return static_cast<int>(std::fmod(std::fmod(whole, 4.0f) + 4.0f, 4.0f));
}

const char* layerName(Layer layer) {
    switch (layer) {
        case Layer::Bottom: return "bottom";
        case Layer::Normal: return "normal";
        case Layer::Top: return "top";
        case Layer::Modal: return "modal";
        case Layer::Effect: return "effect";
    }
    // Only a number cast to Layer that matches no enumerator gets here. The switch has no default,
    // so a compiler can warn when a new layer lacks a name.
    return "";
}

float alignFractionX(Align a) {
    switch (a) {
        case Align::CenterTop:
        case Align::Center:
        case Align::CenterBottom: return 0.5f;
        case Align::RightTop:
        case Align::RightCenter:
        case Align::RightBottom: return 1.0f;
        // The left column and None share 0, so None can't be told from a left alignment by this
        // result.
        default: return 0.0f;
    }
}

float alignFractionY(Align a) {
    switch (a) {
        case Align::LeftCenter:
        case Align::Center:
        case Align::RightCenter: return 0.5f;
        case Align::LeftBottom:
        case Align::CenterBottom:
        case Align::RightBottom: return 1.0f;
        // The top row and None give 0. CenterBottom, for example, has the fractions 0.5 across and
        // 1 down.
        default: return 0.0f;
    }
}

const char* controlTypeName(ControlType t) {
    switch (t) {
        case ControlType::Root: return "root";
        case ControlType::Frame: return "frame";
        case ControlType::Button: return "button";
        case ControlType::CheckBox: return "checkbox";
        case ControlType::Label: return "label";
        case ControlType::Edit: return "edit";
        case ControlType::RadioBox: return "radiobox";
        case ControlType::Thumb: return "thumb";
        case ControlType::ScrollBar: return "scrollbar";
        case ControlType::RichDisplayer: return "richdisplayer";
        case ControlType::Window: return "window";
        case ControlType::ImageBox: return "imagebox";
        case ControlType::ListBox: return "listbox";
        case ControlType::Tree: return "tree";
        case ControlType::ImageTable: return "imagetable";
        case ControlType::MiniFrameWindow: return "miniframewindow";
        case ControlType::Tab: return "tab";
        case ControlType::DropMenu: return "dropmenu";
        case ControlType::MultiLineEditBox: return "multilineeditbox";
        case ControlType::AnimBox: return "animbox";
        case ControlType::ActorViewer: return "actorviewer";
        case ControlType::ScrollWidget: return "scrollwidget";
        case ControlType::PageWidget: return "pagewidget";
        case ControlType::Slider: return "slider";
    }
    // Each enumerator returns above, so the empty name stands for a value outside the enum.
    return "";
}

const char* uiEventName(UiEvent e) {
    switch (e) {
        case UiEvent::None: return "none";
        case UiEvent::MouseDown: return "mouse_down";
        case UiEvent::MouseUp: return "mouse_up";
        case UiEvent::Click: return "click";
        case UiEvent::LongDown: return "long_down";
        case UiEvent::MouseMove: return "mouse_move";
        case UiEvent::ReleaseOutside: return "release_outside";
        case UiEvent::ModalScreen: return "modal_screen";
        case UiEvent::Link: return "link";
        case UiEvent::TranslateWord: return "translate_word";
        case UiEvent::PageChange: return "page_change";
        case UiEvent::SelectChange: return "select_change";
        case UiEvent::ControllerFinish: return "controller_finish";
        case UiEvent::DoubleClick: return "double_click";
        case UiEvent::ScrollChange: return "scroll_change";
        case UiEvent::ValueChange: return "value_change";
        case UiEvent::TextChange: return "text_change";
        case UiEvent::LoseFocus: return "lose_focus";
        case UiEvent::DragBegin: return "drag_begin";
        case UiEvent::Drop: return "drop";
        case UiEvent::DragEnd: return "drag_end";
        case UiEvent::AnimFinish: return "anim_finish";
        case UiEvent::Deactivate: return "deactivate";
        case UiEvent::ControllerCalculate: return "controller_calculate";
        case UiEvent::RootMouseDown: return "root_mouse_down";
        case UiEvent::RootMouseUp: return "root_mouse_up";
        case UiEvent::RootMouseMove: return "root_mouse_move";
        case UiEvent::RootKeyDown: return "root_key_down";
    }
    return "";
}

}  // namespace rpg::ui
