// Reads arbitrary bytes as a CSV stream, typed or untyped, and calls every function cell that comes
// out. The first byte chooses the mode: bit 0 typed, bits 1-2 the start line (1 to 4), bit 3 a
// Chinese language setting (no quote rule).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/Retire.h"
#include "core/ScriptError.h"
#include "engine/Engine.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Modules.h"
#include "FuzzEngine.h"

namespace {

bool g_chinese = false;

void callFunctions(const rpg::Value& v, int depth, int& budget) {
    if (depth > 8 || budget <= 0) return;
    if (v.isFunction()) {
        budget -= 1;
        rpg::Value table = rpg::Value::list({1, "two", 3.5});
        const std::vector<std::vector<rpg::Value>> argLists = {
            {}, {2, 3, 4}, {"x", 1.5, table}, {0, -1, rpg::Value()}, {v, v, v},
        };
        for (const auto& args : argLists) {
            // A cell may hand back a built-in, which raises on wrong arguments as a programming
            // error does; a callback boundary catches that, so this does too.
            try {
                callFunctions(v.call(args), depth + 1, budget);
            } catch (const rpg::ScriptError&) {
            }
        }
        return;
    }
    rpg::Table* t = v.tablePtr();
    if (!t) return;
    for (const auto& [key, value] : *t) {
        if (budget <= 0) return;
        callFunctions(value, depth + 1, budget);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_csv");
    rpg::hooks::isChinese = [] { return g_chinese; };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    uint8_t mode = data[0];
    g_chinese = (mode & 8) != 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    rpg::Value rows = rpg::readCSVStream(in, 1 + ((mode >> 1) & 3), (mode & 1) != 0, "fuzz.csv");
    int budget = 64;
    callFunctions(rows, 0, budget);
    rpg::engine::engine().log().clearLines();
    rpg::flushRetired();
    return 0;
}
