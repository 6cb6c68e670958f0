// Reading a typed data table of 20,000 rows and 12 columns, with table and function cells, from a
// stream held in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Modules.h"

namespace {

std::string makeTable(int rows) {
    std::string text = "bench table\n";
    text += "id_kn,name_s,level_n,ratio_n,flag_b,reward_t,cost_t2,bonus_f1,calc_f2,note_c,tags_t1,price_n1\n";
    for (int i = 1; i <= rows; ++i) {
        std::string n = std::to_string(i);
        text += n + ",name @@" + n + "@@," + std::to_string(i % 100) + "," + std::to_string(i % 7) + ".25," +
                std::to_string(i % 2) + ",\"{\"\"item\"\", " + n + ", 2, 3}, {\"\"gold\"\", 0, " + n +
                ", 0}\",\"{gold = " + n + " * 10, level = math.max(1, " + n + " % 50)}\",a * 2 + " + n +
                ",\"math.floor((a + b) / 2)\",skipped note,\"\"\"x\"\", \"\"y\"\"\"," + n + "\n";
    }
    return text;
}

void BM_ReadTypedCsv(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "rpg-bench-csv").string() + "/";
    rpg::engine::Engine::Options opts;
    opts.writableDir = dir;
    opts.appDir = dir;
    rpg::engine::Engine::reset(opts);
    rpg::loadFrameworkCore();
    const std::string text = makeTable(20000);
    for (auto _ : state) {
        std::istringstream in(text);
        rpg::Value rows = rpg::readCSVStream(in, 2, true, "bench.csv");
        benchmark::DoNotOptimize(rows);
        // Freeing the rows is the caller's business, not the reader's: it is left out of the figure.
        state.PauseTiming();
        if (!rows.isTable() || !rows[20000]["calc"].isFunction()) state.SkipWithError("read failed");
        rows = rpg::Value();
        rpg::engine::engine().log().clearLines();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 20000);
}
BENCHMARK(BM_ReadTypedCsv)->Unit(benchmark::kMillisecond);

}  // namespace
