#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Downloader.h"

namespace rpg::engine {

// A resource of the current resource set, as the resource list gives it.
struct ResourceEntry {
    std::string path;
    uint32_t crc32 = 0;
    uint64_t size = 0;
    // The local copy matched the entry when it was registered, or was downloaded since.
    bool current = false;
};

// A task that failed for good, as the downloader last saw it.
struct DownloadError {
    std::string path;
    std::string url;
    // The HTTP status when the server answered with one, else the transfer's own error number.
    int code = 0;
    std::string reason;
};

// The asynchronous file system: the registry of resources with their CRC32 and size, which finds
// the local copies that are out of date, the downloaders that fetch them, the record of download
// errors, and the on-demand downloader that fetches a registered file the first time it is opened.
class AsyncFileSystem {
public:
    struct Options {
        // How long an open waits for the on-demand downloader to fetch a missing file. The engine
        // has no worker threads, so the open drives that downloader itself until the file is
        // there, the task fails or this time has passed.
        int onDemandWaitMs = 10000;
    };

    AsyncFileSystem();
    ~AsyncFileSystem();
    AsyncFileSystem(const AsyncFileSystem&) = delete;
    AsyncFileSystem& operator=(const AsyncFileSystem&) = delete;

    Options& options() { return options_; }

    // Registers a resource and answers false when its local copy (looked up through the file
    // system's loose files) is missing or out of date: its size differs or, while CRC checking is
    // on, its CRC32 differs. An unsafe path is refused with an error line, registers nothing and
    // answers true, since it must never count as out of date.
    bool defineResource(const std::string& path, uint32_t crc32, uint64_t size);
    void setCrcCheck(bool on) { crcCheck_ = on; }
    bool crcCheck() const { return crcCheck_; }
    const ResourceEntry* find(const std::string& path) const;
    bool isOutOfDate(const std::string& path) const;
    size_t resourceCount() const { return registry_.size(); }
    // Makes room for `count` more resources, so that a long list registers without the registry
    // growing on the way: each growth rehashes every entry in one tick.
    void reserve(size_t count) { registry_.reserve(registry_.size() + count); }
    // Forgets every registered resource.
    void clear() { registry_.clear(); }

    const std::vector<DownloadError>& downloadErrors() const { return errors_; }
    void clearDownloadErrors() { errors_.clear(); }

    // Downloaders are owned here; removing one stops its transfers (partial files stay for resume).
    Downloader* createDownloader(const Downloader::Options& options = {});
    void removeDownloader(Downloader* d);
    void removeAllDownloaders();
    size_t downloaderCount() const { return downloaders_.size(); }

    // The downloader that serves opens of registered files not yet on the device (micro update);
    // null clears it.
    void setOnDemandDownloader(Downloader* d);
    Downloader* onDemandDownloader() const { return onDemand_; }
    // Fetches a registered, out-of-date file through the on-demand downloader, waiting at most
    // `options().onDemandWaitMs`; true when the file is current afterwards.
    bool fetchOnDemand(const std::string& path);

    // The folders in which the file system finds resources (the writable root, res/, update/). A
    // verified download removes any copy of the same path from the others, so no stale copy can
    // hide it whatever the search order.
    void setResourceFolders(std::vector<std::string> folders);
    const std::vector<std::string>& resourceFolders() const { return folders_; }

    // Used by the downloaders.
    void markCurrent(const std::string& path);
    void recordError(DownloadError e) { errors_.push_back(std::move(e)); }

private:
    Options options_;
    std::unordered_map<std::string, ResourceEntry> registry_;
    bool crcCheck_ = false;
    std::vector<DownloadError> errors_;
    std::vector<std::unique_ptr<Downloader>> downloaders_;
    Downloader* onDemand_ = nullptr;
    std::vector<std::string> folders_;
    bool inOnDemand_ = false;
    uint64_t generation_ = 0;
};

// The engine's asynchronous file system (one per engine).
AsyncFileSystem& asyncFileSystem();

}  // namespace rpg::engine
