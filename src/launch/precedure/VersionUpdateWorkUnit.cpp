#include "launch/precedure/VersionUpdateWorkUnit.h"

#include <limits>

#include "core/NumberText.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "engine/ResourceFile.h"
#include "launch/framework/Log.h"
#include "launch/precedure/VersionUpdatePrecedure.h"

namespace rpg {

bool g_LaunchResDirty = false;

namespace {

// A cell read as a whole number of the range [lo, hi]; anything else (no number, a fraction, out
// of range) reads 0.
int64_t wholeCell(const Value& row, int64_t position, int64_t lo, int64_t hi) {
    Value cell = row.get(Value(position));
    if (cell.isInteger()) return cell.toInteger() >= lo && cell.toInteger() <= hi ? cell.toInteger() : 0;
    if (!cell.isText()) return 0;
    auto n = parseNumber(cell.text());
    if (!n || !n->isInteger || n->integer < lo || n->integer > hi) return 0;
    return n->integer;
}

std::string textCell(const Value& row, int64_t position) {
    Value cell = row.get(Value(position));
    return cell.isText() ? cell.text() : cell.isNil() ? std::string() : cell.toString();
}

// The path as the launcher uses it, or false (with the error line) when the row must be dropped.
bool safeListPath(const char* list, const std::string& raw, std::string& out) {
    std::string why;
    if (engine::normalizeResourcePath(raw, out, &why)) return true;
    Log::Error("VersionUpdatePrecedure %s refused %s: %s", list, raw, why);
    return false;
}

bool isLauncherResource(const std::string& path) { return path.compare(0, 6, "launch") == 0; }

}  // namespace

std::vector<ResourceListInfo> readResourceListRows(const Value& rows) {
    std::vector<ResourceListInfo> out;
    size_t n = rows.len();
    out.reserve(n);
    for (size_t i = 1; i <= n; ++i) {
        Value row = rows.get(Value(static_cast<int64_t>(i)));
        ResourceListInfo e;
        if (!safeListPath("reslist.csv", textCell(row, 1), e.path)) continue;
        e.crc32 = static_cast<uint32_t>(wholeCell(row, 2, 0, std::numeric_limits<uint32_t>::max()));
        e.size = static_cast<uint64_t>(wholeCell(row, 3, 0, std::numeric_limits<int64_t>::max()));
        e.weight = wholeCell(row, 4, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<PkgListInfo> readPkgListRows(const Value& rows) {
    std::vector<PkgListInfo> out;
    size_t n = rows.len();
    out.reserve(n);
    for (size_t i = 1; i <= n; ++i) {
        Value row = rows.get(Value(static_cast<int64_t>(i)));
        PkgListInfo e;
        if (!safeListPath("pkgfilelist.csv", textCell(row, 1), e.pkg)) continue;
        if (!safeListPath("pkgfilelist.csv", textCell(row, 2), e.file)) continue;
        out.push_back(std::move(e));
    }
    return out;
}

void VersionUpdateWorkUnit::addResourceListInfo(const std::string& path, uint32_t crc32, uint64_t size,
                                                int64_t weight) {
    mResList.push_back({path, crc32, size, weight});
}

void VersionUpdateWorkUnit::addPkgListInfo(const std::string& pkg, const std::string& file) {
    mPkgList.push_back({pkg, file});
}

void VersionUpdateWorkUnit::onExcute() {
    engine::AsyncFileSystem& registry = engine::asyncFileSystem();
    for (const ResourceListInfo& e : mResList) {
        bool current = registry.defineResource(e.path, e.crc32, e.size);
        if (!current && !g_LaunchResDirty && isLauncherResource(e.path)) g_LaunchResDirty = true;
    }
    engine::PackageSet& packages = engine::engine().files().packages();
    for (const PkgListInfo& e : mPkgList) packages.mapFile(e.file, e.pkg);
}

void VersionUpdateWorkQueueCallback::init(Args& args) {
    mOwner = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    mEndFunction = args.size() > 1 ? args[1] : Value();
    mCount = 0;
    mInfoText.clear();
}

void VersionUpdateWorkQueueCallback::onBeginWorkQueue(int count) { mCount = count; }

void VersionUpdateWorkQueueCallback::onUpdateWorkQueue(WorkUnit*, int cur, int) {
    double percent = mCount > 0 ? static_cast<double>(cur) / mCount * 100 : 100;
    if (auto* state = dynamic_cast<VersionUpdatePrecedure*>(mOwner.get())) state->setProgress(percent, mInfoText);
}

void VersionUpdateWorkQueueCallback::onEndWorkQueue() {
    if (mEndFunction.isFunction()) mEndFunction({Value(mOwner.get())});
}

void loadVersionUpdateWorkUnitModule() {
    g_LaunchResDirty = false;
    VersionUpdateWorkUnit::define(WorkUnit::Class());
    VersionUpdateWorkQueueCallback::define(WorkQueueCallback::Class());
}

}  // namespace rpg
