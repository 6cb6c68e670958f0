#include "support/FrameworkTest.h"

#include "core/Retire.h"
#include "launch/framework/Class.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Modules.h"
#include "support/ProcessState.h"

namespace rpg::test {

namespace {
// The framework's run switches (the print switch, the run mode and its flags) as they were, and the
// class registry: the singletons made during the test released, the class names and every C++
// class's record back as they stood, so that a class the test defined (or a launcher it ran
// defined) is undefined again for the next test.
ProcessStateRestore saveFrameworkState() {
    return [classes = saveClassRegistry(), print = printEnabled(), mode = GAME_MODE, guide = GAME_GUIDE,
            netStat = NET_STAT, tool = TOOL_MODE, fresh = GAME_FRESH] {
        struct Flush {
            ~Flush() { flushRetired(); }
        } flush;
        setPrintEnabled(print);
        GAME_MODE = mode, GAME_GUIDE = guide, NET_STAT = netStat, TOOL_MODE = tool, GAME_FRESH = fresh;
        restoreClassRegistry(classes);
    };
}
[[maybe_unused]] const bool kFrameworkStateGuarded = addProcessStateGuard("framework state", &saveFrameworkState);
}  // namespace

void FrameworkTest::SetUp() {
    EngineTest::SetUp();
    loadFrameworkCore();
    // Loading writes nothing a test should see; the history starts empty as the engine's does.
    log().clearLines();
}

// The singletons go before the engine test frees the retire list, so what they delete is freed
// with it.
void FrameworkTest::TearDown() {
    unloadFrameworkCore();
    EngineTest::TearDown();
}

}  // namespace rpg::test
