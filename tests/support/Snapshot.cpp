/*
 * Draws controls to pictures, writes them as PNG files on request, and checks what a control
 * shows. The environment variable is read afresh on each call, and an empty folder name switches
 * writing off. drawsAPicture renders once and hands the same picture to the writer and to the
 * blank check. The text and image checks need no rendering: they walk the tree of shown controls
 * and differ only in the predicate they pass to showsAll.
 */
#include "support/Snapshot.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/render/Renderer.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiLog.h"

namespace rpg::test {

std::string snapshotDir() {
    const char* dir = std::getenv("RPG_SNAPSHOT_DIR");
    // A variable set to nothing counts as unset, which also keeps out.back() below from reading an
    // empty string.
    if (!dir || !*dir) return {};
    std::string out = dir;
    if (out.back() != '/') out += '/';
    return out;
}

namespace {

// The picture's file in the snapshot folder `dir`, its name made safe.
std::string snapshotPath(const std::string& dir, const std::string& name) {
    std::string file;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        // The cast to unsigned char matters, since isalnum is undefined for a negative char.
        // Different names can end in one file: "a/b" and "a_b" both give "a_b".
        file += std::isalnum(u) || c == '-' || c == '_' || c == '.' ? c : '_';
    }
    // An empty name, or one of dots only such as "..", becomes "snapshot".
    if (file.empty() || file.find_first_not_of('.') == std::string::npos) file = "snapshot";
    std::error_code ec;
    // An error here is not reported by itself; a folder that cannot be made shows up as a failed
    // write in writeIfRequested.
    std::filesystem::create_directories(dir, ec);
    return dir + file + ".png";
}

}  // namespace

std::string writeIfRequested(const std::string& name, const render::Bitmap& picture) {
    const std::string dir = snapshotDir();
    if (dir.empty()) return {};
    const std::string path = snapshotPath(dir, name);
    std::string error;
    if (render::writePngFile(picture, path, error)) return path;
    ui::logError("Renderer.writePng " + error);
    return {};
}

std::string snapshotIfRequested(const std::string& name, const ui::Control* control) {
    // Asked here as well as in writeIfRequested, so that no renderer is made and nothing is drawn
    // when no folder is named.
    if (snapshotDir().empty()) return {};
    render::Renderer renderer;
    return writeIfRequested(name, control ? renderer.render(control) : renderer.render());
}

::testing::AssertionResult notBlank(const std::string& name, const render::Bitmap& picture) {
    const size_t bytes = picture.rgba.size();
    // Compares each four-byte pixel with the first and stops at the first difference, even one in
    // alpha alone. A picture of one pixel or none never enters the loop and counts as blank. The
    // buffer size must be a multiple of four, as memcmp reads whole pixels.
    for (size_t at = 4; at < bytes; at += 4)
        if (std::memcmp(&picture.rgba[at], &picture.rgba[0], 4) != 0) return ::testing::AssertionSuccess();
    ::testing::AssertionResult blank = ::testing::AssertionFailure();
    blank << name << " draws a blank picture";
    // An empty picture has no first pixel to name. The int casts print the channels as numbers
    // rather than characters.
    if (bytes >= 4)
        blank << " (every pixel RGBA " << int(picture.rgba[0]) << "," << int(picture.rgba[1]) << ","
              << int(picture.rgba[2]) << "," << int(picture.rgba[3]) << ")";
    return blank;
}

::testing::AssertionResult drawsAPicture(const std::string& name, const ui::Control* control) {
    render::Renderer renderer;
    const render::Bitmap& picture = control ? renderer.render(control) : renderer.render();
    writeIfRequested(name, picture);
    return notBlank(name, picture);
}

namespace {

// Each shown control under `control` (itself included), in tree order.
void eachShown(const ui::Control* control, const std::function<void(const ui::Control&)>& visit) {
    // A hidden control ends the walk for its whole subtree, so a shown child of a hidden parent is
    // not visited.
    if (!control->isShown()) return;
    visit(*control);
    for (const ui::Control* child : control->children()) eachShown(child, visit);
}

::testing::AssertionResult showsAll(const ui::Control* control, const std::vector<std::string>& wanted,
                                    const char* what, const std::function<bool(const ui::Control&, const std::string&)>& holds) {
    if (!control) return ::testing::AssertionFailure() << "no control";
    if (!control->isShown()) return ::testing::AssertionFailure() << control->name() << " is not shown";
    std::string missing;
    for (const std::string& w : wanted) {
        bool found = false;
        // The walk cannot be stopped early, but once found is true the || skips further calls of
        // holds.
        eachShown(control, [&](const ui::Control& c) { found = found || holds(c, w); });
        // Goes on after a miss so that one failure lists everything absent, as in "A", "B". An
        // empty list of wanted items passes for a shown control.
        if (!found) missing += (missing.empty() ? "" : ", ") + ("\"" + w + "\"");
    }
    if (missing.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << control->name() << " shows no " << what << " " << missing;
}

}  // namespace

::testing::AssertionResult showsTexts(const ui::Control* control, const std::vector<std::string>& texts) {
    return showsAll(control, texts, "text", [](const ui::Control& c, const std::string& text) {
        // A title must equal the text in full, while a rich text only has to contain it.
        if (c.title() == text) return true;
        const auto* rich = dynamic_cast<const ui::RichDisplayer*>(&c);
        if (!rich) return false;
        // The rows a rich text wraps into are read as one line, as the player reads them.
        std::string plain = rich->plainText();
        // Rows are joined with nothing between them, so "Hel\nlo" is searched as "Hello"; a wanted
        // text that itself holds a line break cannot match here.
        std::erase(plain, '\n');
        return plain.find(text) != std::string::npos;
    });
}

::testing::AssertionResult showsImages(const ui::Control* control, const std::vector<std::string>& images) {
    return showsAll(control, images, "image",
                    [](const ui::Control& c, const std::string& image) {
                        if (c.image() == image) return true;
                        // A frame's stretched background is a picture drawn on it, not its own image.
                        for (const auto& op : c.draws())
                            if (op->image == image) return true;
                        return false;
                    });
}

}  // namespace rpg::test
