// The analysis of server result messages in a running game with its windows: the arguments a server
// sends, run through a result record's transforms (item, task, map and pet names from the data
// tables, dates in a server-given format, qualities, sides) and formatted into the record's text.
// The record is either the shipped one of a result code (TransNetTips) or one the input writes, so
// hostile formats, transform tables and argument kinds all reach AnalyzeMsg.
//
// Checked: nothing crashes, hangs or reads out of bounds, and the answer is a text or nothing.
// Input: a mode byte (bit 0: the shipped record of a 16-bit result code that follows), a count of
// arguments (low 3 bits), each a kind byte and its bytes; for a written record a count of transforms
// (low 3 bits), each a position, a kind and, for dates, a format; the rest is the record's text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzGame.h"
#include "core/Retire.h"
#include "core/Value.h"
#include "engine/Engine.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/WindowModules.h"

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t byte() { return at < size ? data[at++] : 0; }
    std::string text(size_t n) {
        n = std::min(n, size - at);
        std::string out(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return out;
    }
    std::string rest() { return text(size - at); }
    int64_t number(int bytes) {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(byte()) << (8 * i);
        return static_cast<int64_t>(v);
    }
};

rpg::Value argument(Reader& in) {
    switch (in.byte() % 6) {
    case 0: return rpg::Value(static_cast<int64_t>(static_cast<int32_t>(in.number(4))));
    case 1: return rpg::Value(in.number(8));
    case 2: {
        double d;
        int64_t bits = in.number(8);
        std::memcpy(&d, &bits, sizeof d);
        return rpg::Value(d);
    }
    case 3: return rpg::Value(in.text(in.byte() % 32));
    case 4: return rpg::Value((in.byte() & 1) != 0);
    default: return rpg::Value();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzGame("fuzz_netmsg", [](rpg::engine::ModuleTable& table) { rpg::registerWindowModules(table); });
    if (!rpg::MsgSystem::Class()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in{data, size};
    const uint8_t mode = in.byte();
    const int result = static_cast<int>(mode & 1 ? in.number(2) : 0);
    rpg::Value args = rpg::Value::table();
    for (int n = in.byte() % 8, i = 1; i <= n; ++i) args.set(i, argument(in));

    rpg::MsgSystem& tips = *rpg::MsgSystem::getInstance();
    if (mode & 1) {
        (void)tips.TransNetTips(result, args);
    } else {
        rpg::Value transform = rpg::Value::table();
        for (int n = in.byte() % 8; n > 0; --n) {
            int64_t position = in.byte() % 10;
            int64_t kind = in.byte() % 21;
            transform.set(position, kind);
            if (kind == 10) transform.set(99 + position, in.text(in.byte() % 24));
        }
        rpg::Value record = rpg::Value::record({{"msg", in.rest()}, {"transform", transform}});
        rpg::Value text = tips.AnalyzeMsg(result, args, record);
        if (!text.isNil() && !text.isText()) std::abort();
    }
    rpg::engine::engine().log().clearLines();
    rpg::flushRetired();
    return 0;
}
