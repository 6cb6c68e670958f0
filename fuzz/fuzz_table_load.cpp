// Reads arbitrary bytes as a saved settings text. Whatever table.load accepts must save again to a
// text that loads back to the same data: saving what was loaded and loading that once more gives
// the very same text. Nothing in the input may run, crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "game/logic/TableUtil.h"
#include "launch/framework/Modules.h"
#include "FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_table_load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rpg::Value value;
    std::string error;
    if (!rpg::table_util::tryLoad(text, value, error)) {
        if (!value.isNil() || error.empty()) std::abort();
        return 0;
    }
    std::string saved = rpg::table_util::save(value);
    rpg::Value again;
    if (!rpg::table_util::tryLoad(saved, again, error)) std::abort();
    if (rpg::table_util::save(again) != saved) std::abort();
    rpg::engine::engine().log().clearLines();
    return 0;
}
