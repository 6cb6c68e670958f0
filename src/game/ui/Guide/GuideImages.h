#pragma once
#include "engine/ui/UiSystem.h"

namespace rpg {

// The images of the tutorial's tips, the function preview and the new-function popup
// (data/ui/guide.xml) and the pointing animation "guideFang" (data/ui/anims.xml), read at the first load of any of them in a widget system.
inline void loadGuideImages() {
    ui::UiSystem& ui = ui::UiSystem::get();
    if (!ui.images().has("NPCduiHuaDiKuang")) ui.images().loadFile("ui/guide.xml");
    if (!ui.anims().has("guideFang")) ui.anims().loadFile("ui/anims.xml");
}

}  // namespace rpg
