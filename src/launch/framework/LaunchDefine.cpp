#include "launch/framework/LaunchDefine.h"

#include "engine/ConfigStore.h"
#include "engine/ErrorReporter.h"
#include "engine/FileSystem.h"
#include "engine/ui/UiSystem.h"

namespace rpg {

EngineHandles gb;
int SCREEN_WIDTH = 640;
int SCREEN_HEIGHT = 960;
int GAME_MODE = GAME_NORMAL;
bool GAME_GUIDE = true;
bool NET_STAT = false;
int TOOL_MODE = 1;
bool GAME_FRESH = false;

void loadLaunchDefineModule() {
    engine::Engine& e = engine::engine();
    EngineHandles h;
    h.config = &e.config();
    h.app = &e;
    h.log = &e.log();
    h.error_log = &e.log();
    h.report = &e.reporter();
    h.profiler = e.profiler();
    h.target_platform = e.targetPlatform();
    h.files = &e.files();
    // Handles of services added by later layers (render factory, viewport, root scene) keep what they set.
    h.render_factory = gb.render_factory;
    h.main = gb.main;
    // The widget system belongs to the engine, so a new engine brings a new one.
    ui::UiSystem& ui = ui::UiSystem::get();
    h.ui_sys = &ui;
    h.image_set = &ui.images();
    h.font_set = &ui.fonts();
    h.anim_set = &ui.anims();
    h.main.root_window = ui.rootWindow();
    gb = h;
    SCREEN_WIDTH = e.frameWidth();
    SCREEN_HEIGHT = e.frameHeight();
}

}  // namespace rpg
