#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/LogDevice.h"

namespace rpg::test {

// A fresh engine with a manual clock and a temporary writable folder, the debug flag off and the log
// history empty. Frames are driven explicitly. Nothing above the engine is loaded: a test of a
// higher layer uses that layer's fixture (FrameworkTest and those built on it).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& eng() { return engine::engine(); }
    engine::LogDevice& log() { return engine::engine().log(); }
    // Runs `count` frames of `ms` milliseconds each.
    void frames(int count, double ms) { engine::engine().advance(ms, count); }
    bool logged(const std::string& needle) const { return engine::engine().log().contains(needle); }

    // Options for the engine made in SetUp; a test fixture may change them before SetUp runs.
    engine::Engine::Options options;
    std::string tempDir;
};

// The bound of a test's wait on a real socket, process or thread (`eng().pumpUntil(done, kWaitMs)`):
// reached only when what the test waits for never comes, so generous enough that a machine loaded
// many times over never reaches it first.
inline constexpr int kWaitMs = 60000;

// A fresh empty folder under the system's temporary folder, ending with "/".
std::string makeTempDir(const std::string& tag = "rpg");

}  // namespace rpg::test
