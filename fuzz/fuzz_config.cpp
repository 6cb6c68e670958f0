// Reads arbitrary bytes as an INI settings file, the way the config store reads a file that may come
// from the update folder, then asks it for the launcher's settings in every type, sets one, writes
// the file and reads it back. Nothing may crash, hang or read out of bounds, and what the store
// wrote must read back as what it held: every asked setting answers the same after the round.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FuzzEngine.h"
#include "engine/ConfigStore.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"

namespace {

const std::pair<const char*, const char*> kAsked[] = {
    {"version", "appVer"}, {"version", "resVer"}, {"launch", "checkUpdate"}, {"launch", "mode"},
    {"launch", "debug"},   {"launch", ""},        {"", "mode"},              {"", ""},
};

std::vector<std::string> answers(rpg::engine::ConfigStore& config) {
    std::vector<std::string> out;
    for (const auto& [section, key] : kAsked) {
        out.push_back(config.hasKey("fuzz.ini", section, key) ? "+" + config.getString("fuzz.ini", section, key) : "-");
        (void)config.getInt("fuzz.ini", section, key, -7);
        (void)config.getFloat("fuzz.ini", section, key, 0.5);
        (void)config.getBool("fuzz.ini", section, key, true);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_config", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rpg::engine;
    std::string text(reinterpret_cast<const char*>(data), size);
    FileSystem& files = engine().files();
    ConfigStore& config = engine().config();
    if (!files.saveFile(files.inWritable("fuzz.ini"), text)) std::abort();
    config.reload("fuzz.ini");

    (void)answers(config);
    // A value set by the game: the text's first bytes. The store drops line breaks from a value it
    // is given, and the file form has no room for blanks around a value, so the game sets none.
    std::string value = text.substr(0, 16);
    size_t b = value.find_first_not_of(" \t\r\n"), e = value.find_last_not_of(" \t\r\n");
    value = b == std::string::npos ? std::string() : value.substr(b, e - b + 1);
    config.setString("fuzz.ini", "launch", "mode", value);
    std::vector<std::string> held = answers(config);
    if (!config.flush("fuzz.ini")) std::abort();
    config.reload("fuzz.ini");
    if (answers(config) != held) std::abort();
    engine().log().clearLines();
    return 0;
}
