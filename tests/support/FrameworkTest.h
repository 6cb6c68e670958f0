#pragma once
#include "support/EngineTest.h"

namespace rpg::test {

// An engine test with the framework's core modules loaded (constants, events, timers, states, the
// CSV reader, the profiler, the network system, messages and HTTP requests), and released again at
// teardown so the next test starts from none of their singletons.
class FrameworkTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace rpg::test
