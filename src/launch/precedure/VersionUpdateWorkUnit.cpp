#include "launch/precedure/VersionUpdateWorkUnit.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <string_view>

#include "core/NumberText.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "engine/ResourceFile.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Log.h"
#include "launch/precedure/VersionUpdatePrecedure.h"

namespace rpg {

bool g_LaunchResDirty = false;

namespace {

// A text read as a whole number of the range [lo, hi]; anything else (no number, a fraction, out
// of range) reads 0.
int64_t wholeText(std::string_view text, int64_t lo, int64_t hi) {
    // Up to 18 plain digits never overflow: read here, as parseNumber would read them, since every
    // row of a long list has three such cells.
    if (!text.empty() && text.size() <= 18 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int64_t v = 0;
        for (char c : text) v = v * 10 + (c - '0');
        return v >= lo && v <= hi ? v : 0;
    }
    auto n = parseNumber(text);
    if (!n || !n->isInteger || n->integer < lo || n->integer > hi) return 0;
    return n->integer;
}

// A cell read as wholeText reads its text; an integer cell out of the range reads 0 as well.
int64_t wholeCell(const Value& row, int64_t position, int64_t lo, int64_t hi) {
    Value cell = row.get(Value(position));
    if (cell.isInteger()) return cell.toInteger() >= lo && cell.toInteger() <= hi ? cell.toInteger() : 0;
    return cell.isText() ? wholeText(cell.text(), lo, hi) : 0;
}

std::string textCell(const Value& row, int64_t position) {
    Value cell = row.get(Value(position));
    return cell.isText() ? cell.text() : cell.isNil() ? std::string() : cell.toString();
}

// The path as the launcher uses it, or false (with the error line) when the row must be dropped.
bool safeListPath(const char* list, std::string_view raw, std::string& out) {
    std::string why;
    if (engine::normalizeResourcePath(raw, out, &why)) return true;
    Log::Error("VersionUpdatePrecedure %s refused %s: %s", list, raw, why);
    return false;
}

// The cells of a resource row made into an entry, or false when its path is refused.
bool resourceEntry(std::string_view path, std::string_view crc, std::string_view size, std::string_view weight,
                   ResourceListInfo& e) {
    if (!safeListPath("reslist.csv", path, e.path)) return false;
    e.crc32 = static_cast<uint32_t>(wholeText(crc, 0, std::numeric_limits<uint32_t>::max()));
    e.size = static_cast<uint64_t>(wholeText(size, 0, std::numeric_limits<int64_t>::max()));
    e.weight = wholeText(weight, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    return true;
}

// The CSV reader's longest line and the first row of both lists.
constexpr size_t kMaxListLine = 64 * 1024;
constexpr int kListStartLine = 3;
// A list row's cells beyond these are never read.
constexpr size_t kListCells = 4;

// A list file as readCSVEx finds and reads it: its text when the text is plain (no quote character,
// no byte-order mark, no line beyond the CSV reader's bound), else the CSV reader's rows.
struct ListFile {
    std::string text;
    Value rows;
    bool plain = false;
};

bool isPlainList(const std::string& text) {
    if (text.find('"') != std::string::npos || text.compare(0, 3, "\xEF\xBB\xBF") == 0) return false;
    for (size_t start = 0; start < text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > kMaxListLine) return false;
        start = end + 1;
    }
    return true;
}

// Finds and reads a list as readCSVEx does: a name read before raises, and a missing or malformed
// list is false with readCSVEx's error line.
bool readListFile(const char* file, ListFile& out) {
    if (CsvCache.count(file)) return !readCSVEx(file, kListStartLine, false).isNil();
    std::string name = file;
    std::replace(name.begin(), name.end(), '\\', '/');
    engine::FileSystem& files = engine::engine().files();
    for (auto prefix = g_ConfigSearchPath.rbegin(); prefix != g_ConfigSearchPath.rend(); ++prefix) {
        std::string path = *prefix + name;
        if (!files.isFileExist(path)) continue;
        if (!files.readAll(path, out.text)) break;
        if (isPlainList(out.text)) {
            print("readCsv:", name);
            out.plain = true;
        } else {
            std::istringstream in(std::move(out.text));
            out.rows = readCSVStream(in, kListStartLine, false, name);
            if (out.rows.isNil()) return false;
        }
        CsvCache.insert(name);
        return true;
    }
    Log::Error("%s not found", name);
    return false;
}

// Hands each row of a plain list's text to `row` as its first kListCells cells (missing ones
// empty), with the CSV reader's line rules: a carriage return before the line feed is dropped and
// an empty line ends the list.
template <class Row>
void forEachPlainRow(const std::string& text, Row row) {
    std::string_view cells[kListCells];
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest(text.data() + start, end - start);
        start = end + 1;
        if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
        if (rest.empty()) return;
        if (line < kListStartLine) continue;
        for (auto& cell : cells) {
            size_t comma = rest.find(',');
            cell = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        row(cells);
    }
}

void readResourceList(const ListFile& file, std::vector<ResourceListInfo>& out) {
    if (!file.plain) {
        out = readResourceListRows(file.rows);
        return;
    }
    out.clear();
    out.reserve(static_cast<size_t>(std::count(file.text.begin(), file.text.end(), '\n')));
    forEachPlainRow(file.text, [&out](const std::string_view* cells) {
        ResourceListInfo e;
        if (resourceEntry(cells[0], cells[1], cells[2], cells[3], e)) out.push_back(std::move(e));
    });
}

void readPkgList(const ListFile& file, std::vector<PkgListInfo>& out) {
    if (!file.plain) {
        out = readPkgListRows(file.rows);
        return;
    }
    out.clear();
    forEachPlainRow(file.text, [&out](const std::string_view* cells) {
        PkgListInfo e;
        if (safeListPath("pkgfilelist.csv", cells[0], e.pkg) && safeListPath("pkgfilelist.csv", cells[1], e.file))
            out.push_back(std::move(e));
    });
}

}  // namespace

bool isLauncherResource(const std::string& path) { return path.compare(0, 6, "launch") == 0; }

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

bool readRegistrationLists(std::vector<ResourceListInfo>& resources, std::vector<PkgListInfo>& packed) {
    // Both lists are read before either is made into entries, so the error lines of a missing list
    // come first.
    ListFile res, pkg;
    bool haveRes = readListFile("reslist.csv", res);
    bool havePkg = readListFile("pkgfilelist.csv", pkg);
    if (!haveRes || !havePkg) return false;
    readResourceList(res, resources);
    readPkgList(pkg, packed);
    return true;
}

void addRegistrationUnits(WorkQueue& queue, const std::vector<ResourceListInfo>& resources,
                          const std::vector<PkgListInfo>& packed, bool withCrc) {
    engine::asyncFileSystem().reserve(resources.size());
    const size_t resUnit = withCrc ? kResUnitWithCrc : kResUnitWithoutCrc;
    for (size_t i = 0; i < resources.size(); i += resUnit) {
        auto* unit = VersionUpdateWorkUnit::New();
        unit->mResRange = std::span(resources).subspan(i, std::min(resUnit, resources.size() - i));
        queue.addWorkUnit(unit);
    }
    for (size_t i = 0; i < packed.size(); i += kPkgUnit) {
        auto* unit = VersionUpdateWorkUnit::New();
        unit->mPkgRange = std::span(packed).subspan(i, std::min(kPkgUnit, packed.size() - i));
        queue.addWorkUnit(unit);
    }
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
    for (auto resources : {std::span<const ResourceListInfo>(mResList), mResRange}) {
        for (const ResourceListInfo& e : resources) {
            bool current = registry.defineResource(e.path, e.crc32, e.size);
            if (!current && !g_LaunchResDirty && isLauncherResource(e.path)) g_LaunchResDirty = true;
        }
    }
    engine::PackageSet& packages = engine::engine().files().packages();
    for (auto files : {std::span<const PkgListInfo>(mPkgList), mPkgRange})
        for (const PkgListInfo& e : files) packages.mapFile(e.file, e.pkg);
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
