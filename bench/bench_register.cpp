// The launcher's resource registration over a resource list of 50,000 entries, CRC checking off
// and on: the list read from the package index, made into entries, cut into the units the
// version-update state makes (50 resources a unit without a CRC comparison, 10 with one) and run by
// the work queue one unit per scheduler tick. Besides the whole time, the longest tick is reported,
// since the units exist to keep each tick short.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "UpdateServer.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Modules.h"
#include "launch/framework/WorkQueue.h"
#include "launch/precedure/VersionUpdateWorkUnit.h"

namespace {

namespace fs = std::filesystem;
using rpg::tools::UpdateServer;

constexpr int kEntries = 50000;

const fs::path& benchDir() {
    static const fs::path dir = fs::temp_directory_path() / "rpg-bench-register";
    return dir;
}

// 50,000 files of 256 bytes whose copies are current, and the package index that lists them.
const fs::path& preparedFolder() {
    static const fs::path writable = [] {
        fs::path w = benchDir() / "writable";
        fs::remove_all(benchDir());
        std::mt19937 rng(3);
        std::string bytes(256, '\0');
        for (int i = 0; i < kEntries; ++i) {
            for (char& c : bytes) c = static_cast<char>(rng());
            fs::path p = w / "update" / "res" / std::to_string(i % 100) / (std::to_string(i) + ".bin");
            fs::create_directories(p.parent_path());
            std::ofstream(p, std::ios::binary) << bytes;
        }
        UpdateServer::Tree tree;
        std::string error;
        if (!UpdateServer::buildTree((w / "update").string(), {}, {}, tree, error)) std::abort();
        std::ofstream(w / "update" / "pkginfo.pkg", std::ios::binary) << *tree.index;
        return w;
    }();
    return writable;
}

void BM_RegisterResourceList(benchmark::State& state) {
    const bool crc = state.range(0) != 0;
    const fs::path& writable = preparedFolder();
    rpg::engine::Engine::Options o;
    o.writableDir = writable.string();
    o.appDir = writable.string();
    rpg::engine::Engine& eng = rpg::engine::Engine::reset(o);
    eng.log().setEnable(false);
    eng.files().addSearchPath(writable.string() + "/update/");
    rpg::loadFrameworkCore();
    rpg::loadVersionUpdateWorkUnitModule();
    if (eng.files().packages().mountPackage("pkginfo.pkg") < 0) {
        state.SkipWithError("the package index does not mount");
        return;
    }
    auto& registry = rpg::engine::asyncFileSystem();
    registry.setCrcCheck(crc);
    const size_t unitSize = crc ? 10 : 50;
    int64_t longestTick = 0;
    size_t registered = 0;
    for (auto _ : state) {
        rpg::resetCsvCache();
        registry.clear();
        std::vector<rpg::ResourceListInfo> list = rpg::readResourceListRows(rpg::readCSVEx("reslist.csv", 3, false));
        auto* queue = rpg::WorkQueue::New();
        for (size_t i = 0; i < list.size(); i += unitSize) {
            auto* unit = rpg::VersionUpdateWorkUnit::New();
            for (size_t k = i; k < std::min(list.size(), i + unitSize); ++k)
                unit->addResourceListInfo(list[k].path, list[k].crc32, list[k].size, list[k].weight);
            queue->addWorkUnit(unit);
        }
        queue->start();
        while (queue->isRunning()) {
            int64_t before = rpg::engine::wallMicros();
            eng.advance(1);
            longestTick = std::max(longestTick, rpg::engine::wallMicros() - before);
        }
        rpg::Delete(queue);
        registered = registry.resourceCount();
    }
    if (registered != kEntries || rpg::g_LaunchResDirty) state.SkipWithError("not every resource registered current");
    state.counters["longest_tick_us"] = static_cast<double>(longestTick);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEntries);
    rpg::unloadFrameworkCore();
}
BENCHMARK(BM_RegisterResourceList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
