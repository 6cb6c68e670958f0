#pragma once
#include <optional>

#include "engine/ui/Types.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The design-space position of the last touch-down of this engine, or none before the first.
std::optional<ui::Point> getMouseClickDownPos();

// The voice recording overlay: fills `window` with `anim` (the waves played while recording), `text`
// (the hint line, which carries an image in the cancel state), `title` (the caption while recording)
// and `title_cancel` (the caption while the cancel is armed), filed into `list`. The controls are
// centred in the window, which the caller sizes first; all start hidden but `text`.
void UI_CreateVoiceWnd(Object* owner, ui::Control* window, ElemList& list);

}  // namespace rpg
