// Reads arbitrary bytes as a picture file, the way downloaded PNG and JPEG resources are read. A
// picture that decodes must encode again; nothing may crash, leak or allocate without bound.
// A PNG is read a second time with every chunk's CRC made right, so that mutations get past the
// decoder's checksum test into its chunk readers and image data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzEngine.h"
#include "engine/ResourceFile.h"
#include "engine/render/Bitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_image", false);
    return 0;
}

namespace {

void decode(std::string_view bytes) {
    rpg::render::Bitmap picture;
    std::string error;
    if (!rpg::render::decodeImage(bytes, picture, error)) {
        if (!picture.empty()) std::abort();
        return;
    }
    if (picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) std::abort();
    std::string png;
    if (picture.width * static_cast<int64_t>(picture.height) <= 256 * 256 && !rpg::render::encodePng(picture, png, error))
        std::abort();
}

uint32_t readBE(const std::string& s, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 | static_cast<uint8_t>(s[at + 1]) << 16 |
           static_cast<uint8_t>(s[at + 2]) << 8 | static_cast<uint8_t>(s[at + 3]);
}

// The PNG with each whole chunk's CRC (over its type and data) written right; false when nothing
// needed it.
bool repairPngCrcs(std::string& png) {
    bool changed = false;
    for (size_t at = 8; at + 12 <= png.size();) {
        uint64_t length = readBE(png, at);
        if (length > png.size() - at - 12) break;
        size_t crcAt = at + 8 + static_cast<size_t>(length);
        uint32_t crc = rpg::engine::crc32Update(0, png.data() + at + 4, 4 + static_cast<size_t>(length));
        if (readBE(png, crcAt) != crc) {
            for (int i = 0; i < 4; ++i) png[crcAt + i] = static_cast<char>(crc >> (24 - 8 * i));
            changed = true;
        }
        at = crcAt + 4;
    }
    return changed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    decode(bytes);
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 && repairPngCrcs(bytes)) decode(bytes);
    return 0;
}
