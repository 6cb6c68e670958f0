// Reads arbitrary bytes as a picture file, the way downloaded PNG and JPEG resources are read. A
// picture that decodes must encode again; nothing may crash, leak or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzEngine.h"
#include "engine/render/Bitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_image", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rpg::render::Bitmap picture;
    std::string error;
    if (!rpg::render::decodeImage(bytes, picture, error)) {
        if (!picture.empty()) std::abort();
        return 0;
    }
    if (picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) std::abort();
    std::string png;
    if (picture.width * static_cast<int64_t>(picture.height) <= 256 * 256 && !rpg::render::encodePng(picture, png, error))
        std::abort();
    return 0;
}
