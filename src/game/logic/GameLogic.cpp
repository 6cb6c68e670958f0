/*
 * Starts and stops the game-logic layer. The start, reached through the module table, first drops
 * what an earlier start left, then builds classes, connections, messages and systems in that
 * order, and enters the loading state last. The unload takes the systems and connections down
 * again and ends the viewport's resume subscription, which the start had made.
 */
#include "game/logic/GameLogic.h"

#include "core/Hooks.h"
#include "engine/Engine.h"
#include "engine/ModuleTable.h"
#include "engine/Viewport.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/GamePrecedures.h"
#include "game/logic/GameSystem.h"
#include "game/logic/TableUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/kit/Kit.h"
#include "launch/Boot.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/net/MessageBase.h"

namespace rpg {

namespace {
// The viewport's resume, told to the windows as GAME_RESUME: the subscription and the viewport it
// was made on (a fresh engine has a fresh viewport, where the old id means nothing).
int g_resumeSubscription = 0;
engine::Viewport* g_resumeView = nullptr;

void forgetResume() {
    // The stored pointer is only compared until it proves to be the current viewport, so one from
    // an earlier engine is not followed.
    if (g_resumeSubscription && g_resumeView == &engine::viewport()) g_resumeView->unsubscribe(g_resumeSubscription);
    g_resumeSubscription = 0;
    g_resumeView = nullptr;
}

void forwardResume() {
    forgetResume();
    g_resumeView = &engine::viewport();
    g_resumeSubscription = g_resumeView->onResume([] { FireEvent(EventDefine::GAME_RESUME); });
}
}  // namespace

void registerGameLogicModules(engine::ModuleTable& table) {
    table.add(std::string(kGameLogicWorkPath) + kGameLogicInitModule, &loadGameLogicInit);
}

void loadGameLogicInit() {
    for (const auto& system : gameSystems()) system.release();
    resetDataTables();

    defineGamePrecedures();
    redefine<GameSystem>(nullptr);
    defineGameClasses();
    // Has to come before the message groups: it clears the per-start record that registerMessage
    // consults and makes the handlers on which answers are registered.
    loadGameNet();
    for (auto group : gameMessageGroups()) group();
    for (const auto& system : gameSystems()) system.define();
    // A second pass, so that every system class is defined before the first registerAnswers runs
    // and one system can reach another there.
    for (const auto& system : gameSystems()) system.instance()->registerAnswers();

    hooks::localize = [](const std::string& key) { return Localize_cns(key); };
    hooks::table_print = [](const Value& table, int indent) { table_print(table, indent); };

    registerGamePrecedures();
    forwardResume();
    loadInterfaceKitModule();
    if (engine::engine().modules().has(std::string(kGameLogicWorkPath) + kWindowManagerModule))
        import(kWindowManagerModule);
    windowHooks().startWindowManager();
    enterPrecedure(PRECEDURE_LOADING);
}

void unloadGameLogic() {
    forgetResume();
    for (const auto& system : gameSystems()) system.release();
    releaseGameNet();
    resetDataTables();
    // From here on a text is its own key, so a caller of the hook still gets a string without
    // reaching Localize_cns.
    hooks::localize = [](const std::string& key) { return key; };
}

bool Icon_OpenLoadedWindows(const std::string& name) { return windowHooks().openLoadedWindow(name); }

namespace {
int waitMsgShows = 0;
}  // namespace

void GetAndShowWaitMsgList() { ++waitMsgShows; }
int waitMsgListShows() { return waitMsgShows; }

}  // namespace rpg
