// The resource list and the package file list arrive inside the downloaded package index: any text
// must be read without a crash, a leak or a read out of bounds, and no row may reach the registry or
// the package mapping with a path that leaves its folder. The input is the text of reslist.csv, then
// a NUL byte and the text of pkgfilelist.csv; both are read as the launcher reads them and the rows
// run through a registration unit.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/Retire.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "engine/ResourceFile.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Modules.h"
#include "launch/precedure/VersionUpdateWorkUnit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dir = (std::filesystem::temp_directory_path() / "rpg-fuzz-reslist").string() + "/";
    rpg::engine::Engine::Options opts;
    opts.writableDir = dir;
    opts.appDir = dir;
    rpg::engine::Engine::reset(opts);
    rpg::engine::engine().log().setEcho(false);
    rpg::loadFrameworkCore();
    rpg::loadVersionUpdateWorkUnitModule();
    return 0;
}

namespace {
// A path that went through the readers must be one the path rule accepts unchanged.
void requireSafe(const std::string& path) {
    std::string normal;
    if (!rpg::engine::normalizeResourcePath(path, normal) || normal != path) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t split = bytes.find('\0');
    std::istringstream resText(bytes.substr(0, split));
    std::istringstream pkgText(split == std::string::npos ? std::string() : bytes.substr(split + 1));

    auto resources = rpg::readResourceListRows(rpg::readCSVStream(resText, 3, false, "reslist.csv"));
    auto packed = rpg::readPkgListRows(rpg::readCSVStream(pkgText, 3, false, "pkgfilelist.csv"));
    auto* unit = rpg::VersionUpdateWorkUnit::New();
    for (const auto& e : resources) {
        requireSafe(e.path);
        unit->addResourceListInfo(e.path, e.crc32, e.size, e.weight);
    }
    for (const auto& e : packed) {
        requireSafe(e.pkg);
        requireSafe(e.file);
        unit->addPkgListInfo(e.pkg, e.file);
    }
    unit->onExcute();
    rpg::Delete(unit);
    rpg::flushRetired();

    auto& registry = rpg::engine::asyncFileSystem();
    if (registry.resourceCount() > resources.size()) __builtin_trap();
    registry.clear();
    rpg::engine::engine().files().packages().clear();
    rpg::engine::engine().log().clearLines();
    rpg::g_LaunchResDirty = false;
    return 0;
}
