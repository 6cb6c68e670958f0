// Reading data tables of 20,000 rows and 12 columns from a stream held in memory, and freeing the
// rows read: a numeric table and a typed table with table and function cells. Each read is paired
// with a bare pass over the same text that only splits the lines at commas and reads every cell with
// std::from_chars; the counter x_bare is the read's time over that pass's time, both taken in the same iterations so
// that the machine's load weighs on both alike. The bare pass allocates nothing and, on the typed
// table, ignores quotes and compiles nothing; beside it a plain reader that makes and frees a table
// of strings with quotes honoured gives x_strings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "InTurns.h"
#include "engine/Engine.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Modules.h"

namespace {

constexpr int kRows = 20000;

// The table, reward, cost and bonus cells hold a number that runs through `variants` values, so
// that there are that many distinct texts in each of those columns (every row has its own when
// `variants` is the number of rows).
std::string makeTypedTable(int rows, int variants) {
    std::string text = "bench table\n";
    text += "id_kn,name_s,level_n,ratio_n,flag_b,reward_t,cost_t2,bonus_f1,calc_f2,note_c,tags_t1,price_n1\n";
    for (int i = 1; i <= rows; ++i) {
        std::string n = std::to_string(i);
        std::string v = std::to_string((i - 1) % variants + 1);
        text += n + ",name @@" + n + "@@," + std::to_string(i % 100) + "," + std::to_string(i % 7) + ".25," +
                std::to_string(i % 2) + ",\"{\"\"item\"\", " + v + ", 2, 3}, {\"\"gold\"\", 0, " + v +
                ", 0}\",\"{gold = " + v + " * 10, level = math.max(1, " + v + " % 50)}\",a * 2 + " + v +
                ",\"math.floor((a + b) / 2)\",skipped note,\"\"\"x\"\", \"\"y\"\"\"," + n + "\n";
    }
    return text;
}

// Twelve number columns: the key, then integers and reals in turn.
std::string makeNumericTable(int rows) {
    std::string text = "numbers\nid_kn";
    for (int c = 1; c < 12; ++c) text += ",v" + std::to_string(c) + "_n";
    text += "\n";
    for (int i = 1; i <= rows; ++i) {
        text += std::to_string(i);
        for (int c = 1; c < 12; ++c) {
            int v = (i * 31 + c * 7) % 100000;
            text += "," + (c % 2 ? std::to_string(v) : std::to_string(v / 100) + "." + std::to_string(v % 100));
        }
        text += "\n";
    }
    return text;
}

// The least any reader has to do: find each line from the third on, split it at commas and read
// each cell as an integer, or as a real where the integer stops at a point. The sum keeps the
// compiler from dropping the work.
double bareSplit(std::string_view text) {
    double sum = 0;
    size_t lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (++lineNo <= 2) continue;
        while (true) {
            size_t comma = line.find(',');
            std::string_view cell = line.substr(0, comma);
            const char* last = cell.data() + cell.size();
            int64_t i = 0;
            auto r = std::from_chars(cell.data(), last, i);
            if (r.ptr != last && r.ec == std::errc() && *r.ptr == '.') {
                double d = 0;
                std::from_chars(cell.data(), last, d);
                sum += d;
            } else {
                sum += static_cast<double>(i);
            }
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
    }
    return sum;
}

// A plain reader that does a table's share of the work: each line from the third on cut into its
// cells with quotes honoured (a quoted cell may hold commas, and "" stands for one quote), every
// cell kept as a string of its own in a row of strings, and the whole table freed at the end.
// Returns the number of cells, which keeps the compiler from dropping the work.
size_t stringTable(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    size_t lineNo = 0, cells = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (++lineNo <= 2) continue;
        std::vector<std::string>& row = rows.emplace_back();
        row.reserve(12);
        size_t at = 0;
        while (true) {
            std::string cell;
            if (at < line.size() && line[at] == '"') {
                for (++at; at < line.size(); ++at) {
                    if (line[at] != '"') cell += line[at];
                    else if (at + 1 < line.size() && line[at + 1] == '"') cell += '"', ++at;
                    else break;
                }
                at = std::min(line.size(), at + 1);
            }
            size_t comma = line.find(',', at);
            cell.append(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
            row.push_back(std::move(cell));
            if (comma == std::string_view::npos) break;
            at = comma + 1;
        }
        cells += row.size();
    }
    return cells;
}

void startEngine() {
    std::string dir = (std::filesystem::temp_directory_path() / "rpg-bench-csv").string() + "/";
    rpg::engine::Engine::Options opts;
    opts.writableDir = dir;
    opts.appDir = dir;
    rpg::engine::Engine::reset(opts);
    rpg::loadFrameworkCore();
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One iteration: one read of `text` and (untimed by the library, timed here) the bare pass, in
// turns.
template <class Check>
void readPaired(benchmark::State& state, const std::string& text, Check check) {
    startEngine();
    double readMs = 0, bareMs = 0, stringsMs = 0;
    bool readFirst = true;
    for (auto _ : state) {
        auto read = [&] {
            auto start = std::chrono::steady_clock::now();
            std::istringstream in(text);
            rpg::Value rows = rpg::readCSVStream(in, 2, true, "bench.csv");
            benchmark::DoNotOptimize(rows);
            double readOnly = msSince(start);
            state.PauseTiming();
            if (!rows.isTable() || !check(rows)) state.SkipWithError("read failed");
            state.ResumeTiming();
            // The rows are freed in the figure: what a read costs a program includes giving its memory back.
            auto freeing = std::chrono::steady_clock::now();
            rows = rpg::Value();
            readMs += readOnly + msSince(freeing);
        };
        auto bare = [&] {
            state.PauseTiming();
            rpg::engine::engine().log().clearLines();
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(bareSplit(text));
            bareMs += msSince(start);
            start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(stringTable(text));
            stringsMs += msSince(start);
            state.ResumeTiming();
        };
        rpg::bench::inTurns(readFirst, read, bare);
    }
    state.counters["bare_ms"] = benchmark::Counter(bareMs, benchmark::Counter::kAvgIterations);
    state.counters["x_bare"] = bareMs > 0 ? readMs / bareMs : 0;
    state.counters["strings_ms"] = benchmark::Counter(stringsMs, benchmark::Counter::kAvgIterations);
    state.counters["x_strings"] = stringsMs > 0 ? readMs / stringsMs : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRows);
}

void BM_ReadNumericCsv(benchmark::State& state) {
    const std::string text = makeNumericTable(kRows);
    readPaired(state, text, [](const rpg::Value& rows) { return rows[kRows]["v11"].isNumber(); });
}
BENCHMARK(BM_ReadNumericCsv)->Unit(benchmark::kMillisecond);

void BM_BareSplitNumericCsv(benchmark::State& state) {
    const std::string text = makeNumericTable(kRows);
    for (auto _ : state) benchmark::DoNotOptimize(bareSplit(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BareSplitNumericCsv)->Unit(benchmark::kMillisecond);

// The argument is the number of distinct texts in each expression column: one per row, or 100.
void BM_ReadTypedCsv(benchmark::State& state) {
    const std::string text = makeTypedTable(kRows, static_cast<int>(state.range(0)));
    readPaired(state, text, [](const rpg::Value& rows) { return rows[kRows]["calc"].isFunction(); });
}
BENCHMARK(BM_ReadTypedCsv)->Arg(kRows)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_BareSplitTypedCsv(benchmark::State& state) {
    const std::string text = makeTypedTable(kRows, kRows);
    for (auto _ : state) benchmark::DoNotOptimize(bareSplit(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BareSplitTypedCsv)->Unit(benchmark::kMillisecond);

}  // namespace
