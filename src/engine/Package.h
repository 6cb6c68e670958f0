#pragma once
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rpg::engine {

class FileSystem;

// The file system's resource packages: zip archives mounted by name, searched before or after the
// loose files. A file can be mapped to the package that holds it (the package file list); such a
// package is mounted the first time one of its files is read. Files that are not mapped are looked
// for in the mounted packages, the last mounted first.
class PackageSet {
public:
    // The largest entry read into memory; a bigger one (a damaged or hostile archive) is refused.
    static constexpr uint64_t kMaxEntryBytes = 256ull << 20;

    explicit PackageSet(FileSystem& files);
    ~PackageSet();
    PackageSet(const PackageSet&) = delete;
    PackageSet& operator=(const PackageSet&) = delete;

    // Mounts the package `name` (looked up in the loose files through the search path, or an
    // absolute path) and answers its id, or -1 when it is missing or not a package (with an error
    // line). Mounting a mounted name answers the id it has.
    int mountPackage(const std::string& name);
    // Unmounts a package; false when it was not mounted. Its file mappings stay.
    bool removePackage(const std::string& name);
    bool isMounted(const std::string& name) const;
    size_t mountedCount() const { return mounted_.size(); }

    void setSearchFirst(bool first) { searchFirst_ = first; }
    bool searchFirst() const { return searchFirst_; }

    // Maps `file` to the package `package`. Both are resource paths from a downloaded list: an
    // unsafe one (ResourceFile.h) is refused with an error line and maps nothing.
    bool mapFile(const std::string& file, const std::string& package);
    // The package a file is mapped to, or the empty text.
    std::string packageOf(const std::string& file) const;
    size_t mappingCount() const { return mapping_.size(); }

    // Whether some package holds `file` (mounting a mapped package if needed).
    bool contains(const std::string& file);
    // The whole file from its package; false when no package holds it.
    bool read(const std::string& file, std::string& out);
    std::unique_ptr<std::istream> open(const std::string& file);

    // Unmounts everything and forgets every mapping.
    void clear();

    // Whether `bytes` open as a package.
    static bool isPackageData(const std::string& bytes);
    // Saves `bytes` to `target` (absolute, or relative to the writable folder) only when they open
    // as a package, through a temporary file and a rename, so a refused or failed save leaves the
    // old file as it was. The error line names the target.
    bool savePackageFile(const std::string& target, const std::string& bytes);

private:
    struct Mounted;
    Mounted* find(const std::string& name) const;
    Mounted* mountedFor(const std::string& file);

    FileSystem& files_;
    std::vector<std::unique_ptr<Mounted>> mounted_;
    std::unordered_map<std::string, std::string> mapping_;
    bool searchFirst_ = false;
    int nextId_ = 0;
};

}  // namespace rpg::engine
