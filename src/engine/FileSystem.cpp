/*
 * Finds files for reading in the search folders, the application folder and the resource packages,
 * and sends relative names for writing to the writable folder. Stored folders end with a slash, so
 * full paths are made by plain joining. Missing files and failed operations come back as an empty
 * path, null or false.
 */
#include "engine/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Package.h"
#include "engine/ResourceFile.h"

namespace rpg::engine {

namespace fs = std::filesystem;

namespace {
// An empty folder stays empty instead of becoming "/", which would turn a relative search path
// into the root folder.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}
bool isAbsolute(const std::string& name) { return !name.empty() && name[0] == '/'; }
// Folders do not count as files, and `size` is written only on success.
bool isRegularFile(const std::string& path, uint64_t* size = nullptr) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (size) *size = static_cast<uint64_t>(st.st_size);
    return true;
}
}  // namespace

// A variable that is set but empty counts as unset. The last fallback carries the user id, so
// users sharing /tmp get separate folders.
std::string defaultWritablePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withSlash(xdg) + "rpg-client/";
    if (const char* home = std::getenv("HOME"); home && *home) return withSlash(home) + ".local/share/rpg-client/";
    return "/tmp/rpg-client-" + std::to_string(getuid()) + "/";
}

FileSystem::FileSystem(std::string appDir, std::string writableDir) {
    std::error_code ec;
    // Made absolute once, so a later change of the working folder does not move it.
    app_ = withSlash(fs::absolute(appDir.empty() ? "." : appDir, ec).lexically_normal().string());
    if (writableDir.empty()) writableDir = defaultWritablePath();
    writable_ = withSlash(fs::absolute(writableDir, ec).lexically_normal().string());
    fs::create_directories(writable_, ec);
    packages_ = std::make_unique<PackageSet>(*this);
}

FileSystem::~FileSystem() = default;

void FileSystem::addSearchPath(const std::string& folder) {
    // Compared in the slash form in which folders are stored, so "mods" and "mods/" are the same
    // entry.
    std::string f = withSlash(folder);
    for (const auto& s : search_)
        if (s == f) return;
    search_.push_back(f);
}

void FileSystem::removeSearchPath(const std::string& folder) {
    std::string f = withSlash(folder);
    for (auto it = search_.begin(); it != search_.end(); ++it) {
        if (*it == f) {
            search_.erase(it);
            return;
        }
    }
}

std::string FileSystem::resolve(const std::string& name) const {
    uint64_t size = 0;
    return resolve(name, size);
}

std::string FileSystem::resolve(const std::string& name, uint64_t& size) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isRegularFile(name, &size) ? name : "";
    std::string p;
    // Walked backwards so that the last added folder wins. With app_ "/app/" and the search path
    // "hd/", "a.png" is tried as "/app/hd/a.png" and then as "/app/a.png".
    for (auto it = search_.rbegin(); it != search_.rend(); ++it) {
        p.clear();
        if (!isAbsolute(*it)) p += app_;
        p += *it;
        p += name;
        if (isRegularFile(p, &size)) return p;
    }
    p = app_ + name;
    return isRegularFile(p, &size) ? p : "";
}

bool FileSystem::isFileExist(const std::string& name) const {
    return !resolve(name).empty() || packages_->contains(name);
}

std::unique_ptr<std::istream> FileSystem::open(const std::string& name) const {
    // Runs before any lookup, so a file the hook puts in place is found by this same call.
    if (openHook_) openHook_(name);
    if (packages_->searchFirst())
        if (auto in = packages_->open(name)) return in;
    std::string path = resolve(name);
    // Packages searched first have already missed at this point; otherwise they are the fallback
    // after the loose files.
    if (path.empty()) return packages_->searchFirst() ? nullptr : packages_->open(name);
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) return nullptr;
    return in;
}

bool FileSystem::readAll(const std::string& name, std::string& out) const {
    auto in = open(name);
    if (!in) return false;
    std::ostringstream ss;
    // An empty file sets only the fail state of `ss`, so the call still returns true with `out`
    // empty.
    ss << in->rdbuf();
    out = ss.str();
    return true;
}

std::string FileSystem::inWritable(const std::string& name) const {
    return isAbsolute(name) ? name : writable_ + name;
}

bool FileSystem::makeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    fs::create_directories(inWritable(folder), ec);
    return !ec;
}

bool FileSystem::copyAppFileToWritable(const std::string& appName, const std::string& target) {
    std::string dst = inWritable(target);
    std::error_code ec;
    // An existing target is kept whatever it holds, and this counts as success.
    if (fs::exists(dst, ec)) return true;
    std::string src = isAbsolute(appName) ? appName : app_ + appName;
    if (!isRegularFile(src)) return false;
    fs::create_directories(fs::path(dst).parent_path(), ec);
    return fs::copy_file(src, dst, fs::copy_options::skip_existing, ec) && !ec;
}

bool FileSystem::removeFolder(const std::string& folder) {
    // A relative name must not reach the process's working folder, and an empty one must not
    // stand for the whole writable folder.
    if (folder.empty()) return false;
    std::error_code ec;
    fs::remove_all(inWritable(folder), ec);
    return !ec;
}

bool FileSystem::saveFile(const std::string& target, const std::string& bytes) {
    std::string dst = inWritable(target);
    std::error_code ec;
    fs::create_directories(fs::path(dst).parent_path(), ec);
    // Write beside the target and rename, so a failed write never leaves half a file in its place.
    std::string tmp = dst + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        if (fileFaults().hit(FileOp::Write)) {
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    // A hit here follows the path of a failed rename: the temporary file is removed and the old
    // target stays as it was.
    if (fileFaults().hit(FileOp::Rename)) ec = std::make_error_code(std::errc::io_error);
    else fs::rename(tmp, dst, ec);
    if (ec) {
        // This call overwrites `ec`, so the failure is returned directly rather than read from
        // `ec` afterwards.
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace rpg::engine
