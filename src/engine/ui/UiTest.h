#pragma once
#include <cstddef>
#include <string>

namespace rpg::ui {

class Control;

// Helpers for tests: controls are found by path from the root window ("Window/control/child") and
// tapped through the same hit testing as a finger, so a hidden, disabled, covered or modally blocked
// control cannot be tapped.
namespace testing {

// The control at a path under the root window, or null.
Control* find(const std::string& path);

struct TapResult {
    bool ok = false;
    std::string reason;  // why the control could not be tapped
    explicit operator bool() const { return ok; }
};

// Why a tap at the middle of the control's visible area would not reach it, or "" when it would:
// also when that middle lies off the screen (a window sliding in holds its controls there), where
// the hit test would still find the control but no finger reaches.
std::string tapProblem(const Control* control);
// Taps the middle of the control's visible area when a finger could reach it there.
TapResult tap(Control* control);
TapResult tapPath(const std::string& path);
// Taps the middle of the control's visible area whatever takes the touch there: the control itself,
// a control under it when it lets touches pass through, or one covering it. The control must be
// shown with a visible area and the input on; `reached` names the control the hit test found ("" when
// the touch reached none).
struct TapThroughResult : TapResult {
    std::string reached;
};
TapThroughResult tapThrough(Control* control);
// Presses the control and holds it for `ms` (in frames of 50 ms or less), then releases it.
TapResult press(Control* control, double ms);
// The two halves of a press that the caller's own frames hold (a script step across its polls):
// the finger goes down on the middle of the control's visible area when a tap could reach it
// there, and comes up again where it went down. The toolkit counts the hold by its frames.
TapResult pressDown(Control* control);
void pressUp();
// Presses the middle of `from` and moves the finger to the middle of `to` in steps of at most 20
// points, one 16 ms frame each, then releases it there. `from` must be reachable as for a tap; `to`
// must be shown with a visible area (what the release reaches there is the toolkit's to decide).
TapResult drag(Control* from, Control* to);
TapResult dragPath(const std::string& from, const std::string& to);
// The same by (dx, dy) screen points from the middle of `from`; the end must lie on the screen.
TapResult dragBy(Control* from, float dx, float dy);
// A quick drag by (dx, dy): one move and the release in the same frame.
TapResult swipe(Control* control, float dx, float dy);
// Two taps on the middle of the control, one 100 ms frame apart.
TapResult doubleTap(Control* control);
// Taps the middle of the first area of link number `index` (from 1) of a rich text, when that point
// lies on the screen and a tap could reach the rich text there (as `tap` says, at that point).
TapResult tapLink(Control* control, size_t index);

}  // namespace testing
}  // namespace rpg::ui
