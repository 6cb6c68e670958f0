#pragma once
#include <cstdint>
#include <string>

namespace rpg {

// The folders the boot step derives from the engine's writable folder; each ends with "/".
extern std::string g_WritablePath;
extern std::string g_ResPath;     // "res/" under the writable folder: the on-demand downloads
extern std::string g_UpdatePath;  // "update/" under it: the update downloads and the package index
extern std::string g_PkgInfoName; // "pkginfo.pkg"
// True once the application version changed during this run of the process; a second boot run
// keeps it.
extern bool g_VersionChange;

// The module loader. A module is named by its path under the application's tree ("launch/init");
// `import` runs the module at the work path followed by `file_path` the first time that combined
// path is asked for. The path counts as loaded before the module runs, so a module that imports
// itself, directly or through others, runs once.
void import(const std::string& file_path);
void import_setWorkPath(const std::string& path);
// Back to the empty work path, with every loaded path forgotten (the launcher restart).
void import_reset();
// Forgets one combined path, so that the next import of it runs the module again.
void import_reset_path(const std::string& file_path);

// The two results of comparing versions: the signed difference of the first number that differs
// (below zero: the first version is older), and whether it lies in the major or minor number (a
// full application update) rather than in the patch number.
struct VersionCompare {
    int64_t diff = 0;
    bool full = false;
};
// Each text is major, minor and patch, read from its first three runs of digits that follow one
// another with exactly one character between them ("1.2.3-beta" reads 1, 2, 3); the empty text is
// 0.0.0. A non-empty text without such runs gives -1 and true.
VersionCompare CompareVersion(const std::string& strV1, const std::string& strV2);

// The cached versions, mirrored in cache.ini (section "version", keys "appVer" and "resVer");
// the empty text when none is stored.
std::string GetCacheAppVer();
std::string GetCacheResVer();
// A text other than the cached one is kept, set in cache.ini and flushed at once; the same text
// again writes nothing.
void SetCacheAppVer(const std::string& ver);
void SetCacheResVer(const std::string& ver);
// Forgets the cached versions in memory only, as a new process starts before its boot step reads
// them: for tests that run the launcher and then something else in the same process.
void forgetCachedVersions();

// The boot step: the module "launch/main".
void main();

}  // namespace rpg
