// Reads arbitrary bytes as the Range header of a request to the local update server. A range the
// parser takes must be one a slice can be cut from (its last byte not before its first), and must
// read back the same when written in the one form the parser takes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "UpdateServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Range = rpg::tools::UpdateServer::ByteRange;
    const std::string_view header(reinterpret_cast<const char*>(data), size);
    const Range r = rpg::tools::UpdateServer::parseRange(header);
    if (r.form == Range::Form::Invalid && !(r.last && *r.last < r.first)) std::abort();
    if (r.form != Range::Form::Span) return 0;
    if (r.last && *r.last < r.first) std::abort();
    std::string again = "bytes=" + std::to_string(r.first) + "-" + (r.last ? std::to_string(*r.last) : "");
    const Range back = rpg::tools::UpdateServer::parseRange(again);
    if (back.form != Range::Form::Span || back.first != r.first || back.last != r.last) std::abort();
    return 0;
}
