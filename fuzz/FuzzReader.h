#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rpg::fuzz {

// Reads a fuzz input as a stream of small fields; past the end every byte reads as 0 and every
// text as empty, so a target never reads outside its input.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool done() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    uint16_t u16() { return static_cast<uint16_t>(byte() | byte() << 8); }
    std::string text(size_t n) {
        n = std::min(n, size - at);
        std::string out(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return out;
    }
};

}  // namespace rpg::fuzz
