/*
 * Reads image sets and animation sets from XML and keeps them in maps by name. In both classes
 * loadFile fetches the text through the engine's file system and passes it to loadXml, with the
 * path as the source named in errors. A file that cannot be read or has the wrong root gives -1,
 * while a bad entry is logged and skipped and the rest still load. Animations hold image names
 * rather than images, so an animation's size may need a lookup in an ImageSet.
 */
#include "engine/ui/ImageSet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ui/UiLog.h"

namespace rpg::ui {

namespace {
bool readFile(const std::string& path, std::string& out, const char* who) {
    if (engine::engine().files().readAll(path, out)) return true;
    logError(std::string(who) + " cannot read " + path);
    return false;
}

// `who` and `source` only shape the error line, which ends with the parser's description and the
// offset where it stopped.
bool parse(pugi::xml_document& doc, const std::string& xml, const std::string& source, const char* who) {
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (r) return true;
    logError(std::string(who) + " " + source + ": " + r.description() + " at " + std::to_string(r.offset));
    return false;
}
}  // namespace

bool ImageSet::registerImage(const std::string& name, const std::string& file, float x, float y, float w, float h) {
    ImageInfo info;
    info.name = name;
    info.file = file;
    info.x = x, info.y = y, info.w = w, info.h = h;
    return registerImage(info);
}

bool ImageSet::registerImage(const ImageInfo& info) {
    if (info.name.empty()) return false;
    // emplace leaves an existing entry untouched and reports false, which is how the first
    // registration wins. Pointers handed out by find therefore keep pointing at the same data when
    // a name comes again.
    return images_.emplace(info.name, info).second;
}

const ImageInfo* ImageSet::find(const std::string& name) const {
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : &it->second;
}

// The exact name goes first, so a suffixed entry is used only when the plain one is absent. For
// "ok", a button then tries "ok_default" and a check box "ok_c_default"; other types get null.
const ImageInfo* ImageSet::findFor(const std::string& name, ControlType type) const {
    if (const ImageInfo* info = find(name)) return info;
    if (type == ControlType::CheckBox) return find(name + "_c_default");
    if (type == ControlType::Button) return find(name + "_default");
    return nullptr;
}

int ImageSet::loadFile(const std::string& path) {
    std::string xml;
    if (!readFile(path, xml, "ImageSet.loadFile")) return -1;
    return loadXml(xml, path);
}

int ImageSet::loadXml(const std::string& xml, const std::string& source) {
    pugi::xml_document doc;
    if (!parse(doc, xml, source, "ImageSet.loadFile")) return -1;
    pugi::xml_node set = doc.child("imageset");
    if (!set) {
        logError("ImageSet.loadFile " + source + ": no <imageset>");
        return -1;
    }
    std::string file = set.attribute("file").as_string();
    // Recorded before the images are read, so the file is listed even if no image of the set is
    // accepted. Loading the same set twice lists it twice.
    if (!file.empty()) loaded_.push_back(file);
    int count = 0;
    for (pugi::xml_node n : set.children("image")) {
        ImageInfo info;
        info.name = n.attribute("name").as_string();
        // An image without its own `file` attribute takes the one of the set.
        info.file = n.attribute("file").as_string(file.c_str());
        info.x = n.attribute("x").as_float();
        info.y = n.attribute("y").as_float();
        info.w = n.attribute("w").as_float();
        info.h = n.attribute("h").as_float();
        info.insetLeft = n.attribute("left").as_float();
        info.insetTop = n.attribute("top").as_float();
        info.insetRight = n.attribute("right").as_float();
        info.insetBottom = n.attribute("bottom").as_float();
        // A NaN passes a "<= 0" test, and neither it nor an infinity has an integer the renderer
        // could cut the picture at, so any number that is not finite refuses the image too.
        const float numbers[] = {info.x,        info.y,       info.w,          info.h,
                                 info.insetLeft, info.insetTop, info.insetRight, info.insetBottom};
        const bool finite = std::all_of(std::begin(numbers), std::end(numbers), [](float v) { return std::isfinite(v); });
        // A missing `w` or `h` reads as 0 and so is refused here, while a missing `x`, `y` or
        // inset simply stays 0.
        if (info.name.empty() || !finite || info.w <= 0 || info.h <= 0) {
            logError("ImageSet.loadFile " + source + ": image without a name or an area skipped");
            continue;
        }
        // A name already registered is neither counted nor logged, so a second load of the same
        // set returns 0, not -1.
        if (registerImage(info)) ++count;
    }
    return count;
}

const AnimInfo* AnimSet::find(const std::string& name) const {
    auto it = anims_.find(name);
    return it == anims_.end() ? nullptr : &it->second;
}

// Both sides must be positive for the animation's own size to count: with w = 40 and h = 0 the
// first frame's image decides. If that image is not in `images`, the incomplete 40 by 0 is
// returned as it stands. Later frames are not looked at.
Size AnimSet::sizeOf(const std::string& name, const ImageSet& images) const {
    const AnimInfo* anim = find(name);
    if (!anim) return {};
    if (anim->w > 0 && anim->h > 0) return {anim->w, anim->h};
    const ImageInfo* first = anim->frames.empty() ? nullptr : images.find(anim->frames.front());
    return first ? Size{first->w, first->h} : Size{anim->w, anim->h};
}

int AnimSet::loadFile(const std::string& path) {
    std::string xml;
    if (!readFile(path, xml, "AnimSet.loadFile")) return -1;
    return loadXml(xml, path);
}

// Returns the number of animations accepted, or -1 when the XML does not parse or has no <animset>
// root.
int AnimSet::loadXml(const std::string& xml, const std::string& source) {
    pugi::xml_document doc;
    if (!parse(doc, xml, source, "AnimSet.loadFile")) return -1;
    pugi::xml_node set = doc.child("animset");
    if (!set) {
        logError("AnimSet.loadFile " + source + ": no <animset>");
        return -1;
    }
    int count = 0;
    for (pugi::xml_node n : set.children("anim")) {
        AnimInfo a;
        a.name = n.attribute("name").as_string();
        // A missing frameMs means 100; a written value of 0 or less refuses the animation below.
        a.frameMs = n.attribute("frameMs").as_int(100);
        a.loop = n.attribute("loop").as_bool(true);
        a.w = n.attribute("w").as_float(0);
        a.h = n.attribute("h").as_float(0);
        for (pugi::xml_node f : n.children("frame")) a.frames.push_back(f.attribute("image").as_string());
        if (a.name.empty() || a.frames.empty() || a.frameMs <= 0) {
            logError("AnimSet.loadFile " + source + ": animation without a name or frames skipped");
            continue;
        }
        // add replaces an animation of the same name, so here the last one wins, the reverse of
        // images. Each accepted entry counts, repeated names included, and raises the revision.
        add(a);
        ++count;
    }
    return count;
}

}  // namespace rpg::ui
