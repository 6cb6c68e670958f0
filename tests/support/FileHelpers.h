#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/FileSystem.h"
#include "support/EngineTest.h"

namespace rpg::test {

// Writes a whole file, making its folders first.
inline void writeFile(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream(path, std::ios::binary) << text;
}

// The whole file, or the empty text when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// An engine test with a file system of its own over a temporary application folder and writable
// folder, both empty at the start.
class TempFilesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = tempDir + "app/";
        writable = tempDir + "w/";
        files = std::make_unique<engine::FileSystem>(app, writable);
    }
    std::string app, writable;
    std::unique_ptr<engine::FileSystem> files;
};

}  // namespace rpg::test
