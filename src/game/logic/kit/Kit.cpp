/*
 * Sets up the interface kit in one call: it defines the kit's classes, installs the window
 * decorator and loads images and animations into the UI system.
 */
#include "game/logic/kit/Kit.h"

#include "engine/ui/UiSystem.h"
#include "game/logic/LayerClass.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/LookAndFeel.h"
#include "game/logic/kit/UICloudSkyFrame.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/kit/UIItemList.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/UIScrollList.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

void loadInterfaceKitModule() {
    defineActionClasses();
    redefine<UICloudSkyFrame>(nullptr);
    redefine<UIScrollList>(nullptr);
    redefine<UIPetIconBox>(nullptr);
    redefine<UIEmptyMascot>(nullptr);
    redefine<UIItemList>(nullptr);
    ui_util::SetDecorator(&ui_lookandfeel_set::decorate);
    ui::UiSystem& ui = ui::UiSystem::get();
    ui.images().loadFile("ui/kit.xml");
    // Read before the "guideFang" test below, so if this file or an earlier load supplies that
    // animation, ui/anims.xml is not read.
    ui.anims().loadFile("ui/kit_anims.xml");
    // The common animations (the guide highlight "guideFang" over buttons, UI_AddAnimbox).
    if (!ui.anims().has("guideFang")) ui.anims().loadFile("ui/anims.xml");
}

}  // namespace rpg
