/*
 * Gives each engine test a temporary folder and a reset engine, and cleans up after it. SetUp
 * settles the folders in the options before handing them to the reset, and clears the log last, so
 * lines written by the reset are gone. TearDown flushes retired objects before it removes the
 * folder.
 */
#include "support/EngineTest.h"
#include "TestPaths.h"

#include <filesystem>
#include <random>

#include "core/Hooks.h"
#include "core/Retire.h"
#include "engine/ResourceFile.h"
#include "support/ProcessState.h"

namespace rpg::test {

namespace {
// The file-operation faults outlive the engine: a switch armed by one test would fail the next
// one's writes.
[[maybe_unused]] const bool kEngineStateGuarded = addProcessStateGuard("file faults", [] {
    return [saved = engine::fileFaults()] { engine::fileFaults() = saved; };
});
}  // namespace

std::string makeTempDir(const std::string& tag) {
    static std::mt19937_64 rng(std::random_device{}());
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    for (;;) {
        auto dir = base / (tag + "-" + std::to_string(rng()));
        // A name already taken gives false, and the loop draws another number.
        if (std::filesystem::create_directory(dir, ec)) return dir.string() + "/";
    }
}

void EngineTest::SetUp() {
    GAME_DEBUG = false;
    tempDir = makeTempDir();
    if (options.writableDir.empty()) options.writableDir = tempDir + "writable/";
    if (options.appDir == ".") options.appDir = RPG_DATA_DIR;
    engine::Engine::reset(options);
    log().clearLines();
}

void EngineTest::TearDown() {
    flushRetired();
    GAME_DEBUG = false;
    std::error_code ec;
    std::filesystem::remove_all(tempDir, ec);
}

}  // namespace rpg::test
