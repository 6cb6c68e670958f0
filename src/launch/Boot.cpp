/*
 * Runs the first step of the launcher and supplies the module loader and the version comparison it
 * relies on. The boot step derives the folders, registers them as search paths, reads the cached
 * and the shipped versions, and drops old update downloads when the application version differs.
 * It then imports the launcher's initialisation, which needs the folders and versions already in
 * place. Loader and version cache live in file-level state, so they outlast a single boot run
 * until they are reset or read again.
 */
#include "launch/Boot.h"

#include <cctype>
#include <set>
#include <vector>

#include "engine/ConfigStore.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ModuleTable.h"
#include "launch/framework/Log.h"

namespace rpg {

std::string g_WritablePath;
std::string g_ResPath;
std::string g_UpdatePath;
std::string g_PkgInfoName;
bool g_VersionChange = false;

namespace {

const char* const kCacheFile = "cache.ini";
const char* const kVersionFile = "version.ini";
const char* const kVersionSection = "version";
const char* const kAppVerKey = "appVer";
const char* const kResVerKey = "resVer";

// Joined to the module path as plain text, so a work path that is not empty has to bring its own
// closing "/".
std::string g_workPath;
// Holds combined paths: the same module name under another work path is a separate entry.
std::set<std::string> g_loaded;

std::string g_cacheAppVer;
std::string g_cacheResVer;

struct Version {
    int64_t major = 0, minor = 0, patch = 0;
};

// Version numbers stop growing here, so that a difference of two of them cannot overflow.
constexpr int64_t kNumberCap = 1'000'000'000'000'000'000;

// Collects the digit runs first and then looks for three neighbours, so leading text and stray
// numbers are passed over.
bool readVersion(const std::string& text, Version& out) {
    out = {};
    if (text.empty()) return true;
    struct Run {
        size_t begin, end;
        int64_t value;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        Run r{i, i, 0};
        for (; r.end < text.size() && std::isdigit(static_cast<unsigned char>(text[r.end])); ++r.end) {
            int digit = text[r.end] - '0';
            // The limit is tested before multiplying, so the multiplication itself cannot
            // overflow. Once a run has reached the cap, further digits leave it there.
            r.value = r.value > (kNumberCap - digit) / 10 ? kNumberCap : r.value * 10 + digit;
        }
        runs.push_back(r);
        i = r.end;
    }
    // Takes the first fitting triple: in "build7--1.2.3" the 7 is two characters away from the 1,
    // so the search moves on and reads 1, 2, 3. Writing k + 2 < size also covers fewer than three
    // runs without unsigned wraparound.
    for (size_t k = 0; k + 2 < runs.size(); ++k) {
        if (runs[k + 1].begin == runs[k].end + 1 && runs[k + 2].begin == runs[k + 1].end + 1) {
            out = {runs[k].value, runs[k + 1].value, runs[k + 2].value};
            return true;
        }
    }
    return false;
}

void setCached(std::string& cached, const char* key, const std::string& ver) {
    if (cached == ver) return;
    cached = ver;
    engine::ConfigStore& config = engine::engine().config();
    config.setString(kCacheFile, kVersionSection, key, ver);
    config.flush(kCacheFile);
}

}  // namespace

void import(const std::string& file_path) {
    std::string combined = g_workPath + file_path;
    if (g_loaded.count(combined)) return;
    engine::ModuleTable& modules = engine::engine().modules();
    if (!modules.has(combined)) {
        // A path that was not found is not marked as loaded, so a later import of it tries again.
        Log::Error("import %s not found", combined);
        return;
    }
    g_loaded.insert(combined);
    modules.run(combined);
}

void import_setWorkPath(const std::string& path) { g_workPath = path; }

void import_reset() {
    g_workPath.clear();
    g_loaded.clear();
}

void import_reset_path(const std::string& file_path) { g_loaded.erase(g_workPath + file_path); }

VersionCompare CompareVersion(const std::string& strV1, const std::string& strV2) {
    Version a, b;
    // The -1 is returned whichever of the two texts is unreadable, so here the sign does not tell
    // which version is older.
    if (!readVersion(strV1, a) || !readVersion(strV2, b)) return {-1, true};
    // 1.4.0 against 1.2.9 gives 2 and true; 1.2.3 against 1.2.9 gives -6 and false.
    if (a.major != b.major) return {a.major - b.major, true};
    if (a.minor != b.minor) return {a.minor - b.minor, true};
    if (a.patch != b.patch) return {a.patch - b.patch, false};
    return {0, false};
}

std::string GetCacheAppVer() { return g_cacheAppVer; }
std::string GetCacheResVer() { return g_cacheResVer; }
void SetCacheAppVer(const std::string& ver) { setCached(g_cacheAppVer, kAppVerKey, ver); }
void SetCacheResVer(const std::string& ver) { setCached(g_cacheResVer, kResVerKey, ver); }
void forgetCachedVersions() { g_cacheAppVer.clear(), g_cacheResVer.clear(); }

void main() {
    engine::Engine& e = engine::engine();
    engine::FileSystem& files = e.files();
    engine::ConfigStore& config = e.config();

    g_WritablePath = files.getWritablePath();
    g_ResPath = g_WritablePath + "res/";
    g_UpdatePath = g_WritablePath + "update/";
    g_PkgInfoName = "pkginfo.pkg";

    files.addSearchPath(g_WritablePath);
    files.addSearchPath(g_ResPath);
    files.addSearchPath(g_UpdatePath);

    // Every run of the boot reads both files anew: after a restart the shipped file may be another
    // build's, and the cache may have been written since.
    config.reload(kCacheFile);
    config.reload(kVersionFile);
    // Assigned directly and not through the setters, because these values come from the file and
    // need no writing back.
    g_cacheAppVer = config.getString(kCacheFile, kVersionSection, kAppVerKey, "");
    g_cacheResVer = config.getString(kCacheFile, kVersionSection, kResVerKey, "");
    std::string appVer = config.getString(kVersionFile, kVersionSection, kAppVerKey, "0.0.0");
    std::string resVer = config.getString(kVersionFile, kVersionSection, kResVerKey, "0.0.0");

    // Another application build: what was downloaded for the previous one is of no use.
    if (CompareVersion(g_cacheAppVer, appVer).diff != 0) {
        // Any difference counts, a step back to an older build included. The package index lies in
        // this folder and goes with it, which is why the copy below has to come afterwards.
        files.removeFolder(g_UpdatePath);
        // Stored after the removal: a run broken off in between still finds the old version and
        // removes the folder next time.
        SetCacheAppVer(appVer);
        SetCacheResVer(resVer);
        g_VersionChange = true;
    }

    // A package index downloaded earlier stays; a build that ships none has nothing to copy.
    files.copyAppFileToWritable(g_PkgInfoName, g_UpdatePath + g_PkgInfoName);

    import("launch/init");
}

}  // namespace rpg
