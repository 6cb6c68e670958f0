// Reads arbitrary bytes as an image-set file and as an animation-set file, the way the toolkit reads
// the ones that come with downloaded art. Nothing may crash or read out of bounds, and whatever the
// readers keep must be usable by the renderer: every image an area of finite numbers with a positive
// width and height, every animation a name, frames and a positive frame time.
//
// Most byte mutations of an XML file break it at once, so a mutator of its own keeps inputs
// well-formed: it changes, adds or drops an attribute or an element of a file that reads as XML
// (with values chosen to be hard: numbers at their limits, names of other images, empty texts),
// and leaves the byte mutations to one input in eight and to inputs that are no XML.
#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/ui/ImageSet.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const char* const kAttributes[] = {"name", "file", "x", "y", "w", "h", "left", "top", "right", "bottom",
                                   "image", "frameMs", "loop"};
const char* const kElements[] = {"imageset", "image", "animset", "anim", "frame"};
const char* const kValues[] = {"0", "1", "-1", "20", "640", "2147483647", "-2147483648", "4294967296", "1e39", "-1e39",
                               "1e-45", "nan", "inf", "-inf", "-0", "0x10", "1.5", " 7", "7 ", "", "true", "false",
                               "b2_default", "guideFang01", "a", "ui/common.png", "../x.png", "/abs.png"};

template <class T, size_t N>
const char* pick(const T (&list)[N], std::minstd_rand& rng) {
    return list[rng() % N];
}

// Changes one thing in the document; false when there was nothing to change.
bool mutateXml(pugi::xml_document& doc, std::minstd_rand& rng) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xpath_node& n : doc.select_nodes("//*")) elements.push_back(n.node());
    if (elements.empty()) return false;
    pugi::xml_node n = elements[rng() % elements.size()];
    std::vector<pugi::xml_attribute> attributes(n.attributes_begin(), n.attributes_end());
    switch (rng() % 8) {
    case 0:
    case 1:
        if (attributes.empty()) return false;
        attributes[rng() % attributes.size()].set_value(pick(kValues, rng));
        return true;
    case 2: {
        const char* name = pick(kAttributes, rng);
        (n.attribute(name) ? n.attribute(name) : n.append_attribute(name)).set_value(pick(kValues, rng));
        return true;
    }
    case 3:
        if (attributes.empty()) return false;
        return n.remove_attribute(attributes[rng() % attributes.size()]);
    case 4: return n.parent() && n.parent().insert_copy_after(n, n);
    case 5: return n.parent() && n.parent() != doc && n.parent().remove_child(n);
    case 6: {
        pugi::xml_node child = n.append_child(pick(kElements, rng));
        for (int i = static_cast<int>(rng() % 4); i > 0; --i) child.append_attribute(pick(kAttributes, rng)).set_value(pick(kValues, rng));
        return true;
    }
    default: {
        if (attributes.empty()) return false;
        pugi::xml_attribute a = attributes[rng() % attributes.size()];
        std::string value = a.value();
        value.resize(value.size() + 16);
        value.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(value.data()), value.size() - 16, value.size()));
        a.set_value(value.c_str());
        return true;
    }
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::minstd_rand rng(seed);
    pugi::xml_document doc;
    if (rng() % 8 == 0 || !doc.load_buffer(data, size)) return LLVMFuzzerMutate(data, size, maxSize);
    for (int i = 1 + static_cast<int>(rng() % 3); i > 0; --i) mutateXml(doc, rng);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    const std::string text = out.str();
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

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
