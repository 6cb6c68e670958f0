#include "support/FrameworkTest.h"

#include "launch/framework/Modules.h"

namespace rpg::test {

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
