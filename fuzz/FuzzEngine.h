#pragma once
// The engine every fuzz target starts from: a fresh engine whose writable folder is one new
// temporary folder, the framework's modules loaded, and the log kept quiet. The application folder
// is the same temporary folder, or the shipped data for targets that start the game. Targets that
// write and remove files at every input ask for the folder in memory (/dev/shm, where there is one),
// so the file system's journal does not set their pace.
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "launch/framework/Modules.h"

namespace rpg::fuzz {

inline std::string startFuzzEngine(const char* tag, bool loadFramework = true, const char* appDir = nullptr,
                                   bool inMemory = false) {
    struct stat shm;
    const bool memory = inMemory && ::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode);
    std::string pattern = std::string(memory ? "/dev/shm/" : "/tmp/") + tag + "-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    engine::Engine::Options opts;
    opts.writableDir = pattern + "/";
    opts.appDir = appDir ? appDir : opts.writableDir;
    engine::Engine::reset(opts);
    if (loadFramework) loadFrameworkCore();
    engine::engine().log().setEcho(false);
    return opts.writableDir;
}

}  // namespace rpg::fuzz
