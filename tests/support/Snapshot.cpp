#include "support/Snapshot.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Renderer.h"

namespace rpg::test {

std::string snapshotDir() {
    const char* dir = std::getenv("RPG_SNAPSHOT_DIR");
    if (!dir || !*dir) return {};
    std::string out = dir;
    if (out.back() != '/') out += '/';
    return out;
}

std::string snapshotIfRequested(const std::string& name, const ui::Control* control) {
    std::string dir = snapshotDir();
    if (dir.empty()) return {};
    std::string file;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        file += std::isalnum(u) || c == '-' || c == '_' || c == '.' ? c : '_';
    }
    if (file.empty() || file.find_first_not_of('.') == std::string::npos) file = "snapshot";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string path = dir + file + ".png";
    render::Renderer renderer;
    if (control) renderer.render(control);
    else renderer.render();
    return renderer.writePng(path) ? path : std::string();
}

}  // namespace rpg::test
