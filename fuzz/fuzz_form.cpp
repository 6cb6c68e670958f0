// Reads arbitrary bytes as an account form body (application/x-www-form-urlencoded), as the local
// login server does, and as one percent-encoded value. What reads must come back the same through
// an encoding of its own: the decoder neither loses nor invents bytes.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "game-server/Text.h"

namespace {

std::string encode(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rpg::tools::text;
    const std::string in(reinterpret_cast<const char*>(data), size);

    std::string value;
    if (formDecode(in, value)) {
        std::string again;
        if (!formDecode(encode(value), again) || again != value) std::abort();
    }

    std::map<std::string, std::string> form;
    if (!parseForm(in, form)) return 0;
    std::string body;
    for (const auto& [name, v] : form) body += (body.empty() ? "" : "&") + encode(name) + "=" + encode(v);
    std::map<std::string, std::string> back;
    if (!parseForm(body, back)) std::abort();
    if (back != form) std::abort();
    return 0;
}
