#include "engine/ui/UiTest.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace rpg::ui::testing {

Control* find(const std::string& path) { return UiSystem::get().rootWindow()->findByPath(path); }

namespace {
Point middle(const Control* c) {
    Rect r = c->visibleRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
}  // namespace

std::string tapProblem(const Control* c) {
    if (!c) return "no such control";
    if (c->isReleased()) return c->name() + " is released";
    if (!c->isShown()) return c->name() + " is not shown";
    if (!c->isEffectivelyEnabled()) return c->name() + " is disabled";
    UiSystem& ui = UiSystem::get();
    if (!ui.inputEnabled()) return "input is off";
    Rect r = c->visibleRect();
    if (r.width() <= 0 || r.height() <= 0) return c->name() + " has no visible area";
    Point m = middle(c);
    Control* hit = ui.hitTest(m.x, m.y);
    if (!hit) return c->name() + " lets the touch pass through";
    if (hit != c && !c->isAncestorOf(hit)) return c->name() + " is covered by " + hit->path();
    if (Control* modal = ui.activeModal(); !ui.canReach(c, m.x, m.y))
        return c->name() + " is turned away by " + (modal ? modal->path() : std::string("a disabled control"));
    return "";
}

TapResult tap(Control* c) {
    std::string problem = tapProblem(c);
    if (!problem.empty()) return {false, problem};
    Point m = middle(c);
    UiSystem::get().tap(m.x, m.y);
    return {true, ""};
}

TapResult tapPath(const std::string& path) {
    Control* c = find(path);
    if (!c) return {false, "no control at " + path};
    return tap(c);
}

TapResult press(Control* c, double ms) {
    std::string problem = tapProblem(c);
    if (!problem.empty()) return {false, problem};
    Point m = middle(c);
    UiSystem& ui = UiSystem::get();
    ui.touchDown(m.x, m.y);
    for (double left = ms; left > 0; left -= 50) engine::engine().advance(std::min(50.0, left));
    ui.touchUp(m.x, m.y);
    return {true, ""};
}

}  // namespace rpg::ui::testing
