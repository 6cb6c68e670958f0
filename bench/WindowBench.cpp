/*
 * Builds and tears down the client that the window benchmarks run in, and supplies their heap
 * reading and sample props. Construction goes from the engine up to the started game, and
 * destruction releases the window-side singletons before the game and framework beneath them. Time
 * moves only when a benchmark asks for frames.
 */
#include "WindowBench.h"
#include "TestPaths.h"

#include <malloc.h>

#include <cstddef>
#include <filesystem>
#include <vector>

#include "core/Retire.h"
#include "engine/Engine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/TagTips.h"
#include "game/ui/WindowModules.h"
#include "launch/framework/Modules.h"
#include "support/SampleGame.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the bytes allocated and not yet freed (it replaces malloc's own books).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace rpg::bench {

// A double, so that callers can subtract two readings and get a negative growth without unsigned
// wraparound.
double heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<double>(mallinfo2().uordblks);
#endif
}

WindowBench::WindowBench(int state, bool liveLogin) {
    engine::Engine::Options options;
    options.writableDir = (std::filesystem::temp_directory_path() / "rpg-bench-windows").string() + "/";
    options.appDir = RPG_DATA_DIR;
    engine::Engine::reset(options);
    loadFrameworkCore();
    registerGameLogicModules(engine::engine().modules());
    registerWindowModules(engine::engine().modules());
    sample::startGame(state, true, liveLogin);
}

WindowBench::~WindowBench() {
    WngMrg::releaseInstance();
    MsgSystem::releaseInstance();
    TagTips::releaseInstance();
    HeroActor::releaseInstance();
    ChannelMrg::releaseInstance();
    sample::stopGame();
    unloadFrameworkCore();
    flushRetired();
}

BaseWnd* WindowBench::show(const std::string& name) {
    // An unknown name may give null, which is passed on to the caller unshown.
    BaseWnd* w = wm().getWindow(name);
    if (w) w->showWnd();
    return w;
}

// The arguments change places here: frames(1, 16) becomes advance(16, 1).
void WindowBench::frames(int count, double ms) { engine::engine().advance(ms, count); }

void fillProps(int n) {
    std::vector<Value> items;
    const int entries[] = {6001, 6002, 6003, 6005};
    // Ids start at 1, so stack 2 gets entries[2], 6003, and count 3; the in-place refresh
    // benchmark updates id 2 with that same entry.
    for (int i = 1; i <= n; ++i)
        items.push_back(Value::record(
            {{"id", i}, {"entry", entries[i % 4]}, {"count", 1 + i % 9}, {"statue", i % 3 == 0 ? 1 : 0}}));
    ItemSystem::getInstance()->setStoreItems(itemRefStore::DaoJu, items);
}

}  // namespace rpg::bench
