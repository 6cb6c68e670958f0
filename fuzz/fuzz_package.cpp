// The package index arrives from the network: the engine must refuse or read any bytes without a
// crash, a leak or a read out of bounds. The input is saved as a package, mounted and its two lists
// read; its first line is also tried as a resource path and as a file mapping.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "engine/ResourceFile.h"

namespace {
std::string g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_dir = rpg::fuzz::startFuzzEngine("fuzz_package", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rpg::engine;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string line = bytes.substr(0, bytes.find('\n'));
    std::string path;
    normalizeResourcePath(line, path);

    FileSystem& files = engine().files();
    PackageSet& pkgs = files.packages();
    if (PackageSet::isPackageData(bytes)) {
        pkgs.savePackageFile("pkginfo.pkg", bytes);
        if (pkgs.mountPackage("pkginfo.pkg") >= 0) {
            std::string out;
            files.readAll("reslist.csv", out);
            files.readAll("pkgfilelist.csv", out);
            if (!line.empty()) {
                pkgs.mapFile(line, "pkginfo.pkg");
                files.readAll(line, out);
            }
        }
    }
    pkgs.clear();
    engine().log().clearLines();
    return 0;
}
