#pragma once
#include <cstdint>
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

}  // namespace rpg
