// The client, run headless: boots the launcher over an application folder and a writable folder.

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/ConfigStore.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "launch/Boot.h"
#include "launch/Modules.h"

namespace {

struct CommandLine {
    std::string appDir = RPG_DATA_DIR;
    std::string writableDir;  // empty: the engine's per-user folder
    bool help = false;
};

void printUsage(std::FILE* to) {
    std::fputs(
        "Usage: rpg-client [--app-dir DIR] [--writable DIR] [--help]\n"
        "  --app-dir DIR   the application's shipped files (default: " RPG_DATA_DIR ")\n"
        "  --writable DIR  the writable folder (default: $XDG_DATA_HOME/rpg-client or\n"
        "                  ~/.local/share/rpg-client)\n"
        "  --help          this text\n",
        to);
}

// False with `error` set when the arguments cannot be used.
bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            out.help = true;
        } else if (arg == "--app-dir" || arg == "--writable") {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty() || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = "option " + arg + " needs a folder";
                return false;
            }
            (arg == "--app-dir" ? out.appDir : out.writableDir) = argv[++i];
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    std::error_code ec;
    if (!out.help && !std::filesystem::is_directory(out.appDir, ec)) {
        error = "no application folder " + out.appDir;
        return false;
    }
    return true;
}

int usageError(const std::string& error) {
    std::fprintf(stderr, "rpg-client: %s\nTry 'rpg-client --help'.\n", error.c_str());
    return 2;
}

void printBootReport() {
    rpg::engine::ConfigStore& config = rpg::engine::engine().config();
    std::string appVer = config.getString("version.ini", "version", "appVer", "0.0.0");
    std::string resVer = config.getString("version.ini", "version", "resVer", "0.0.0");
    std::printf("writable folder: %s\n", rpg::g_WritablePath.c_str());
    std::printf("res folder: %s\n", rpg::g_ResPath.c_str());
    std::printf("update folder: %s\n", rpg::g_UpdatePath.c_str());
    std::printf("application version: cached %s, shipped %s\n", rpg::GetCacheAppVer().c_str(), appVer.c_str());
    std::printf("resource version: cached %s, shipped %s\n", rpg::GetCacheResVer().c_str(), resVer.c_str());
    std::printf("version changed: %s\n", rpg::g_VersionChange ? "yes" : "no");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!parseCommandLine(argc, argv, cl, error)) return usageError(error);
    if (cl.help) {
        printUsage(stdout);
        return 0;
    }

    rpg::engine::Engine::Options options;
    options.appDir = cl.appDir;
    options.writableDir = cl.writableDir;
    options.manualClock = false;
    rpg::engine::Engine& engine = rpg::engine::Engine::reset(options);
    engine.log().setEcho(true);
    std::error_code ec;
    if (!std::filesystem::is_directory(engine.files().getWritablePath(), ec))
        return usageError("cannot make the writable folder " + engine.files().getWritablePath());

    rpg::registerLaunchModules(engine.modules());
    rpg::import("launch/main");
    printBootReport();

    // The frame loop comes here once the launcher has states to drive.
    return engine.exitRequested() ? engine.exitCode() : 0;
}
