#pragma once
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

// Why a tap at the middle of the control's visible area would not reach it, or "" when it would.
std::string tapProblem(const Control* control);
// Taps the middle of the control's visible area when a finger could reach it there.
TapResult tap(Control* control);
TapResult tapPath(const std::string& path);
// Presses the control and holds it for `ms` (in frames of 50 ms or less), then releases it.
TapResult press(Control* control, double ms);

}  // namespace testing
}  // namespace rpg::ui
