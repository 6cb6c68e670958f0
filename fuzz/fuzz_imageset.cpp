// Reads arbitrary bytes as an image-set file and as an animation-set file, the way the toolkit reads
// the ones that come with downloaded art. Nothing may crash or read out of bounds, and whatever the
// readers keep must be usable by the renderer: every image an area of finite numbers with a positive
// width and height, every animation a name, frames and a positive frame time.
#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/ui/ImageSet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_imageset", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string xml(reinterpret_cast<const char*>(data), size);
    rpg::ui::ImageSet images;
    rpg::ui::AnimSet anims;
    int imageCount = images.loadXml(xml, "fuzz.xml");
    int animCount = anims.loadXml(xml, "fuzz.xml");
    if (imageCount > static_cast<int>(images.size())) std::abort();

    // The names the files hold, read on their own, to look up what the readers kept.
    pugi::xml_document doc;
    if (doc.load_buffer(xml.data(), xml.size())) {
        for (pugi::xml_node n : doc.child("imageset").children("image")) {
            const rpg::ui::ImageInfo* info = images.find(n.attribute("name").as_string());
            if (!info) continue;
            for (float v : {info->x, info->y, info->w, info->h, info->insetLeft, info->insetTop, info->insetRight,
                            info->insetBottom})
                if (!std::isfinite(v)) std::abort();
            if (!(info->w > 0) || !(info->h > 0)) std::abort();
        }
        int kept = 0;
        for (pugi::xml_node n : doc.child("animset").children("anim")) {
            const rpg::ui::AnimInfo* a = anims.find(n.attribute("name").as_string());
            if (!a) continue;
            ++kept;
            if (a->name.empty() || a->frames.empty() || a->frameMs <= 0) std::abort();
        }
        if (animCount > 0 && kept == 0) std::abort();
    }
    rpg::engine::engine().log().clearLines();
    return 0;
}
