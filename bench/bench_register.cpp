// The launcher's resource registration at scale, each figure beside a bare loop over the same data
// in the same iteration, so that the ratio holds under the shared machine's load:
// - the list step (the package index mounted, its two lists inflated, read and cut into units, as the
//   launcher reads them) against a plain read of the same package file, the two lists inflated with
//   zlib and split into lines and cells;
// - the registration (the units run by the work queue, one per scheduler tick) against a bare stat,
//   read and CRC32 loop over the same files, and its longest tick, since the units exist to keep
//   each tick short;
// - a whole launcher start with nothing to do (update checking off, every copy current), in CPU time,
//   at the headless frame interval and at a device's.
// The lists hold 50,000 resources of 256 bytes whose copies are current; the list of 500,000 adds
// 450,000 that are not on the device.
#include <benchmark/benchmark.h>
#include "TestPaths.h"
#include <fcntl.h>
#include <zlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <span>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "InTurns.h"
#include "UpdateServer.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ModuleTable.h"
#include "engine/Package.h"
#include "engine/ResourceFile.h"
#include "launch/Boot.h"
#include "launch/LaunchInit.h"
#include "launch/Modules.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Modules.h"
#include "launch/framework/WorkQueue.h"
#include "launch/precedure/VersionUpdateWorkUnit.h"

namespace {

namespace fs = std::filesystem;
using rpg::tools::UpdateServer;

constexpr int kFiles = 50000;
constexpr size_t kFileBytes = 256;

const fs::path& benchDir() {
    static const fs::path dir = fs::temp_directory_path() / "rpg-bench-register";
    return dir;
}

int64_t threadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// The resources of the list of `entries`: the 50,000 files on the device, then paths that are not.
const UpdateServer::Tree& treeOf(int entries) {
    static UpdateServer::Tree files = [] {
        UpdateServer::Tree tree;
        fs::path update = benchDir() / "writable" / "update";
        fs::remove_all(benchDir());
        std::mt19937 rng(3);
        std::string bytes(kFileBytes, '\0');
        for (int i = 0; i < kFiles; ++i) {
            for (char& c : bytes) c = static_cast<char>(rng());
            std::string path = "res/" + std::to_string(i % 100) + "/" + std::to_string(i) + ".bin";
            fs::create_directories((update / path).parent_path());
            std::ofstream(update / path, std::ios::binary) << bytes;
            tree.entries.push_back({path, rpg::engine::crc32Update(0, bytes.data(), bytes.size()), kFileBytes, 10, nullptr});
        }
        return tree;
    }();
    static UpdateServer::Tree large = [] {
        UpdateServer::Tree tree = files;
        for (int i = kFiles; i < 10 * kFiles; ++i)
            tree.entries.push_back({"res/new/" + std::to_string(i) + ".bin", 1, kFileBytes, 10, nullptr});
        return tree;
    }();
    return entries > kFiles ? large : files;
}

// The writable folder whose update/ holds the files, with the package index of the two lists of
// `entries` in the folder lists-<entries>/, as the launcher finds it.
std::string preparedFolder(int entries) {
    const UpdateServer::Tree& tree = treeOf(entries);
    fs::path lists = benchDir() / "writable" / ("lists-" + std::to_string(entries));
    if (!fs::exists(lists)) {
        fs::create_directories(lists);
        std::ofstream(lists / "pkginfo.pkg", std::ios::binary) << UpdateServer::packageIndex(tree);
    }
    return (benchDir() / "writable").string() + "/";
}

std::string packageIndexPath(const std::string& writable, int entries) {
    return writable + "lists-" + std::to_string(entries) + "/pkginfo.pkg";
}

rpg::engine::Engine& benchEngine(const std::string& writable) {
    rpg::engine::Engine::Options o;
    o.writableDir = writable;
    o.appDir = writable;
    rpg::engine::Engine& eng = rpg::engine::Engine::reset(o);
    eng.log().setEnable(false);
    rpg::loadFrameworkCore();
    rpg::loadVersionUpdateWorkUnitModule();
    return eng;
}

// The cells of a list's text, cut into lines and cells and nothing else.
size_t splitCells(std::string_view rest) {
    size_t cells = 0;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', comma + 1)) ++cells;
        ++cells;
    }
    return cells;
}

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The package index read with plain read() calls into one buffer, each member found through the
// zip's central directory, inflated by zlib (or taken as it is when stored) and handed to `take`;
// answers the sum of what `take` answers, or 0 when the file is not as written.
template <class Take>
size_t plainReadInflate(const std::string& path, Take take) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return 0;
    }
    std::vector<unsigned char> zip(static_cast<size_t>(st.st_size));
    size_t have = 0;
    for (ssize_t got; have < zip.size() && (got = ::read(fd, zip.data() + have, zip.size() - have)) > 0;)
        have += static_cast<size_t>(got);
    ::close(fd);
    if (have != zip.size() || zip.size() < 22) return 0;
    const unsigned char* end = zip.data() + zip.size() - 22;  // the end record, with no comment
    if (le32(end) != 0x06054b50) return 0;
    const unsigned char* entry = zip.data() + le32(end + 16);
    size_t cells = 0;
    std::string text;
    for (uint16_t i = 0, n = le16(end + 10); i < n; ++i) {
        if (le32(entry) != 0x02014b50) return 0;
        const uint16_t method = le16(entry + 10);
        const uint32_t packed = le32(entry + 20), size = le32(entry + 24);
        const unsigned char* local = zip.data() + le32(entry + 42);
        const unsigned char* data = local + 30 + le16(local + 26) + le16(local + 28);
        text.resize(size);
        if (method == 0) {
            std::memcpy(text.data(), data, size);
        } else {
            z_stream z{};
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return 0;
            z.next_in = const_cast<unsigned char*>(data);
            z.avail_in = packed;
            z.next_out = reinterpret_cast<unsigned char*>(text.data());
            z.avail_out = size;
            const int rc = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            if (rc != Z_STREAM_END) return 0;
        }
        cells += take(text);
        entry += 46 + le16(entry + 28) + le16(entry + 30) + le16(entry + 32);
    }
    return cells;
}

// The two lists read and only split: the cells of both.
size_t plainReadInflateSplit(const std::string& path) { return plainReadInflate(path, splitCells); }

// The plain way of the list step's whole work: the lists read and split as above, each resource row
// (a path, then its CRC, size and weight) made an entry with its path copied, each package row (a
// package and a file) an entry of two strings, and the entries cut into units of `unit` resources
// and 1,000 package files, each unit an allocation of its own; answers the cells read.
struct PlainUnit {
    std::span<const rpg::ResourceListInfo> resources;
    std::span<const rpg::PkgListInfo> packed;
};
size_t plainReadInflateEntries(const std::string& path, size_t unit, std::vector<rpg::ResourceListInfo>& resources,
                               std::vector<rpg::PkgListInfo>& packed, std::vector<std::unique_ptr<PlainUnit>>& units) {
    resources.clear(), packed.clear(), units.clear();
    const size_t cells = plainReadInflate(path, [&](std::string_view rest) {
        size_t count = 0;
        std::string_view cell[4];
        while (!rest.empty()) {
            size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            size_t n = 0;
            for (size_t at = 0;;) {
                size_t comma = line.find(',', at);
                if (n < 4) cell[n] = line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
                ++n;
                if (comma == std::string_view::npos) break;
                at = comma + 1;
            }
            count += n;
            uint64_t crc = 0, size = 0;
            int64_t weight = 0;
            auto number = [](std::string_view c, auto& v) {
                return std::from_chars(c.data(), c.data() + c.size(), v).ec == std::errc();
            };
            if (n >= 4 && number(cell[1], crc) && number(cell[2], size) && number(cell[3], weight))
                resources.push_back({std::string(cell[0]), static_cast<uint32_t>(crc), size, weight});
            else if (n == 2)
                packed.push_back({std::string(cell[0]), std::string(cell[1])});
        }
        return count;
    });
    for (size_t i = 0; i < resources.size(); i += unit)
        units.push_back(std::make_unique<PlainUnit>(
            PlainUnit{std::span<const rpg::ResourceListInfo>(resources).subspan(i, std::min(unit, resources.size() - i)), {}}));
    for (size_t i = 0; i < packed.size(); i += rpg::kPkgUnit)
        units.push_back(std::make_unique<PlainUnit>(
            PlainUnit{{}, std::span<const rpg::PkgListInfo>(packed).subspan(i, std::min(rpg::kPkgUnit, packed.size() - i))}));
    return cells;
}

// A stat, a read and a CRC32 of each listed file that is on the device, each found the way the
// client finds it: the search folders from the last added (a relative one under the app folder),
// then the app folder itself, the first copy of the listed size taken.
size_t bareStatReadCrc(const std::vector<std::string>& folders, const std::string& appDir,
                       const std::vector<rpg::ResourceListInfo>& list) {
    static char buf[1 << 16];
    size_t current = 0;
    std::vector<std::string> order;
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) order.push_back(it->starts_with('/') ? *it : appDir + *it);
    order.push_back(appDir);
    std::string path;
    for (const auto& e : list) {
        struct stat st;
        bool found = false;
        for (const std::string& folder : order) {
            path = folder;
            path += e.path;
            if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                found = true;
                break;
            }
        }
        if (!found || static_cast<uint64_t>(st.st_size) != e.size) continue;
        int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) continue;
        uint32_t crc = 0;
        for (ssize_t got; (got = ::read(fd, buf, sizeof buf)) > 0;) crc = rpg::engine::crc32Update(crc, buf, static_cast<size_t>(got));
        ::close(fd);
        current += crc == e.crc32;
    }
    return current;
}

// Args: entries, CRC checking.
void BM_RegisterResourceList(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const bool crc = state.range(1) != 0;
    std::string writable = preparedFolder(entries);
    rpg::engine::Engine& eng = benchEngine(writable);
    eng.files().addSearchPath(writable + "update/");
    const std::string index = packageIndexPath(writable, entries);
    auto& registry = rpg::engine::asyncFileSystem();
    registry.setCrcCheck(crc);
    int64_t listCpu = 0, splitCpu = 0, registerCpu = 0, bareCpu = 0, longestTick = 0, longestWallTick = 0;
    size_t registered = 0, current = 0;
    bool listFirst = true;
    size_t plainCells = 0;
    int64_t entriesTotalCpu = 0;
    std::vector<rpg::ResourceListInfo> plainResources;
    std::vector<rpg::PkgListInfo> plainPacked;
    std::vector<std::unique_ptr<PlainUnit>> plainUnits;
    for (auto _ : state) {
        rpg::resetCsvCache();
        registry.clear();
        eng.files().packages().removePackage(index);
        int64_t plainCpu = 0, stepCpu = 0, entriesCpu = 0;
        bool read = false;
        std::vector<rpg::ResourceListInfo> list;
        std::vector<rpg::PkgListInfo> packed;
        auto* queue = rpg::WorkQueue::New();
        rpg::bench::inTurns(
            listFirst,
            [&] {
                int64_t before = threadCpuMicros();
                read = eng.files().packages().mountPackage(index) >= 0 && rpg::readRegistrationLists(list, packed);
                if (read) rpg::addRegistrationUnits(*queue, list, packed, crc);
                stepCpu = threadCpuMicros() - before;
            },
            [&] {
                int64_t before = threadCpuMicros();
                plainCells = plainReadInflateSplit(index);
                plainCpu = threadCpuMicros() - before;
                before = threadCpuMicros();
                plainReadInflateEntries(index, crc ? rpg::kResUnitWithCrc : rpg::kResUnitWithoutCrc, plainResources,
                                        plainPacked, plainUnits);
                entriesCpu = threadCpuMicros() - before;
                plainUnits.clear(), plainResources.clear(), plainPacked.clear();
            });
        if (!read) {
            state.SkipWithError("the lists do not read");
            rpg::Delete(queue);
            break;
        }
        int64_t t2 = threadCpuMicros();
        queue->start();
        while (queue->isRunning()) {
            int64_t before = threadCpuMicros(), beforeWall = rpg::engine::wallMicros();
            eng.advance(1);
            longestTick = std::max(longestTick, threadCpuMicros() - before);
            longestWallTick = std::max(longestWallTick, rpg::engine::wallMicros() - beforeWall);
        }
        int64_t t3 = threadCpuMicros();
        current = crc ? bareStatReadCrc(eng.files().searchPaths(), writable, list) : 0;
        int64_t t4 = threadCpuMicros();
        rpg::Delete(queue);
        registered = registry.resourceCount();
        entriesTotalCpu += entriesCpu;
        splitCpu += plainCpu, listCpu += stepCpu, registerCpu += t3 - t2, bareCpu += t4 - t3;
    }
    // Four cells a resource row, the lists' heading lines besides.
    if (plainCells < static_cast<size_t>(entries) * 4) state.SkipWithError("the plain pass read no lists");
    if (registered != static_cast<size_t>(entries) || (entries == kFiles && rpg::g_LaunchResDirty))
        state.SkipWithError("not every resource registered");
    if (crc && current != static_cast<size_t>(kFiles)) state.SkipWithError("the bare loop found other copies current");
    double n = static_cast<double>(state.iterations());
    state.counters["list_ms"] = static_cast<double>(listCpu) / n / 1000;
    state.counters["plain_read_inflate_split_ms"] = static_cast<double>(splitCpu) / n / 1000;
    state.counters["list_ratio"] = static_cast<double>(listCpu) / static_cast<double>(std::max<int64_t>(1, splitCpu));
    // Against the plain pass that also makes the entries and the units, as the list step does.
    state.counters["plain_entries_ms"] = static_cast<double>(entriesTotalCpu) / n / 1000;
    state.counters["list_ratio_entries"] =
        static_cast<double>(listCpu) / static_cast<double>(std::max<int64_t>(1, entriesTotalCpu));
    state.counters["register_ms"] = static_cast<double>(registerCpu) / n / 1000;
    if (crc) {
        state.counters["bare_stat_read_crc_ms"] = static_cast<double>(bareCpu) / n / 1000;
        state.counters["register_ratio"] = static_cast<double>(registerCpu) / static_cast<double>(std::max<int64_t>(1, bareCpu));
    }
    // The tick's CPU time is the figure; its wall time also holds whatever the loaded machine's
    // scheduler took from it.
    state.counters["longest_tick_us"] = static_cast<double>(longestTick);
    state.counters["longest_tick_wall_us"] = static_cast<double>(longestWallTick);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * entries);
    rpg::unloadFrameworkCore();
}
BENCHMARK(BM_RegisterResourceList)
    ->Args({kFiles, 0})
    ->Args({kFiles, 1})
    ->Args({10 * kFiles, 0})
    ->Args({10 * kFiles, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The launcher booted as the client boots it on the real clock, update checking off and every
// listed copy current, until the game logic starts; the argument is the frame interval in
// microseconds: the headless loop's 1 ms, and a device's display at 16.7 ms. CPU time is the
// figure: the wall time is mostly the frames of the logo and the registration's ticks, one unit a
// tick, so at the device's interval it shows how long a player waits on the launcher's pacing.
void BM_StartWithNothingToDo(benchmark::State& state) {
    std::string writable = preparedFolder(kFiles);
    if (!fs::exists(writable + "update/pkginfo.pkg")) {
        UpdateServer::Tree tree;
        std::string error;
        if (!UpdateServer::buildTree(writable + "update", {}, {}, tree, error)) std::abort();
        std::ofstream(writable + "update/pkginfo.pkg", std::ios::binary) << *tree.index;
    }
    std::ofstream(writable + "launch.ini") << "[launch]\ncheckUpdate=false\n";
    std::ofstream(writable + "cache.ini") << "[version]\nappVer=1.0.0\nresVer=1.0.0\n";
    int64_t cpu = 0, wall = 0, frames = 0;
    bool started = false;
    for (auto _ : state) {
        rpg::engine::Engine::Options o;
        o.writableDir = writable;
        o.appDir = RPG_DATA_DIR;
        o.manualClock = false;
        o.frameIntervalMicros = state.range(0);
        int64_t c0 = threadCpuMicros(), w0 = rpg::engine::wallMicros();
        rpg::engine::Engine& eng = rpg::engine::Engine::reset(o);
        eng.log().setEnable(false);
        rpg::loadFrameworkCore();
        rpg::resetLaunchProcessState();
        started = false;
        rpg::registerLaunchModules(eng.modules());
        eng.modules().add("script/init", [&started] { started = true; });
        rpg::import_reset();
        rpg::import("launch/main");
        frames = static_cast<int64_t>(eng.frameCount());
        eng.pumpUntil([&started] { return started; }, 120000);
        frames = static_cast<int64_t>(eng.frameCount()) - frames;
        cpu += threadCpuMicros() - c0, wall += rpg::engine::wallMicros() - w0;
        rpg::unloadFrameworkCore();
        if (!started) break;
    }
    if (!started) state.SkipWithError("the game did not start");
    double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = static_cast<double>(cpu) / n / 1000;
    state.counters["wall_ms"] = static_cast<double>(wall) / n / 1000;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartWithNothingToDo)
    ->Arg(rpg::engine::Engine::kHeadlessFrameIntervalMicros)
    ->Arg(rpg::engine::Engine::kDeviceFrameIntervalMicros)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
