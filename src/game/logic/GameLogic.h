#pragma once
#include <string>
#include <vector>

namespace rpg {

namespace engine {
class ModuleTable;
}

// The module the launcher's StartGame imports under the work path "script/".
inline constexpr const char* kGameLogicWorkPath = "script/";
inline constexpr const char* kGameLogicInitModule = "init";

// Adds the layer's modules ("script/init") to the module table.
void registerGameLogicModules(engine::ModuleTable& table);

// The layer's start (the module "script/init"): defines the layer's classes, makes both server
// connections, registers every message, makes the systems and lets them set their answer
// handlers, fills the hooks lower layers call (texts, table dumps), registers the states 20, 22
// and 25, starts the window manager once and enters the loading state.
void loadGameLogicInit();

// Releases what the start made: the systems, the connections, the layer's hooks and data
// (a launcher restart, a test's end). The states belong to the state manager, which the launcher
// clears.
void unloadGameLogic();

// Shows a registered window by name, making and loading it first when needed; returns after it is
// shown (false when the window manager refused or is missing).
bool Icon_OpenLoadedWindows(const std::string& name);

// Shows the messages that wait for the player (the windows call it when the screen under them is
// theirs again); the calls are counted for checks.
void GetAndShowWaitMsgList();
int waitMsgListShows();

// The registry of the layer (GameRegistry.cpp): the message groups in registration order, and the
// classes that are neither systems nor messages.
const std::vector<void (*)()>& gameMessageGroups();
void defineGameClasses();

}  // namespace rpg
