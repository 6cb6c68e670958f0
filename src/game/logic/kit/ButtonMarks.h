#pragma once
#include <string>

namespace rpg {

namespace ui {
class AnimBox;
class Control;
}  // namespace ui

// Marks a window puts over one of its controls. Each mark is a child of the control, so it moves,
// scrolls and hides with it, and lets every touch through to it. `rootFrame` is the window's root
// frame: a control outside it is not the window's to mark (an error line, no mark).

// The red dot of a tipped button: the child "btnTips" (image "TanHao2", 33 x 33 at the control's
// top-right corner, an empty title), made visible. A control that has one already gets it back as it
// stands, so whoever shows and hides the dot keeps doing so. Null (with an error line) for a missing
// control.
ui::Control* UI_AddRedDot(ui::Control* rootFrame, ui::Control* control);
inline constexpr const char* kRedDotName = "btnTips";
inline constexpr const char* kRedDotImage = "TanHao2";
inline constexpr float kRedDotSize = 33;

// An animation over a control, the guide highlight "guideFang" as a rule: the child "animbox",
// `offsetX`, `offsetY` from the control's top-left corner and `extraW`, `extraH` larger than it, the
// animation stretched over it, playing from its first frame (looping when `loop`), shown. A control
// that has one already gets it back, set anew. Null (with an error line) for a missing control or an
// animation the set does not hold.
ui::AnimBox* UI_AddAnimbox(ui::Control* rootFrame, ui::Control* control, const std::string& animName, float offsetX,
                           float offsetY, float extraW, float extraH, bool loop);
inline constexpr const char* kAnimboxName = "animbox";

}  // namespace rpg
