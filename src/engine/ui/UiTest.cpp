/*
 * Drives the widget toolkit with synthetic touches for tests. A call checks that a finger could
 * touch the control, works out a screen point on it and feeds that point to the current engine's
 * UiSystem as touch calls. A failed check comes back as a reason, and its touch is not sent. Timed
 * presses and drags also advance the engine, so frames run while the finger is down. pressDown and
 * pressUp share one remembered point, so they can hold one press at a time.
 */
#include "engine/ui/UiTest.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

namespace rpg::ui::testing {

Control* find(const std::string& path) { return UiSystem::get().rootWindow()->findByPath(path); }

namespace {
// Uses the visible part, so a control half cut off by a clipping ancestor is touched where it
// still shows.
Point middle(const Control* c) {
    Rect r = c->visibleRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Why a finger could not touch the middle of `c` at all, whoever takes the touch there, or "".
std::string touchProblem(const Control* c) {
    if (!c) return "no such control";
    if (c->isReleased()) return c->name() + " is released";
    if (!c->isShown()) return c->name() + " is not shown";
    Rect r = c->visibleRect();
    if (r.width() <= 0 || r.height() <= 0) return c->name() + " has no visible area";
    return "";
}

// Why the screen takes no touch now, or "".
std::string inputProblem() {
    UiSystem& ui = UiSystem::get();
    if (!ui.inputEnabled()) return "input is off";
    if (!ui.touchEnabled()) return "touch input of the root window is off";
    return "";
}
}  // namespace

namespace {
// Why a tap at the screen point `m` would not reach `c`, or "".
std::string tapProblemAt(const Control* c, Point m) {
    // This check comes first because it also catches a null control, which the lines below
    // dereference.
    if (std::string problem = touchProblem(c); !problem.empty()) return problem;
    UiSystem& ui = UiSystem::get();
    Size screen = ui.rootWindow()->size();
    if (m.x < 0 || m.y < 0 || m.x > screen.w || m.y > screen.h) return c->name() + " is off the screen";
    if (!c->isEffectivelyEnabled()) return c->name() + " is disabled";
    if (std::string problem = inputProblem(); !problem.empty()) return problem;
    Control* hit = ui.hitTest(m.x, m.y);
    if (!hit) return c->name() + " lets the touch pass through";
    // A hit on a descendant counts as reaching the control; a hit on anything else means it is
    // covered.
    if (hit != c && !c->isAncestorOf(hit)) return c->name() + " is covered by " + hit->path();
    // The hit test leaves out the modal rule, so canReach settles that here. The modal control is
    // fetched just to name it in the reason.
    if (Control* modal = ui.activeModal(); !ui.canReach(c, m.x, m.y))
        return c->name() + " is turned away by " + (modal ? modal->path() : std::string("a disabled control"));
    return "";
}
}  // namespace

std::string tapProblem(const Control* c) { return c ? tapProblemAt(c, middle(c)) : touchProblem(c); }

TapResult tap(Control* c) {
    std::string problem = tapProblem(c);
    if (!problem.empty()) return {false, problem};
    Point m = middle(c);
    UiSystem::get().tap(m.x, m.y);
    return {true, ""};
}

TapResult tapLink(Control* c, size_t index) {
    const auto* rich = dynamic_cast<const RichDisplayer*>(c);
    if (!rich) return {false, c ? c->name() + " is not a rich text" : "no such control"};
    const std::vector<RichDisplayer::Link> links = rich->links();
    // Links count from 1, so 0 is refused before the subtraction below can wrap. A link without
    // areas has no point to tap.
    if (index < 1 || index > links.size() || links[index - 1].areas.empty())
        return {false, c->name() + " shows " + std::to_string(links.size()) + " links, not link " + std::to_string(index)};
    const Rect& area = links[index - 1].areas.front();
    // Link areas are in the control's own coordinates, while touches are in screen coordinates.
    const Point m = c->localToScreen({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    const Size screen = UiSystem::get().rootWindow()->size();
    if (m.x < 0 || m.y < 0 || m.x > screen.w || m.y > screen.h) return {false, c->name() + "'s link is off the screen"};
    // Tested at the link's point and not at the middle, since one can be covered while the other
    // is free.
    if (std::string problem = tapProblemAt(c, m); !problem.empty()) return {false, problem};
    UiSystem::get().tap(m.x, m.y);
    return {true, ""};
}

TapResult tapPath(const std::string& path) {
    Control* c = find(path);
    if (!c) return {false, "no control at " + path};
    return tap(c);
}

TapThroughResult tapThrough(Control* c) {
    std::string problem = touchProblem(c);
    if (problem.empty()) problem = inputProblem();
    if (!problem.empty()) return {{false, problem}, ""};
    UiSystem& ui = UiSystem::get();
    Point m = middle(c);
    Control* hit = ui.hitTest(m.x, m.y);
    // The path is copied before the tap, because a handler may release the control that was hit.
    std::string reached = hit ? hit->path() : std::string();
    ui.tap(m.x, m.y);
    return {{true, ""}, std::move(reached)};
}

TapResult press(Control* c, double ms) {
    std::string problem = tapProblem(c);
    if (!problem.empty()) return {false, problem};
    Point m = middle(c);
    UiSystem& ui = UiSystem::get();
    ui.touchDown(m.x, m.y);
    // A hold of 120 ms runs as frames of 50, 50 and 20 ms; zero or less runs none.
    for (double left = ms; left > 0; left -= 50) engine::engine().advance(std::min(50.0, left));
    ui.touchUp(m.x, m.y);
    return {true, ""};
}

namespace {
// A negative x means that pressDown holds no press.
Point pressedAt{-1, -1};
}  // namespace

TapResult pressDown(Control* c) {
    std::string problem = tapProblem(c);
    if (!problem.empty()) return {false, problem};
    // The point is kept, not the control, so the release lands where the press did even if the
    // control has moved or gone by then.
    pressedAt = middle(c);
    UiSystem::get().touchDown(pressedAt.x, pressedAt.y);
    return {true, ""};
}

void pressUp() {
    if (pressedAt.x < 0) return;
    UiSystem::get().touchUp(pressedAt.x, pressedAt.y);
    pressedAt = {-1, -1};
}

namespace {
// Presses at `from`, moves to `to` in steps of at most `step` points with a frame of `frameMs`
// after each (none when 0), and releases there.
TapResult stroke(Point from, Point to, float step, double frameMs) {
    Size screen = UiSystem::get().rootWindow()->size();
    // Checked before the press, so a refused stroke leaves no finger down.
    if (to.x < 0 || to.y < 0 || to.x >= screen.w || to.y >= screen.h)
        return {false, "the finger would leave the screen at (" + std::to_string(to.x) + ", " + std::to_string(to.y) + ")"};
    UiSystem& ui = UiSystem::get();
    ui.touchDown(from.x, from.y);
    float dist = std::hypot(to.x - from.x, to.y - from.y);
    // A stroke of 50 points with a step of 20 makes 3 moves of about 16.7 points. A stroke of no
    // length still makes one move.
    int steps = std::max(1, static_cast<int>(std::ceil(dist / step)));
    for (int i = 1; i <= steps; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        ui.touchMove(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        if (frameMs > 0) engine::engine().advance(frameMs);
    }
    ui.touchUp(to.x, to.y);
    return {true, ""};
}
}  // namespace

TapResult drag(Control* from, Control* to) {
    std::string problem = tapProblem(from);
    if (problem.empty()) problem = touchProblem(to);
    if (!problem.empty()) return {false, problem};
    return stroke(middle(from), middle(to), 20, 16);
}

TapResult dragPath(const std::string& from, const std::string& to) {
    Control* a = find(from);
    if (!a) return {false, "no control at " + from};
    Control* b = find(to);
    if (!b) return {false, "no control at " + to};
    return drag(a, b);
}

TapResult dragBy(Control* from, float dx, float dy) {
    std::string problem = tapProblem(from);
    if (!problem.empty()) return {false, problem};
    Point m = middle(from);
    return stroke(m, {m.x + dx, m.y + dy}, 20, 16);
}

TapResult swipe(Control* c, float dx, float dy) {
    std::string problem = tapProblem(c);
    if (!problem.empty()) return {false, problem};
    Point m = middle(c);
    // A step as long as the whole stroke gives a single move, and the floor of 1 keeps a zero
    // swipe from dividing by zero.
    return stroke(m, {m.x + dx, m.y + dy}, std::max(std::hypot(dx, dy), 1.0f), 0);
}

TapResult doubleTap(Control* c) {
    TapResult first = tap(c);
    if (!first) return first;
    // 100 ms keeps the second tap inside kDoubleTapMicros (300 ms). That tap is checked afresh, as
    // the first may have hidden or covered the control.
    engine::engine().advance(100);
    return tap(c);
}

}  // namespace rpg::ui::testing
