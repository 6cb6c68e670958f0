#pragma once
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace rpg::engine {

class PackageSet;

// The engine's file system. A relative name is looked for in the search paths, from the last added
// to the first, and then in the application's own folder; an absolute name is used as it is.
// Resource packages (engine/Package.h) are searched before or after the loose files; `resolve`
// knows loose files only, `open`, `readAll` and `isFileExist` know both.
class FileSystem {
public:
    FileSystem(std::string appDir, std::string writableDir);
    ~FileSystem();

    PackageSet& packages() const { return *packages_; }
    // Runs before each open with the name asked for; the on-demand downloader uses it to fetch a
    // registered file that is not on the device yet.
    void setOpenHook(std::function<void(const std::string&)> hook) { openHook_ = std::move(hook); }

    // The writable folder, ending with "/".
    const std::string& getWritablePath() const { return writable_; }
    // The application's own folder, ending with "/".
    const std::string& getAppPath() const { return app_; }

    // Adds a folder to the search path (a "/" is added when missing); a folder that is already
    // there is not added twice.
    void addSearchPath(const std::string& folder);
    void removeSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return search_; }

    // The full path a name resolves to, or the empty text when no folder has it.
    std::string resolve(const std::string& name) const;
    // The same, with the file's size in `size`: the one stat of the lookup answers both, which
    // counts when a resource list of hundreds of thousands of entries is registered.
    std::string resolve(const std::string& name, uint64_t& size) const;
    bool isFileExist(const std::string& name) const;
    // A readable stream of the file, or null when it is missing or cannot be opened.
    std::unique_ptr<std::istream> open(const std::string& name) const;
    // The whole file, or false when it cannot be read.
    bool readAll(const std::string& name, std::string& out) const;

    // Copies a file of the application's own folder to `target` (absolute, or relative to the
    // writable folder) unless the target exists already; folders are made as needed.
    bool copyAppFileToWritable(const std::string& appName, const std::string& target);
    // Removes a folder (absolute, or relative to the writable folder) with everything in it; a
    // missing folder is no error, an empty name is refused.
    bool removeFolder(const std::string& folder);
    // Writes a whole file (absolute, or relative to the writable folder), making folders as needed.
    bool saveFile(const std::string& target, const std::string& bytes);
    // Makes a folder (absolute, or relative to the writable folder) with its parents.
    bool makeFolders(const std::string& folder);

    // A name relative to the writable folder made absolute; absolute names stay as they are.
    std::string inWritable(const std::string& name) const;

private:
    std::string app_;
    std::string writable_;
    std::vector<std::string> search_;
    std::unique_ptr<PackageSet> packages_;
    std::function<void(const std::string&)> openHook_;
};

// The per-user writable folder used when none is given: $XDG_DATA_HOME/rpg-client, or
// ~/.local/share/rpg-client.
std::string defaultWritablePath();

}  // namespace rpg::engine
