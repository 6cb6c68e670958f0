#pragma once
#include <string_view>

#include "engine/Engine.h"

namespace rpg {

namespace engine {
class ConfigStore;
class ErrorReporter;
class FileSystem;
class LogDevice;
class Profiler;
}  // namespace engine

namespace ui {
class AnimSet;
class FontSet;
class ImageSet;
class RootWindow;
class UiSystem;
}  // namespace ui

// The engine's service objects, fetched once when the constants module loads. Services the headless
// engine does not have yet stay null until the layer that brings them fills them in.
struct EngineHandles {
    engine::ConfigStore* config = nullptr;
    engine::Engine* app = nullptr;
    void* audio = nullptr;
    engine::LogDevice* log = nullptr;
    engine::LogDevice* error_log = nullptr;
    engine::ErrorReporter* report = nullptr;
    void* user_center = nullptr;
    engine::Profiler* profiler = nullptr;  // may be absent
    void* texture_mgr = nullptr;
    void* map_sys = nullptr;
    void* map = nullptr;
    void* actor_mrg = nullptr;
    void* render_factory = nullptr;
    ui::ImageSet* image_set = nullptr;
    ui::FontSet* font_set = nullptr;
    ui::UiSystem* ui_sys = nullptr;
    ui::AnimSet* anim_set = nullptr;
    struct Main {
        void* viewport = nullptr;
        void* root_scene = nullptr;
        ui::RootWindow* root_window = nullptr;
    } main;
    engine::Platform target_platform = engine::Platform::Android;
    engine::FileSystem* files = nullptr;
};
extern EngineHandles gb;

// The device's frame size, read when the constants load.
extern int SCREEN_WIDTH;
extern int SCREEN_HEIGHT;
inline constexpr int DESIGN_WIDTH = 640;
inline constexpr int DESIGN_HEIGHT = 960;

inline constexpr int PRECEDURE_VERSION_UPDATE = 19;
inline constexpr int PRECEDURE_LOADING = 20;
inline constexpr int PRECEDURE_LOGIN = 22;
inline constexpr int PRECEDURE_GAME = 25;

inline constexpr int RESOURCE_WEIGHT_BASE = 10;
inline constexpr int RESOURCE_WEIGHT_PATCH = 5;

namespace SdkMode {
inline constexpr int Officiail = 1;
inline constexpr int ThirdPartySDK = 2;
}  // namespace SdkMode

// Analytics event names; each value is its own name.
namespace SdkEventDefine {
#define RPG_NAME(n) inline constexpr std::string_view n = #n;
RPG_NAME(ACTIVE_APP)
RPG_NAME(CHECK_VERSION_BEGIN)
RPG_NAME(CHECK_VERSION_FINISH)
RPG_NAME(DEFINE_RES_BEGIN)
RPG_NAME(DEFINE_RES_FINISH)
RPG_NAME(DOWNLOAD_RES_BEGIN)
RPG_NAME(DOWNLOAD_RES_FINISH)
RPG_NAME(DOWNLOAD_RES_REJECT)
RPG_NAME(FIRST_LOADING_BEGIN)
RPG_NAME(FIRST_LOADING_FINISH)
RPG_NAME(SERVER_LIST_BEGIN)
RPG_NAME(SERVER_LIST_FINISH)
RPG_NAME(SDK_LOGIN_SCRIPT_FINISH)
RPG_NAME(BRIDGE_BEGIN)
RPG_NAME(BRIDGE_FINISH)
RPG_NAME(LOGIN_CONNET_BEGIN)
RPG_NAME(LOGIN_CONNET_FINISH)
RPG_NAME(CREATE_ROLE_FINISH)
RPG_NAME(GAME_LOADING_BEGIN)
RPG_NAME(GAME_LOADING_FINISH)
RPG_NAME(ENTER_GAMESVR_BEGIN)
RPG_NAME(ENTER_GAMESVR_FINISH)
}  // namespace SdkEventDefine

namespace BrowserDefine {
inline constexpr std::string_view APP_HOME = "app:home";
inline constexpr std::string_view APP_COMMENT = "app:comment";
}  // namespace BrowserDefine

// Named store-SDK calls; each value is its own name.
namespace SdkFunctionDefine {
RPG_NAME(SetPlayerInfo)
RPG_NAME(VisitorBind)
RPG_NAME(QueryVisitorBindState)
RPG_NAME(FBLogin)
RPG_NAME(FBLogout)
RPG_NAME(FBShare)
RPG_NAME(FBInviteFriendsInfo)
RPG_NAME(FBInvite)
RPG_NAME(LineShareText)
RPG_NAME(LineShareImage)
RPG_NAME(ShowServiceView)
RPG_NAME(AddNotification)
RPG_NAME(RemoveNotification)
RPG_NAME(OnCreateRole)
RPG_NAME(OnLevelUp)
RPG_NAME(OnEnterGame)
#undef RPG_NAME
}  // namespace SdkFunctionDefine

// Run modes and the switches the launcher reads from launch.ini at every start.
inline constexpr int GAME_NORMAL = 1;
inline constexpr int GAME_TEST = 2;
inline constexpr int GAME_TOOL = 3;
extern int GAME_MODE;
extern bool GAME_GUIDE;
extern bool NET_STAT;
extern int TOOL_MODE;
extern bool GAME_FRESH;

// Fetches the engine handles and the frame size (the module "framework/launch_define").
void loadLaunchDefineModule();

}  // namespace rpg
