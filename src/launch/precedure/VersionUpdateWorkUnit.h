#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/framework/WorkQueue.h"

namespace rpg {

// One row of the resource list `reslist.csv`: the path (relative to the resource base address and
// to the download folders), its CRC32 and size, and its weight (RESOURCE_WEIGHT_BASE marks a
// resource fetched before the game even in micro-update mode).
struct ResourceListInfo {
    std::string path;
    uint32_t crc32 = 0;
    uint64_t size = 0;
    int64_t weight = 0;
};

// One row of the package file list `pkgfilelist.csv`: the package that holds a file.
struct PkgListInfo {
    std::string pkg;
    std::string file;
};

// The rows of the two lists as the CSV reader gives them (lists of text cells), made into entries.
// A cell that is not a number reads 0. The lists come from the update server, so every path and
// package name is read as a relative path inside its folder: backslashes become slashes, and a row
// with an absolute path, a drive letter, an empty or a "." or ".." segment is dropped with an error
// line, so it is never registered, downloaded, mapped or counted as out of date.
std::vector<ResourceListInfo> readResourceListRows(const Value& rows);
std::vector<PkgListInfo> readPkgListRows(const Value& rows);

// Reads `reslist.csv` and then `pkgfilelist.csv` from the mounted package index, as readCSVEx reads
// them without a header from line 3 on (the same lookup, record of files read, print and error
// lines), and makes their rows into entries as the two functions above do. The lists run to
// hundreds of thousands of rows, so a plain list is cut into entries straight from its text, with
// no table per row; a list with a quote character, a byte-order mark or an overlong line goes
// through the CSV reader. False when either list cannot be read; no entry is made then.
bool readRegistrationLists(std::vector<ResourceListInfo>& resources, std::vector<PkgListInfo>& packed);

// Resources per registration unit: with a CRC comparison due, every local copy is read.
constexpr size_t kResUnitWithCrc = 10;
constexpr size_t kResUnitWithoutCrc = 50;
constexpr size_t kPkgUnit = 1000;

// Cuts the lists into the registration's units on `queue`: the resources in units of
// kResUnitWithCrc or kResUnitWithoutCrc, then the package files in units of kPkgUnit. The registry
// is made room for the whole list first. The units read the lists in place, so the lists must stay
// as they are while the queue holds the units (the version-update state owns both).
void addRegistrationUnits(WorkQueue& queue, const std::vector<ResourceListInfo>& resources,
                          const std::vector<PkgListInfo>& packed, bool withCrc);

// True once a resource of the launcher itself (a path beginning with "launch") was found out of
// date during this launcher start's registration; the finish step then restarts the launcher.
// False whenever the launcher starts (the module sets it).
extern bool g_LaunchResDirty;

// A batch of the registration: registers its resources with the asynchronous file system's registry
// and maps its files to their packages.
class VersionUpdateWorkUnit : public WorkUnit {
    RPG_CLASS(VersionUpdateWorkUnit)
public:
    void addResourceListInfo(const std::string& path, uint32_t crc32, uint64_t size, int64_t weight);
    void addPkgListInfo(const std::string& pkg, const std::string& file);
    void onExcute() override;

    std::vector<ResourceListInfo> mResList;
    std::vector<PkgListInfo> mPkgList;
    // The unit's part of a list that outlives its queue, read in place (addRegistrationUnits).
    std::span<const ResourceListInfo> mResRange;
    std::span<const PkgListInfo> mPkgRange;
};

// The registration queue's callback: keeps the unit count, shows the progress of each tick on the
// launch scene with its info text, and calls the end function with the owner when the queue ends.
class VersionUpdateWorkQueueCallback : public WorkQueueCallback {
    RPG_CLASS(VersionUpdateWorkQueueCallback)
public:
    // Made with the owner (an object) and the end function (a function value called with the owner).
    void init(Args&);

    void onBeginWorkQueue(int count) override;
    void onUpdateWorkQueue(WorkUnit* unit, int cur, int all) override;
    void onEndWorkQueue() override;
    void setInfoText(const std::string& text) { mInfoText = text; }

    ObjectRef mOwner;
    Value mEndFunction;
    int mCount = 0;
    std::string mInfoText;
};

// Defines the work unit and its callback and clears g_LaunchResDirty (the module
// "launch/precedure/VersionUpdateWorkUnit").
void loadVersionUpdateWorkUnitModule();

// Whether a listed path is one of the launcher's own resources (the paths that begin with "launch").
bool isLauncherResource(const std::string& path);

}  // namespace rpg
