#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Types.h"

namespace rpg::ui {

// A named image: an area of a picture file. The insets, when given, are the fixed borders of a
// nine-slice (cross-scaled) draw.
struct ImageInfo {
    std::string name;
    std::string file;
    float x = 0, y = 0, w = 0, h = 0;
    float insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;
};

// The image set: image areas by name. A name registered twice keeps its first registration.
class ImageSet {
public:
    // Registers an area of a file; false (and nothing changed) when the name is already there.
    bool registerImage(const std::string& name, const std::string& file, float x, float y, float w, float h);
    bool registerImage(const ImageInfo& info);
    // Reads an image-set file through the engine's file system (format in docs/toolkit.md). Returns
    // how many images it registered, or -1 (with an error line) when the file is missing or malformed.
    int loadFile(const std::string& path);
    // Reads image-set XML from memory; `source` names it in error lines.
    int loadXml(const std::string& xml, const std::string& source);

    const ImageInfo* find(const std::string& name) const;
    // The area a control of a type shows for an image name: the name itself, or else, for a check
    // box, the name followed by "_c_default", for a button the name followed by "_default".
    const ImageInfo* findFor(const std::string& name, ControlType type) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    size_t size() const { return images_.size(); }
    // The files that image-set files named, in the order they were read.
    const std::vector<std::string>& loadedFiles() const { return loaded_; }

private:
    std::map<std::string, ImageInfo, std::less<>> images_;
    std::vector<std::string> loaded_;
};

// An animation of the animation set: frames (image names) shown for a fixed time each.
struct AnimInfo {
    std::string name;
    std::vector<std::string> frames;
    int frameMs = 100;
    bool loop = true;
    // The animation's own size in the set (`w`, `h`); 0 each when the set gives none, and then its
    // first frame's image size stands for it (AnimSet::sizeOf).
    float w = 0, h = 0;
};

class AnimSet {
public:
    void add(const AnimInfo& anim) {
        anims_[anim.name] = anim;
        ++revision_;
    }
    // Grows with every animation added, so a laid-out text can tell that one it shows may differ.
    size_t revision() const { return revision_; }
    const AnimInfo* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    // The size of an animation: its own `w` and `h`, else its first frame's image in `images`; 0 by 0
    // for a name the set does not hold.
    Size sizeOf(const std::string& name, const ImageSet& images) const;
    // Reads an animation-set file through the engine's file system; -1 when missing or malformed.
    int loadFile(const std::string& path);
    int loadXml(const std::string& xml, const std::string& source);

private:
    std::map<std::string, AnimInfo, std::less<>> anims_;
    size_t revision_ = 0;
};

}  // namespace rpg::ui
