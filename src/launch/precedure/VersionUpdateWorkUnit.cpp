#include "launch/precedure/VersionUpdateWorkUnit.h"

#include <string.h>  // memchr, and memrchr

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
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

// A text read by parseNumber as a whole number of the range [lo, hi]; anything else (no number, a
// fraction, out of range) reads 0.
int64_t parsedWhole(std::string_view text, int64_t lo, int64_t hi) {
    auto n = parseNumber(text);
    if (!n || !n->isInteger || n->integer < lo || n->integer > hi) return 0;
    return n->integer;
}

// The same for any text. Up to 18 plain digits never overflow: read here in one pass, as
// parseNumber would read them, since every row of a long list has three such cells.
inline int64_t wholeText(std::string_view text, int64_t lo, int64_t hi) {
    if (!text.empty() && text.size() <= 18) {
        int64_t v = 0;
        size_t i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
        if (i == text.size()) return v >= lo && v <= hi ? v : 0;
    }
    return parsedWhole(text, lo, hi);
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

bool isPlainList(std::string_view text) {
    if (text.find('"') != std::string_view::npos || text.starts_with("\xEF\xBB\xBF")) return false;
    // No line runs beyond kMaxListLine bytes when every kMaxListLine + 1 bytes from a line's start
    // hold a line feed: one backward search a window, not one search a line.
    for (size_t start = 0; text.size() - start > kMaxListLine;) {
        const void* feed = memrchr(text.data() + start, '\n', kMaxListLine + 1);
        if (!feed) return false;
        start = static_cast<size_t>(static_cast<const char*>(feed) - text.data()) + 1;
    }
    return true;
}

// The whole of a file as FileSystem::readAll gives it (the same open, so the same packages and open
// hook), read straight into `out`: a list runs to megabytes, which a string stream would copy twice.
bool readWholeFile(const engine::FileSystem& files, const std::string& path, std::string& out) {
    std::unique_ptr<std::istream> in = files.open(path);
    if (!in) return false;
    std::streambuf& bytes = *in->rdbuf();
    out.clear();
    std::streamoff size = bytes.pubseekoff(0, std::ios::end, std::ios::in);
    std::streamoff at = bytes.pubseekoff(0, std::ios::beg, std::ios::in);
    // The first read asks for one byte beyond a known size, so the whole file comes in one read; a
    // read that fills its room asks for more, so a stream of no known size (or one that grew) is
    // read to its end too.
    size_t step = size > 0 && at == 0 ? static_cast<size_t>(size) + 1 : 64 * 1024;
    for (;; step = 64 * 1024) {
        size_t have = out.size();
        out.resize(have + step);
        std::streamsize got = bytes.sgetn(out.data() + have, static_cast<std::streamsize>(step));
        got = std::max<std::streamsize>(got, 0);
        out.resize(have + static_cast<size_t>(got));
        if (got < static_cast<std::streamsize>(step)) return true;
    }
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
        if (!readWholeFile(files, path, out.text)) break;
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

// The cells of the line [line, stop) into `cells`: the text up to each comma, the last up to `stop`.
// `commas` holds the line's commas as bits from `line` when `masked`, else they are searched for.
void cutCells(const char* line, const char* stop, uint64_t commas, bool masked, std::string_view* cells) {
    const char* at = line;
    for (size_t i = 0; i < kListCells; ++i) {
        const char* comma = stop;
        if (masked) {
            if (commas) comma = line + std::countr_zero(commas);
            commas &= commas - 1;
        } else {
            comma = static_cast<const char*>(memchr(at, ',', static_cast<size_t>(stop - at)));
            if (!comma) comma = stop;
        }
        cells[i] = std::string_view(at, static_cast<size_t>(comma - at));
        at = comma < stop ? comma + 1 : stop;
    }
}

// Hands each row of a plain list's text to `row` as its first kListCells cells (missing ones
// empty), with the CSV reader's line rules: a carriage return before the line feed is dropped and
// an empty line ends the list.
template <class Row>
void forEachPlainRow(std::string_view text, Row row) {
    std::string_view cells[kListCells];
    const char* at = text.data();
    const char* const end = at + text.size();
    for (int line = 1; at < end; ++line) {
        // A row is a few dozen bytes: where 64 bytes are left, one set of byte masks finds its line
        // feed and its commas, with no search a cell.
        uint64_t feeds = 0, commas = 0;
        if (engine::kByteMasks && end - at >= 64) feeds = engine::bytesEqual(at, '\n');
        const char* feed = feeds ? at + std::countr_zero(feeds)
                                 : static_cast<const char*>(memchr(at, '\n', static_cast<size_t>(end - at)));
        const char* next = feed ? feed + 1 : end;
        const char* stop = feed ? feed : end;
        if (stop > at && stop[-1] == '\r') --stop;
        if (stop == at) return;
        if (line >= kListStartLine) {
            if (feeds) commas = engine::bytesEqual(at, ',') & ((uint64_t{1} << (stop - at)) - 1);
            cutCells(at, stop, commas, feeds != 0, cells);
            row(cells);
        }
        at = next;
    }
}

// The rows a list's text can hold at most: its lines.
size_t lineCount(std::string_view text) {
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

void readResourceList(const ListFile& file, std::vector<ResourceListInfo>& out) {
    if (!file.plain) {
        out = readResourceListRows(file.rows);
        return;
    }
    out.clear();
    out.reserve(lineCount(file.text));
    // Each entry is made in its place, its path copied once from the text.
    forEachPlainRow(file.text, [&out](const std::string_view* cells) {
        if (!resourceEntry(cells[0], cells[1], cells[2], cells[3], out.emplace_back())) out.pop_back();
    });
}

void readPkgList(const ListFile& file, std::vector<PkgListInfo>& out) {
    if (!file.plain) {
        out = readPkgListRows(file.rows);
        return;
    }
    out.clear();
    out.reserve(lineCount(file.text));
    forEachPlainRow(file.text, [&out](const std::string_view* cells) {
        PkgListInfo& e = out.emplace_back();
        if (!safeListPath("pkgfilelist.csv", cells[0], e.pkg) || !safeListPath("pkgfilelist.csv", cells[1], e.file))
            out.pop_back();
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
