// Downloading 2,000 files of 4 KiB and 20 of 4 MiB from the local update server with the engine's
// downloader, each beside the same files fetched by one curl command-line process (--parallel) from
// the same server in the same iteration; and registering 50,000 resources with CRC checking off
// and on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "UpdateServer.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Downloader.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"

namespace {

namespace fs = std::filesystem;
using rpg::tools::UpdateServer;

const fs::path& benchDir() {
    static const fs::path dir = fs::temp_directory_path() / "rpg-bench-download";
    return dir;
}

void writeRandom(const fs::path& p, size_t size, std::mt19937& rng) {
    fs::create_directories(p.parent_path());
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    std::ofstream(p, std::ios::binary) << s;
}

// The served tree, made once per run.
UpdateServer& server() {
    static std::unique_ptr<UpdateServer> s = [] {
        fs::path tree = benchDir() / "tree";
        fs::remove_all(benchDir());
        std::mt19937 rng(1);
        for (int i = 0; i < 2000; ++i) writeRandom(tree / "small" / (std::to_string(i) + ".bin"), 4 << 10, rng);
        for (int i = 0; i < 20; ++i) writeRandom(tree / "big" / (std::to_string(i) + ".bin"), 4 << 20, rng);
        UpdateServer::Options o;
        o.resourceDir = tree.string();
        auto srv = std::make_unique<UpdateServer>(o);
        if (!srv->start()) std::abort();
        return srv;
    }();
    return *s;
}

uint64_t totalSize(const UpdateServer::Tree& tree) {
    uint64_t n = 0;
    for (const auto& e : tree.entries) n += e.size;
    return n;
}

void freshEngine(const fs::path& writable) {
    fs::remove_all(writable);
    rpg::engine::Engine::Options o;
    o.writableDir = writable.string();
    o.appDir = writable.string();
    rpg::engine::Engine::reset(o);
    rpg::engine::engine().log().setEnable(false);
}

// One download of the whole tree with the engine's downloader at `parallel` transfers; false when
// it did not finish. Answers the time in `ms`.
bool downloadWithEngine(UpdateServer& srv, int parallel, double& ms) {
    auto tree = srv.tree();
    freshEngine(benchDir() / "engine");
    auto& afs = rpg::engine::asyncFileSystem();
    for (const auto& e : tree->entries) afs.defineResource(e.path, e.crc32, e.size);
    rpg::engine::Downloader::Options opt;
    opt.maxParallel = parallel;
    auto* d = afs.createDownloader(opt);
    d->setUrl(srv.resourceUrl());
    d->setWritePath((benchDir() / "engine" / "update").string());
    for (const auto& e : tree->entries) d->addTask(e.path);
    auto start = std::chrono::steady_clock::now();
    d->setEnable(true);
    bool done = rpg::engine::engine().pumpUntil([&] { return d->isIdle(); }, 120000);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    done = done && d->getFinishedTaskCount() == d->getTaskCount();
    afs.removeAllDownloaders();
    return done;
}

// The same files with one curl command-line process (--parallel) into a fresh folder.
bool downloadWithCurl(UpdateServer& srv, int parallel, double& ms) {
    auto tree = srv.tree();
    fs::path out = benchDir() / "curl";
    fs::path config = benchDir() / "curl.cfg";
    {
        std::ofstream cfg(config);
        for (const auto& e : tree->entries)
            cfg << "url = \"" << srv.resourceUrl() << e.path << "\"\noutput = \"" << (out / e.path).string() << "\"\n";
    }
    std::string cmd = "curl --silent --no-progress-meter --fail --create-dirs --parallel --parallel-max " +
                      std::to_string(parallel) + " --config " + config.string();
    fs::remove_all(out);
    auto start = std::chrono::steady_clock::now();
    bool ok = std::system(cmd.c_str()) == 0;
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ok;
}

// One iteration: the engine's download (the figure), then the curl tool's (the baseline) from the
// same server. x_curl is the engine's time over the tool's, both taken in the same iterations so
// that the machine's load weighs on both alike.
void BM_DownloadWithEngine(benchmark::State& state) {
    if (std::system("command -v curl >/dev/null 2>&1") != 0) {
        state.SkipWithError("no curl command");
        return;
    }
    UpdateServer& srv = server();
    const int parallel = static_cast<int>(state.range(0));
    const uint64_t treeBytes = totalSize(*srv.tree());
    uint64_t bytes = 0;
    double engineMs = 0, curlMs = 0;
    for (auto _ : state) {
        double ms = 0, baseline = 0;
        if (!downloadWithEngine(srv, parallel, ms)) state.SkipWithError("download incomplete");
        if (!downloadWithCurl(srv, parallel, baseline)) state.SkipWithError("curl failed");
        state.SetIterationTime(ms / 1000);
        engineMs += ms;
        curlMs += baseline;
        bytes += treeBytes;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["files"] = static_cast<double>(srv.tree()->entries.size());
    state.counters["curl_ms"] = benchmark::Counter(curlMs, benchmark::Counter::kAvgIterations);
    state.counters["x_curl"] = curlMs > 0 ? engineMs / curlMs : 0;
}
BENCHMARK(BM_DownloadWithEngine)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// 50,000 registered resources whose local copies are all current.
void BM_DefineResources(benchmark::State& state) {
    const bool crc = state.range(0) != 0;
    fs::path writable = benchDir() / "registry";
    static std::vector<std::tuple<std::string, uint32_t, uint64_t>> entries = [&] {
        fs::remove_all(writable);
        std::vector<std::tuple<std::string, uint32_t, uint64_t>> list;
        std::mt19937 rng(2);
        UpdateServer::Tree t;
        std::string error;
        for (int i = 0; i < 50000; ++i)
            writeRandom(writable / "res" / std::to_string(i % 100) / (std::to_string(i) + ".bin"), 256, rng);
        UpdateServer::buildTree((writable / "res").string(), {}, {}, t, error);
        for (const auto& e : t.entries) list.emplace_back(e.path, e.crc32, e.size);
        return list;
    }();
    rpg::engine::Engine::Options o;
    o.writableDir = writable.string();
    o.appDir = (writable / "res").string();
    rpg::engine::Engine::reset(o);
    auto& afs = rpg::engine::asyncFileSystem();
    afs.setCrcCheck(crc);
    size_t current = 0;
    for (auto _ : state) {
        afs.clear();
        current = 0;
        for (const auto& [path, c, size] : entries) current += afs.defineResource(path, c, size);
    }
    if (current != entries.size()) state.SkipWithError("local copies not current");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * entries.size()));
}
BENCHMARK(BM_DefineResources)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
